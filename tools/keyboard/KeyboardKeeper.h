#pragma once
// Where the keyboard belongs on a desktop with a window manager: with the program the author works
// in. The editor's companion on the display (vontaris-keyboard) sees what the editor cannot: every
// press and key of the author's, wherever it lands, the window the manager shows active, and the
// manager's windows coming and going. These rules tell it when to ask the manager to show the editor's
// window that has the keyboard active; the manager itself never gives the editor's windows the
// keyboard as they map (the companion marks them so), as only the author's choice may take it from
// another program.
//
// The author works in the editor from its start, until a press or key of theirs lands in another
// program, or the manager makes another program's window active while no window came or went since
// the author's last input (a switch by the manager's keys): their choice, never undone. A press or key
// in the editor, or a switch back to it, brings them back. While the author works in the editor, the
// manager is asked to show the editor's holder active where it shows another window: as the editor's
// holder changes, and as the manager falls back on another program's window, or on none, after a
// window went (xfwm4 hands the keyboard to the highest window with a task-list entry, and none of the
// editor's has one; openbox to the window it focused before). Where the manager shows a window of the
// editor's active after the author chose another program in answer to a request made before their
// choice, which reached the manager late, the keyboard goes back to the window they chose.

#include <cstdint>
#include <vector>

// Whose window an input or an activation went to: the editor's, another program's, or no one's (the
// desktop, none at all).
enum class eOwner { kNobody, kEditor, kOther };

class cKeyboardKeeper {
public:
  // A press or key of the author's in a window of that owner: for another program's, its window the
  // manager knows (0 where there is none).
  void Input(eOwner owner, uint64_t window = 0);
  // A window the manager manages came or went.
  void WindowsChanged() { m_bChanged = true; }
  // The manager now shows that window active, of that owner (0 and kNobody for none).
  void ActiveIs(uint64_t window, eOwner owner);
  // The editor's window that has the keyboard by the editor's own rules (0 for none).
  void HolderIs(uint64_t window);
  // The window the manager is to be asked to show active, or 0: the holder, where it is to be. The
  // request waits until the manager shows that window on the screen.
  uint64_t ToActivate() const;
  // The manager was asked to show the holder active.
  void Asked();
  // The window of another program's the manager is to be asked to show active again, or 0: the one
  // the author chose, where the manager showed a window of the editor's active without their choice.
  uint64_t ToGiveBack() const { return m_bInEditor ? 0 : m_nGiveBack; }
  // The manager was asked to show it active.
  void GaveBack() { m_nGiveBack = 0; }

private:
  uint64_t m_nHolder = 0;
  uint64_t m_nActive = 0;
  bool m_bInEditor = true;
  bool m_bChanged = false;  // a window came or went since the author's last input
  bool m_bPending = false;  // the holder is to be shown active
  bool m_bAsked = false;    // the manager was asked and has not yet shown the holder active
  uint64_t m_nChosen = 0;   // the other program's window the author chose last
  uint64_t m_nGiveBack = 0;
};

// A window of the editor's in the manager's stacking, with the window of the editor's it belongs
// above (its owner; 0 for none).
struct cStackedOwned {
  uint64_t m_nWindow = 0;
  uint64_t m_nOwner = 0;
};

// The windows that lie below their owner in a stacking given from the bottom up, the highest first:
// each, put right above its owner in that order, lies above it again in the order they had among
// themselves (xfwm4 raised the stage editor alone above its palettes at a click on its title bar).
std::vector<cStackedOwned> BelowTheirOwners(const std::vector<cStackedOwned>& stacking);
