#include "tests/support/win/ScreenInput.h"

#include <algorithm>
#include <cstdio>
#include <string>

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
      if (g_pfnLostInput) g_pfnLostInput((std::string(what) + " did not arrive within a minute").c_str());
      return false;
    }
  return true;
}

// Absolute coordinates span the screen as 0 to 65536; rounded up, they land on the pixel asked for.
LONG Normalised(LONG pixel, int extent) { return static_cast<LONG>((pixel * 65536LL + extent - 1) / extent); }

INPUT MouseInput(DWORD flags, LONG x = 0, LONG y = 0, DWORD data = 0, DWORD time = 0) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.dx = x;
  input.mi.dy = y;
  input.mi.mouseData = data;
  input.mi.time = time;
  return input;
}

INPUT KeyInput(WORD key, WORD scan, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

DWORD ButtonFlags(int button, bool up) {
  if (button == VK_RBUTTON) return up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
  return up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
}

INPUT PointerInput(DWORD flags, POINT screen, DWORD time = 0) {
  return MouseInput(flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(screen.x, GetSystemMetrics(SM_CXSCREEN)),
                    Normalised(screen.y, GetSystemMetrics(SM_CYSCREEN)), 0, time);
}
}  // namespace

void ReportLostInputTo(void (*report)(const char* what)) { g_pfnLostInput = report; }

INPUT PointerTo(POINT screen) { return PointerInput(0, screen); }

INPUT ButtonAt(int button, bool up, POINT screen, DWORD time) {
  return PointerInput(ButtonFlags(button, up), screen, time);
}

INPUT KeyInput(WORD key, bool up) {
  return KeyInput(key, static_cast<WORD>(MapVirtualKeyA(key, 0)), up ? KEYEVENTF_KEYUP : 0);
}

bool SendTogether(std::vector<INPUT> inputs) {
  UINT taken = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (taken == inputs.size()) return true;
  if (g_pfnLostInput)
    g_pfnLostInput(("the system took " + std::to_string(taken) + " of " + std::to_string(inputs.size()) +
                    " events sent together").c_str());
  return false;
}

void SendMouse(DWORD flags, LONG x, LONG y, DWORD data, DWORD time) { SendTogether({MouseInput(flags, x, y, data, time)}); }

void SendKey(WORD key, WORD scan, DWORD flags) { SendTogether({KeyInput(key, scan, flags)}); }

bool MoveCursorTo(POINT screen) {
  SendTogether({PointerTo(screen)});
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
  SendTogether({MouseInput(ButtonFlags(button, false), 0, 0, 0, time)});
  return WaitUntilArrived([button] { return (GetAsyncKeyState(button) & 0x8000) != 0; },
                          button == VK_RBUTTON ? "the right button's press" : "the left button's press");
}

bool ReleaseButton(int button, DWORD time) {
  SendTogether({MouseInput(ButtonFlags(button, true), 0, 0, 0, time)});
  return WaitUntilArrived([button] { return (GetAsyncKeyState(button) & 0x8000) == 0; },
                          button == VK_RBUTTON ? "the right button's release" : "the left button's release");
}

bool DoubleClickButton() {
  const DWORD time = GetTickCount();
  for (int click = 0; click < 2; ++click)
    if (!PressButton(VK_LBUTTON, time) || !ReleaseButton(VK_LBUTTON, time)) return false;
  return true;
}
