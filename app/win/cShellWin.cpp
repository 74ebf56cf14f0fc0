#include "app/win/cShellWin.h"

#include <mmsystem.h>

#include <algorithm>
#include <string>

#include "app/cString.h"
#include "app/win/cWorkerThread.h"
#include "ui/win/cModelessList.h"

HWND g_hMainWnd = nullptr;
DWORD g_nUiThreadId = 0;

namespace {
// What a box takes beside its text on the screen: its icon, margins and frame.
constexpr int kBoxBesideText = 160;
}  // namespace

cBoxLineMeasure::cBoxLineMeasure(HWND owner) {
  NONCLIENTMETRICSA metrics = {};
  metrics.cbSize = sizeof metrics;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) ||
      !GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor))
    return;
  m_nRoom = monitor.rcWork.right - monitor.rcWork.left - kBoxBesideText;
  m_hScreen = GetDC(nullptr);
  m_hFont = CreateFontIndirectA(&metrics.lfMessageFont);
  m_hPrevious = SelectObject(m_hScreen, m_hFont);
}

cBoxLineMeasure::~cBoxLineMeasure() {
  if (!m_hScreen) return;
  SelectObject(m_hScreen, m_hPrevious);
  DeleteObject(m_hFont);
  ReleaseDC(nullptr, m_hScreen);
}

bool cBoxLineMeasure::Fits(const std::string& line) const {
  if (!m_hScreen) return true;
  SIZE size = {};
  GetTextExtentPoint32A(m_hScreen, line.data(), static_cast<int>(line.size()), &size);
  return size.cx <= m_nRoom;
}

namespace {
// The text with each line wider than the box leaves room for broken.
std::string FittedBoxText(HWND owner, const char* text) {
  cBoxLineMeasure measure(owner);
  auto fits = [&](const std::string& piece) { return measure.Fits(piece); };
  const std::string whole = text;
  std::string fitted;
  for (size_t begin = 0; begin <= whole.size();) {
    size_t end = std::min(whole.find('\n', begin), whole.size());
    for (const std::string& piece : BrokenLine(whole.substr(begin, end - begin), fits)) fitted += piece + "\n";
    begin = end + 1;
  }
  fitted.pop_back();
  return fitted;
}
}  // namespace

int cShellWin::ShowBox(void* owner, const char* text, const char* caption, unsigned type) {
  HWND window = static_cast<HWND>(owner);
  const std::string fitted = FittedBoxText(window, text ? text : "");
  // The windows belong to the user-interface thread: a worker's box holds none of them.
  if (GetCurrentThreadId() != g_nUiThreadId) return MessageBoxA(window, fitted.c_str(), caption, type);
  // Every window of the editor waits for the answer, not only the box's owner.
  cModalHold hold(g_ModelessList, window);
  return MessageBoxA(window, fitted.c_str(), caption, type);
}

void cShellWin::DestroyMainWindow() {
  if (GetCurrentThreadId() == g_nUiThreadId) {
    if (g_hMainWnd) DestroyWindow(g_hMainWnd);
    return;
  }
  // Windows belong to their thread: a worker fails its load and asks the main window to close.
  cWorkerThread::NoteFaultOnThisThread();
  PostCloseRequest();
}

void cShellWin::PostCloseRequest() {
  if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}

uint64_t cShellWin::FreePhysicalMemory() {
  MEMORYSTATUSEX status;
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status)) return 0;
  return status.ullAvailPhys;
}

uint32_t cShellWin::TickCount() { return timeGetTime(); }

void cShellWin::FullScreenSize(int32_t& width, int32_t& height) {
  width = GetSystemMetrics(SM_CXFULLSCREEN);
  height = GetSystemMetrics(SM_CYFULLSCREEN);
}

void cShellWin::Beep() { MessageBeep(0); }

void InstallShellWin() {
  static cShellWin shell;
  g_nUiThreadId = GetCurrentThreadId();
  SetShell(&shell);
}
