/*
 * Checks the string class and the path functions on code page 932 text, where a character takes
 * one or two bytes and the second byte can equal a backslash. The cases cover formatting, bounded
 * appending, cutting, searching, the stored form in a stream and the breaking of a line into
 * pieces. Lengths and limits count bytes, except in CharCount, and cuts must not split a two-byte
 * character.
 */
#include <gtest/gtest.h>

#include "app/PathUtil.h"
#include "app/cString.h"
#include "tests/support/TestSupport.h"

TEST(CodePage932, LiteralsAreShiftJisBytes) {
  EXPECT_EQ(ToHex(Bytes{'a'}), "61");
  const std::string wave = "～", minus = "－", so = "ソ", hyou = "表";
  EXPECT_EQ(ToHex(Bytes(wave.begin(), wave.end())), "81 60");
  EXPECT_EQ(ToHex(Bytes(minus.begin(), minus.end())), "81 7C");
  // The second byte of ソ and 表 is 5C, the code of a backslash, so a search that goes byte by byte
  // would find a separator inside them.
  EXPECT_EQ(ToHex(Bytes(so.begin(), so.end())), "83 5C");
  EXPECT_EQ(ToHex(Bytes(hyou.begin(), hyou.end())), "95 5C");
}

TEST(CodePage932, TrailBackslashSurvivesPathFunctions) {
  cString path("bmp\\ソ\\表");
  // Taking the last 5C byte as the separator would cut inside 表 itself and leave an empty name.
  FileNameOfPath(path);
  EXPECT_EQ(path, "表");
  char buffer[260] = "data\\ソ.dat";
  FileNameOfPath(buffer);
  EXPECT_STREQ(buffer, "ソ.dat");
  cString folder("表\\ソ\\a.bmp");
  RemoveFileName(folder);
  EXPECT_EQ(folder, "表\\ソ\\");
  // A trail byte that is also a lead byte, then a real backslash.
  cString tricky("a\\\x83\x81\\b.bmp");
  // 83 81 is one character, so the 5C after it is a separator. Reading 81 as a lead byte would
  // swallow that backslash.
  FileNameOfPath(tricky);
  EXPECT_EQ(tricky, "b.bmp");
}

TEST(String, SetFormatAndEmptiness) {
  cString s("x");
  s.Set(nullptr);
  ASSERT_NE(s.GetStr(), nullptr);
  EXPECT_STREQ(s.GetStr(), "");
  EXPECT_EQ(s.IsEmpty(), 1);
  EXPECT_EQ(s.IsNotEmpty(), 0);

  cString self("42");
  // The argument is the string's own text, so the result has to be complete before the old content
  // is overwritten.
  self.Format("%d%s", 7, self.GetStr());
  EXPECT_EQ(self, "742");

  cString a("x");
  a.AppendFormat(" %d", 5);
  EXPECT_EQ(a, "x 5");
  a.Format(" %d", 5);
  EXPECT_EQ(a, " 5");
}

TEST(String, AppendBoundedTakesTheTextAsItIsAndCutsBetweenCharacters) {
  struct cCase {
    const char* m_pText;
    int m_nMax;
    const char* m_pAppended;
  };
  // The limit is in bytes: あいう has six, and with a limit of 5 the third character would be split,
  // so four bytes go in. Percent signs are plain text here, and a limit of 0 or less appends
  // nothing.
  const cCase cases[] = {
      {"%s%n%d", 100, "%s%n%d"}, {"abc", 2, "ab"},     {"あいう", 5, "あい"}, {"あいう", 4, "あい"},
      {"aあ", 2, "a"},           {"", 10, ""},         {"abc", 0, ""},         {"abc", -1, ""},
  };
  for (const cCase& c : cases) {
    cString text("[");
    text.AppendBounded(c.m_pText, c.m_nMax);
    EXPECT_EQ(text, std::string("[") + c.m_pAppended) << c.m_pText << " " << c.m_nMax;
  }
  cString text("x");
  text.AppendBounded(nullptr, 5);
  EXPECT_EQ(text, "x");
}

TEST(String, FormatCutsLongTextsAtTheWorkingBuffer) {
  std::string huge(20000, 'z');
  cString s;
  s.Format("%s", huge.c_str());
  // One place of the working buffer goes to the closing zero byte.
  EXPECT_EQ(s.size(), static_cast<size_t>(kStringWorkSize - 1));
}

TEST(String, TrimAtNulAndLength) {
  // Five bytes with a zero at index 2: the text ends there.
  cString s(std::string("ab\0cd", 5));
  EXPECT_EQ(s.GetLength(), 2);
  EXPECT_EQ(s, "ab");
}

TEST(String, Mid) {
  // A count of -1 takes the rest. A negative start still uses up the count: -2 with 4 covers
  // positions -2 to 1, of which 0 and 1 exist, giving "ab".
  struct Row {
    int start, count;
    const char* expected;
  } rows[] = {{2, 3, "cde"}, {4, 10, "ef"}, {2, -1, "cdef"}, {-2, 4, "ab"},
              {6, 1, ""},    {7, 1, ""},    {3, 0, ""}};
  for (const Row& row : rows) {
    cString s("abcdef");
    EXPECT_EQ(s.Mid(row.start, row.count), row.expected) << row.start << "," << row.count;
  }
  cString cut(std::string("abc\0def", 7));
  EXPECT_EQ(cut.Mid(1, -1), "bc");
}

TEST(String, ReverseFind) {
  cString path("bmp\\a.bmp");
  // The second argument is where the backward search starts. The length itself is accepted; -1 and
  // 100 lie outside the text and find nothing.
  EXPECT_EQ(path.ReverseFind("\\", path.GetLength()), 3);
  cString name("a.bmp");
  EXPECT_EQ(name.ReverseFind("\\", name.GetLength()), -1);
  EXPECT_EQ(path.ReverseFind("\\", -1), -1);
  EXPECT_EQ(path.ReverseFind("\\", 100), -1);
}

TEST(String, EqualityComparesBytes) {
  EXPECT_TRUE(cString("abc") == cString("abc"));
  EXPECT_TRUE(cString("abc") != cString("ABC"));
  EXPECT_TRUE(cString("ｱ") != cString("ア"));
}

TEST(String, StoredForm) {
  struct Row {
    std::string text;
    // A little-endian 32-bit count comes first and includes the closing zero, so "abc" stores 4
    // and an empty string stores 1.
    const char* hex;
  } rows[] = {{"", "01 00 00 00"}, {"abc", "04 00 00 00 61 62 63 00"}};
  for (const Row& row : rows) {
    cWriteStream out;
    cString s(row.text);
    s.Save(out);
    EXPECT_EQ(ToHex(out.Bytes()), row.hex);
    cReadStream in(out.Bytes());
    cString back("old");
    EXPECT_EQ(back.Load(in), 1);
    EXPECT_EQ(back, row.text.c_str());
    EXPECT_EQ(in.AtEnd(), 1);
  }
  // The count of 6 covers a zero in the middle; loading succeeds and the text ends at that zero.
  cReadStream middle(Hex("06 00 00 00 61 62 00 63 64 00"));
  cString s;
  EXPECT_EQ(s.Load(middle), 1);
  EXPECT_EQ(s, "ab");
}

TEST(String, DamagedStoredFormFails) {
  const char* damaged[] = {
      "00 00 00 00",           // a length of 0
      "04 00 00 00 61 62 63 64",  // no zero byte
      "FF FF FF 7F 61 00",     // longer than the stream
      "05 00",                 // truncated length
  };
  for (const char* hex : damaged) {
    cReadStream in(Hex(hex));
    cString s("keep");
    // A failed load leaves the old text alone and marks the stream as failed.
    EXPECT_EQ(s.Load(in), 0) << hex;
    EXPECT_EQ(s, "keep") << hex;
    EXPECT_EQ(in.Failed(), 1);
  }
}

// A line goes into the longest pieces the measure takes, never between the bytes of a double-byte
// character (ソ ends in the byte of a backslash); a piece holds one character even where none fits,
// and a lead byte without its trail is a character of its own, as it counts.
TEST(String, BrokenLineGivesTheLongestPiecesThatFitBetweenWholeCharacters) {
  const std::function<bool(const std::string&)> atMost3 = [](const std::string& piece) { return piece.size() <= 3; };
  const std::function<bool(const std::string&)> none = [](const std::string&) { return false; };
  // An empty line still gives one empty piece. "ソ\\x" is the bytes 83 5C 5C 78, so the first piece
  // takes ソ and the real backslash, three bytes in all.
  const struct {
    std::string m_strLine;
    const std::function<bool(const std::string&)>* m_pFits;
    std::string m_strPieces;
    int m_nCharacters;
  } rows[] = {
      {"", &atMost3, "<>", 0},
      {"abc", &atMost3, "<abc>", 3},
      {"abcdefg", &atMost3, "<abc><def><g>", 7},
      {"aソソ", &atMost3, "<aソ><ソ>", 3},
      {"ソ\\x", &atMost3, "<ソ\\><x>", 3},
      {"ab\x83", &atMost3, "<ab\x83>", 3},
      {"abcd\x83", &atMost3, "<abc><d\x83>", 5},
      {"aソ", &none, "<a><ソ>", 2},
  };
  for (const auto& row : rows) {
    std::string pieces;
    for (const std::string& piece : BrokenLine(row.m_strLine, *row.m_pFits)) pieces += "<" + piece + ">";
    EXPECT_EQ(pieces, row.m_strPieces) << row.m_strLine;
    EXPECT_EQ(CharCount(row.m_strLine), row.m_nCharacters) << row.m_strLine;
  }
}
