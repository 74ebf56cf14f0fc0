// Another program beside the editor: a small always-on-top window, shown for a moment, and gone as the
// program ends.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  HWND window = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "vx-ontop", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 300, 200,
                                100, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  DWORD end = GetTickCount() + 1500;
  MSG message;
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(20);
  }
  DestroyWindow(window);
  return 0;
}
