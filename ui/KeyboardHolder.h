#pragma once
// Which window of the editor has the keyboard, apart from any window. The editor decides it by the
// system's own rules: the window the author clicks, the one the editor activates (a window it opens,
// the opener of one that closes), never one it shows without activating it, and after a restore the
// window that had it before the minimise. A window manager offers the keyboard as the author clicks
// a window's frame, which the editor never sees, and on its own as windows map, go or come back, or
// as another program's window goes: the holder takes an offer only where the author's click can have
// made it, and otherwise keeps its own answer, which the display then tells the manager.

#include <cstdint>

class cKeyboardHolder {
public:
  // The system activated a window of the editor: by a click in it, by the editor itself, as the
  // window that had the keyboard closed, or on an offer taken.
  void Activated(uintptr_t window) { m_nHolder = window; }
  // The window is gone; so is its claim.
  void Gone(uintptr_t window);
  // The editor showed or hid a window: what the manager offers next while the pointer rests at x, y
  // is the manager's own doing, not a click.
  void Changed(int32_t x, int32_t y);
  // The keyboard left the editor, the pointer at x, y: a window manager that took it away (as it
  // minimises a window) offers it back on its own, while the pointer rests there.
  void Left(int32_t x, int32_t y);
  // The keyboard came back to the editor: where it came back by another's doing with no change of the
  // editor's since it left, the pointer may have left and come back unseen, and rests no more.
  void Returned();
  // The editor hid the window, which counts as a change. Where the manager showed it active, the
  // manager falls back on a window of its own choosing, maybe another program's: true then, and the
  // editor tells the manager the window that has the keyboard by the system's rules.
  bool Hidden(uintptr_t window, int32_t x, int32_t y);
  // A window manager's offer of the keyboard to the window, the pointer at x, y, over the window or
  // its frame or not, and inside the window's own part or on the frame the manager draws: the window
  // that takes the keyboard. The offered one where it has it, where nothing is known, or where the
  // author may have clicked its frame (the pointer over it and moved since the last change, or on the
  // manager's frame while the keyboard is away: the author's way back from another program, whose
  // leave the editor may learn of only once the pointer came to rest there); else the holder, and the
  // offered window is refused its activation.
  uintptr_t Offer(uintptr_t window, int32_t x, int32_t y, bool over, bool inside);
  // Whether the system may activate the window: not one whose offer was just declined (once).
  bool MayActivate(uintptr_t window);
  // The author pressed a mouse button in the window: where its offer was the last one declined, with
  // no change since, that offer was the author's click, which the manager makes before it passes the
  // press on, and the press may activate the window.
  void Pressed(uintptr_t window);
  // Whether the manager was last told that another window than the holder has the keyboard: so after
  // a press activated a window whose offer was declined (the author's click, or the manager's own offer
  // of another window come between the click's offer and its press), and the editor tells it. Not where
  // the manager was told nothing (no offer yet, or since the window it showed active was hidden).
  bool ShownElsewhere() const { return m_nHolder && m_nShownActive && m_nHolder != m_nShownActive; }
  uintptr_t Holder() const { return m_nHolder; }

private:
  // The pointer seen at x, y: once it lies elsewhere than at the last change, it has moved since.
  void PointerAt(int32_t x, int32_t y);

  uintptr_t m_nHolder = 0;
  uintptr_t m_nShownActive = 0;  // the window the manager was last told has the keyboard
  uintptr_t m_nDeclined = 0;  // refused its activation, once
  uintptr_t m_nRefused = 0;   // the last offer declined, until a change
  bool m_bResting = false;  // the pointer has not moved since the last change
  bool m_bLeft = false;     // the last change was the keyboard leaving
  bool m_bAway = false;     // another program has the keyboard
  int32_t m_nRestX = 0;
  int32_t m_nRestY = 0;
};
