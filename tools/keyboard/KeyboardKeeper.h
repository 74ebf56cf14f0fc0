#pragma once
// Where the keyboard belongs on a desktop with a window manager: with the program the author works
// in. The editor's companion on the display (vontaris-keyboard) sees what the editor cannot: every
// press and key of the author's, wherever it lands, the manager's hold of the keyboard for its own
// keys, the window the manager shows active, and the manager's windows coming and going. These rules
// tell it when to ask the manager to show the editor's window that has the keyboard active; the
// manager itself never gives the editor's windows the keyboard as they map (the companion marks them
// so), as only the author's choice may take it from another program.
//
// The author works in the editor from its start. They choose another program by a press in it, by
// the manager's window switch (it holds the keyboard until they let go of a modifier key, however
// long they hold it and whatever windows come or go meanwhile), or by taking a window of another
// program that the manager made active as it mapped (a program the editor started for them, as test
// play's game); and they come back by a press in the editor, the manager's switch, or as the window
// they took from the editor goes. A key tells nothing: it
// lands where the display's focus is, which the manager or a late request may have moved. While the
// author works in the editor, the manager is asked to show the editor's holder active where it shows
// another window: as the editor's holder changes, and as the manager falls back on a window that was
// already there, or on none, as the window it showed active went (xfwm4 hands the keyboard to the
// highest window with a task-list entry, and none of the editor's has one; openbox to the window it
// focused before). Where the manager shows a window of the editor's active after the author chose
// another program, not by their keys (a request made before their choice carried out late, or its own
// doing), the keyboard goes back to the window they chose.

#include <cstdint>
#include <vector>

// Whose window an input or an activation went to: the editor's, another program's, or no one's (the
// desktop, none at all).
enum class eOwner { kNobody, kEditor, kOther };

class cKeyboardKeeper {
public:
  // A press of a mouse button of the author's in a window of that owner: for another program's, its
  // window the manager knows (0 where there is none).
  void Pressed(eOwner owner, uint64_t window = 0);
  // A key pressed, wherever it lands.
  void KeyPressed() { Input(); }
  // A key or button let go: a modifier key (Shift, Control, Alt, the logo keys) or another.
  void Released(bool modifier);
  // Another program (the manager) holds the keyboard for keys of its own, or no longer does.
  void KeyboardHeld(bool held);
  // A window the manager manages came or went.
  void WindowsChanged() { m_bChanged = true; }
  // A window of the manager's went from the screen (hidden or gone).
  void WindowWent(uint64_t window);
  // The manager now shows that window active, of that owner (0 and kNobody for none); came: the
  // window came since the manager last showed one active.
  void ActiveIs(uint64_t window, eOwner owner, bool came = false);
  // The editor's window that has the keyboard by the editor's own rules (0 for none).
  void HolderIs(uint64_t window);
  // The window the manager is to be asked to show active, or 0: the holder, where it is to be. The
  // request waits until the manager shows that window on the screen.
  uint64_t ToActivate() const;
  // The manager was asked to show the holder active.
  void Asked();
  // The window of another program's the manager is to be asked to show active again, or 0: the one
  // the author chose, where a request made before their choice may reach or has reached the manager.
  uint64_t ToGiveBack() const { return m_bInEditor ? 0 : m_nGiveBack; }
  // The manager was asked to show it active again.
  void GaveBack() { m_nGiveBack = 0; }

private:
  // The author's press or key.
  void Input();
  // The author chose another program's window.
  void Chose(uint64_t window);
  // The manager's window switch ended on that window.
  void SwitchedTo(uint64_t window, eOwner owner);
  // The author is back in the editor.
  void BackInEditor();
  // Whether the hold of the keyboard that ended was the manager's keys at work.
  bool HeldForItsKeys() const;

  uint64_t m_nHolder = 0;
  uint64_t m_nActive = 0;
  eOwner m_eActive = eOwner::kNobody;
  bool m_bInEditor = true;
  bool m_bChanged = false;         // a window came or went since the author's last input
  bool m_bHolderMoved = false;     // the editor named another holder since then
  bool m_bActiveWent = false;      // the window shown active went, and no other was shown since
  bool m_bHeld = false;            // the manager holds the keyboard
  bool m_bLetGoModifier = false;   // the author's last input: a modifier let go
  bool m_bModifierWhileHeld = false;  // a modifier let go while the manager held the keyboard
  bool m_bWentWhileHeld = false;      // the window shown active went while it held it
  eOwner m_eHeldFrom = eOwner::kNobody;  // whose window the manager showed as its hold began
  // The manager's keys let go, another key after the modifier: a binding of a single key (Alt+F4),
  // whose window may go after the hold, where its switch lets go of the keyboard only as Alt is let go.
  bool m_bBindingMayClose = false;
  bool m_bSwitched = false;        // the manager's window switch ended, with no input since
  bool m_bPending = false;         // the holder is to be shown active
  bool m_bAsked = false;           // the manager was asked and has not yet shown the holder active
  uint64_t m_nAsked = 0;           // ... for that window
  uint64_t m_nChosen = 0;          // the other program's window the author chose last
  bool m_bChosenFromEditor = false;  // ... coming from the editor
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
