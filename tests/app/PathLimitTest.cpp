// The path limit: a path buffer holds 259 bytes of the code page and the zero, whatever the
// characters; a save's file, by its own path, with the temporary name it writes first; and the boxes
// that refuse a path, naming it and its figure.
#include <gtest/gtest.h>

#include <string>

#include "app/DataFile.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "tests/support/TestSupport.h"

namespace {
std::string Repeated(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

class PathLimitTest : public ::testing::Test {
protected:
  cScratchFolder m_Folder;
};
}  // namespace

// A path buffer holds 259 bytes and the zero, whatever the characters; the working folder counts.
TEST(PathLimit, AWholePathFitsAPathBufferInBytesWithItsZero) {
  cScratchFolder scratch;
  cCurrentFolder deep(MakeFolderOfLength(200, "ソ表能"));
  ASSERT_EQ(WholePath("x").size(), 202u) << WholePath("x");
  const struct {
    std::string m_strPath;  // after the folder's 200 bytes and a backslash
    int m_nSpare;
    int m_nFits;
  } rows[] = {
      {std::string(58, 'x'), 0, 1},               // 259 bytes
      {std::string(59, 'x'), 0, 0},               // 260
      {Repeated("ソ", 29), 0, 1},                 // 259 bytes in 29 characters
      {Repeated("表", 29) + "x", 0, 0},           // 260 bytes in 30 characters
      {std::string(53, 'x'), 5, 1},               // and a save's ".~tmp"
      {Repeated("能", 27), 5, 0},                 // 255 and 5
      {".\\" + std::string(58, 'x'), 0, 1},       // the leading ".\" is no part of it
      {"sub\\..\\" + std::string(58, 'x'), 0, 1}, // nor a step back
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_strPath);
    EXPECT_EQ(PathFits(row.m_strPath.c_str(), row.m_nSpare), row.m_nFits);
  }
  EXPECT_EQ(SavedPathFits(std::string(53, 'x').c_str()), 1);
  EXPECT_EQ(SavedPathFits(std::string(54, 'x').c_str()), 0);
  EXPECT_EQ(PathFits(""), 0);
}

// The system names a file without the dots and spaces its last step ends in; a step of nothing else
// is no file's name, and a dot or a space inside a name or a folder's stays.
TEST(PathLimit, AFilesOwnPathEndsInNeitherADotNorASpace) {
  const struct {
    std::string m_strPath, m_strOwn;
  } rows[] = {
      {"a.bmp", "a.bmp"},
      {"t....", "t"},
      {"data\\u . .", "data\\u"},
      {"a.b c.d ", "a.b c.d"},
      {"dir.\\x", "dir.\\x"},
      {"ソ.", "ソ"},
      {"..", ".."},
      {"sub\\. .", "sub\\. ."},
      {"", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(OwnFilePath(row.m_strPath.c_str()), row.m_strOwn) << row.m_strPath;
}

// A save writes its file by its own path, and the temporary beside it by the same: a name ending in
// dots is measured without them, and so is its temporary.
TEST(PathLimit, ASavedPathIsMeasuredAsTheSystemNamesTheFile) {
  cScratchFolder scratch;
  cCurrentFolder deep(MakeFolderOfLength(218, "ソ表能"));
  EXPECT_EQ(SavedPathFits(("t" + std::string(36, '.')).c_str()), 1);   // "t": 220 bytes, 225 with ".~tmp"
  EXPECT_EQ(SavedPathFits((std::string(35, 't') + ". . ").c_str()), 1); // 254 bytes, 259 with ".~tmp"
  EXPECT_EQ(SavedPathFits((std::string(36, 't') + "..").c_str()), 0);   // 255
  EXPECT_EQ(SavedPathReason((std::string(36, 't') + "..").c_str()),
            "\nパスが長すぎます！（255 バイト。254 バイトまでです）\n" +
                std::string(PathOnLines(WholePath(std::string(36, 't').c_str()).GetStr())));
}

// A file dialog counts a path in characters, whatever their bytes: one past the most it holds is
// refused as typed or joined, with its characters and that figure.
TEST(PathLimit, APathTheDialogCannotHoldIsNamedWithItsCharacters) {
  const std::string refused = "選択されたファイルを使えません！\nパスが長すぎます！（";
  const std::string kanji258 = "C:\\" + Repeated("能", 255), kanji259 = kanji258 + "ソ", kanji260 = kanji259 + "表";
  const std::string dots = "C:\\data\\" + Repeated("..\\", 84) + "a";
  EXPECT_EQ(DialogPathRefusal("C:\\" + std::string(256, 'a'), 259), "");
  EXPECT_EQ(DialogPathRefusal(kanji259, 259), "") << "515 bytes in 259 characters";
  EXPECT_EQ(DialogPathRefusal(kanji260, 259),
            refused + "260 文字。259 文字までです）\n" + std::string(PathOnLines(kanji260.c_str())));
  EXPECT_EQ(DialogPathRefusal(dots, 259), refused + "261 文字。259 文字までです）\n" + std::string(PathOnLines(dots.c_str())));
  EXPECT_EQ(DialogPathRefusal(kanji258, 258), "");
  EXPECT_EQ(DialogPathRefusal(kanji259, 258),
            refused + "259 文字。258 文字までです）\n" + std::string(PathOnLines(kanji259.c_str())));
}

// A file dialog takes a path only as long as its use holds: a save's, with the temporary it writes
// first, is the limit the save itself keeps, and the box names that limit.
TEST_F(PathLimitTest, AChosenPathMeetsTheLimitOfWhatItIsChosenFor) {
  cCurrentFolder deep(MakeFolderOfLength(200, "ソ表能"));
  const std::string refused = "選択されたファイルを使えません！\nパスが長すぎます！（";
  const struct {
    std::string m_strName;  // after the folder's 200 bytes and a backslash
    int m_bForSave;
    std::string m_strBox;   // without the path's lines; empty: taken
  } rows[] = {
      {std::string(53, 'a'), 1, ""},
      {std::string(54, 'b'), 1, refused + "255 バイト。254 バイトまでです）\n"},
      {"能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ能表ソ", 1, refused + "255 バイト。254 バイトまでです）\n"},
      {std::string(58, 'c'), 1, refused + "259 バイト。254 バイトまでです）\n"},
      {std::string(54, 'd'), 0, ""},
      {std::string(58, 'e'), 0, ""},
      {std::string(59, 'f'), 0, refused + "260 バイト。259 バイトまでです）\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_strName);
    const char* name = row.m_strName.c_str();
    std::string expected = row.m_strBox.empty() ? "" : row.m_strBox + PathOnLines(WholePath(name).GetStr());
    EXPECT_EQ(ChosenPathRefusal(name, row.m_bForSave), expected);
    if (row.m_bForSave) {
      EXPECT_EQ(SaveRefusal(name) == kSaveAllowed, row.m_strBox.empty()) << "one name, one limit";
    }
  }
  EXPECT_EQ(UnknownChoiceRefusal("", 1), refused + "254 バイトまでです）");
  EXPECT_EQ(UnknownChoiceRefusal("C:\\a", 0), refused + "259 バイトまでです）\nC:\\a…");
}

// A box breaks no word: a long path goes on lines of at most 60 bytes, each ended after a separator,
// never after the second byte of a double-byte character (ソ ends in 5C). A longer name goes on lines
// of its own, broken between whole characters, so that the box fits the screen.
TEST(PathOnLines, ALongPathIsBrokenAfterItsSeparatorsAndALongNameBetweenItsCharacters) {
  const std::string a30(30, 'a'), b28(28, 'b'), c60(60, 'c'), so = "ソソソソソソソソソソソソソソ";  // 28 bytes
  const std::string so30 = so + so + "ソソ", hyo10 = "表表表表表表表表表表";  // 60 and 20 bytes
  const struct {
    std::string m_strPath, m_strLines;
  } rows[] = {
      {"C:\\data\\x.dat", "C:\\data\\x.dat"},
      {a30 + "\\" + b28 + "\\x", a30 + "\\" + b28 + "\\\nx"},  // 60 bytes, then the next
      {a30 + "\\" + b28 + "x\\y", a30 + "\\\n" + b28 + "x\\y"},
      {"C:\\" + c60 + "\\z", "C:\\\n" + c60 + "\n\\z"},  // a name of a line, its separator after it
      {"C:\\" + c60 + "dddddddddd\\z", "C:\\\n" + c60 + "\ndddddddddd\\z"},
      {"C:\\" + c60 + c60 + c60 + "e", "C:\\\n" + c60 + "\n" + c60 + "\n" + c60 + "\ne"},
      {"C:\\" + so30 + hyo10 + "\\z", "C:\\\n" + so30 + "\n" + hyo10 + "\\z"},
      {"C:\\x" + so30 + "\\z", "C:\\\nx" + so30.substr(0, 58) + "\nソ\\z"},  // never half a character
      {so + "\\" + so + "\\" + so, so + "\\" + so + "\\\n" + so},
  };
  for (const auto& row : rows) EXPECT_EQ(PathOnLines(row.m_strPath.c_str()), row.m_strLines) << row.m_strPath;
}

// A path of more than ten lines, as a name typed into a file dialog makes, is shortened so that its
// box fits the screen: its first five lines and its last four, and between them a line that marks
// the cut and says how many bytes are left out of how many. Ten lines stay whole.
TEST(PathOnLines, APathOfMoreThanTenLinesShowsItsStartAndItsEndAroundAMark) {
  const std::string a60(60, 'a'), b60(60, 'b'), so30 = Repeated("ソ", 30);  // 60 bytes, ending in 5C
  const std::string step = "folder" + std::string(13, 'f') + "\\", three = Repeated(step, 3);  // 20 and 60 bytes
  auto lines = [](const std::string& line, int count) { return Repeated("\n" + line, count); };
  const struct {
    const char* m_pAbout;
    std::string m_strPath, m_strLines;
  } rows[] = {
      {"ten lines", "C:\\" + Repeated(a60, 9), "C:\\" + lines(a60, 9)},
      {"eleven lines", "C:\\" + Repeated(a60, 10),
       "C:\\" + lines(a60, 4) + "\n…（中略 120 バイト。全 603 バイト）…" + lines(a60, 4)},
      {"a name of 30,000 bytes", "C:\\" + Repeated(b60, 500),
       "C:\\" + lines(b60, 4) + "\n…（中略 29520 バイト。全 30003 バイト）…" + lines(b60, 4)},
      {"a double-byte name, never cut inside a character", "C:\\" + Repeated("ソ", 331),
       "C:\\" + lines(so30, 4) + "\n…（中略 240 バイト。全 665 バイト）…" + lines(so30, 3) + "\nソ"},
      {"forty folders", Repeated(step, 40) + "x.dat",
       three + lines(three, 4) + "\n…（中略 300 バイト。全 805 バイト）…" + lines(three, 3) + "\n" + step + "x.dat"},
  };
  for (const auto& row : rows) EXPECT_EQ(PathOnLines(row.m_strPath.c_str()), row.m_strLines) << row.m_pAbout;
}
