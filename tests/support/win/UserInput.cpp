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
// The live drivers, the innermost last; each timer finds its own.
std::vector<cModalDriver*> g_vDrivers;

bool IsNewDialog(HWND window, const std::vector<HWND>& before) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpA(name, "#32770") != 0 || !IsWindowVisible(window)) return false;
  for (HWND old : before)
    if (old == window) return false;
  return true;
}

template <class Timer>
cModalDriver* DriverOf(UINT_PTR timer, Timer member) {
  for (cModalDriver* driver : g_vDrivers)
    if (driver->*member == timer) return driver;
  return nullptr;
}
}  // namespace

cModalDriver::cModalDriver(std::function<void(HWND)> action) : m_Action(std::move(action)) {
  m_vBefore = ThreadWindows();
  g_vDrivers.push_back(this);
  m_nTimer = SetTimer(nullptr, 0, 20, Tick);
}

cModalDriver::~cModalDriver() {
  if (m_nTimer) KillTimer(nullptr, m_nTimer);
  if (m_nGuard) KillTimer(nullptr, m_nGuard);
  for (auto it = g_vDrivers.begin(); it != g_vDrivers.end(); ++it)
    if (*it == this) {
      g_vDrivers.erase(it);
      break;
    }
}

void CALLBACK cModalDriver::Guard(HWND, UINT, UINT_PTR timer, DWORD) {
  cModalDriver* driver = DriverOf(timer, &cModalDriver::m_nGuard);
  if (!driver) return;
  KillTimer(nullptr, driver->m_nGuard);
  driver->m_nGuard = 0;
  if (IsWindow(driver->m_hWndDialog) && IsWindowVisible(driver->m_hWndDialog)) {
    driver->m_bTimedOut = true;
    PostMessageA(driver->m_hWndDialog, WM_CLOSE, 0, 0);
  }
}

void CALLBACK cModalDriver::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  cModalDriver* driver = DriverOf(timer, &cModalDriver::m_nTimer);
  if (!driver || driver->m_bRan) return;
  for (HWND window : ThreadWindows())
    if (IsNewDialog(window, driver->m_vBefore)) {
      driver->m_bRan = true;
      KillTimer(nullptr, driver->m_nTimer);
      driver->m_nTimer = 0;
      driver->m_hWndDialog = window;
      SetForegroundWindow(window);
      driver->m_Action(window);
      // Counted from the action's end: an action may hold the dialog (for a picture) as long as it
      // needs, and a loaded machine may take a while to end it.
      driver->m_nGuard = SetTimer(nullptr, 0, 10000, Guard);
      return;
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
  for (int click = 0; click < 2; ++click) {
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
  }
  PumpUntilIdle(list);
}

void TypeKey(WORD key) {
  SendKey(key, 0);
  SendKey(key, KEYEVENTF_KEYUP);
}

void HoldKey(WORD key) { SendKey(key, 0); }

void LetGoKey(WORD key) { SendKey(key, KEYEVENTF_KEYUP); }

void cPopupMenuDriver::OnMessage(UINT message, WPARAM wParam) {
  if (message == WM_EXITMENULOOP) m_bSeen = false;
  if (message != WM_ENTERIDLE || wParam != MSGF_MENU || m_bSeen || !m_Action) return;
  m_bSeen = true;
  for (HWND window : ThreadWindows()) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32768") == 0 && IsWindowVisible(window)) m_Action(window);
  }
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
