#include "tests/support/win/ScreenInput.h"

namespace {
// The system takes injected input in on its own time: on a loaded machine a message pump right after
// SendInput can run before the event is queued. The input counts as arrived once its state shows.
template <class Arrived>
void WaitUntilArrived(Arrived arrived) {
  for (int i = 0; i < 2000 && !arrived(); ++i) Sleep(1);
}

// Absolute coordinates span the screen as 0 to 65536; rounded up, they land on the pixel asked for.
LONG Normalised(LONG pixel, int extent) { return static_cast<LONG>((pixel * 65536LL + extent - 1) / extent); }
}  // namespace

void SendMouse(DWORD flags, LONG x, LONG y, DWORD data) {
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
