// The check of the tests that read a box: the text shown is the text written, broken only where a
// line was wider than the box allows, between whole characters, into the longest pieces that fit.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"

// A box that takes lines of 10 bytes: 能, ソ and 表 are two bytes each (ソ and 表 end in the byte of
// a backslash).
TEST(BoxTextFault, NamesEveryBreakTheBoxDidNotNeedAndEveryLineTooWide) {
  auto fits = [](const std::string& line) { return line.size() <= 10; };
  const std::string kanji = "能ソ表能ソ表能";  // 14 bytes
  const struct {
    const char* m_pAbout;
    std::string m_strShown, m_strWritten;
    std::string m_strFault;
  } rows[] = {
      {"as written", "abc\ndef", "abc\ndef", ""},
      {"an empty text", "", "", ""},
      {"a line broken where it was full", "abcdefghij\nklmno", "abcdefghijklmno", ""},
      {"a line broken twice", "abcdefghij\nklmnopqrst\nuvw", "abcdefghijklmnopqrstuvw", ""},
      {"double-byte characters broken whole", "能ソ表能ソ\n表能", kanji, ""},
      {"a written break, then a line broken", "ab\nabcdefghij\nk", "ab\nabcdefghijk", ""},
      {"a line too wide, not broken", "abcdefghijk", "abcdefghijk", "line 1 is wider than the box allows: abcdefghijk"},
      {"a line too wide before a written break", "abcdefghijk\nx", "abcdefghijk\nx",
       "line 1 is wider than the box allows: abcdefghijk"},
      {"a stray break in a short line", "ab\ncd", "abcd", "line 1 breaks where the box needs no break: ab"},
      {"a break one character early", "abcdefghi\njklmno", "abcdefghijklmno",
       "line 1 breaks where the box needs no break: abcdefghi"},
      {"a stray break after a line broken", "abcdefghij\nkl\nm", "abcdefghijklm",
       "line 2 breaks where the box needs no break: kl"},
      {"a double-byte character broken one early", "能ソ表能\nソ表能", kanji, "line 1 breaks where the box needs no break: 能ソ表能"},
      {"a stray break at the end", "abc\n", "abc", "line 1 breaks where the box needs no break: abc"},
      {"an empty line added", "ab\n\ncd", "ab\ncd", "line 2 breaks where the box needs no break: "},
      {"a written break missing", "abcd", "ab\ncd", "line 1 differs from the text written at \"cd\", written \"\ncd\": ab"},
      {"another character", "abXd", "abcd", "line 1 differs from the text written at \"Xd\", written \"cd\": ab"},
      {"a text cut", "abc", "abcd", "line 1 differs from the text written at \"\", written \"d\": abc"},
      {"a text longer", "abcde", "abcd", "line 1 differs from the text written at \"e\", written \"\": abcd"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(BoxTextFault(row.m_strShown, row.m_strWritten, fits), row.m_strFault) << row.m_pAbout;
}
