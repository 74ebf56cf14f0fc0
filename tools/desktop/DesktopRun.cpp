// Runs a program on a desktop served before the program starts:
//   DesktopRun run PROGRAM [ARGS...]  makes a desktop of its own, starts the desktop's process there
//                                    and waits for it, runs the program on it; returns its exit code.
//   DesktopRun hold                  serves the current desktop the same way, prints "ready" once a
//                                    window can be made there, and keeps the desktop until killed.
// Wine starts a desktop's process at the first window of a program and waits only ten seconds for
// it; a program whose libraries make a window at load time (comctl32 does) on a busy machine ends
// up with no display driver for its whole run. Started and waited for here, it has time.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/desktop/DesktopFault.h"
#include "tools/desktop/ProgramStart.h"

namespace {
const DWORD kReadyMs = 120000;  // a busy machine took more than ten seconds

BOOL CALLBACK NoteOthers(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

// Whether a window of another process lies on the desktop: its process has made the desktop window
// (every top-level window is its child). Asked of the server alone: a call that needs the desktop
// window would make Wine start a process of its own and wait only ten seconds for it.
bool Served(HDESK desktop) {
  bool found = false;
  EnumDesktopWindows(desktop, NoteOthers, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Whether the desktop's process has made the desktop window. On a display it is known by a window of
// the process's own on the desktop: taking input is no sign there, a thread of it waits on its queue
// before. Without a display (Wine's null driver) the process makes no window but the desktop window,
// and first waits for input after it.
bool Ready(HANDLE process, HDESK desktop) {
  static const bool s_bDisplay = std::getenv("DISPLAY") != nullptr;
  if (s_bDisplay) return Served(desktop);
  return WaitForSingleObject(process, 0) == WAIT_TIMEOUT && WaitForInputIdle(process, 0) == 0;
}

// Starts the desktop's own process on the desktop NAME and waits until it has made the desktop
// window. 1 when served.
int StartDesktopProcess(const char* name, HDESK desktop) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.lpDesktop = const_cast<char*>(name);
  PROCESS_INFORMATION process = {};
  if (!StartProgram(nullptr, "\"C:\\windows\\system32\\explorer.exe\" /desktop", FALSE, "C:\\windows\\system32",
                    startup, process)) {
    std::printf("DesktopRun: the desktop's process did not start\n");
    return 0;
  }
  const DWORD start = GetTickCount();
  bool served = false, ended = false;
  while (!(served = Ready(process.hProcess, desktop)) && !ended && GetTickCount() - start < kReadyMs)
    ended = WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0;
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  if (!served && ended) std::printf("DesktopRun: the desktop's process ended (exit code %lu) before it served the desktop\n", code);
  else if (!served) std::printf("DesktopRun: the desktop's process had not served the desktop after %lu s\n", kReadyMs / 1000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return served;
}

struct cStay {
  HDESK m_hDesktop;
  HANDLE m_hOn;
};

DWORD WINAPI StayOnDesktop(void* parameter) {
  auto* stay = static_cast<cStay*>(parameter);
  SetThreadDesktop(stay->m_hDesktop);
  SetEvent(stay->m_hOn);
  Sleep(INFINITE);
  return 0;
}

// Wine closes a desktop a second after a thread of its process ends while only one thread of
// another process is on it (it counts the ending thread as still there): a thread of ours stays on
// it for as long as the program runs.
int StayOn(HDESK desktop) {
  cStay stay = {desktop, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
  if (!stay.m_hOn) return 0;
  HANDLE thread = CreateThread(nullptr, 0, StayOnDesktop, &stay, 0, nullptr);
  int on = thread && WaitForSingleObject(stay.m_hOn, INFINITE) == WAIT_OBJECT_0;
  if (thread) CloseHandle(thread);
  CloseHandle(stay.m_hOn);
  return on;
}

// The command line after its first COUNT words, as Windows splits them.
const char* AfterWords(const char* line, int count) {
  for (int word = 0; word < count; ++word) {
    while (*line == ' ' || *line == '\t') ++line;
    for (bool quoted = false; *line && (quoted || (*line != ' ' && *line != '\t')); ++line)
      if (*line == '"') quoted = !quoted;
  }
  while (*line == ' ' || *line == '\t') ++line;
  return line;
}

// The program's handles for its output are ours.
void InheritOutput(STARTUPINFOA& startup) {
  startup.dwFlags |= STARTF_USESTDHANDLES;
  HANDLE* handles[] = {&startup.hStdInput, &startup.hStdOutput, &startup.hStdError};
  const DWORD ids[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int i = 0; i < 3; ++i) {
    *handles[i] = GetStdHandle(ids[i]);
    if (*handles[i]) SetHandleInformation(*handles[i], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
}

int Run(const char* commandLine) {
  const std::string name = "vx_test_" + std::to_string(GetCurrentProcessId());
  HDESK desktop = CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
  if (!desktop) {
    std::printf("DesktopRun: no desktop %s (error %lu)\n", name.c_str(), GetLastError());
    return 1;
  }
  // A program on a desktop that is not ready says so itself, at its start.
  StartDesktopProcess(name.c_str(), desktop);
  if (!StayOn(desktop)) std::printf("DesktopRun: could not stay on %s\n", name.c_str());
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.lpDesktop = const_cast<char*>(name.c_str());
  InheritOutput(startup);
  PROCESS_INFORMATION process = {};
  std::fflush(stdout);
  if (!StartProgram(nullptr, commandLine, TRUE, nullptr, startup, process)) return 1;
  DWORD code = 1;
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

int Hold() {
  char name[256] = {};
  HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
  GetUserObjectInformationA(desktop, UOI_NAME, name, sizeof name, nullptr);
  StartDesktopProcess(name, desktop);
  const std::string fault = DesktopFault();
  std::printf("%s\n", fault.empty() ? "ready" : ("DesktopRun: " + fault).c_str());
  std::fflush(stdout);
  if (!fault.empty()) return 1;
  Sleep(INFINITE);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "run") == 0) return Run(AfterWords(GetCommandLineA(), 2));
  if (argc == 2 && std::strcmp(argv[1], "hold") == 0) return Hold();
  std::printf("usage: DesktopRun run PROGRAM [ARGS...] | DesktopRun hold\n");
  return 2;
}
