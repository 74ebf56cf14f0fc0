/*
 * Starts one process, keeps its handles and asks from outside whether it still runs and answers.
 * Start drops the handles of an earlier run, launches the program and polls until a survey shows a
 * window; the other methods work on that same process record. Close zeroes the record, and a null
 * handle then reads as not running.
 */
#include "tools/monkey/win/cEditorRun.h"

#include <vector>

#include "tools/desktop/ProgramStart.h"
#include "tools/monkey/win/cEditorSurvey.h"

namespace {

struct cWindowsOf {
  DWORD m_nProcessId;
  std::vector<HWND> m_vFound;
};

BOOL CALLBACK AddVisible(HWND window, LPARAM param) {
  cWindowsOf& search = *reinterpret_cast<cWindowsOf*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search.m_nProcessId && IsWindowVisible(window)) search.m_vFound.push_back(window);
  return TRUE;
}

}  // namespace

cEditorRun::~cEditorRun() {
  // Stop needs the process handle, so it comes before Close.
  Stop();
  Close();
}

bool cEditorRun::Start() {
  Close();
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  if (!StartProgram(m_strProgram.c_str(), "\"" + m_strProgram + "\"", FALSE, m_strFolder.c_str(), startup, m_Process))
    return false;
  // The unsigned difference stays right when the tick count wraps.
  for (DWORD start = GetTickCount(); GetTickCount() - start < 60000 && Running(); Sleep(50))
    if (!cEditorSurvey::Take(m_Process.dwProcessId).m_vWindows.empty()) return Ping(10000);
  return false;
}

bool cEditorRun::Running() const {
  return m_Process.hProcess && WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT;
}

DWORD cEditorRun::ExitCode() const {
  // Without a process the answer is the same as for one still running.
  DWORD code = STILL_ACTIVE;
  if (m_Process.hProcess) GetExitCodeProcess(m_Process.hProcess, &code);
  return code;
}

void cEditorRun::Stop() {
  if (!Running()) return;
  TerminateProcess(m_Process.hProcess, 1);
  // TerminateProcess returns before the process is gone, hence the wait.
  WaitForSingleObject(m_Process.hProcess, 10000);
}

HWND cEditorRun::Frame() const {
  cWindowsOf search{m_Process.dwProcessId, {}};
  EnumWindows(AddVisible, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.m_vFound)
    if (ClassOf(window) == "Vontaris_Editor") return window;
  return nullptr;
}

void cEditorRun::Close() {
  if (!m_Process.hProcess) return;
  CloseHandle(m_Process.hThread);
  CloseHandle(m_Process.hProcess);
  m_Process = PROCESS_INFORMATION{};
}

bool cEditorRun::Ping(DWORD timeoutMs, std::string* silent) const {
  cWindowsOf search{m_Process.dwProcessId, {}};
  EnumWindows(AddVisible, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.m_vFound) {
    DWORD_PTR result = 0;
    // The time limit holds for each window, not for the whole round.
    if (SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result)) continue;
    // A window closed meanwhile is no silence.
    if (!IsWindow(window) || !Running()) continue;
    if (silent) *silent = CaptionOf(window) + " (" + ClassOf(window) + ")";
    return false;
  }
  return true;
}
