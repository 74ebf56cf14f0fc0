#include "tests/support/win/OwnDesktop.h"

#include <windows.h>

#include <string>

namespace {
struct cKeeper {
  HDESK m_hDesktop;
  HANDLE m_hReady;
  int m_bOnDesktop;
};

DWORD WINAPI StayOnDesktop(void* parameter) {
  auto* keeper = static_cast<cKeeper*>(parameter);
  keeper->m_bOnDesktop = SetThreadDesktop(keeper->m_hDesktop) ? 1 : 0;
  SetEvent(keeper->m_hReady);  // the keeper belongs to the caller from here on
  Sleep(INFINITE);
  return 0;
}

// Wine closes a desktop (it drops its name and asks the process that manages it to quit) a second
// after a thread of that manager ends while one thread of another process is on it: it counts the
// ending thread as still running. A second thread of ours on the desktop for as long as the program
// runs keeps it open.
// The thread is waited for a minute at most (the program's tests then fail for want of their
// desktop); one that answers later still finds its keeper, which outlives the call, and its event.
int KeepDesktopOpen(HDESK desktop) {
  static cKeeper keeper = {};
  keeper = {desktop, CreateEventA(nullptr, TRUE, FALSE, nullptr), 0};
  HANDLE thread = keeper.m_hReady ? CreateThread(nullptr, 0, StayOnDesktop, &keeper, 0, nullptr) : nullptr;
  DWORD waited = thread ? WaitForSingleObject(keeper.m_hReady, 60000) : WAIT_FAILED;
  int kept = waited == WAIT_OBJECT_0 && keeper.m_bOnDesktop;
  if (thread) CloseHandle(thread);
  if (keeper.m_hReady && waited != WAIT_TIMEOUT) CloseHandle(keeper.m_hReady);
  return kept;
}

// Wine starts a desktop's own process (the one that owns its desktop window and loads the display
// driver) at the first window made there, and waits ten seconds for it; a program that goes on
// before it is ready can make no window for the rest of its run. Started here, it is waited for.
int StartDesktopsManager(const char* desktop) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.lpDesktop = const_cast<char*>(desktop);
  PROCESS_INFORMATION process = {};
  char line[] = "\"C:\\windows\\system32\\explorer.exe\" /desktop";
  if (!CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, "C:\\windows\\system32", &startup, &process))
    return 0;
  int ready = WaitForInputIdle(process.hProcess, 120000) == 0;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ready;
}
}  // namespace

const char* OwnDesktopName() {
  static const std::string name = "vx_test_" + std::to_string(GetCurrentProcessId());
  return name.c_str();
}

int UseOwnDesktop() {
  static const int made = [] {
    HDESK desktop = CreateDesktopA(OwnDesktopName(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    return desktop && StartDesktopsManager(OwnDesktopName()) && SetThreadDesktop(desktop) && KeepDesktopOpen(desktop)
               ? 1
               : 0;
  }();
  return made;
}
