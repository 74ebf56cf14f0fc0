// A stand-in for the game program that the editor's test play launches. It writes the command line
// it was given to FakeGame.txt in the working folder, adds a line to FakeGameRuns.txt, and tells
// the editor's main frame that the test play has ended, as the game does when it closes.
//
// Two settings of the environment make it behave as a game that is played for a while or one that
// ends badly: VX_FAKEGAME_HOLD names an event that it waits for before it ends (at most a minute),
// and VX_FAKEGAME_SILENT=1 makes it end without telling the editor. VX_FAKEGAME_WINDOW gives it a
// window of that title, played until Escape or a close: what is typed there goes to GameKeys.txt.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {
// Each key is in the file the moment it is typed, so a test reads it while the game still runs.
LRESULT CALLBACK GameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      // Escape is the game's end, not a typed character.
      if (wParam == VK_ESCAPE) return 0;
      if (FILE* keys = std::fopen("GameKeys.txt", "ab")) {
        std::fputc(wParam == '\r' ? '\n' : static_cast<int>(wParam & 0xFF), keys);
        std::fclose(keys);
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  // WM_CLOSE (Alt+F4, the close box) destroys the window here.
  return DefWindowProcA(window, message, wParam, lParam);
}

void PlayInWindow(HINSTANCE instance, const char* title, int show) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = GameWndProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "Vontaris_FakeGame";
  RegisterClassA(&windowClass);
  RECT frame = {0, 0, 320, 240};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  HWND window = CreateWindowA(windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (!window) return;
  ShowWindow(window, show == SW_HIDE ? SW_SHOW : show);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int show) {
  if (FILE* file = std::fopen("FakeGame.txt", "wb")) {
    std::fputs(arguments, file);
    std::fclose(file);
  }
  if (FILE* runs = std::fopen("FakeGameRuns.txt", "ab")) {
    std::fprintf(runs, "%s\n", arguments);
    std::fclose(runs);
  }
  char setting[128] = {};
  if (GetEnvironmentVariableA("VX_FAKEGAME_WINDOW", setting, sizeof setting) && setting[0])
    PlayInWindow(instance, setting, show);
  if (GetEnvironmentVariableA("VX_FAKEGAME_HOLD", setting, sizeof setting) && setting[0]) {
    if (HANDLE event = OpenEventA(SYNCHRONIZE, FALSE, setting)) {
      WaitForSingleObject(event, 60000);
      CloseHandle(event);
    }
  }
  if (GetEnvironmentVariableA("VX_FAKEGAME_SILENT", setting, sizeof setting) && setting[0] == '1') return 2;
  HWND frame = FindWindowA("Vontaris_Editor", nullptr);
  if (!frame) return 1;
  COPYDATASTRUCT data = {0, static_cast<DWORD>(std::strlen(arguments) + 1), arguments};
  SendMessageA(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  return 0;
}
