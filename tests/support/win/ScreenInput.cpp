#include "tests/support/win/ScreenInput.h"

#include <algorithm>
#include <cstdio>

namespace {
void (*g_pfnLostInput)(const char* what) = nullptr;

// The system takes injected input in on its own time: on a loaded machine a message pump right after
// SendInput can run before the event is queued. The input counts as arrived once its state shows;
// two busy processors can take seconds for that, and an event lost for good is reported.
template <class Arrived>
bool WaitUntilArrived(Arrived arrived, const char* what) {
  constexpr DWORD kArrivalMs = 60000;
  for (DWORD start = GetTickCount(); !arrived(); Sleep(1))
    if (GetTickCount() - start > kArrivalMs) {
      if (g_pfnLostInput) g_pfnLostInput(what);
      return false;
    }
  return true;
}

// Absolute coordinates span the screen as 0 to 65536; rounded up, they land on the pixel asked for.
LONG Normalised(LONG pixel, int extent) { return static_cast<LONG>((pixel * 65536LL + extent - 1) / extent); }
}  // namespace

void ReportLostInputTo(void (*report)(const char* what)) { g_pfnLostInput = report; }

void SendMouse(DWORD flags, LONG x, LONG y, DWORD data, DWORD time) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.mouseData = data;
  input.mi.time = time;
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

bool MoveCursorTo(POINT screen) {
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(screen.x, GetSystemMetrics(SM_CXSCREEN)),
            Normalised(screen.y, GetSystemMetrics(SM_CYSCREEN)));
  // A point off the screen (or outside a clip) leaves the cursor at the nearest one it may reach.
  RECT clip = {};
  GetClipCursor(&clip);
  POINT expected = {std::clamp(screen.x, clip.left, std::max(clip.left, clip.right - 1)),
                    std::clamp(screen.y, clip.top, std::max(clip.top, clip.bottom - 1))};
  char what[64];
  snprintf(what, sizeof what, "the cursor at %ld,%ld", static_cast<long>(expected.x), static_cast<long>(expected.y));
  return WaitUntilArrived(
      [expected] {
        POINT at = {};
        return GetCursorPos(&at) && at.x == expected.x && at.y == expected.y;
      },
      what);
}

bool PressButton(int button, DWORD time) {
  SendMouse(button == VK_RBUTTON ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, 0, 0, 0, time);
  return WaitUntilArrived([button] { return (GetAsyncKeyState(button) & 0x8000) != 0; },
                          button == VK_RBUTTON ? "the right button's press" : "the left button's press");
}

bool ReleaseButton(int button, DWORD time) {
  SendMouse(button == VK_RBUTTON ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, 0, 0, 0, time);
  return WaitUntilArrived([button] { return (GetAsyncKeyState(button) & 0x8000) == 0; },
                          button == VK_RBUTTON ? "the right button's release" : "the left button's release");
}

bool DoubleClickButton() {
  const DWORD time = GetTickCount();
  for (int click = 0; click < 2; ++click)
    if (!PressButton(VK_LBUTTON, time) || !ReleaseButton(VK_LBUTTON, time)) return false;
  return true;
}
