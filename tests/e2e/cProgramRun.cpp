/*
 * Runs one program as a child process and reaches its windows from outside, by polling.
 * EnumWindows hands each top-level window to a callback that filters by process, visibility, class
 * and caption, and the waiting methods repeat that search until it succeeds, the time is up or the
 * program has ended. A message box is told from other dialogs by having a button and a text. Each
 * answered box is remembered by its handle in m_vAnswered, which keeps the search from returning
 * it again while it is still closing.
 */
#include "tests/e2e/cProgramRun.h"

#include <algorithm>

#include "app/win/cShellWin.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/OwnDesktop.h"
#include "tools/desktop/ProgramStart.h"

namespace {
constexpr DWORD kPollMs = 5;

// What MatchWindow looks for and where it collects the matches, passed through the LPARAM of
// EnumWindows. A null m_pCaption matches every caption; the strings are borrowed and must outlive
// the search.
struct cSearch {
  DWORD m_nProcessId;
  const char* m_pClass;
  const char* m_pCaption;
  std::vector<HWND> m_vFound;
};

// A top-level window's caption as the system keeps it: asked of the program instead, a busy one
// on a loaded machine answers after the time-out, and a search by caption would miss its window.
std::string CaptionOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Asks the control itself with WM_GETTEXT, since GetWindowText cannot read a control of another
// process. A hung program costs at most a second per control and gives "", as the buffer starts
// zeroed.
std::string WindowText(HWND window) {
  char text[1024] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000, &length);
  return text;
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
  cSearch& search = *reinterpret_cast<cSearch*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search.m_nProcessId || !IsWindowVisible(window)) return TRUE;
  if (ClassOf(window) != search.m_pClass) return TRUE;
  if (search.m_pCaption && CaptionOf(window) != search.m_pCaption) return TRUE;
  search.m_vFound.push_back(window);
  return TRUE;
}

BOOL CALLBACK AddChildText(HWND child, LPARAM param) {
  *reinterpret_cast<std::string*>(param) +=
      " [" + ClassOf(child) + " " + std::to_string(GetDlgCtrlID(child)) + " \"" + WindowText(child) + "\"]";
  return TRUE;
}

// Stops at the first Static with a text; one without, such as the icon's, is passed over.
BOOL CALLBACK FindBoxText(HWND child, LPARAM param) {
  if (lstrcmpiA(ClassOf(child).c_str(), "Static") != 0) return TRUE;
  std::string text = WindowText(child);
  if (text.empty()) return TRUE;
  *reinterpret_cast<std::string*>(param) = text;
  return FALSE;
}

// Leaves the caller's value alone when there is no button, so the 0 set by FirstButton stands for
// none.
BOOL CALLBACK FindFirstButton(HWND child, LPARAM param) {
  if (lstrcmpiA(ClassOf(child).c_str(), "Button") != 0) return TRUE;
  *reinterpret_cast<int*>(param) = GetDlgCtrlID(child);
  return FALSE;
}
}  // namespace

std::string ShownTextFault(const cSeenBox& box, const std::string& written) {
  cBoxLineMeasure measure(nullptr);
  return BoxTextFault(box.m_strText, written, [&](const std::string& line) { return measure.Fits(line); });
}

cSeenBox ReadBox(HWND box) {
  cSeenBox seen;
  seen.m_hWnd = box;
  seen.m_strCaption = CaptionOf(box);
  EnumChildWindows(box, FindBoxText, reinterpret_cast<LPARAM>(&seen.m_strText));
  return seen;
}

int FirstButton(HWND dialog) {
  int button = 0;
  EnumChildWindows(dialog, FindFirstButton, reinterpret_cast<LPARAM>(&button));
  return button;
}

cProgramRun::cProgramRun(const std::string& program, const std::string& folder) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.lpDesktop = const_cast<char*>(OwnDesktopName());
  StartProgram(program.c_str(), "\"" + program + "\"", FALSE, folder.c_str(), startup, m_Process, &m_strStartFaults);
}

cProgramRun::~cProgramRun() {
  if (!Started()) return;
  if (Running()) {
    TerminateProcess(m_Process.hProcess, 1);
    // TerminateProcess returns before the process is gone, so its end is awaited before the
    // handles are closed.
    WaitForSingleObject(m_Process.hProcess, 5000);
  }
  CloseHandle(m_Process.hThread);
  CloseHandle(m_Process.hProcess);
}

bool cProgramRun::Running() const {
  return Started() && WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT;
}

bool cProgramRun::WaitExit(DWORD timeoutMs) {
  if (!Started()) return false;
  DWORD start = GetTickCount();
  // The wait on the process is also the pause between two looks for boxes. Tick differences are
  // unsigned, so they hold when the counter wraps.
  while (WaitForSingleObject(m_Process.hProcess, kPollMs) == WAIT_TIMEOUT) {
    if (GetTickCount() - start > timeoutMs) return false;
    cSeenBox seen;
    if (!FindNewBox(nullptr, seen)) continue;
    m_vBoxes.push_back(seen);
    Answer(seen, FirstButton(seen.m_hWnd));
  }
  return true;
}

DWORD cProgramRun::ExitCode() const {
  // A program that never started reads as STILL_ACTIVE, the same as one still running.
  DWORD code = STILL_ACTIVE;
  if (Started()) GetExitCodeProcess(m_Process.hProcess, &code);
  return code;
}

std::vector<HWND> cProgramRun::WindowsOf(const char* className, const char* caption) const {
  cSearch search{m_Process.dwProcessId, className, caption, {}};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.m_vFound;
}

HWND cProgramRun::FindWindowOf(const char* className, const char* caption) const {
  std::vector<HWND> found = WindowsOf(className, caption);
  return found.empty() ? nullptr : found.front();
}

HWND cProgramRun::WaitWindow(const char* className, const char* caption, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  for (;;) {
    // The search comes before the time check, so even a timeout of 0 looks once.
    if (HWND window = FindWindowOf(className, caption)) return window;
    if (GetTickCount() - start > timeoutMs || !Running()) return nullptr;
    Sleep(kPollMs);
  }
}

bool cProgramRun::FindNewBox(const char* caption, cSeenBox& box) const {
  for (HWND window : WindowsOf("#32770", caption)) {
    // The working window is a dialog too, but without buttons; a box may show before its text.
    if (!FirstButton(window) || std::find(m_vAnswered.begin(), m_vAnswered.end(), window) != m_vAnswered.end())
      continue;
    // The caller's box is overwritten even when its text is still empty, so it counts only after a
    // true result.
    box = ReadBox(window);
    if (!box.m_strText.empty()) return true;
  }
  return false;
}

bool cProgramRun::WaitBox(const char* caption, cSeenBox& box, DWORD timeoutMs) const {
  DWORD start = GetTickCount();
  while (!FindNewBox(caption, box)) {
    if (GetTickCount() - start > timeoutMs || !Running()) return false;
    Sleep(kPollMs);
  }
  return true;
}

void cProgramRun::Answer(const cSeenBox& box, int button) {
  m_vAnswered.push_back(box.m_hWnd);
  // Posted, not sent: the test does not block while the program acts on the press, which may open
  // the next box.
  PostMessageA(box.m_hWnd, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box.m_hWnd, button)));
}

bool cProgramRun::WaitAnswered(DWORD timeoutMs) const {
  // With no box answered yet this is false at once and the wait succeeds.
  auto shown = [this] { return std::any_of(m_vAnswered.begin(), m_vAnswered.end(), IsWindow); };
  for (DWORD start = GetTickCount(); shown(); Sleep(kPollMs))
    if (GetTickCount() - start >= timeoutMs) return false;
  return true;
}

std::string cProgramRun::Describe() const {
  std::string text;
  for (const char* className : {"#32770", "Vontaris_Editor"})
    for (HWND window : WindowsOf(className, nullptr)) {
      text += std::string(className) + " \"" + CaptionOf(window) + "\"";
      EnumChildWindows(window, AddChildText, reinterpret_cast<LPARAM>(&text));
      text += "\n";
    }
  return text;
}
