/*
 * Decides which window keeps the keyboard when a window manager offers it. Changed and Left record
 * where the pointer rests; Offer compares the pointer with that spot to tell a likely click from
 * the manager's own doing, then accepts the window or marks it declined and refused. MayActivate
 * uses up the decline, and Pressed lifts both marks.
 */
#include "ui/KeyboardHolder.h"

void cKeyboardHolder::Gone(uintptr_t window) {
  if (m_nHolder == window) m_nHolder = 0;
  if (m_nShownActive == window) m_nShownActive = 0;
  if (m_nDeclined == window) m_nDeclined = 0;
  if (m_nRefused == window) m_nRefused = 0;
}

void cKeyboardHolder::Changed(int32_t x, int32_t y) {
  m_bResting = true;
  m_bLeft = false;
  m_nRefused = 0;
  m_nRestX = x;
  m_nRestY = y;
}

void cKeyboardHolder::Left(int32_t x, int32_t y) {
  Changed(x, y);
  m_bLeft = m_bAway = true;
}

void cKeyboardHolder::Returned() {
  // Only a rest begun by Left ends here; a Changed since then has cleared m_bLeft, and its rest
  // still holds.
  if (m_bLeft) m_bResting = false;
  m_bAway = false;
}

void cKeyboardHolder::PointerAt(int32_t x, int32_t y) {
  if (x != m_nRestX || y != m_nRestY) m_bResting = false;
}

bool cKeyboardHolder::Hidden(uintptr_t window, int32_t x, int32_t y) {
  Changed(x, y);
  if (!window || window != m_nShownActive) return false;
  m_nShownActive = 0;
  return true;
}

uintptr_t cKeyboardHolder::Offer(uintptr_t window, int32_t x, int32_t y, bool over, bool inside) {
  // A pointer at rest since the editor's last change clicked nothing: a click moves it there first.
  PointerAt(x, y);
  bool clicked = over && (!m_bResting || (m_bAway && !inside));
  m_nDeclined = m_nRefused = 0;
  if (!m_nHolder || window == m_nHolder || clicked) return m_nShownActive = window;
  m_nDeclined = m_nRefused = window;
  return m_nShownActive = m_nHolder;
}

bool cKeyboardHolder::MayActivate(uintptr_t window) {
  if (!m_nDeclined || window != m_nDeclined) return true;
  m_nDeclined = 0;
  return false;
}

void cKeyboardHolder::Pressed(uintptr_t window) {
  if (!window || window != m_nRefused) return;
  m_nRefused = 0;
  if (m_nDeclined == window) m_nDeclined = 0;
}
