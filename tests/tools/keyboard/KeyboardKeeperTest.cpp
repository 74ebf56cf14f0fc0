// When the editor's companion on a display asks the window manager to show the editor's window that
// has the keyboard active: where the author works in the editor, and never where they chose another
// program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/keyboard/KeyboardKeeper.h"

namespace {
eOwner OwnerNamed(char name) {
  switch (name) {
    case 'E': return eOwner::kEditor;
    case 'O': return eOwner::kOther;
    default: return eOwner::kNobody;
  }
}

uint64_t Digit(const std::string& word, std::size_t at) {
  return word.size() > at && word[at] >= '0' && word[at] <= '9' ? static_cast<uint64_t>(word[at] - '0') : 0;
}

// Plays a story, one word an event, and checks every answer in it. Windows are digits: 1 to 4 the
// editor's, 8 and 9 another program's, 0 none.
//   pE, pO, pN  a press of the author's in the editor, another program, no one's window; pO9 in
//               another program's window 9
//   t           a key typed, wherever it lands
//   rM, rK      a modifier let go; another key or a button let go
//   H, F        the manager holds the keyboard for keys of its own; frees it
//   c           a window of the manager's came or went
//   w9          window 9 went from the screen
//   a9O         the manager shows 9 active, a window of another program's (E the editor's, N none);
//               a9O+ as it came
//   h2          the editor's window that has the keyboard is 2
//   ?2          the manager is to be asked to show 2 active now; ?0 for nothing to ask
//   q           the manager was asked
//   !9          the manager is to be asked to show 9 active again now; !0 for nothing to give back
//   g           the manager was asked to show it active again
// Returns the first answer that differs, empty when all hold.
std::string Play(const std::string& story) {
  cKeyboardKeeper keeper;
  std::istringstream words(story);
  for (std::string word; words >> word;) {
    switch (word[0]) {
      case 'p': keeper.Pressed(OwnerNamed(word[1]), Digit(word, 2)); break;
      case 't': keeper.KeyPressed(); break;
      case 'r': keeper.Released(word[1] == 'M'); break;
      case 'H': keeper.KeyboardHeld(true); break;
      case 'F': keeper.KeyboardHeld(false); break;
      case 'c': keeper.WindowsChanged(); break;
      case 'w': keeper.WindowWent(Digit(word, 1)); break;
      case 'a': keeper.ActiveIs(Digit(word, 1), OwnerNamed(word[2]), word.size() > 3 && word[3] == '+'); break;
      case 'h': keeper.HolderIs(Digit(word, 1)); break;
      case 'q': keeper.Asked(); break;
      case 'g': keeper.GaveBack(); break;
      case '!':
        if (keeper.ToGiveBack() != Digit(word, 1))
          return "gives back " + std::to_string(keeper.ToGiveBack()) + " at \"" + word + "\"";
        break;
      case '?':
        if (keeper.ToActivate() != Digit(word, 1))
          return "asks for " + std::to_string(keeper.ToActivate()) + " at \"" + word + "\"";
        break;
      default: return "no such event: " + word;
    }
  }
  return "";
}

struct cStory {
  const char* m_pCase;
  const char* m_pStory;
};

TEST(KeyboardKeeper, AsksForTheEditorOnlyWhereTheAuthorWorksInIt) {
  const cStory stories[] = {
      {"the holder changes from the window the manager shows: asked for once", "h1 a1E ?0 h2 ?2 q ?0"},
      {"the holder is the window the manager shows already", "a2E h2 ?0"},
      {"the manager comes to show the holder before it is asked", "a1E h2 ?2 a2E ?0"},
      {"the author's press in another program: a new holder is not asked for", "h1 a1E pO9 a9O h2 ?0"},
      {"the author's press in another program after the holder changed: the ask is dropped", "h1 a1E h2 ?2 pO9 ?0"},
      {"the manager falls back on another program's window as the window it showed went",
       "h2 a2E c w2 a9O h1 ?1"},
      {"... or on none", "h2 a2E w2 a0N h1 ?1"},
      {"... on none first", "h2 a2E w2 a0N a9O h1 ?1"},
      {"... and keys typed as it shows the other program take nothing from the editor", "h2 a2E w2 a9O t t h1 ?1"},
      {"asked for after a fall-back, the manager shows the holder: no second ask", "h2 a2E w2 a9O h1 ?1 a1E ?0"},
      {"a fall-back asked for once", "h2 a2E w2 a9O h1 ?1 q ?0"},
      {"the manager says again which window it shows: nothing new", "h2 a2E w2 a9O h1 ?1 q a9O ?0 a1E !0 h3 ?3"},
      {"the manager's own move to another program's window while the one it showed stays: the author's",
       "h1 a1E c a9O ?0 h2 ?0"},
      {"a window going after the author chose another program: never asked", "h1 a1E pO9 a9O c w1 h2 ?0"},
      {"the author's press in the editor brings them back", "h1 a1E pO9 a9O pE h2 ?2"},
      {"a press on the desktop changes nothing: the author stays elsewhere", "h1 a1E pO9 a9O pN h2 ?0"},
      {"... or in the editor", "h1 a1E pE pN h2 ?2"},
      {"the manager shows another window of the editor's: the author's click there is not undone",
       "h1 a1E pE a2E ?0"},
      {"no holder named: nothing to ask for", "a1E w1 a9O ?0"},
      {"the holder named none", "h1 a1E h0 ?0"},
  };
  for (const cStory& story : stories) EXPECT_EQ(Play(story.m_pStory), "") << story.m_pCase;
}

TEST(KeyboardKeeper, TakesTheManagersWindowSwitchForTheAuthorsChoice) {
  const cStory stories[] = {
      {"Alt+Tab as the sheet shown active closes, the manager showing none during its hold",
       "h2 a2E t t H w2 a0N h1 ?0 rM F ?0 a9O ?0 h3 ?0"},
      {"... falling back on the other program during its hold", "h2 a2E t t H w2 a9O h1 ?0 rM F ?0 h3 ?0"},
      {"... and the stage editor taking the display's focus after the switch (the editor's answer to an offer)",
       "h2 a2E t t H c w2 a9O h1 rM F a1E !9"},
      {"... on the stage editor shown again", "h2 a2E t t H w2 a1E h1 rM F ?0 a9O ?0 h3 ?0"},
      {"... the sheet's going told again after the hold", "h2 a2E t t H w2 w2 rM F w2 a9O h1 ?0 h3 ?0"},
      {"... Alt held long, Tab let go long before", "h2 a2E t t H rK w2 a9O h1 ?0 rM F ?0"},
      {"the companion's request answered during the hold: the switch stands, nothing given back",
       "h2 a2E w2 a9O h1 ?1 q t t H a1E rM F a9O ?0 !0 h3 ?0"},
      {"a request the manager took during its hold without showing the window is over at the switch's end",
       "h2 a2E w2 a9O h1 ?1 q t t H rM F !0 t t H rM F a1E !0 h3 ?3"},
      {"Alt+Tab as a sheet opens, the stage editor hidden during the hold", "h1 a1E pE t t H h2 ?0 w1 a9O ?0 rM F ?0 h3 ?0"},
      {"... the stage editor hidden only after the hold", "h1 a1E pE t t H rM F w1 w1 a0N a9O h2 ?0 h3 ?0"},
      {"Alt+Tab back to the editor as windows came and went", "h1 a1E pO9 a9O t t H c w2 rM F a1E h2 ?2"},
      {"... the manager showing none first", "h1 a1E pO9 a9O t t H c w2 rM F a0N a1E h2 ?2"},
      {"Alt+F4 on the dialog shown active, a binding of a single key: the fall-back is asked away from",
       "h2 a2E t t H rK F w2 a9O h1 ?1"},
      {"... the dialog gone while F4 is held, Alt let go first", "h2 a2E t t H w2 a9O h1 rM rK F ?1"},
      {"a drag by a title bar, the manager holding the keyboard until the button is let go", "h2 a2E pE H rM rK F w2 a9O h1 ?1"},
      {"nothing is asked while the manager holds the keyboard", "h1 a1E pE H h2 ?0 rK F ?2"},
      {"the manager's window menu by its keys (Alt+Space, let go at once, Alt first; N) minimises the editor: "
       "it falls back, and the holder is asked for (once shown again)",
       "h1 a1E pE t t H rM rK F H t rK F w1 a9O ?1"},
      {"... and its window switch restores it", "h1 a1E pE t t H rM rK F H t rK F w1 a9O t t H rK rM F c a1E h2 ?2"},
      {"... Alt let go before Tab at once: the manager let go of the keys, then held the keyboard by itself",
       "h1 a1E pE t t H rM rK F H t rK F w1 a9O t t H rM rK F H F c a0N a1E h2 ?2"},
      {"... or held it on until after both were let go", "h1 a1E pE t t H rM rK F H t rK F w1 a9O t t H rM rK F c a0N a1E h2 ?2"},
      {"the editor restored from another program by the manager's switch, its keys let go at once, Alt first",
       "h1 a1E pO9 a9O c w1 t t H rM rK F c a1E !0 h2 ?2"},
      {"Alt+F4 let go at once, Alt first: the dialog goes after the hold, and its fall-back is asked away from",
       "h2 a2E t t H rM rK F c w2 a9O h1 ?1"},
      {"a press after the switch: the switch is over, the manager's fall-back asked away from",
       "h1 a1E t H rM F a1E pE w1 a9O ?1"},
  };
  for (const cStory& story : stories) EXPECT_EQ(Play(story.m_pStory), "") << story.m_pCase;
}

TEST(KeyboardKeeper, KeepsTheKeyboardWithAWindowOfAnotherProgramThatCameOrUntilItGoes) {
  const cStory stories[] = {
      {"a window of another program made active as it came (a program started for the author)",
       "h1 a1E pE c a9O+ ?0 h2 ?0"},
      {"... as a window of the editor's went at the same time", "h1 a1E c w1 a9O+ h2 ?0"},
      {"... the manager showing none in between", "h1 a1E pE c a0N ?0 a9O+ ?0"},
      {"the window the author took from the editor goes: the manager's fall-back is asked away from",
       "h1 a1E a9O+ ?0 c w9 a8O ?1"},
      {"... the manager falls back on the editor", "h1 a1E a9O+ w9 a1E h2 ?2"},
      {"the window the author took from another program goes: nothing asked", "h1 a1E pO8 a8O a9O+ w9 a8O ?0"},
      {"the window the author clicked from the editor goes", "h1 a1E pO8 a8O c w8 a0N ?1"},
      {"a window that came but was not made active, shown later as the one shown went: a fall-back",
       "h2 a2E c a8O w8 a2E h1 ?1"},
  };
  for (const cStory& story : stories) EXPECT_EQ(Play(story.m_pStory), "") << story.m_pCase;
}

TEST(KeyboardKeeper, GivesTheKeyboardBackToTheProgramTheAuthorChose) {
  const cStory stories[] = {
      {"a request made before the author's press in another program: their window asked for right behind it, "
       "and again as the manager shows the editor's",
       "h2 a2E w2 a9O h1 ?1 q pO9 !9 g a1E !9 g a9O !0 ?0"},
      {"... the manager showing none first", "h2 a2E w2 a9O h1 ?1 q pO9 g a0N a1E !9"},
      {"... keys typed into the editor's window the late answer made active take nothing from it",
       "h2 a2E w2 a9O h1 ?1 q pO9 g a1E t t !9"},
      {"... the manager having said again that it shows the other program", "h2 a2E w2 a9O h1 ?1 q a9O pO9 g a1E !9"},
      {"... for a holder since replaced", "h2 a2E w2 a9O h1 ?1 q h3 pO9 g a1E !9"},
      {"the answer came before the author's press", "h2 a2E w2 a9O h1 ?1 q a1E pO9 !0 a9O !0"},
      {"the author's press in the editor after the one in the other program: nothing given back",
       "h2 a2E w2 a9O h1 ?1 q pO9 g pE a1E !0"},
      {"no window of another program's known for the author's choice", "h2 a2E w2 a9O h1 ?1 q pO !0 a1E !0"},
      {"the manager shows a window of the editor's on its own as windows came, after the author's press: their "
       "window is asked for again",
       "h1 a1E pO9 a9O c a2E !9 ?0 h3 ?0"},
      {"... with nothing come or gone since their press (the manager's list): they are back", "h1 a1E pO9 a9O a2E !0 h3 ?3"},
      {"... the editor having moved its keyboard to that window since their press (its own late activation): "
       "their window is asked for again",
       "h1 a1E pO9 a9O h2 a2E !9 ?0 h3 ?0"},
      {"a request for a window that went is over", "h2 a2E w2 a9O h1 ?1 q w1 pO9 !0 a3E !0"},
      {"a request left unanswered is over as the manager falls back again", "h2 a2E w2 a9O h1 ?1 q w9 a8O ?1 pO8 !0"},
      {"the author's switch back to the editor by the manager's keys", "h1 a1E pO9 a9O t t H rM F a1E !0 h2 ?2"},
  };
  for (const cStory& story : stories) EXPECT_EQ(Play(story.m_pStory), "") << story.m_pCase;
}

// A stacking written from the bottom up as windows "W" or "W>O" (W belongs above its owner O), and the
// windows to put above their owners written the same way, in the order returned.
std::string Lifted(const std::string& stacking) {
  std::vector<cStackedOwned> windows;
  std::istringstream words(stacking);
  for (std::string word; words >> word;) {
    std::size_t mark = word.find('>');
    uint64_t owner = mark == std::string::npos ? 0 : std::stoull(word.substr(mark + 1));
    windows.push_back({std::stoull(word.substr(0, mark)), owner});
  }
  std::string lifted;
  for (const cStackedOwned& owned : BelowTheirOwners(windows))
    lifted += (lifted.empty() ? "" : " ") + std::to_string(owned.m_nWindow) + ">" + std::to_string(owned.m_nOwner);
  return lifted;
}

TEST(KeyboardKeeper, PutsWindowsBelowTheirOwnersAboveThemInTheirOrder) {
  struct cRow {
    const char* m_pCase;
    const char* m_pStacking;
    const char* m_pLifted;
  };
  const cRow rows[] = {
      {"palettes above the stage editor", "1 2>1 3>1", ""},
      {"the stage editor raised alone: the higher palette first", "2>1 3>1 1", "3>1 2>1"},
      {"one palette under it", "2>1 1 3>1", "2>1"},
      {"another program's window between them changes nothing", "2>1 9 1", "2>1"},
      {"an owner not in the stacking (hidden or gone)", "2>7 1", ""},
      {"a window with no owner", "2 1", ""},
      {"a dialog of a palette under the palette, both above the editor", "1 3>2 2>1", "3>2"},
      {"the editor raised above a palette and its dialog", "2>1 3>2 1", "2>1"},
      {"nothing stacked", "", ""},
  };
  for (const cRow& row : rows) EXPECT_EQ(Lifted(row.m_pStacking), row.m_pLifted) << row.m_pCase;
}
}  // namespace
