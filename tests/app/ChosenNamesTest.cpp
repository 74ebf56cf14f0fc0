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
  const std::string choice = "選択されたファイルを使えません！\n", refused = choice + "パスが長すぎます！（";
  auto tooLong = [&](const std::string& path, int bytes, int most) {
    return refused + std::to_string(bytes) + " バイト。" + std::to_string(most) + " バイトまでです）\n" +
           PathOnLines(path.c_str()).GetStr();
  };
  auto notHeld = [&](const std::string& path) {
    return refused + std::to_string(CharCount(path)) + " 文字。259 文字までです）\n" + PathOnLines(path.c_str()).GetStr();
  };
  auto oneFile = [&](const std::string& text, int names) {
    return choice + "ここで選べるファイルは 1 個だけです（" + std::to_string(names) + " 個選ばれています）\n" +
           PathOnLines(text.c_str()).GetStr();
  };
  const std::string kanji130 = Repeated("能", 130), climbing = Repeated("..\\", 20) + std::string(199, 'u');
  // Five names of 10 bytes each with their zeros, in a buffer with room for the folder and three.
  const std::string five = "\"pic_1.bmp\" \"pic_2.bmp\" \"pic_3.bmp\" \"pic_4.bmp\" \"pic_5.bmp\"";
  const int roomOfThree = static_cast<int>(folder.size()) + 2 + 30, roomOfFive = roomOfThree + 20;
  const std::string threeOfFive =
      choice + "一度に選べるのは先頭から 3 個までです（5 個選ばれています）\n" + PathOnLines(folder.c_str()).GetStr();
  const struct {
    const char* m_pAbout;
    std::string m_strText;
    int m_bForSave;
    std::string m_strBox;
    int m_nRoom = 0;  // several files at once, in a buffer of as many bytes; 0: one file
  } rows[] = {
      {"open, 259 bytes", std::string(58, 'a'), 0, ""},
      {"open, 260 bytes", std::string(59, 'b'), 0, tooLong(folder + "\\" + std::string(59, 'b'), 260, 259)},
      {"save, 254 bytes", std::string(49, 'c') + ".dat", 1, ""},
      {"save, 255 bytes", std::string(50, 'd') + ".dat", 1,
       tooLong(folder + "\\" + std::string(50, 'd') + ".dat", 255, 254)},
      {"save, 254 bytes with the extension", std::string(49, 'e'), 1, ""},
      {"save, 255 bytes with the extension", std::string(50, 'f'), 1,
       tooLong(folder + "\\" + std::string(50, 'f') + ".bmp", 255, 254)},
      {"save, double-byte, 254 bytes", Repeated("ソ", 24) + "x.dat", 1, ""},
      {"save, double-byte, 255 bytes", Repeated("表", 25) + ".dat", 1,
       tooLong(folder + "\\" + Repeated("表", 25) + ".dat", 255, 254)},
      {"open, 130 kanji in 144 characters", kanji130, 0, tooLong(folder + "\\" + kanji130, 461, 259)},
      {"save, a folder of 254 bytes to go into", std::string(53, 's'), 1, ""},
      {"open, a wildcard", "*", 0, ""},
      {"open, several that fit", "\"" + std::string(58, 'g') + "\" \"" + Repeated("能", 29) + "\"", 0, "", 65536},
      {"open, several, the second too long",
       "\"" + std::string(58, 'h') + "\" \"" + Repeated("能", 30) + "\" \"" + std::string(90, 'i') + "\"", 0,
       tooLong(folder + "\\" + Repeated("能", 30), 261, 259), 65536},
      {"open, a path resolved short by its .. steps, too long before", climbing, 0,
       notHeld(folder + "\\" + climbing)},
      {"open, 300 characters", std::string(300, 'j'), 0, tooLong(folder + "\\" + std::string(300, 'j'), 501, 259)},
      {"open, two names where one file is chosen", "\"a.stg\" \"a.stg\"", 0, oneFile("\"a.stg\" \"a.stg\"", 2)},
      {"save, two names", "\"x\" \"y\"", 1, oneFile("\"x\" \"y\"", 2)},
      {"save, three names, one too long", five.substr(0, 24) + "\"" + std::string(90, 'k') + "\"", 1,
       oneFile(five.substr(0, 24) + "\"" + std::string(90, 'k') + "\"", 3)},
      // Past the limit with its dots, yet few enough characters for the dialog's buffer however many
      // of the folder's characters the checkout's path takes.
      {"save, 49 letters and 5 dots: its own path has 250 bytes", std::string(49, 't') + std::string(5, '.'), 1, ""},
      {"save, 54 letters, a space and dots: its own path has 255 bytes", std::string(54, 'u') + " ..", 1,
       tooLong(folder + "\\" + std::string(54, 'u'), 255, 254)},
      {"open, five names where the buffer holds three", five, 0, threeOfFive, roomOfThree},
      {"open, five names where the buffer holds five", five, 0, "", roomOfFive},
      {"open, five names where the buffer holds one byte fewer", five, 0,
       choice + "一度に選べるのは先頭から 4 個までです（5 個選ばれています）\n" + PathOnLines(folder.c_str()).GetStr(),
       roomOfFive - 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pAbout);
    cNameBox box;
    box.m_strFolder = folder;
    box.m_strText = row.m_strText;
    box.m_strExtension = ".bmp";
    box.m_bForSave = row.m_bForSave;
    box.m_bSeveral = row.m_nRoom ? 1 : 0;
    box.m_nRoom = row.m_nRoom;
    EXPECT_EQ(NameBoxRefusal(box), row.m_strBox);
  }
}
