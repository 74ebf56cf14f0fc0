#include "tests/support/win/BoxAnswerer.h"

#include <gtest/gtest.h>

#include "app/win/cShellWin.h"

void cBoxAnswerer::OnHook(int code, WPARAM wParam, LPARAM) {
  if (code == HCBT_ACTIVATE) OnActivate(reinterpret_cast<HWND>(wParam));
}

void cBoxAnswerer::OnActivate(HWND box) {
  char className[64] = {};
  GetClassNameA(box, className, sizeof className);
  if (lstrcmpA(className, "#32770") != 0) return;
  // Under Wine the hook also hears dialogs of other programs being activated on the same desktop.
  if (GetWindowThreadProcessId(box, nullptr) != GetCurrentThreadId()) return;
  // The framework's own dialogs (a working window activated again when a box closes) are no boxes.
  if (GetPropA(box, "DLG_CLASS")) return;
  // Nor is a property sheet activated again when a box over one of its pages closes.
  if (FindWindowExA(box, nullptr, "SysTabControl32", nullptr)) return;
  for (const cAnswered& answered : m_vAnswered)
    if (answered.m_hWnd == box) return;
  cSeen seen;
  char text[4096] = {};
  GetWindowTextA(box, text, sizeof text);
  seen.m_strCaption = text;
  text[0] = 0;
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);  // the box's static text
  seen.m_strText = text;
  seen.m_hOwner = GetWindow(box, GW_OWNER);
  m_vSeen.push_back(seen);
  int answer = 0;
  if (!m_vAnswers.empty()) {
    answer = m_vAnswers.front();
    m_vAnswers.erase(m_vAnswers.begin());
  }
  if (answer == 0) answer = GetDlgItem(box, IDOK) ? IDOK : IDYES;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
  m_vAnswered.push_back({box, seen.m_strCaption, GetTickCount(), 0});
  // The box's own loop serves the guard's timer.
  m_Guard.Start(1000, [this] { Guard(); });
}

void cBoxAnswerer::Guard() {
  bool open = false;
  for (cAnswered& answered : m_vAnswered) {
    if (!IsWindow(answered.m_hWnd)) continue;
    open = true;
    if (GetTickCount() - answered.m_nAnswered <= kEffectWaitMs) continue;
    if (!answered.m_nAsked) ADD_FAILURE() << "the box \"" << answered.m_strCaption << "\" was still open a minute after its answer";
    CloseLeftDialog(answered.m_hWnd, answered.m_nAsked);
  }
  if (!open) m_Guard.Stop();
}

cTestMainWindow::cTestMainWindow() {
  m_hWnd = CreateWindowExA(0, "STATIC", "main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  g_hMainWnd = m_hWnd;
  g_nUiThreadId = GetCurrentThreadId();
}

cTestMainWindow::~cTestMainWindow() {
  if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
  g_hMainWnd = nullptr;
}

bool cTestMainWindow::CloseRequested() {
  MSG message;
  bool found = false;
  while (PeekMessageA(&message, m_hWnd, 0, 0, PM_REMOVE))
    if (message.message == WM_CLOSE) found = true;
  return found;
}
