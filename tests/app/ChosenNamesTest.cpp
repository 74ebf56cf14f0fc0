// The text of a file dialog's name box as the dialog reads it, and the box that refuses it while the
// dialog waits: exactly what the editor refuses after the dialog, in bytes of the code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ChosenNames.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "tests/support/TestSupport.h"

namespace {

std::string Repeated(const std::string& unit, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += unit;
  return text;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& name : names) all += "<" + name + ">";
  return all;
}

const std::string kChoice = "選択されたファイルを使えません！\n", kTooLong = kChoice + "パスが長すぎます！（";

// The editor's box for a path too long, its bytes and the most it may have written out.
std::string TooLong(const std::string& path, int bytes, int most) {
  return kTooLong + std::to_string(bytes) + " バイト。" + std::to_string(most) + " バイトまでです）\n" +
         PathOnLines(path.c_str()).GetStr();
}

// The box for a path the dialog could not hand back, its characters and the most it holds.
std::string NotHeld(const std::string& path, int characters, int most) {
  return kTooLong + std::to_string(characters) + " 文字。" + std::to_string(most) + " 文字までです）\n" +
         PathOnLines(path.c_str()).GetStr();
}

// The box for several names where the editor takes one file: their count, then the lines given.
std::string OneFile(int names, const std::string& lines) {
  return kChoice + "ここで選べるファイルは 1 個だけです（" + std::to_string(names) + " 個選ばれています）" + lines;
}

// The editor's dialogs: the save dialog writes its one file as a list into 260 characters; the
// open dialog takes one file in as many, or many files at once in 64 KB.
enum eDialog { kSave, kOpen, kOpenMany };
cNameBox DialogBox(eDialog dialog, const std::string& folder, const std::string& text) {
  cNameBox box;
  box.m_strFolder = folder;
  box.m_strText = text;
  box.m_strExtension = ".bmp";
  box.m_bForSave = dialog == kSave;
  box.m_bSeveral = dialog == kOpenMany;
  box.m_bListed = dialog != kOpen;
  box.m_nRoom = dialog == kOpenMany ? 65536 : kMaxPath;
  return box;
}

class ChosenNamesTest : public ::testing::Test {
protected:
  cScratchFolder m_Folder;
};

}  // namespace

// Quoted names are each a name, whatever lies between them; without a quote the whole text is one.
TEST(TypedNames, EachQuotedNameOrElseTheWholeText) {
  const struct {
    std::string m_strText, m_strNames;
  } rows[] = {
      {"", ""},
      {"a.bmp", "<a.bmp>"},
      {"a b.bmp", "<a b.bmp>"},
      {"\"a.bmp\" \"b.bmp\"", "<a.bmp><b.bmp>"},
      {"\"a\" between \"b\"", "<a><b>"},
      {"\"unclosed b", "<unclosed b>"},
      {"\"\"", "<>"},
      {"\"ソ表\" \"能\"", "<ソ表><能>"},
  };
  for (const auto& row : rows) EXPECT_EQ(Joined(TypedNames(row.m_strText)), row.m_strNames) << row.m_strText;
}

// The separator between the folder and the name is added only where the folder has none: ソ ends in
// the byte of a backslash and is no separator.
TEST(JoinedPath, TheNameInsideTheFolderOrAWholePathAsItIs) {
  const struct {
    std::string m_strFolder, m_strName, m_strPath;
  } rows[] = {
      {"C:\\data", "a.bmp", "C:\\data\\a.bmp"},
      {"C:\\data\\", "a.bmp", "C:\\data\\a.bmp"},
      {"C:\\ソ", "a.bmp", "C:\\ソ\\a.bmp"},
      {"C:\\ソ\\", "表", "C:\\ソ\\表"},
      {"C:\\data", "sub\\..\\a", "C:\\data\\sub\\..\\a"},
      {"C:\\data", "D:\\x.bmp", "D:\\x.bmp"},
      {"C:\\data", "\\x.bmp", "C:\\x.bmp"},
      {"", "a.bmp", "a.bmp"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(JoinedPath(row.m_strFolder, row.m_strName), row.m_strPath) << row.m_strFolder << " " << row.m_strName;
}

// The chosen filter's first pattern gives the extension where it names one; a wildcard in it leaves
// the default extension, and a dialog without a default adds nothing.
TEST(AddedExtension, TheChosenFiltersOrTheDefault) {
  const char kTwo[] = "Bitmap\0*.bmp;*.dib\0Wave\0*.WAV\0";
  const char kStages[] = "Stage\0*.stg4_*\0";
  const char kAll[] = "All\0*.*\0";
  const char kBare[] = "No extension\0*.\0";
  const struct {
    const char* m_pFilter;
    int m_nChosen;
    const char* m_pDefault;
    std::string m_strAdded;
  } rows[] = {
      {kTwo, 0, "bmp", ".bmp"},   {kTwo, 1, "bmp", ".WAV"},   {kTwo, 2, "bmp", ".bmp"},
      {kTwo, 1, nullptr, ""},     {kStages, 0, "stg4_771", ".stg4_771"}, {kAll, 0, "plt4", ".plt4"},
      {kBare, 0, "bmp", ""},      {nullptr, 0, "bmp", ".bmp"}, {kTwo, 0, "", ".bmp"},
      {kTwo, -1, "dib", ".dib"},  {"Label only\0", 0, "bmp", ".bmp"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(AddedExtension(row.m_pFilter, row.m_nChosen, row.m_pDefault), row.m_strAdded)
        << row.m_nChosen << " " << (row.m_pDefault ? row.m_pDefault : "(none)");
}

// A single name is a folder to go into, a wildcard or a choice with the extension it lacks (an open
// dialog hands back the name as typed where no file has the extension); several are each a choice.
// The editor takes each choice by the file's own path, which ends in neither a dot nor a space.
TEST_F(ChosenNamesTest, EachNameComesToThePathTheDialogMakesOfIt) {
  MakeDirectory("sub");
  MakeDirectory("ソ");
  for (const char* file : {"pic.bmp", "noext", "both", "both.bmp"}) WriteFileBytes(file, Bytes(4, 1));
  const std::string folder = WholePath(".").GetStr(), in = folder + "\\";
  const struct {
    std::string m_strText;
    int m_bForSave;
    std::string m_strPaths;  // use: held | chosen, each
  } rows[] = {
      {"sub", 0, "F:" + in + "sub|"},
      {"ソ", 1, "F:" + in + "ソ|"},
      {"sub\\..", 0, "F:" + in + "sub\\..|"},
      {"*.bmp", 0, "W:" + in + "*.bmp|"},
      {"sub\\a?", 1, "W:" + in + "sub\\a?|"},
      {"pic.bmp", 0, "C:" + in + "pic.bmp|" + in + "pic.bmp"},
      {"PIC.BMP", 1, "C:" + in + "PIC.BMP|" + in + "PIC.BMP"},
      {"noext", 0, "C:" + in + "noext.bmp|" + in + "noext"},
      {"both", 0, "C:" + in + "both.bmp|" + in + "both.bmp"},
      {"other", 0, "C:" + in + "other|" + in + "other"},
      {"other", 1, "C:" + in + "other.bmp|" + in + "other.bmp"},
      {"a.b c", 1, "C:" + in + "a.b c.bmp|" + in + "a.b c.bmp"},
      {"sub.d\\x", 1, "C:" + in + "sub.d\\x.bmp|" + in + "sub.d\\x.bmp"},
      {"\"sub\" \"noext\"", 0, "C:" + in + "sub|" + in + "sub" + "C:" + in + "noext|" + in + "noext"},
      // The file's own path: the system takes the dots and spaces a name ends in off it.
      {"tdot...", 1, "C:" + in + "tdot...|" + in + "tdot"},
      {"t . .", 1, "C:" + in + "t . .|" + in + "t"},
      {"pic.bmp..", 0, "C:" + in + "pic.bmp..|" + in + "pic.bmp"},
      {"\"a..\" \"b .\"", 1, "C:" + in + "a..|" + in + "a" + "C:" + in + "b .|" + in + "b"},
  };
  for (const auto& row : rows) {
    cNameBox box;
    box.m_strFolder = folder;
    box.m_strText = row.m_strText;
    box.m_strExtension = ".bmp";
    box.m_bForSave = row.m_bForSave;
    std::string paths;
    for (const cTypedPath& path : TypedPaths(box))
      paths += std::string(path.m_nUse == kUseFolder ? "F:" : path.m_nUse == kUseFilter ? "W:" : "C:") +
               path.m_strHeld + "|" + path.m_strChosen;
    EXPECT_EQ(paths, row.m_strPaths) << row.m_strText << (row.m_bForSave ? " to save" : " to open");
  }
}

// At the limits, in ASCII and in double-byte names: the box refuses a choice exactly where the
// editor's own check would after the dialog (259 bytes to open, 254 to save, the file's own path
// measured), names of folders and wildcards go to the dialog, and a path the dialog's buffer cannot
// hold before its ".." steps are resolved is refused too, named as the dialog would hold it. Several
// names are refused where the editor takes one file, and where the dialog's buffer cannot hold them.
TEST_F(ChosenNamesTest, TheBoxRefusesWhatTheEditorRefusesAndNothingItTakes) {
  const std::string inside = MakeFolderOfLength(200, "ソ表能");
  MakeDirectory((inside + "\\" + std::string(53, 's')).c_str());
  const std::string folder = WholePath(inside.c_str()).GetStr();
  auto notHeld = [&](const std::string& path) { return NotHeld(path, CharCount(path), 259); };
  const std::string kanji130 = Repeated("能", 130), climbing = Repeated("..\\", 20) + std::string(199, 'u');
  // Five names of 10 bytes each with their zeros, in a buffer with room for the folder and three.
  const std::string five = "\"pic_1.bmp\" \"pic_2.bmp\" \"pic_3.bmp\" \"pic_4.bmp\" \"pic_5.bmp\"";
  const int roomOfThree = static_cast<int>(folder.size()) + 2 + 30, roomOfFive = roomOfThree + 20;
  const std::string threeOfFive =
      kChoice + "一度に選べるのは先頭から 3 個までです（5 個選ばれています）\n" + PathOnLines(folder.c_str()).GetStr();
  const struct {
    const char* m_pAbout;
    std::string m_strText;
    int m_bForSave;
    std::string m_strBox;
    int m_nRoom = 0;  // several files at once, in a buffer of as many bytes; 0: one file
  } rows[] = {
      {"open, 259 bytes", std::string(58, 'a'), 0, ""},
      {"open, 260 bytes", std::string(59, 'b'), 0, TooLong(folder + "\\" + std::string(59, 'b'), 260, 259)},
      {"save, 254 bytes", std::string(49, 'c') + ".dat", 1, ""},
      {"save, 255 bytes", std::string(50, 'd') + ".dat", 1,
       TooLong(folder + "\\" + std::string(50, 'd') + ".dat", 255, 254)},
      {"save, 254 bytes with the extension", std::string(49, 'e'), 1, ""},
      {"save, 255 bytes with the extension", std::string(50, 'f'), 1,
       TooLong(folder + "\\" + std::string(50, 'f') + ".bmp", 255, 254)},
      {"save, double-byte, 254 bytes", Repeated("ソ", 24) + "x.dat", 1, ""},
      {"save, double-byte, 255 bytes", Repeated("表", 25) + ".dat", 1,
       TooLong(folder + "\\" + Repeated("表", 25) + ".dat", 255, 254)},
      {"open, 130 kanji in 144 characters", kanji130, 0, TooLong(folder + "\\" + kanji130, 461, 259)},
      {"save, a folder of 254 bytes to go into", std::string(53, 's'), 1, ""},
      {"open, a wildcard", "*", 0, ""},
      {"open, several that fit", "\"" + std::string(58, 'g') + "\" \"" + Repeated("能", 29) + "\"", 0, "", 65536},
      {"open, several, the second too long",
       "\"" + std::string(58, 'h') + "\" \"" + Repeated("能", 30) + "\" \"" + std::string(90, 'i') + "\"", 0,
       TooLong(folder + "\\" + Repeated("能", 30), 261, 259), 65536},
      {"open, a path resolved short by its .. steps, too long before", climbing, 0,
       notHeld(folder + "\\" + climbing)},
      {"open, 300 characters", std::string(300, 'j'), 0, TooLong(folder + "\\" + std::string(300, 'j'), 501, 259)},
      {"open, two names where one file is chosen", "\"a.stg\" \"a.stg\"", 0, OneFile(2, "\na.stg\na.stg")},
      {"save, two names", "\"x\" \"y\"", 1, OneFile(2, "\nx\ny")},
      {"save, three names, one too long", five.substr(0, 24) + "\"" + std::string(90, 'k') + "\"", 1,
       OneFile(3, "\npic_1.bmp\npic_2.bmp\n" + std::string(60, 'k') + "\n" + std::string(30, 'k'))},
      // Past the limit with its dots, yet few enough characters for the dialog's buffer however many
      // of the folder's characters the checkout's path takes.
      {"save, 49 letters and 5 dots: its own path has 250 bytes", std::string(49, 't') + std::string(5, '.'), 1, ""},
      {"save, 54 letters, a space and dots: its own path has 255 bytes", std::string(54, 'u') + " ..", 1,
       TooLong(folder + "\\" + std::string(54, 'u'), 255, 254)},
      {"open, five names where the buffer holds three", five, 0, threeOfFive, roomOfThree},
      {"open, five names where the buffer holds five", five, 0, "", roomOfFive},
      {"open, five names where the buffer holds one byte fewer", five, 0,
       kChoice + "一度に選べるのは先頭から 4 個までです（5 個選ばれています）\n" + PathOnLines(folder.c_str()).GetStr(),
       roomOfFive - 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pAbout);
    cNameBox box = DialogBox(row.m_bForSave ? kSave : row.m_nRoom ? kOpenMany : kOpen, folder, row.m_strText);
    if (row.m_nRoom) box.m_nRoom = row.m_nRoom;
    EXPECT_EQ(NameBoxRefusal(box), row.m_strBox);
  }
}

// Several names where the editor takes one file: the box says how many, and lists the first ones
// whole, each on lines of its own, ten lines at most, and how many more there are. Only a name
// longer than a line is broken, between its characters as a path is (ソ ends in the byte of a
// backslash); one that would take more than ten lines shows its start and its end as a path does.
TEST_F(ChosenNamesTest, SeveralNamesWhereTheEditorTakesOneAreListedWholeAndCounted) {
  auto quoted = [](const char* form, int count) { return QuotedNames(NumberedNames(form, count)); };
  // The first names, each on a line.
  auto lines = [](const char* form, int count) {
    std::string text;
    for (const std::string& name : NumberedNames(form, count)) text += "\n" + name;
    return text;
  };
  const std::string a130(130, 'a'), b500(500, 'b'), c120(120, 'c'), d700(700, 'd');
  const std::string kanji = Repeated("能ソ表", 13) + "ソ";  // 40 characters, 80 bytes
  const struct {
    const char* m_pAbout;
    std::string m_strText;
    std::string m_strBox;
  } rows[] = {
      {"40 names", quoted("vx%02d.stg4_771", 40), OneFile(40, lines("vx%02d.stg4_771", 10) + "\nほか 30 個")},
      {"300 names", quoted("st%03d.stg4_771", 300), OneFile(300, lines("st%03d.stg4_771", 10) + "\nほか 290 個")},
      {"ten names", quoted("n%d", 10), OneFile(10, lines("n%d", 10))},
      {"eleven names", quoted("n%d", 11), OneFile(11, lines("n%d", 10) + "\nほか 1 個")},
      {"a name of 130 bytes", "\"" + a130 + "\" \"x\" \"y\"",
       OneFile(3, "\n" + a130.substr(0, 60) + "\n" + a130.substr(0, 60) + "\n" + a130.substr(0, 10) + "\nx\ny")},
      {"a double-byte name of 80 bytes", "\"" + kanji + "\" \"z\"",
       OneFile(2, "\n" + kanji.substr(0, 60) + "\n" + kanji.substr(60) + "\nz")},
      {"names with spaces and a folder", "\"a b.stg4_771\" \"sub dir\\c d\"", OneFile(2, "\na b.stg4_771\nsub dir\\c d")},
      {"an empty name", "\"\" \"e\"", OneFile(2, "\n\ne")},
      {"nine lines, then two", "\"" + b500 + "\" \"" + c120 + "\"", OneFile(2, [&] {
         std::string text;
         for (size_t at = 0; at < b500.size(); at += 60) text += "\n" + b500.substr(at, 60);
         return text + "\nほか 1 個";
       }())},
      {"a first name of twelve lines", "\"" + d700 + "\" \"f\"", OneFile(2, [&] {
         // Its first five lines and its last four, of 60 bytes but the last of 40.
         std::string text;
         for (size_t at = 0; at < 700; at += at == 240 ? 240 : 60) {
           text += "\n" + d700.substr(at, 60);
           if (at == 240) text += "\n…（中略 180 バイト。全 700 バイト）…";
         }
         return text + "\nほか 1 個";
       }())},
  };
  const std::string folder = WholePath(".").GetStr();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pAbout);
    for (eDialog dialog : {kSave, kOpen}) EXPECT_EQ(NameBoxRefusal(DialogBox(dialog, folder, row.m_strText)), row.m_strBox);
  }
}

// The save dialog writes its one file as a list, into a buffer of 260 characters: it hands back a
// path of 258 characters at most, the dots it ends in counted, where the save measures its file
// without them. After a name whose file has 254 bytes, 1 to 4 dots are saved and 5 to 20 refused
// with the dialog's figure; spaces get the extension after them, and the file's path is too long
// for a save. The open dialogs hold 259 characters.
TEST_F(ChosenNamesTest, APathIsRefusedWhereTheDialogCouldNotHandItBack) {
  const std::string folder = WholePath(MakeFolderOfLength(200, "f").c_str()).GetStr(), name(53, 'n');
  struct cRow {
    eDialog m_nDialog;
    std::string m_strText;
    std::string m_strBox;
  };
  std::vector<cRow> rows;
  for (int count = 1; count <= 20; ++count) {
    const std::string dots(count, '.'), spaces(count, ' ');
    rows.push_back({kSave, name + dots, count <= 4 ? "" : NotHeld(folder + "\\" + name + dots, 254 + count, 258)});
    rows.push_back({kSave, name + spaces, TooLong(folder + "\\" + name + spaces + ".bmp", 258 + count, 254)});
  }
  // Held as typed, its ".." steps not resolved: 258 and 259 characters to save, 259 and 260 to open.
  const std::string climbing = "sub\\..\\";
  rows.push_back({kSave, climbing + std::string(49, 'g') + ".", ""});
  rows.push_back({kSave, climbing + std::string(50, 'h') + ".",
                  NotHeld(folder + "\\" + climbing + std::string(50, 'h') + ".", 259, 258)});
  for (eDialog open : {kOpen, kOpenMany}) {
    rows.push_back({open, climbing + std::string(51, 'i'), ""});
    rows.push_back({open, climbing + std::string(52, 'j'), NotHeld(folder + "\\" + climbing + std::string(52, 'j'), 260, 259)});
  }
  for (const cRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.m_strText.size()) + " bytes typed, ending in \"" + row.m_strText.back() + '"');
    EXPECT_EQ(NameBoxRefusal(DialogBox(row.m_nDialog, folder, row.m_strText)), row.m_strBox);
  }
}
