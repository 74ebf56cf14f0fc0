#include "tools/monkey/win/MonkeyInput.h"

namespace {

void SendMouse(DWORD flags, LONG x, LONG y, DWORD data = 0) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.mouseData = data;
  SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, WORD scan, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

// Keys whose scan codes carry the extended flag: without it the arrows read as the keypad's.
bool IsExtended(WORD key) {
  switch (key) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_INSERT: case VK_DELETE: return true;
    default: return false;
  }
}

// The system takes injected input in on its own time: the event counts as arrived once it shows.
template <class Arrived>
void WaitUntilArrived(Arrived arrived) {
  for (int i = 0; i < 500 && !arrived(); ++i) Sleep(1);
}

// Absolute coordinates span the screen as 0 to 65536; rounded up, they land on the pixel asked for.
LONG Normalised(LONG pixel, int extent) { return static_cast<LONG>((pixel * 65536LL + extent - 1) / extent); }

}  // namespace

void MoveCursorTo(POINT screen) {
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(screen.x, GetSystemMetrics(SM_CXSCREEN)),
            Normalised(screen.y, GetSystemMetrics(SM_CYSCREEN)));
  WaitUntilArrived([screen] {
    POINT at = {};
    return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
  });
}

void PressButton(int button) {
  SendMouse(button == VK_RBUTTON ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, 0, 0);
  WaitUntilArrived([button] { return (GetAsyncKeyState(button) & 0x8000) != 0; });
}

void ReleaseButton(int button) {
  SendMouse(button == VK_RBUTTON ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0);
  WaitUntilArrived([button] { return (GetAsyncKeyState(button) & 0x8000) == 0; });
}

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
  chord.m_bShift = (HIBYTE(scan) & 1) != 0;
  PressChord(chord);
}

std::wstring WideText(const std::string& text) {
  if (text.empty()) return std::wstring();
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}
