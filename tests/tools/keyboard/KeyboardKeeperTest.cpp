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

// Plays a story, one word an event, and checks every answer in it. Windows are digits: 1 to 4 the
// editor's, 8 and 9 another program's, 0 none.
//   iE, iO, iN  a press or key of the author's in the editor, another program, no one's window;
//               iO9 in another program's window 9
//   c           a window of the manager's came or went
//   a9O         the manager shows 9 active, a window of another program's (E the editor's, N none)
//   h2          the editor's window that has the keyboard is 2
//   ?2          the manager is to be asked to show 2 active now; ?0 for nothing to ask
//   k           the manager was asked
//   !9          the manager is to be asked to show 9 active again now; !0 for nothing to give back
//   g           the manager was asked to show it active again
// Returns the first answer that differs, empty when all hold.
std::string Play(const std::string& story) {
  cKeyboardKeeper keeper;
  std::istringstream words(story);
  for (std::string word; words >> word;) {
    uint64_t window = word.size() > 1 ? static_cast<uint64_t>(word[1] - '0') : 0;
    switch (word[0]) {
      case 'i': keeper.Input(OwnerNamed(word[1]), word.size() > 2 ? static_cast<uint64_t>(word[2] - '0') : 0); break;
      case 'c': keeper.WindowsChanged(); break;
      case 'a': keeper.ActiveIs(window, OwnerNamed(word[2])); break;
      case 'h': keeper.HolderIs(window); break;
      case 'k': keeper.Asked(); break;
      case 'g': keeper.GaveBack(); break;
      case '!':
        if (keeper.ToGiveBack() != window)
          return "gives back " + std::to_string(keeper.ToGiveBack()) + " at \"" + word + "\"";
        break;
      case '?':
        if (keeper.ToActivate() != window)
          return "asks for " + std::to_string(keeper.ToActivate()) + " at \"" + word + "\"";
        break;
      default: return "no such event: " + word;
    }
  }
  return "";
}

TEST(KeyboardKeeper, AsksForTheEditorOnlyWhereTheAuthorWorksInIt) {
  struct cRow {
    const char* m_pCase;
    const char* m_pStory;
  };
  const cRow rows[] = {
      {"the holder changes from the window the manager shows: asked for once", "h1 a1E ?0 h2 ?2 k ?0"},
      {"the holder is the window the manager shows already", "a2E h2 ?0"},
      {"the manager comes to show the holder before it is asked", "a1E h2 ?2 a2E ?0"},
      {"the author's click on another program: a new holder is not asked for", "h1 a1E iO a9O h2 ?0"},
      {"the author's click on another program after the holder changed: the ask is dropped", "h1 a1E h2 ?2 iO ?0"},
      {"the manager falls back on another program's window as a window went", "h1 a1E iE c a9O ?1"},
      {"... or on none", "h1 a1E iE c a0N ?1"},
      {"... before the editor names its new holder", "h1 a1E iE c a9O h2 ?2"},
      {"the manager's keys switch to another program: no window came or went", "h1 a1E iE a9O ?0 h2 ?0"},
      {"a window went after the author chose another program: never asked", "h1 a1E iO c a9O ?0 h2 ?0"},
      {"the manager gives a window of the editor's the keyboard after the author chose another program",
       "h1 a1E iO a9O c a2E h3 ?0"},
      {"the manager's keys switch back to the editor", "h1 a1E iO a9O a1E h2 ?2"},
      {"the author's press in the editor brings them back", "h1 a1E iO a9O iE h2 ?2"},
      {"a press on the desktop changes nothing: the author stays elsewhere", "h1 a1E iO a9O iN h2 ?0"},
      {"... or in the editor", "h1 a1E iE iN h2 ?2"},
      {"the manager shows another window of the editor's: the author's click there is not undone",
       "h1 a1E iE a2E ?0"},
      {"asked for after a fall-back, the manager shows the holder: no second ask", "h1 a1E iE c a9O ?1 a1E ?0"},
      {"a fall-back asked for once", "h1 a1E iE c a9O ?1 k ?0"},
      {"no holder named: nothing to ask for", "a1E iE c a9O ?0"},
      {"the holder named none", "h1 a1E h0 ?0"},
  };
  for (const cRow& row : rows) EXPECT_EQ(Play(row.m_pStory), "") << row.m_pCase;
}

TEST(KeyboardKeeper, GivesTheKeyboardBackToTheProgramTheAuthorChose) {
  struct cRow {
    const char* m_pCase;
    const char* m_pStory;
  };
  const cRow rows[] = {
      {"a request made before the author's click reaches the manager after it", "h1 a1E c a9O ?1 k iO9 a1E !9 g a9O !0 ?0"},
      {"... as the manager shows none first", "h1 a1E c a9O ?1 k iO9 a0N a1E !9"},
      {"the manager shows a window of the editor's as windows came, after the author's click (a restore by "
       "its keys): nothing given back, nothing asked",
       "h1 a1E iO9 a9O c a2E !0 ?0 h3 ?0"},
      {"a request the manager never answered is over once it shows another program while the author works "
       "in the editor",
       "h1 a1E c a9O ?1 k c a9O iO9 c a1E !0"},
      {"the manager shows the program chosen again by itself: nothing to give back", "h1 a1E iO9 a9O c a2E a9O !0"},
      {"the author's switch back to the editor by the manager's keys", "h1 a1E iO9 a9O iO9 a1E !0 h2 ?2"},
      {"the answer came before the author's click", "h1 a1E c a9O ?1 k a1E iO9 a9O !0"},
      {"the author's press in the editor after the click: nothing given back", "h1 a1E c a9O k iO9 a1E iE !0"},
      {"a request for a holder since replaced, answered late", "h1 a1E c a9O k h2 iO9 a1E !9"},
      {"no window of another program's known for the author's choice", "h1 a1E c a9O k iO a1E !0"},
  };
  for (const cRow& row : rows) EXPECT_EQ(Play(row.m_pStory), "") << row.m_pCase;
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
