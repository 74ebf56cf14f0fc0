// The monkey run's action stream: the same seed gives the same actions, every action reads back
// from its log line, and the choices it leaves to the windows stay within them.
#include <gtest/gtest.h>

#include <set>

#include "tools/monkey/MonkeyPlan.h"

namespace {

// Whether a text of the program's code page holds one of the characters, by whole characters: the
// second byte of a double-byte character may be any of them.
bool HoldsCharacter(const std::string& text, const char* characters) {
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the second byte along with the first. In the Japanese code page ソ is 83 5C, and 5C
    // alone would read as a backslash. A lead byte at the very end moves i past the size, and the
    // loop stops without reading further.
    if (IsLeadByte(text[i])) ++i;
    else if (std::string(characters).find(text[i]) != std::string::npos) return true;
  }
  return false;
}

// A new plan is made for each call, so two streams share no state and depend on the seed alone.
std::vector<cMonkeyAction> Stream(uint64_t seed, int count) {
  cActionPlan plan(seed);
  std::vector<cMonkeyAction> actions;
  for (int i = 0; i < count; ++i) actions.push_back(plan.Next());
  return actions;
}

TEST(MonkeyPlan, TheSameSeedGivesTheSameActions) {
  EXPECT_TRUE(Stream(7, 500) == Stream(7, 500));
  EXPECT_FALSE(Stream(7, 500) == Stream(8, 500));
  // A shorter run is the start of a longer one.
  std::vector<cMonkeyAction> longer = Stream(7, 500);
  // Next can therefore not depend on how many actions the run will have: the 100th action is the
  // same in a run of 100 and of 500.
  EXPECT_TRUE(Stream(7, 100) == std::vector<cMonkeyAction>(longer.begin(), longer.begin() + 100));
}

TEST(MonkeyPlan, EveryActionReadsBackFromItsLogLine) {
  std::set<int> kinds;
  for (const cMonkeyAction& action : Stream(1, 5000)) {
    kinds.insert(static_cast<int>(action.m_eKind));
    cMonkeyAction read;
    // The tail imitates the notes a run adds after the action. Reading must stop at the bar and
    // ignore the quotes, numbers and further bar behind it.
    std::string line = FormatAction(action) + " | \"ヴォンタリス\" Static#1006 (345,210) | a note";
    ASSERT_TRUE(ParseAction(line, read)) << line;
    EXPECT_TRUE(read == action) << line;
  }
  // Proves that the loop tried each kind. A new kind that seed 1 does not draw within 5000 actions
  // fails here instead of going unchecked.
  EXPECT_EQ(kinds.size(), static_cast<size_t>(kMonkeyKinds));
}

TEST(MonkeyPlan, TheStreamHoldsWhatAnAuthorTypes) {
  // The helper is tested first, since the check on typed text below means nothing if it misses a
  // character or trips over a second byte.
  ASSERT_TRUE(HoldsCharacter("a/b", "/"));
  ASSERT_FALSE(HoldsCharacter("ソ表", "\\"));
  std::set<std::string> keys;
  size_t longest = 0;
  for (const cMonkeyAction& action : Stream(3, 20000)) {
    if (action.m_eKind == eMonkeyKind::kKey) {
      cChord chord;
      EXPECT_TRUE(ParseChord(action.m_strKey, chord)) << action.m_strKey;
      keys.insert(action.m_strKey);
    }
    if (action.m_eKind == eMonkeyKind::kType) {
      EXPECT_FALSE(action.m_strText.empty());
      // On Windows a backslash, slash or colon in a file name leads to another folder or drive,
      // and the text may land in a file dialog.
      EXPECT_FALSE(HoldsCharacter(action.m_strText, "\\/:|\"")) << action.m_strText;
      longest = std::max(longest, action.m_strText.size());
    }
  }
  // The seed is fixed, so a missing key is no matter of luck; a change to how the plan draws can
  // still shift the stream and lose a rare one.
  for (const char* key : {"Return", "Escape", "Tab", "Space", "Delete", "Ctrl+N", "Ctrl+S", "Ctrl+Z", "Ctrl+Y", "Ctrl+C",
                          "Ctrl+V", "Ctrl+X", "F5", "F7", "Alt+F", "Alt+F4", "Left", "Down"})
    EXPECT_TRUE(keys.count(key)) << key;
  // Long strings, yet below the length that breaks the system's own file dialog.
  EXPECT_GT(longest, 200u);
  // The length is counted in bytes, so a double-byte character counts as two.
  EXPECT_LT(longest, 300u);
}

TEST(MonkeyPlan, ActionsOfALog) {
  cMonkeyAction action;
  action.m_eKind = eMonkeyKind::kKey;
  action.m_strKey = "Ctrl+S";
  cMonkeyAction read;
  // The carriage return at the end is what remains of a Windows line ending when a log is split at
  // line feeds.
  ASSERT_TRUE(ParseLogLine("0042 key Ctrl+S | \"ヴォンタリス\"\r", read));
  EXPECT_TRUE(read == action);
  // An action line needs its number, a space and then an action. Headings, findings and notes are
  // refused, as is a line lacking one of the three.
  for (const char* line : {"# seed 1, 300 actions", "FOUND at action 0003 modal: ...", "#   \"エラー\" #32770 box",
                           "key Ctrl+S", "0042key Ctrl+S", "0042 "})
    EXPECT_FALSE(ParseLogLine(line, read)) << line;
}

TEST(MonkeyPlan, TypedTextKeepsQuotesAndBackslashes) {
  cMonkeyAction action;
  action.m_eKind = eMonkeyKind::kType;
  // Holds a bar inside the quotes, which must not be taken for the one that starts the notes.
  action.m_strText = "a \"b\" \\c ソ | d";
  cMonkeyAction read;
  ASSERT_TRUE(ParseAction(FormatAction(action) + " | where", read));
  EXPECT_EQ(read.m_strText, action.m_strText);
  // The second byte of a double-byte character is no backslash of its own: the log shows the text.
  action.m_strText = "ソ表能";
  // The second byte of each of these three characters equals a backslash; escaping by bytes would
  // double it and garble the log.
  EXPECT_EQ(FormatAction(action), "type \"ソ表能\"");
  ASSERT_TRUE(ParseAction(FormatAction(action), read));
  EXPECT_EQ(read.m_strText, "ソ表能");
}

TEST(MonkeyPlan, ParseRefusesWhatNoRunWrote) {
  // A log may be edited by hand, so near misses are refused rather than half read: unknown kinds,
  // fields or modifiers, half a point, and quotes left open, left out or not escaped.
  for (const char* line : {"", "jump w=1 c=2 at=3,4", "click w=x c=2 at=3,4", "click w=1 c=2 at=3", "click at=1,2,3",
                           "click w=1 q=2", "key Hyper+Q", "key", "type \"abc", "type abc", "type \"a\"b\"",
                           "menukeys w=1 menu=2"}) {
    cMonkeyAction read;
    EXPECT_FALSE(ParseAction(line, read)) << line;
  }
}

TEST(MonkeyPlan, ChordsByName) {
  struct cRow {
    const char* m_pName;
    bool m_bCtrl, m_bShift, m_bAlt;
    int m_nKey;
  };
  // The keys are Windows virtual-key codes, where a letter's code is its capital. Alt alone is a
  // chord with key 0.
  const cRow rows[] = {
      {"Return", false, false, false, 0x0D}, {"Ctrl+S", true, false, false, 'S'}, {"Shift+Tab", false, true, false, 0x09},
      {"Alt+F4", false, false, true, 0x73},  {"Alt", false, false, true, 0},      {"Ctrl+Shift+Z", true, true, false, 'Z'},
      {"Q", false, false, false, 'Q'},       {"F10", false, false, false, 0x79},  {"PageDown", false, false, false, 0x22},
  };
  for (const cRow& row : rows) {
    cChord chord;
    ASSERT_TRUE(ParseChord(row.m_pName, chord)) << row.m_pName;
    EXPECT_EQ(chord.m_bCtrl, row.m_bCtrl) << row.m_pName;
    EXPECT_EQ(chord.m_bShift, row.m_bShift) << row.m_pName;
    EXPECT_EQ(chord.m_bAlt, row.m_bAlt) << row.m_pName;
    EXPECT_EQ(chord.m_nKey, row.m_nKey) << row.m_pName;
  }
  // Names are exact: a small q is no key, and a modifier cannot stand in the key's place after
  // another modifier.
  for (const char* name : {"", "Ctrl+", "Meta+A", "q", "F99", "Ctrl+Alt", "Alt+Alt"}) {
    cChord chord;
    EXPECT_FALSE(ParseChord(name, chord)) << name;
  }
}

TEST(MonkeyPlan, ChoicesStayWithinTheWindows) {
  // The front window most times, any window now and then; none without windows.
  EXPECT_EQ(ChooseWindow(5, 0, -1), -1);
  EXPECT_EQ(ChooseWindow(79, 4, 2), 2);
  // The expected value fits a draw split in two: 380 leaves 80 by 100, just past the front
  // window's share of 0 to 79, and its quotient 3 picks window 3 of 4.
  EXPECT_EQ(ChooseWindow(80 + 300, 4, 2), 3);
  EXPECT_EQ(ChooseWindow(7, 4, -1), 0);
  int front = 0;
  for (uint32_t draw = 0; draw < 1000; ++draw) {
    // The odd multiplier wraps in 32 bits and spreads neighbouring draws over the whole range
    // without making two alike.
    int index = ChooseWindow(draw * 2654435761u, 5, 1);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 5);
    front += index == 1;
  }
  EXPECT_GT(front, 750);
  EXPECT_EQ(ChooseSpot(24, 3), -1);
  // 725 leaves 25, the first remainder that picks a spot, and 7 by 3 leaves spot 1.
  EXPECT_EQ(ChooseSpot(25 + 700, 3), 1);
  EXPECT_EQ(ChooseSpot(99, 0), -1);
  EXPECT_EQ(PointAt(10, 100, 0), 10);
  // The last argument counts thousandths of the length: 999 of 100 gives 99, so the point stays
  // inside 10 to 109.
  EXPECT_EQ(PointAt(10, 100, 999), 109);
  EXPECT_EQ(PointAt(10, 1, 500), 10);
  EXPECT_EQ(ChooseMenuItem(17, 5), 2);
  // 17 by 5 left item 2 above; the quotient 3 by 2 leaves subitem 1, so one draw serves both
  // menus.
  EXPECT_EQ(ChooseSubItem(17, 5, 2), 1);
  EXPECT_EQ(ChooseSubItem(17, 5, 0), 0);
}

TEST(MonkeyPlan, FileDialogsGetNamesInsideTheScratchFolder) {
  // The first list holds the files of data\stg4 and the second those of data, as the names checked
  // below show; the empty lists must not break the choice.
  std::vector<std::vector<std::string>> existing = {{"Default.stg4_0001", "a.stg4"}, {"PrjOption.dat"}, {}, {}};
  std::set<std::string> folders;
  bool existingUsed = false;
  for (uint32_t draw = 0; draw < 3000; ++draw) {
    std::string name = ScratchFileName(draw * 2654435761u, existing);
    ASSERT_FALSE(name.empty());
    EXPECT_NE(name[0], '\\') << name;
    EXPECT_EQ(name.find(".."), std::string::npos) << name;
    EXPECT_EQ(name.find(':'), std::string::npos) << name;
    EXPECT_LT(name.size(), 150u) << name;
    size_t slash = name.find_last_of('\\');
    folders.insert(slash == std::string::npos ? "" : name.substr(0, slash));
    existingUsed |= name == "data\\stg4\\a.stg4" || name == "data\\PrjOption.dat";
  }
  // Compared as whole sets: each of the four folders must turn up, and no other may.
  EXPECT_EQ(folders, (std::set<std::string>{"", "data", "data\\stg4", "data\\stg4\\old_ver"}));
  EXPECT_TRUE(existingUsed);
}

}  // namespace
