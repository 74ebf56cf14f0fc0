#include "tools/keyboard/KeyboardKeeper.h"

#include <cstddef>
#include <unordered_map>

void cKeyboardKeeper::Input() {
  m_bChanged = false;
  m_bHolderMoved = false;
  m_bSwitched = false;
  m_bLetGoModifier = false;
}

void cKeyboardKeeper::Pressed(eOwner owner, uint64_t window) {
  Input();
  if (owner == eOwner::kEditor) BackInEditor();
  else if (owner == eOwner::kOther) Chose(window);
}

void cKeyboardKeeper::BackInEditor() {
  m_bInEditor = true;
  m_nGiveBack = 0;
}

void cKeyboardKeeper::Chose(uint64_t window) {
  if (m_bInEditor || window != m_nChosen) m_bChosenFromEditor = m_bInEditor;
  m_bInEditor = false;
  m_bPending = false;
  m_nChosen = window;
  // A request still on its way may reach the manager after the author's choice: the window they chose
  // is asked for right behind it.
  m_nGiveBack = m_bAsked ? window : 0;
}

void cKeyboardKeeper::Released(bool modifier) {
  m_bLetGoModifier = modifier;
  if (modifier && m_bHeld) m_bModifierWhileHeld = true;
}

void cKeyboardKeeper::KeyboardHeld(bool held) {
  if (held == m_bHeld) return;
  m_bHeld = held;
  if (held) {
    m_bModifierWhileHeld = m_bWentWhileHeld = false;
    m_eHeldFrom = m_eActive;
    return;
  }
  if (!HeldForItsKeys()) return;
  m_bBindingMayClose = !m_bLetGoModifier;
  // Where the manager shows another program's window than as its hold began, the switch has shown the
  // one it went to; else it shows it next (a window of the editor's that takes the display's focus
  // after it, answering the manager's offer made as a sheet closed, is not the author's choice).
  m_bSwitched = m_eActive == m_eHeldFrom || m_eActive == eOwner::kNobody;
  SwitchedTo(m_nActive, m_eActive);
}

bool cKeyboardKeeper::HeldForItsKeys() const {
  // The manager's window switch holds the keyboard until a modifier is let go (Tab let go before).
  // Keys let go at once, Alt before the other, may be its switch or a binding of a single key
  // (Alt+F4, which lets the keyboard go with that key), whose window goes only after the hold: the
  // switch is over as it goes. A drag lets it go with the button.
  return m_bLetGoModifier || (m_bModifierWhileHeld && !m_bWentWhileHeld);
}

void cKeyboardKeeper::SwitchedTo(uint64_t window, eOwner owner) {
  // The manager took every request made before its hold while it held the keyboard.
  m_bAsked = false;
  m_bPending = false;
  if (owner == eOwner::kEditor) BackInEditor();
  else if (owner == eOwner::kOther) Chose(window);
}

void cKeyboardKeeper::WindowWent(uint64_t window) {
  if (!window) return;
  if (window == m_nActive) {
    // The manager falls back now, where its keys were a binding's that closes the window after the
    // hold; a window told gone again (its unmap, its end, its leaving the list) went as first told.
    if (m_bHeld) m_bWentWhileHeld = true;
    else if (!m_bActiveWent && m_bBindingMayClose) m_bSwitched = false;
    m_bActiveWent = true;
  }
  if (window == m_nAsked) m_bAsked = false;
  if (window == m_nGiveBack) m_nGiveBack = 0;
  if (window != m_nChosen) return;
  m_nChosen = 0;
  // As on Windows, where the window below one that closes is activated: the window the author chose
  // from the editor gone, they are back in the editor (test play's game ends).
  if (!m_bInEditor && m_bChosenFromEditor) BackInEditor();
}

void cKeyboardKeeper::Asked() {
  m_bPending = false;
  m_bAsked = true;
  m_nAsked = m_nHolder;
}

void cKeyboardKeeper::ActiveIs(uint64_t window, eOwner owner, bool came) {
  // The manager saying again what it shows says nothing new.
  if (window == m_nActive && !m_bActiveWent) return;
  const bool fellBack = m_bActiveWent;
  if (window) m_bActiveWent = false;
  m_nActive = window;
  m_eActive = owner;
  if (window == m_nHolder) m_bPending = false;
  if (window && window == m_nGiveBack) m_nGiveBack = 0;
  // The first window the manager shows after its switch is the one the author switched to (xfwm4
  // shows none in between).
  const bool switched = m_bSwitched;
  if (window) m_bSwitched = false;
  if (owner == eOwner::kEditor) {
    // A window of the editor's the manager shows after the author chose another program, not by their
    // switch: a request made before their choice that it carried out after it, its own doing as
    // windows came or went (or the editor's answer to an offer it made before their click), or the
    // editor's own late move of its keyboard; their window is asked for again. With nothing of that
    // since their last input, the manager's list brought them back.
    if (!m_bInEditor && !switched && (m_bAsked || m_bChanged || m_bHolderMoved)) m_nGiveBack = m_nChosen;
    else if (switched || !m_bChanged) BackInEditor();
    m_bAsked = false;
    return;
  }
  if (switched) {
    SwitchedTo(window, owner);
  } else if (owner == eOwner::kOther && (came || !fellBack)) {
    // A window that came and was made active as it mapped (a program started for the author), or the
    // manager's own move to a window that was there while the one it showed stays.
    Chose(window);
  } else if (fellBack) {
    // The manager fell back on a window of its own choosing, or on none, as the window it showed went:
    // a request it left unanswered is over, and the holder is asked for again.
    m_bAsked = false;
    if (m_bInEditor) m_bPending = true;
  }
}

void cKeyboardKeeper::HolderIs(uint64_t window) {
  if (window == m_nHolder) return;
  m_nHolder = window;
  m_bHolderMoved = true;
  m_bPending = m_bInEditor && window && window != m_nActive;
}

uint64_t cKeyboardKeeper::ToActivate() const {
  return m_bPending && m_bInEditor && !m_bHeld && m_nHolder != m_nActive ? m_nHolder : 0;
}

std::vector<cStackedOwned> BelowTheirOwners(const std::vector<cStackedOwned>& stacking) {
  std::unordered_map<uint64_t, std::size_t> height;
  for (std::size_t at = 0; at < stacking.size(); ++at) height[stacking[at].m_nWindow] = at;
  std::vector<cStackedOwned> below;
  for (std::size_t at = stacking.size(); at-- > 0;) {
    auto owner = height.find(stacking[at].m_nOwner);
    if (owner != height.end() && owner->second > at) below.push_back(stacking[at]);
  }
  return below;
}
