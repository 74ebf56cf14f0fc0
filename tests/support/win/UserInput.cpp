#include "tests/support/win/UserInput.h"

#include <cstdlib>
#include <vector>

#include "tests/support/win/ProbeDialog.h"
#include "ui/win/cModelessList.h"
#include "ui/win/cWindow.h"

namespace {
void SendKey(WORD key, DWORD flags) { ::SendKey(key, static_cast<WORD>(MapVirtualKeyA(key, 0)), flags); }

// As the main loop and a modal dialog's own loop do: the registered windows' routing, then the
// navigation of the active dialog (Enter chooses its default button); once every message is served,
// the main loop's check of the owned windows' order.
// Whether it served any message.
bool PumpOnce(cModelessList* list) {
  MSG message;
  bool served = false;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    served = true;
    if (list && list->PreTranslateMessage(&message)) continue;
    HWND active = GetActiveWindow();
    if (active && IsDialogMessageA(active, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  KeepOwnedAbove();
  return served;
}
}  // namespace

// Bounded: a window that keeps posting to itself, or input the queue shows but routes to another
// thread, must not hold the test for ever. Input the queue shows before it can be taken (the server
// still routes it) is waited for, not polled: a polling pump keeps busy the server it waits for.
void PumpUntilIdle(cModelessList* list) {
  DWORD start = GetTickCount();
  for (;;) {
    bool served = PumpOnce(list);
    if (HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0 || GetTickCount() - start >= 5000) return;
    if (!served) Sleep(1);
  }
}

// Sleeps between messages instead of polling: a polling pump keeps Wine's server busy, which every
// test program running beside it then waits for.
void PumpFor(int milliseconds, cModelessList* list) {
  DWORD start = GetTickCount();
  for (;;) {
    PumpOnce(list);
    DWORD elapsed = GetTickCount() - start;
    if (elapsed >= static_cast<DWORD>(milliseconds)) break;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds) - elapsed, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

bool ServeUntil(const std::function<bool()>& condition, cModelessList* list, DWORD milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    PumpOnce(list);
    if (condition()) return true;
    if (GetTickCount() - start > milliseconds) return false;
    // A condition may also change without a message (another thread's work): look again soon.
    MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
}

int HoldMilliseconds() {
  const char* hold = getenv("VX_SCREENSHOT_HOLD_MS");
  return hold ? atoi(hold) : 0;
}

void HoldForShot(int shot, int hold, cModelessList* list, const std::function<void()>& tick) {
  if (!hold) return;
  PumpFor(200, list);
  char ready[32], taken[32];
  wsprintfA(ready, "shot-%d.ready", shot);
  wsprintfA(taken, "shot-%d.taken", shot);
  HANDLE file = CreateFileA(ready, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  DWORD start = GetTickCount();
  while (GetFileAttributesA(taken) == INVALID_FILE_ATTRIBUTES && GetTickCount() - start < static_cast<DWORD>(hold)) {
    PumpFor(16, list);
    if (tick) tick();
  }
}

void PressKey(WORD key, bool shift, cModelessList* list) {
  if (shift) SendKey(VK_SHIFT, 0);
  TypeKey(key);
  if (shift) SendKey(VK_SHIFT, KEYEVENTF_KEYUP);
  PumpUntilIdle(list);
}

void PressKeyWith(WORD modifier, WORD key, cModelessList* list) {
  SendKey(modifier, 0);
  TypeKey(key);
  SendKey(modifier, KEYEVENTF_KEYUP);
  PumpUntilIdle(list);
}

void TypeText(const std::string& text, cModelessList* list) {
  for (char c : text) {
    SHORT scan = VkKeyScanA(c);
    PressKey(static_cast<WORD>(LOBYTE(scan)), (HIBYTE(scan) & 1) != 0, list);
  }
}

void ClickScreen(POINT at, cModelessList* list) {
  MoveCursorTo(at);
  PressButton(VK_LBUTTON);
  PumpUntilIdle(list);
  ReleaseButton(VK_LBUTTON);
  PumpUntilIdle(list);
}

void FocusItem(HWND dialog, int id) {
  SetForegroundWindow(dialog);
  SetActiveWindow(dialog);
  SetFocus(GetDlgItem(dialog, id));
}

void MoveToScreenCorner(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  SetWindowPos(window, nullptr, GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left),
               GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {
// The running timers; each firing finds its own.
std::vector<cThreadTimer*> g_vTimers;

bool IsDialogWindow(HWND window) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  return lstrcmpA(name, "#32770") == 0;
}

bool IsNewDialog(HWND window, const std::vector<HWND>& before) {
  if (!IsDialogWindow(window) || !IsWindowVisible(window)) return false;
  for (HWND old : before)
    if (old == window) return false;
  return true;
}

bool OwnedBy(HWND window, HWND owner) {
  for (HWND up = GetWindow(window, GW_OWNER); up; up = GetWindow(up, GW_OWNER))
    if (up == owner) return true;
  return false;
}
}  // namespace

void cThreadTimer::Start(DWORD milliseconds, std::function<void()> fire) {
  Stop();
  m_Fire = std::move(fire);
  m_nId = SetTimer(nullptr, 0, milliseconds, Fire);
  if (m_nId) g_vTimers.push_back(this);
}

void cThreadTimer::Stop() {
  if (!m_nId) return;
  KillTimer(nullptr, m_nId);
  m_nId = 0;
  for (auto it = g_vTimers.begin(); it != g_vTimers.end(); ++it)
    if (*it == this) {
      g_vTimers.erase(it);
      break;
    }
}

void CALLBACK cThreadTimer::Fire(HWND, UINT, UINT_PTR id, DWORD) {
  for (cThreadTimer* timer : g_vTimers)
    if (timer->m_nId == id) {
      // A copy: the function may stop or start its timer again.
      std::function<void()> fire = timer->m_Fire;
      fire();
      return;
    }
}

bool CloseLeftDialog(HWND dialog, DWORD& asked) {
  if (!IsWindow(dialog)) return false;
  if (!asked) {
    asked = GetTickCount();
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    return false;
  }
  if (GetTickCount() - asked <= kEffectWaitMs) return false;
  // The innermost box first: each ends the loop that waits on it.
  for (HWND window : ThreadWindows())
    if (IsDialogWindow(window) && OwnedBy(window, dialog)) EndDialog(window, IDCANCEL);
  EndDialog(dialog, IDCANCEL);
  return true;
}

cModalDriver::cModalDriver(std::function<void(HWND)> action) : m_Action(std::move(action)) {
  m_vBefore = ThreadWindows();
  m_Timer.Start(20, [this] { Tick(); });
}

bool cModalDriver::Closed(cModelessList* list) {
  // The guard ends a dialog within three waits of its action's start.
  ServeUntil([this] { return m_bGaveUp || (m_bRan && !m_bActing && !IsWindow(m_hWndDialog)); }, list,
             4 * kEffectWaitMs);
  return m_bRan && !m_bTimedOut && !IsWindow(m_hWndDialog);
}

void cModalDriver::Guard() {
  if (!IsWindow(m_hWndDialog)) {
    m_Timer.Stop();
    return;
  }
  // Counted from the action's end: an action may hold the dialog (for a picture) as long as it
  // needs, and a loaded machine may take a while to end it; an action held up itself (by a box that
  // no driver answers) is given twice as long from its start.
  DWORD since = GetTickCount() - m_nActed;
  if (since <= (m_bActing ? 2 : 1) * kEffectWaitMs) return;
  m_bTimedOut = true;
  CloseLeftDialog(m_hWndDialog, m_nAsked);
}

void cModalDriver::Tick() {
  if (m_bRan) return Guard();
  for (HWND window : ThreadWindows())
    if (IsNewDialog(window, m_vBefore)) {
      m_bRan = true;
      m_hWndDialog = window;
      SetForegroundWindow(window);
      m_bActing = true;
      m_nActed = GetTickCount();
      m_Action(window);
      m_bActing = false;
      m_nActed = GetTickCount();
      // From now on only the guard's look, once a second.
      if (IsWindow(m_hWndDialog)) m_Timer.Start(1000, [this] { Guard(); });
      else m_Timer.Stop();
      return;
    }
  if (GetTickCount() - m_nStart > kEffectWaitMs) {
    m_bGaveUp = true;
    m_Timer.Stop();
  }
}


namespace {
void MoveCursorToRow(HWND listBox, int row) {
  RECT item = {};
  SendMessageA(listBox, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
  POINT point = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(listBox, &point);
  MoveCursorTo(point);
}
}  // namespace

void ClickListBoxRow(HWND listBox, int row, int button, cModelessList* list) {
  MoveCursorToRow(listBox, row);
  PressButton(button);
  PumpUntilIdle(list);
  ReleaseButton(button);
  PumpUntilIdle(list);
}

void DoubleClickListBoxRow(HWND listBox, int row, cModelessList* list) {
  MoveCursorToRow(listBox, row);
  DoubleClickButton();
  PumpUntilIdle(list);
}

void TypeKey(WORD key) {
  SendKey(key, 0);
  SendKey(key, KEYEVENTF_KEYUP);
}

void HoldKey(WORD key) { SendKey(key, 0); }

void LetGoKey(WORD key) { SendKey(key, KEYEVENTF_KEYUP); }

namespace {
// The open popup menus of this thread.
std::vector<HWND> ShownMenus() {
  std::vector<HWND> menus;
  for (HWND window : ThreadWindows()) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32768") == 0 && IsWindowVisible(window)) menus.push_back(window);
  }
  return menus;
}
}  // namespace

void cPopupMenuDriver::OnMessage(UINT message, WPARAM wParam) {
  if (message == WM_EXITMENULOOP) {
    m_bSeen = false;
    m_Guard.Stop();
  }
  if (message != WM_ENTERIDLE || wParam != MSGF_MENU || m_bSeen || !m_Action) return;
  m_bSeen = true;
  for (HWND menu : ShownMenus()) m_Action(menu);
  // Counted from the action's end (it may hold the menu for a picture); the menu's own loop serves
  // the timer.
  m_Guard.Start(kMenuWaitMs, [this] {
    m_Guard.Stop();
    if (ShownMenus().empty()) return;
    m_bTimedOut = true;
    EndMenu();
  });
}

void cPopupMenuWatch::OnHook(int code, WPARAM, LPARAM lParam) {
  if (code != HC_ACTION) return;
  const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  m_Driver.OnMessage(sent.message, sent.wParam);
}

bool ClickMenuItem(HMENU popup, UINT id) {
  int count = GetMenuItemCount(popup);
  for (int position = 0; position < count; ++position) {
    if (GetMenuItemID(popup, position) != id) continue;
    RECT item = {};
    if (!GetMenuItemRect(nullptr, popup, position, &item)) return false;
    MoveCursorTo(POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
    return true;
  }
  return false;
}

bool DragInMoveLoop(POINT from, POINT to, cModelessList* list) {
  MoveCursorTo(from);
  PressButton(VK_LBUTTON);
  DWORD pressed = GetTickCount(), released = 0;
  bool lost = false;
  // The moves and the release come from the timer, which the move loop serves once it holds the
  // mouse; the guard too, as the loop holds the thread until the button is let go.
  cThreadTimer timer;
  timer.Start(10, [&] {
    if (lost) return;
    if (released) {
      if (!GetCapture() || GetTickCount() - released <= kEffectWaitMs) return;
      lost = true;
      TypeKey(VK_ESCAPE);
      ReleaseButton(VK_LBUTTON);
      return;
    }
    if (!GetCapture()) {
      if (GetTickCount() - pressed <= kEffectWaitMs) return;
      lost = true;
      ReleaseButton(VK_LBUTTON);
      return;
    }
    MoveCursorTo(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
    MoveCursorTo(to);
    ReleaseButton(VK_LBUTTON);
    released = GetTickCount();
  });
  bool ended = ServeUntil([&] { return lost || (released && !GetCapture()); }, list, 3 * kEffectWaitMs);
  timer.Stop();
  if (!ended) ReleaseButton(VK_LBUTTON);
  return ended && !lost;
}
