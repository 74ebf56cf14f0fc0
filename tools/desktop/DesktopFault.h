#pragma once
// Whether this thread's desktop serves windows: Wine gives a desktop a process of its own that owns
// its desktop window and loads the display driver. Where that process was not ready in time, Wine
// makes the desktop window without it, and every window of the program fails to be made.
#include <windows.h>

#include <string>

// "" when the desktop is served; else what is wrong, in words.
inline std::string DesktopFault() {
  DWORD manager = 0;
  GetWindowThreadProcessId(GetDesktopWindow(), &manager);
  if (manager == 0 || manager == GetCurrentProcessId())
    return "the desktop has no process of its own: Wine made its desktop window without one (see Wine's messages)";
  HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  if (!window) return "no window can be made on the desktop (error " + std::to_string(GetLastError()) + ")";
  DestroyWindow(window);
  return "";
}
