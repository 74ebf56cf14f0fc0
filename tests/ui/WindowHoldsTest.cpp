#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/cWindowHolds.h"

namespace {
// Windows named by letters, each enabled or not, held over as the editor's list does: a hold is
// offered the windows that are enabled, disables those it takes and enables those it gives back.
class cDesk {
public:
  void Open(char name) { m_Enabled[name] = true; }
  // A hold run by a window (0: a box, run by none).
  int Hold(char runner) {
    std::vector<cWindowHolds::tWindow> offered;
    for (auto& [name, enabled] : m_Enabled)
      if (enabled) offered.push_back(Window(name));
    int hold = m_Holds.Take(offered);
    for (cWindowHolds::tWindow window : offered) m_Enabled[Name(window)] = false;
    if (runner) m_Holds.SetRunner(hold, Window(runner));
    return hold;
  }
  // A window made by another (its owner) while the holds are in effect.
  void Make(char name, char owner) {
    m_Owner[name] = owner;
    m_Enabled[name] = true;
    auto belongsTo = [this, name](cWindowHolds::tWindow runner) {
      for (char window = name; window; window = m_Owner[window])
        if (Window(window) == runner) return true;
      return false;
    };
    if (m_Holds.Adopt(Window(name), belongsTo)) m_Enabled[name] = false;
  }
  void Release(int hold) {
    for (cWindowHolds::tWindow window : m_Holds.Release(hold)) m_Enabled[Name(window)] = true;
  }
  void Enable(char name) { m_Enabled[name] = true; }
  void Forget(char name) { m_Holds.Forget(Window(name)); }
  std::string Disabled() const {
    std::string names;
    for (const auto& [name, enabled] : m_Enabled)
      if (!enabled) names += name;
    return names;
  }
  cWindowHolds m_Holds;

private:
  static cWindowHolds::tWindow Window(char name) { return &kLetters[name - 'A']; }
  static char Name(cWindowHolds::tWindow window) {
    return static_cast<char>('A' + (static_cast<const char*>(window) - kLetters));
  }
  static constexpr char kLetters[26] = {};
  std::map<char, bool> m_Enabled;
  std::map<char, char> m_Owner;
};
}  // namespace

// A step: 'H' a new hold run by a window (0: a box), 'R' the end of the n-th hold made (1 for the
// first), 'O' a window opened that no hold hears of, 'M' a window made by its owner while the holds
// are in effect, 'E' a window enabled by someone else, 'F' a window gone; then the windows disabled
// afterwards.
TEST(WindowHolds, HoldsNestAndEachGivesBackOnlyWhatItTook) {
  struct Step {
    char m_cOp;
    int m_nArg;
    const char* m_pDisabled;
    char m_cOwner = 0;  // of a window made
  };
  const struct {
    const char* m_pName;
    std::vector<Step> m_vSteps;
  } rows[] = {
      {"a box inside a modal dialog gives back nothing that the dialog holds",
       {{'H', 0, "ABC"}, {'H', 0, "ABC"}, {'R', 2, "ABC"}, {'R', 1, ""}}},
      {"a window made during a hold is free, and the next hold takes it alone",
       {{'H', 0, "ABC"}, {'O', 'D', "ABC"}, {'H', 0, "ABCD"}, {'R', 2, "ABC"}, {'R', 1, ""}}},
      {"holds may end in any order",
       {{'H', 0, "ABC"}, {'O', 'D', "ABC"}, {'H', 0, "ABCD"}, {'R', 1, "D"}, {'R', 2, ""}}},
      {"an ended hold, or none, gives nothing back again",
       {{'H', 0, "ABC"}, {'R', 1, ""}, {'H', 0, "ABC"}, {'R', 1, "ABC"}, {'R', 0, "ABC"}, {'R', 2, ""}}},
      {"a window that is gone leaves its hold",
       {{'H', 0, "ABC"}, {'F', 'B', "ABC"}, {'R', 1, "B"}}},
      {"a window enabled behind a hold's back is not taken by a second one",
       {{'H', 0, "ABC"}, {'E', 'A', "BC"}, {'H', 0, "BC"}, {'R', 2, "BC"}, {'R', 1, ""}}},
      {"a window that a held window makes under a dialog waits until the dialog ends",
       {{'H', 'X', "ABC"}, {'M', 'D', "ABCD", 'A'}, {'R', 1, ""}}},
      {"the window that runs over the others, and what it makes, stay free under its own hold",
       {{'H', 'W', "ABC"}, {'M', 'W', "ABC", 'A'}, {'M', 'P', "ABC", 'W'}, {'M', 'Q', "ABC", 'P'}, {'R', 1, ""}}},
      {"a window made under a dialog over a window that runs over the others waits for the dialog",
       {{'H', 'W', "ABC"}, {'M', 'W', "ABC", 'A'}, {'H', 'X', "ABCW"}, {'M', 'P', "ABCPW", 'W'}, {'R', 2, "ABC"},
        {'R', 1, ""}}},
      {"a window made under a box inside a dialog stays held until the dialog ends",
       {{'H', 'X', "ABC"}, {'H', 0, "ABC"}, {'M', 'D', "ABCD", 'A'}, {'R', 2, "ABCD"}, {'R', 1, ""}}},
      {"a dialog's own window is free under its hold, and a box over it takes it",
       {{'H', 'X', "ABC"}, {'M', 'D', "ABC", 'X'}, {'H', 0, "ABCD"}, {'R', 2, "ABC"}, {'R', 1, ""}}},
      {"without a hold a window made is free", {{'M', 'D', "", 'A'}}},
  };
  for (const auto& row : rows) {
    cDesk desk;
    for (char name : {'A', 'B', 'C'}) desk.Open(name);
    std::vector<int> holds;
    for (const Step& step : row.m_vSteps) {
      switch (step.m_cOp) {
        case 'H':
          holds.push_back(desk.Hold(static_cast<char>(step.m_nArg)));
          EXPECT_NE(holds.back(), 0) << row.m_pName;
          break;
        case 'R':
          desk.Release(step.m_nArg ? holds.at(static_cast<size_t>(step.m_nArg - 1)) : 0);
          break;
        case 'O': desk.Open(static_cast<char>(step.m_nArg)); break;
        case 'M': desk.Make(static_cast<char>(step.m_nArg), step.m_cOwner); break;
        case 'E': desk.Enable(static_cast<char>(step.m_nArg)); break;
        case 'F': desk.Forget(static_cast<char>(step.m_nArg)); break;
      }
      EXPECT_EQ(desk.Disabled(), step.m_pDisabled) << row.m_pName << ", after " << step.m_cOp;
    }
    EXPECT_EQ(desk.m_Holds.Count(), 0) << row.m_pName;
  }
}

TEST(WindowHolds, AHeldWindowIsKnownAsHeldUntilItsHoldEnds) {
  cWindowHolds holds;
  int a = 0, b = 0;
  std::vector<cWindowHolds::tWindow> windows = {&a};
  int first = holds.Take(windows);
  std::vector<cWindowHolds::tWindow> again = {&a, &b};
  int second = holds.Take(again);
  EXPECT_EQ(again, std::vector<cWindowHolds::tWindow>{&b}) << "only the free window is taken";
  EXPECT_NE(first, second);
  EXPECT_TRUE(holds.IsHeld(&a));
  EXPECT_TRUE(holds.IsHeld(&b));
  EXPECT_EQ(holds.Release(first), std::vector<cWindowHolds::tWindow>{&a});
  EXPECT_FALSE(holds.IsHeld(&a));
  EXPECT_TRUE(holds.IsHeld(&b));
  EXPECT_EQ(holds.Count(), 1);
}
