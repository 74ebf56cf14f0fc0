/*
 * Turns chords, wheel turns and characters into key and mouse events, sent through SendKey and
 * SendMouse. TypeChar goes through PressChord where the keyboard has a key for the character, and
 * sends the character itself otherwise.
 */
#include "tools/monkey/win/MonkeyInput.h"

namespace {

// Keys whose scan codes carry the extended flag: without it the arrows read as the keypad's.
bool IsExtended(WORD key) {
  switch (key) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_INSERT: case VK_DELETE: return true;
    default: return false;
  }
}

}  // namespace

// A negative count wraps in the DWORD, whose bits the system reads back as signed.
void TurnWheel(int notches) { SendMouse(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(notches * WHEEL_DELTA)); }

void KeyDown(WORD key) {
  SendKey(key, static_cast<WORD>(MapVirtualKeyA(key, 0)), IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0);
}

void KeyUp(WORD key) {
  SendKey(key, static_cast<WORD>(MapVirtualKeyA(key, 0)),
          KEYEVENTF_KEYUP | (IsExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0));
}

void PressChord(const cChord& chord) {
  if (chord.m_bCtrl) KeyDown(VK_CONTROL);
  if (chord.m_bShift) KeyDown(VK_SHIFT);
  if (chord.m_bAlt) KeyDown(VK_MENU);
  if (chord.m_nKey) {
    KeyDown(static_cast<WORD>(chord.m_nKey));
    KeyUp(static_cast<WORD>(chord.m_nKey));
  }
  // Released in reverse order, after the key, so that the key arrives with its modifiers still
  // held.
  if (chord.m_bAlt) KeyUp(VK_MENU);
  if (chord.m_bShift) KeyUp(VK_SHIFT);
  if (chord.m_bCtrl) KeyUp(VK_CONTROL);
}

void TypeChar(wchar_t character) {
  SHORT scan = character < 0x80 ? VkKeyScanW(character) : -1;
  if (scan == -1) {
    SendKey(0, character, KEYEVENTF_UNICODE);
    SendKey(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
    return;
  }
  cChord chord;
  chord.m_nKey = LOBYTE(scan);
  // The high byte's lowest bit means Shift: on a US keyboard "A" becomes Shift with the A key.
  chord.m_bShift = (HIBYTE(scan) & 1) != 0;
  PressChord(chord);
}

std::wstring WideText(const std::string& text) {
  if (text.empty()) return std::wstring();
  // The first call only measures. With the length passed in, no closing null is counted.
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}
