#include "ui/win/cWindow.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <vector>

#include "app/Fault.h"
#include "app/ReportLog.h"
#include "app/win/cShellWin.h"
#include "ui/KeyboardHolder.h"
#include "ui/MessageName.h"
#include "ui/OwnedOrder.h"
#include "ui/win/cCtrl.h"
#include "ui/win/cKeyboardCompanion.h"
#include "ui/win/cKeyboardHook.h"

int32_t g_nToolbarRowHeight = 28;
int32_t g_nStatusBarHeight = 20;

namespace {
// A physical press is reported once, to the first window whose update sees it.
int32_t g_bLeftLatch = 0;
int32_t g_bRightLatch = 0;

void UpdatePress(int32_t down, int32_t& latch, int32_t& pressed) {
  if (!down) {
    latch = 0;
    pressed = 0;
  } else if (!latch) {
    latch = 1;
    pressed = 1;
  } else {
    pressed = 0;
  }
}

int32_t Held(int key) { return (GetAsyncKeyState(key) & 0x8000) ? 1 : 0; }

// Accelerator tables stay loaded until the process ends, so each is loaded once and shared by
// every window that asks for it again.
struct cLoadedAccel {
  HINSTANCE m_hModule;
  uint16_t m_wId;
  HACCEL m_hAccel;
};
std::vector<cLoadedAccel> g_vLoadedAccels;

HACCEL LoadAcceleratorTable(HINSTANCE module, uint16_t id) {
  for (const cLoadedAccel& loaded : g_vLoadedAccels)
    if (loaded.m_hModule == module && loaded.m_wId == id) return loaded.m_hAccel;
  HACCEL table = LoadAcceleratorsA(module, MAKEINTRESOURCEA(id));
  if (table) g_vLoadedAccels.push_back(cLoadedAccel{module, id, table});
  return table;
}
}  // namespace

cRect DesktopWorkArea() {
  RECT area = {};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0))
    area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return cRect{area.left, area.top, area.right, area.bottom};
}

int WindowTakesInput(HWND window) {
  if (!window) return 1;
  HWND root = GetAncestor(window, GA_ROOT);
  return root && IsWindowEnabled(root) ? 1 : 0;
}

int IsUserInput(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) return 1;
  switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_CONTEXTMENU:
    case kMsgHookKey:
      return 1;
    case WM_COMMAND:
      // A menu's or an accelerator's; a control's names the control.
      return lParam == 0 ? 1 : 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_KEYMENU: case SC_MOUSEMENU: case SC_CLOSE: return 1;
        default: return 0;
      }
    default:
      return 0;
  }
}

namespace {
// A window of the moment that asks a window manager for the keyboard (AskManager); and the timer that
// ends it once its offer is answered.
thread_local HWND t_hAsking = nullptr;
thread_local UINT_PTR t_nAskingEnd = 0;

bool IsTopmost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

BOOL CALLBACK CollectShown(HWND window, LPARAM data) {
  if (IsWindowVisible(window) && !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && window != t_hAsking) {
    HWND owner = GetWindow(window, GW_OWNER);
    reinterpret_cast<std::vector<cStackedWindow>*>(data)->push_back(
        {reinterpret_cast<uintptr_t>(window), reinterpret_cast<uintptr_t>(owner), IsTopmost(window)});
  }
  return TRUE;
}

// The shown top-level windows of this thread from the top of the order down, with their owners.
std::vector<cStackedWindow> ShownStack() {
  std::vector<cStackedWindow> stack;
  EnumThreadWindows(GetCurrentThreadId(), CollectShown, reinterpret_cast<LPARAM>(&stack));
  return stack;
}

// The windows this thread's display raised to the top since the last check (each one that takes the
// keyboard, as it takes it), and those it mapped anew where it may have left them under others.
thread_local std::vector<uintptr_t> t_vRaised;
thread_local std::vector<uintptr_t> t_vShown;
thread_local UINT_PTR t_nCheck = 0;
thread_local bool t_bLifting = false;

bool SystemKeepsOwnedAbove();

// With a window manager, the display's driver sends a restacked window's place as it last heard of
// it, and ignores the manager's report of a move made before the restack reached the display: what
// the display reported is taken in first, or a palette just dragged would be sent back.
void TakeInDisplayReports() {
  if (SystemKeepsOwnedAbove()) MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
}

void PutAt(HWND window, HWND place) {
  TakeInDisplayReports();
  SetWindowPos(window, place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// This thread's topmost windows from the top down, hidden ones too; `foreign` tells whether a shown
// one of another thread lies among them.
std::vector<HWND> TopmostWindows(bool& foreign) {
  std::vector<HWND> topmost;
  foreign = false;
  for (HWND window = GetTopWindow(nullptr); window && IsTopmost(window); window = GetWindow(window, GW_HWNDNEXT))
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
      topmost.push_back(window);
    else
      foreign = foreign || IsWindowVisible(window);
  return topmost;
}

WNDPROC g_pProbeProc = nullptr;

// The question's window is minimised but never shown: a window manager would list it for a moment.
LRESULT CALLBACK NeverShown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(lParam)->flags &= ~SWP_SHOWWINDOW;
  return CallWindowProcA(g_pProbeProc, window, message, wParam, lParam);
}

// Whether a window manager, or the system itself, keeps owned windows above their owners: it takes a
// minimised window away (to -32000, -32000), where a display without one lays it out as an icon
// itself. Asked once, with a window of the moment minimised, never shown.
bool SystemKeepsOwnedAbove() {
  static const bool s_bKeeps = [] {
    HWND probe = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", nullptr, WS_POPUP | WS_CAPTION, 0, 0, 0, 0, nullptr,
                                 nullptr, nullptr, nullptr);
    if (!probe) return false;
    g_pProbeProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(probe, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NeverShown)));
    ShowWindow(probe, SW_SHOWMINNOACTIVE);
    RECT rect = {};
    GetWindowRect(probe, &rect);
    DestroyWindow(probe);
    return rect.left <= -32000 && rect.top <= -32000;
  }();
  return s_bKeeps;
}

// A hidden window of the moment, at the top of the windows that are not topmost: a place to put
// windows at that the system takes as asked.
struct cMark {
  cMark() : m_hWnd(CreateWindowExA(0, "STATIC", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)) {
    if (m_hWnd) PutAt(m_hWnd, HWND_TOP);
  }
  ~cMark() {
    if (m_hWnd) DestroyWindow(m_hWnd);
  }
  cMark(const cMark&) = delete;
  cMark& operator=(const cMark&) = delete;
  HWND m_hWnd;
};

// The window at the top of those that are not topmost, of any thread, hidden ones too: a window put
// at the top where it lies already is not moved, and the display is told nothing.
HWND FirstNotTopmost() {
  HWND window = GetTopWindow(nullptr);
  while (window && IsTopmost(window)) window = GetWindow(window, GW_HWNDNEXT);
  return window;
}

// Brings windows (from the top down) from the topmost ones down again, in their order, right under
// the mark. Asked to go under no topmost window at all, the system keeps an owned window right
// above its owner where it lies there already, and leaves it topmost.
void BringDown(const std::vector<HWND>& windows) {
  if (windows.empty()) return;
  cMark mark;
  for (auto window = windows.rbegin(); window != windows.rend(); ++window)
    PutAt(*window, mark.m_hWnd ? mark.m_hWnd : HWND_NOTOPMOST);
}

// Raises the windows to the top, lowest first. A display raises a window only as it comes to the
// very top of the order and moves there: a hidden window, made for the moment, holds the top while
// the lowest is there already. Under a tooltip or menu of this thread that shows, the windows go up
// as topmost for the moment, those shown go up again over them, and every window made topmost on
// the way comes down under them again, in its order.
void Lift(const std::vector<uintptr_t>& windows) {
  if (windows.empty()) return;
  HWND lowest = reinterpret_cast<HWND>(windows.front());
  bool foreign = false;
  std::vector<HWND> before = TopmostWindows(foreign), shown;
  std::copy_if(before.begin(), before.end(), std::back_inserter(shown), IsWindowVisible);
  bool over = !shown.empty() && !foreign;
  // A window manager restacks only a window that comes to the very top: the lift waits until what
  // shows above is gone, and the check after that makes it.
  if (over && SystemKeepsOwnedAbove()) return;
  std::unique_ptr<cMark> spacer(!over && FirstNotTopmost() == lowest ? new cMark : nullptr);
  for (uintptr_t window : windows) PutAt(reinterpret_cast<HWND>(window), over ? HWND_TOPMOST : HWND_TOP);
  if (!over) return;
  for (auto window = shown.rbegin(); window != shown.rend(); ++window) PutAt(*window, HWND_TOPMOST);
  std::vector<HWND> made;
  for (HWND window : TopmostWindows(foreign))
    if (std::find(before.begin(), before.end(), window) == before.end()) made.push_back(window);
  BringDown(made);
}

void CALLBACK CheckSoon(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, t_nCheck);
  t_nCheck = 0;
  try {
    KeepOwnedAbove();
  } catch (const std::exception& fault) {
    ReportFault("KeepOwnedAbove", fault.what());
  } catch (...) {
    ReportFault("KeepOwnedAbove", "unknown");
  }
}

// Checks the order once what runs now is done (one check for many asks).
void CheckOnceDone() {
  if (!t_nCheck) t_nCheck = SetTimer(nullptr, 0, 0, CheckSoon);
}

// Notes a window that the display may have raised above its own windows, and checks the order once
// the change is done.
void NoteRaised(HWND window) {
  t_vRaised.push_back(reinterpret_cast<uintptr_t>(window));
  CheckOnceDone();
}

// Which window has the keyboard by the editor's own rules, and the manager's offers of it judged.
thread_local cKeyboardHolder t_Holder;
// With a window manager on an X display, the companion that asks the manager for the editor.
thread_local cKeyboardCompanion t_Companion;

POINT PointerAt() {
  POINT pointer = {};
  GetCursorPos(&pointer);
  return pointer;
}

// A top-level window of the editor, not a menu or tooltip: the windows a window manager manages.
bool IsManagedKind(HWND window) {
  return !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && !IsTopmost(window);
}

// Set as the window that the manager showed active is hidden: the manager is told the window that has
// the keyboard once the change is done (AskManager).
thread_local bool t_bTellManager = false;

// The window a window manager last offered the keyboard to, as the author pressed on its frame: the
// manager may be moving it, and the driver sends the place it last heard of along with a restack of
// it (openbox applies one made during a move once the move is done), taking the window back there.
thread_local HWND t_hOffered = nullptr;

// The lift, with the window the author last pressed on the frame of (t_hOffered) left where it lies:
// as the manager moves it, the driver takes the owner it uncovers above it once the display shows
// that part, and the windows that belong under it are put there instead.
void LiftAround(const std::vector<cStackedWindow>& stack, const std::vector<uintptr_t>& lift) {
  cRestack restack = RestackAround(stack, lift, reinterpret_cast<uintptr_t>(t_hOffered));
  for (size_t index = 1; index < restack.m_vUnder.size(); ++index)
    PutAt(reinterpret_cast<HWND>(restack.m_vUnder[index]), reinterpret_cast<HWND>(restack.m_vUnder[index - 1]));
  Lift(restack.m_vRaise);
}

void NoteHidden(HWND window) {
  POINT pointer = PointerAt();
  if (!t_Holder.Hidden(reinterpret_cast<uintptr_t>(window), pointer.x, pointer.y) || !SystemKeepsOwnedAbove()) return;
  t_bTellManager = true;
  CheckOnceDone();
}

// A window of the editor shown, after which a window manager may offer the keyboard on its own.
// Without one, the display maps it where it lay before it was hidden unless it comes to the very top,
// so it is checked like a raise.
void NoteShown(HWND window) {
  POINT pointer = PointerAt();
  t_Holder.Changed(pointer.x, pointer.y);
  if (SystemKeepsOwnedAbove()) return;
  t_vShown.push_back(reinterpret_cast<uintptr_t>(window));
  CheckOnceDone();
}

// Whether the pointer lies over the window with the manager's frame, whose title bar may reach
// higher above the window than the system's own caption would.
bool OverFrame(HWND window, POINT pointer) {
  RECT rect = {};
  if (!GetWindowRect(window, &rect)) return false;
  int border = GetSystemMetrics(SM_CXSIZEFRAME);
  InflateRect(&rect, border, border);
  rect.top -= GetSystemMetrics(SM_CYCAPTION);
  return PtInRect(&rect, pointer) != 0;
}

// Whether the pointer lies inside the window's own part of the display, where a click reaches the
// editor as a press too: the window without the caption and borders the manager draws instead.
bool OverOwnPart(HWND window, POINT pointer) {
  RECT rect = {}, margins = {};
  if (!GetWindowRect(window, &rect)) return false;
  LONG style = GetWindowLongA(window, GWL_STYLE), exStyle = GetWindowLongA(window, GWL_EXSTYLE);
  AdjustWindowRectEx(&margins, style & (WS_CAPTION | WS_THICKFRAME | WS_DLGFRAME), FALSE,
                     exStyle & WS_EX_DLGMODALFRAME);
  rect = {rect.left - margins.left, rect.top - margins.top, rect.right - margins.right, rect.bottom - margins.bottom};
  return PtInRect(&rect, pointer) != 0;
}

bool CanTakeKeyboard(HWND window) {
  return IsWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window) && !IsIconic(window);
}

// A window manager's offer of the keyboard, judged before the display's driver acts on it. Declined,
// the window's activation is refused and the holder keeps (or takes) the keyboard; the driver then
// gives the manager's focus to the window that has it, so that the manager shows that one active.
void JudgeOffer(HWND window) {
  POINT pointer = PointerAt();
  HWND taker = reinterpret_cast<HWND>(t_Holder.Offer(reinterpret_cast<uintptr_t>(window), pointer.x, pointer.y,
                                                     OverFrame(window, pointer), OverOwnPart(window, pointer)));
  if (taker != window && taker != GetActiveWindow() && CanTakeKeyboard(taker)) SetForegroundWindow(taker);
}

// Set as the window of the moment goes: its family comes up again once the change is done.
thread_local bool t_bRaiseFamily = false;

// The window of the moment goes once its offer is answered (AskManager). The manager raised it with
// its owner's family, above the windows of the family that it does not know to be theirs (Wine tells
// the manager no owner of a window made before its owner showed: xfwm4 took the world map above its
// chip palette); the family comes up again in its own order.
void CALLBACK EndAsking(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(nullptr, t_nAskingEnd);
  t_nAskingEnd = 0;
  // Still the window of the moment as it goes (its end clears it): its hide is no change of the
  // editor's, which would end the refusal that a press after the declined offer of a click ends.
  if (t_hAsking) DestroyWindow(t_hAsking);
  t_bRaiseFamily = true;
  CheckOnceDone();
}

// The windows the editor shows, hides and activates, and the keyboard leaving it; and a window
// manager's offers of the keyboard, which the display's driver makes as a click on the window's menu
// bar with no button down, then activating the window.
LRESULT CALLBACK WatchSent(int code, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION) {
    switch (sent.message) {
      case WM_WINDOWPOSCHANGED: {
        UINT flags = reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags;
        if (!(flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) || !IsManagedKind(sent.hwnd) || sent.hwnd == t_hAsking) break;
        if (flags & SWP_SHOWWINDOW) NoteShown(sent.hwnd);
        else NoteHidden(sent.hwnd);
        break;
      }
      case WM_ACTIVATE:
        if (LOWORD(sent.wParam) == WA_INACTIVE) break;
        t_Holder.Activated(reinterpret_cast<uintptr_t>(sent.hwnd));
        // The companion hears of it once the change is done, also inside a box's or dialog's loop.
        if (SystemKeepsOwnedAbove()) CheckOnceDone();
        break;
      case WM_ACTIVATEAPP:
        if (sent.wParam) {
          t_Holder.Returned();
        } else {
          POINT pointer = PointerAt();
          t_Holder.Left(pointer.x, pointer.y);
        }
        break;
      case WM_NCDESTROY:
        t_Holder.Gone(reinterpret_cast<uintptr_t>(sent.hwnd));
        // A handle gone may come again for another window, which was never pressed on.
        if (sent.hwnd == t_hOffered) t_hOffered = nullptr;
        if (sent.hwnd == t_hAsking) t_hAsking = nullptr;
        break;
      case WM_MOUSEACTIVATE:
        // The offer that the window of the moment asked for is declined for the window that has the
        // keyboard; the window goes once the display has given that one the manager's focus.
        if (sent.hwnd == t_hAsking) {
          POINT pointer = PointerAt();
          t_Holder.Offer(reinterpret_cast<uintptr_t>(sent.hwnd), pointer.x, pointer.y, false, false);
          if (!t_nAskingEnd) t_nAskingEnd = SetTimer(nullptr, 0, 0, EndAsking);
          break;
        }
        if (sent.lParam == MAKELPARAM(HTMENU, WM_LBUTTONDOWN) && !(GetKeyState(VK_LBUTTON) & 0x8000) &&
            SystemKeepsOwnedAbove()) {
          t_hOffered = GetAncestor(sent.hwnd, GA_ROOT);
          JudgeOffer(sent.hwnd);
        }
        break;
      default:
        break;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Without a window manager the display raises the window that takes the keyboard as it takes it, or as
// it is mapped with it, above its own windows too. With one, an offer declined above is refused here.
LRESULT CALLBACK WatchActivation(int code, WPARAM wParam, LPARAM lParam) {
  bool managed = SystemKeepsOwnedAbove();
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    if (!t_Holder.MayActivate(reinterpret_cast<uintptr_t>(window))) return 1;
    if (!managed) NoteRaised(window);
  }
  if (code == HCBT_SETFOCUS && wParam && !managed) NoteRaised(GetAncestor(reinterpret_cast<HWND>(wParam), GA_ROOT));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsButtonDown(WPARAM message) {
  switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

bool IsFramePress(WPARAM message) {
  return message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
}

bool AnyButtonHeld() { return Held(VK_LBUTTON) || Held(VK_RBUTTON) || Held(VK_MBUTTON); }

// Set as the author presses a mouse button with a window manager: once no button is held, the manager
// is told the window the press left the keyboard with, where it shows another.
thread_local bool t_bPressed = false;

// The presses on the editor's windows. With a window manager, a press that follows its window's
// declined offer shows that offer was the author's click, and the press may activate the window.
// Without one, a raise shows only once the window comes to overlap its own, as it is moved or sized: a
// window the author presses on by its caption or frame (to drag it over them, say) has them lifted
// above it first; a press inside it (a stroke on the map) moves nothing and lifts nothing.
LRESULT CALLBACK WatchPresses(int code, WPARAM wParam, LPARAM lParam) {
  HWND window = code == HC_ACTION ? reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->hwnd : nullptr;
  if (window && IsButtonDown(wParam)) {
    HWND root = GetAncestor(window, GA_ROOT);
    if (!SystemKeepsOwnedAbove()) {
      if (IsFramePress(wParam)) NoteRaised(root);
    } else {
      t_Holder.Pressed(reinterpret_cast<uintptr_t>(root));
      t_bPressed = true;
    }
  }
  // A release may be the one the manager is told after.
  if (window && t_bPressed) CheckOnceDone();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Each thread that makes windows is watched from its first window on: the windows it shows and
// activates, and the presses on them.
void WatchFocusOfThisThread() {
  static thread_local bool s_bWatched = false;
  if (s_bWatched) return;
  s_bWatched = true;
  // Asked before the hooks watch: the question makes a window of its own.
  SystemKeepsOwnedAbove();
  SetWindowsHookExA(WH_CALLWNDPROC, WatchSent, nullptr, GetCurrentThreadId());
  SetWindowsHookExA(WH_CBT, WatchActivation, nullptr, GetCurrentThreadId());
  SetWindowsHookExA(WH_MOUSE, WatchPresses, nullptr, GetCurrentThreadId());
}

// Wine gives a managed window the manager's focus only in answer to the manager's offer, at the
// offer's time. Both managers offer the keyboard to a new window of a program as they map it, at a
// time no older than any pass of it they made before: a window of the moment (a pixel at the corner of
// the window that has the keyboard, owned by it) is declined its offer, and the display then gives the
// manager's focus to the window that has the keyboard. Owned, it is one of the family of a window the
// manager shows active, which openbox gives the keyboard to as it maps it; it has no task-list entry.
void AskManager() {
  // The companion asks for the editor, told of the window that has the keyboard.
  if (t_Companion.Runs()) return;
  HWND holder = KeyboardHolder();
  if (!CanTakeKeyboard(holder) || GetActiveWindow() != holder) return;
  // One still waiting for its offer is made anew, for the window that has the keyboard now.
  if (t_hAsking) DestroyWindow(t_hAsking);
  RECT rect = {};
  GetWindowRect(holder, &rect);
  t_hAsking = CreateWindowExA(0, "STATIC", nullptr, WS_POPUP | WS_SYSMENU, rect.left, rect.top, 1, 1, holder,
                              nullptr, nullptr, nullptr);
  if (t_hAsking) ShowWindow(t_hAsking, SW_SHOWNOACTIVATE);
  // What the manager offers meanwhile, the pointer resting, is its own doing.
  POINT pointer = PointerAt();
  t_Holder.Changed(pointer.x, pointer.y);
}
}  // namespace

HWND KeyboardHolder() {
  HWND holder = reinterpret_cast<HWND>(t_Holder.Holder());
  return IsWindow(holder) ? holder : nullptr;
}

void KeepOwnedAbove() {
  // Not while a button is held: the manager may be following the press, as it moves a window.
  if (SystemKeepsOwnedAbove() && !AnyButtonHeld()) t_Companion.TellHolder(KeyboardHolder());
  // A lift's own moves may bring a check about: it waits until the lift is done.
  if (t_bLifting) return CheckOnceDone();
  std::vector<uintptr_t> raised, shown;
  raised.swap(t_vRaised);
  shown.swap(t_vShown);
  bool tell = t_bTellManager, raiseFamily = t_bRaiseFamily;
  t_bTellManager = t_bRaiseFamily = false;
  // Another program in front keeps its place above the editor's windows.
  HWND front = GetForegroundWindow();
  if (!front || GetWindowThreadProcessId(front, nullptr) != GetCurrentThreadId()) return;
  struct cLifting {
    cLifting() { t_bLifting = true; }
    ~cLifting() { t_bLifting = false; }
  } lifting;
  // A window manager stacks the window that has the keyboard itself; without one, the display's
  // reports of what it once showed may take another window above it.
  HWND active = SystemKeepsOwnedAbove() ? nullptr : GetActiveWindow();
  // The manager may have fallen back on another program's window as the window it showed active went
  // (xfwm4 hands the keyboard to the highest window with a task-list entry, which none of the
  // editor's has).
  if (tell) AskManager();
  if (t_bPressed && !AnyButtonHeld()) {
    t_bPressed = false;
    if (t_Holder.ShownElsewhere()) AskManager();
  }
  std::vector<cStackedWindow> stack = ShownStack();
  // Once the window of the moment has gone, the family of the window that has the keyboard comes up,
  // each window as the system raises a window it activates.
  std::vector<uintptr_t> lift = raiseFamily ? FamilyOf(stack, reinterpret_cast<uintptr_t>(KeyboardHolder()))
                                            : WindowsToLift(stack, reinterpret_cast<uintptr_t>(active), raised, shown);
  // A manager may stack the windows a waiting dialog holds as it likes (xfwm4 keeps their owner above
  // them) and activates a window its program raises: it restacks them as the dialog goes, and a lift
  // now would only start it over and again.
  auto held = [](uintptr_t window) { return !IsWindowEnabled(reinterpret_cast<HWND>(window)); };
  if (SystemKeepsOwnedAbove() && std::any_of(lift.begin(), lift.end(), held)) return;
  LiftAround(stack, lift);
}

void KeepInWorkArea(HWND window) {
  RECT rect = {};
  if (!window || !GetWindowRect(window, &rect)) return;
  cRect moved = MoveIntoArea(cRect{rect.left, rect.top, rect.right, rect.bottom}, DesktopWorkArea());
  if (moved.left != rect.left || moved.top != rect.top)
    SetWindowPos(window, nullptr, moved.left, moved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void cMouseState::Update(int32_t mask) {
  int32_t wasLeft = m_bLDown;
  int32_t wasRight = m_bRDown;
  if (mask & 1) {
    m_bLDown = Held(VK_LBUTTON);
    m_bRDown = Held(VK_RBUTTON);
  }
  if (mask & 2) {
    UpdatePress(m_bLDown, g_bLeftLatch, m_bLPressed);
    UpdatePress(m_bRDown, g_bRightLatch, m_bRPressed);
  }
  if (mask & 4) {
    m_bLReleased = wasLeft && !m_bLDown;
    m_bRReleased = wasRight && !m_bRDown;
  }
}

void cWindow::Init(uint16_t templateId, HWND parent, cModelessList* manager) {
  WatchFocusOfThisThread();
  m_wTemplateId = templateId;
  m_hWndParent = parent;
  m_lpManager = manager;
  m_hInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(g_hMainWnd, GWLP_HINSTANCE));
}

LRESULT cWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  m_hWnd = window;
  if (message == WM_COMMAND) {
    // A command sent from inside a command handler is dropped.
    if (m_bInCommand) return 0;
    m_bInCommand = 1;
  }
  if (m_bTrace && message != WM_GETTEXT) TraceMessage(message, wParam, lParam);
  UpdateMouse(0, 7);
  switch (message) {
    case WM_DESTROY:
      m_hWnd = nullptr;
      return 1;
    case WM_NCDESTROY:
      // The toolbar, a child, and the tooltip window, owned, are gone by now: the bitmaps can go too.
      ReleaseToolBitmaps();
      m_hWndToolTip = nullptr;
      return 0;
    case WM_MOVE:
      GetWindowPos(m_ptWindow);
      return 1;
    case WM_SIZE:
      OnSize(wParam, lParam);
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      OnPaint();
      EndPaint(window, &paint);
      return 1;
    }
    case WM_ACTIVATEAPP:
      return 1;
    // A modal dialog or menu of the window has handled every message, the display's events among
    // them, as the main loop does between messages.
    case WM_ENTERIDLE:
      KeepOwnedAbove();
      return 0;
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 1;
    case WM_SIZING: {
      RECT* rect = reinterpret_cast<RECT*>(lParam);
      cRect kept = KeepSizingInArea(cRect{rect->left, rect->top, rect->right, rect->bottom}, DesktopWorkArea(),
                                    static_cast<int>(wParam));
      *rect = RECT{kept.left, kept.top, kept.right, kept.bottom};
      return 1;
    }
    case WM_COMMAND: {
      // The guard opens again even when a fault leaves the handler early.
      struct cEnd {
        cWindow* m_pWindow;
        ~cEnd() { m_pWindow->EndCommand(); }
      } end{this};
      OnCommand(wParam, lParam);
      return 1;
    }
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); return 1;
    case WM_LBUTTONUP: OnLButtonUp(wParam, lParam); return 1;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); return 1;
    case WM_RBUTTONDOWN: OnRButtonDown(wParam, lParam); return 1;
    case WM_RBUTTONUP: OnRButtonUp(wParam, lParam); return 1;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(wParam, lParam); return 1;
    default:
      return 0;
  }
}

void cWindow::TraceMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LogErrorF("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strName.GetStr(), MessageName(message),
            static_cast<unsigned>(wParam), HIWORD(wParam), LOWORD(wParam), static_cast<int>(lParam),
            static_cast<int>(HIWORD(lParam)), static_cast<int>(LOWORD(lParam)));
}

void cWindow::OnSize(WPARAM wParam, LPARAM lParam) {
  RefreshMetrics();
  if (m_hWndToolbar) SendMessageA(m_hWndToolbar, WM_SIZE, wParam, lParam);
  if (m_hWndStatus) {
    SetWindowPos(m_hWndStatus, nullptr, 0, m_rcClient.bottom - g_nStatusBarHeight, m_nViewWidth, g_nStatusBarHeight,
                 SWP_NOZORDER);
    SendMessageA(m_hWndStatus, WM_SIZE, wParam, lParam);
  }
}

void cWindow::OnGetMinMaxInfo(MINMAXINFO& info) const {
  // The largest size is also the work area's, so that an edge dragged out keeps the window whole.
  cRect area = DesktopWorkArea();
  int32_t frameWidth = m_nBorderLeft + m_nBorderRight;
  int32_t frameHeight = m_nBorderTop + m_nBorderBottom;
  int32_t minWidth = m_rcMinTrack.right - m_rcMinTrack.left;
  int32_t minHeight = m_rcMinTrack.bottom - m_rcMinTrack.top;
  info.ptMinTrackSize.x = minWidth + frameWidth;
  info.ptMinTrackSize.y = minHeight + frameHeight;
  info.ptMaxTrackSize.x =
      LargestClientExtent(m_rcMaxTrack.right - m_rcMaxTrack.left, minWidth, area.right - area.left, frameWidth) +
      frameWidth;
  info.ptMaxTrackSize.y =
      LargestClientExtent(m_rcMaxTrack.bottom - m_rcMaxTrack.top, minHeight, area.bottom - area.top, frameHeight) +
      frameHeight;
}

void cWindow::SetGeometry(int32_t width, int32_t height, int32_t minWidth, int32_t minHeight, int32_t maxWidth,
                          int32_t maxHeight, uint32_t style, int32_t menu, int32_t toolbarRows, int32_t statusMode,
                          int32_t reserved, int32_t scrollBars) {
  m_nReqWidth = width;
  m_nReqHeight = height;
  m_nReqMinWidth = minWidth;
  m_nReqMinHeight = minHeight;
  m_nReqMaxWidth = maxWidth;
  m_nReqMaxHeight = maxHeight;
  m_dwStyle = style;
  m_bMenu = menu;
  m_nToolbarRows = toolbarRows;
  m_nStatusMode = statusMode;
  m_nReserved = reserved;
  m_nScrollBars = scrollBars;
  m_nViewX = 0;
  m_nViewY = toolbarRows * g_nToolbarRowHeight;
  int32_t extraWidth = (scrollBars & 2) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  int32_t extraHeight = (scrollBars & 1) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
  if (statusMode == 1 || statusMode == 2) extraHeight += g_nStatusBarHeight;
  extraHeight += m_nViewY;
  m_rcMinTrack = cRect{0, 0, minWidth + extraWidth, minHeight + extraHeight};
  m_rcMaxTrack = cRect{0, 0, maxWidth + extraWidth, maxHeight + extraHeight};
  m_rcClient = m_rcInitClient = cRect{0, 0, width + extraWidth, height + extraHeight};
  ComputeFrameMetrics();
}

void cWindow::RefreshMetrics() {
  m_dwStyle = static_cast<uint32_t>(GetWindowLongA(m_hWnd, GWL_STYLE));
  GetClientRect(m_rcClient);
  ComputeFrameMetrics();
}

void cWindow::ComputeFrameMetrics() {
  // The system's own measure of caption, menu bar and borders for the window's styles; a window not
  // made yet counts with the style it will be given.
  uint32_t exStyle = m_hWnd ? static_cast<uint32_t>(GetWindowLongA(m_hWnd, GWL_EXSTYLE)) : 0;
  RECT frame = {};
  AdjustWindowRectEx(&frame, m_dwStyle & ~(WS_HSCROLL | WS_VSCROLL), m_bMenu ? TRUE : FALSE, exStyle);
  m_nBorderLeft = -frame.left;
  m_nBorderTop = -frame.top;
  m_nBorderRight = frame.right;
  m_nBorderBottom = frame.bottom;
  if (m_dwStyle & WS_HSCROLL) m_nBorderBottom += GetSystemMetrics(SM_CYHSCROLL);
  if (m_dwStyle & WS_VSCROLL) m_nBorderRight += GetSystemMetrics(SM_CXVSCROLL);
  m_rcWindow = cRect{0, 0, m_rcClient.right + m_nBorderLeft + m_nBorderRight,
                     m_rcClient.bottom + m_nBorderTop + m_nBorderBottom};
  m_nViewX = 0;
  m_nViewY = m_nToolbarRows * g_nToolbarRowHeight;
  m_nViewWidth = m_rcClient.right;
  m_nViewHeight = m_rcClient.bottom - m_nViewY;
  if (m_nScrollBars & 1) m_nViewHeight -= GetSystemMetrics(SM_CYHSCROLL);
  if (m_nScrollBars & 2) m_nViewWidth -= GetSystemMetrics(SM_CXVSCROLL);
  if (m_nStatusMode == 1) m_nViewHeight -= g_nStatusBarHeight;
}

void cWindow::SetClientSize(int32_t width, int32_t height) {
  m_rcClient = cRect{0, 0, width, height};
  ComputeFrameMetrics();
  cRect area = DesktopWorkArea();
  m_rcClient.right = LargestClientExtent(width, m_rcMinTrack.right - m_rcMinTrack.left, area.right - area.left,
                                         m_nBorderLeft + m_nBorderRight);
  m_rcClient.bottom = LargestClientExtent(height, m_rcMinTrack.bottom - m_rcMinTrack.top, area.bottom - area.top,
                                          m_nBorderTop + m_nBorderBottom);
  cRect size = m_rcClient;
  ComputeFrameMetrics();
  SetWindowPos(m_hWnd, nullptr, 0, 0, m_rcWindow.right, m_rcWindow.bottom, SWP_NOMOVE | SWP_NOZORDER);
  // The window's WM_SIZE read its client area, which lacks a menu bar still to come: the size set
  // is the one the window has once it has its menu.
  m_rcClient = size;
  ComputeFrameMetrics();
}

void cWindow::MoveTo(int32_t x, int32_t y) {
  SetWindowPos(m_hWnd, nullptr, x, y, m_rcWindow.right, m_rcWindow.bottom, SWP_NOZORDER);
  m_ptWindow = POINT{x, y};
  ComputeFrameMetrics();
}

void cWindow::GetWindowPos(POINT& point) const {
  RECT rect = {};
  GetWindowRect(m_hWnd, &rect);
  point = POINT{rect.left, rect.top};
}

void cWindow::GetClientRect(cRect& rect) const {
  RECT client;
  if (!m_hWnd || !::GetClientRect(m_hWnd, &client)) return;
  rect = cRect{client.left, client.top, client.right, client.bottom};
}

void cWindow::AddStyle(uint32_t style) {
  m_dwStyle = static_cast<uint32_t>(GetWindowLongA(m_hWnd, GWL_STYLE)) | style;
  SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(m_dwStyle));
  RefreshMetrics();
}

void cWindow::RemoveStyle(uint32_t style) {
  m_dwStyle = static_cast<uint32_t>(GetWindowLongA(m_hWnd, GWL_STYLE)) & ~style;
  SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(m_dwStyle));
  RefreshMetrics();
}

void cWindow::Enable(int flag) {
  if (flag) RemoveStyle(WS_DISABLED);
  else AddStyle(WS_DISABLED);
}

void cWindow::PlaceWindow() {
  int32_t x, y;
  cRect own;
  GetClientRect(own);
  if (m_lpPlaceWnd || m_lpPlaceCtrl) {
    RECT reference = {};
    cRect referenceClient;
    if (m_lpPlaceWnd) {
      GetWindowRect(m_lpPlaceWnd->m_hWnd, &reference);
      m_lpPlaceWnd->GetClientRect(referenceClient);
    } else {
      GetWindowRect(m_lpPlaceCtrl->m_hWnd, &reference);
      RECT client = {};
      ::GetClientRect(m_lpPlaceCtrl->m_hWnd, &client);
      referenceClient = cRect{client.left, client.top, client.right, client.bottom};
    }
    x = reference.left;
    y = reference.top;
    if (m_bCenter) {
      x += referenceClient.right / 2 - own.right / 2;
      y += referenceClient.bottom / 2 - own.bottom / 2;
    }
  } else if (m_nPosX != kUnsetPosition && m_nPosY != kUnsetPosition) {
    x = m_nPosX;
    y = m_nPosY;
  } else {
    // No place of ours: the one the template or the system gave is kept where it lies whole. A page
    // is a child of its sheet, which keeps itself inside.
    if (!(GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD)) KeepInWorkArea(m_hWnd);
    return;
  }
  cRect placed = MoveIntoArea(cRect{x, y, x + m_rcWindow.right, y + m_rcWindow.bottom}, DesktopWorkArea());
  x = placed.left;
  y = placed.top;
  if (!m_lpPlaceWnd && !m_lpPlaceCtrl) {
    m_nPosX = x;
    m_nPosY = y;
  }
  MoveTo(x, y);
}

int cWindow::UpdateMouse(int32_t force, int32_t mask) {
  POINT cursor;
  if (!GetCursorPos(&cursor)) {
    LogErrorF("GetCursorPos失敗！");
    cursor = m_ptCursorScreen;  // where the cursor was last seen
  }
  POINT point = cursor;
  ScreenToClient(m_hWnd, &point);
  point.x -= m_nViewX;
  point.y -= m_nViewY;
  if (!force && (point.x < 0 || point.x >= m_nViewWidth || point.y < 0 || point.y >= m_nViewHeight)) return 0;
  m_Mouse.x = point.x;
  m_Mouse.y = point.y;
  m_ptCursorScreen = cursor;
  m_Mouse.Update(mask);
  return 1;
}

void cWindow::ArmRightClick() {
  // Read from the button itself: the mouse state is not refreshed while the cursor is outside the
  // view, and a press that began before the window must not count as a click on it.
  m_bRightArmed = Held(VK_RBUTTON) ? 0 : 1;
}

int cWindow::IsRightClicked() {
  if (!m_bInitialized || !TakesInput()) return 0;
  if (!m_bRightArmed) {
    // The click that opened the window is not a click on it.
    ArmRightClick();
    return 0;
  }
  if (m_Mouse.m_bLDown || !m_Mouse.m_bRReleased) return 0;
  HWND active = m_nKind == kKindPage
                    ? reinterpret_cast<HWND>(SendMessageA(m_hWndSheet, PSM_GETCURRENTPAGEHWND, 0, 0))
                    : GetActiveWindow();
  return active == m_hWnd ? 1 : 0;
}

void cWindow::AddAccelerators(HWND target, uint16_t tableId) {
  cAccelEntry entry;
  entry.m_hAccel = LoadAcceleratorTable(m_hInstance, tableId);
  entry.m_hWndTarget = target;
  m_AccelList.push_back(entry);
}

HWND cWindow::CreateToolbar(uint16_t id) {
  m_hWndToolbar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, id, 0, nullptr, 0, nullptr, 0, 0, 0,
                                  kToolImageWidth, kToolImageHeight, sizeof(TBBUTTON));
  return m_hWndToolbar;
}

void cWindow::AddToolbarButtons(const cToolButton* buttons, int32_t count) {
  TBADDBITMAP standard = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  int32_t base =
      static_cast<int32_t>(SendMessageA(m_hWndToolbar, TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&standard)));
  for (int32_t i = 0; i < count; ++i)
    AddToolbarButton(buttons[i], buttons[i].m_tbButton.fsStyle & TBSTYLE_SEP ? 0 : base);
}

void cWindow::AddToolbarBitmap(const cToolButton* buttons, int32_t count, const char* path) {
  if (count <= 0) return;
  // Loaded unshared: a shared image from a file would never be freed. The greys of the file take
  // the colours of the button face, which the toolbar then draws as transparent.
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, count * kToolImageWidth,
                                                   kToolImageHeight, LR_LOADFROMFILE | LR_LOADMAP3DCOLORS));
  if (!bitmap) return;
  m_vToolBitmaps.push_back(bitmap);
  TBADDBITMAP images = {nullptr, reinterpret_cast<UINT_PTR>(bitmap)};
  int32_t base =
      static_cast<int32_t>(SendMessageA(m_hWndToolbar, TB_ADDBITMAP, count, reinterpret_cast<LPARAM>(&images)));
  for (int32_t i = 0; i < count; ++i) AddToolbarButton(buttons[i], base);
}

void cWindow::AddToolbarButton(const cToolButton& button, int32_t base) {
  // The caller's description stays as it is, so that a window opened again gets the same images.
  TBBUTTON added = button.m_tbButton;
  added.iBitmap += base;
  SendMessageA(m_hWndToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&added));
  AddToolTip(button, -1);
}

void cWindow::AddToolTip(const cToolButton& button, int32_t index) {
  if (!button.m_lpszTip) return;  // a separator has nothing to say
  // One tooltip window serves every button: tooltips that each subclass the toolbar would hear its
  // mouse only in the one made last on some systems.
  if (!m_hWndToolTip)
    // A pop-up from the start: a window made without it is given a caption first, and a display with a
    // window manager then hands it to the manager, which gives it the keyboard as it shows.
    m_hWndToolTip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInstance, nullptr);
  if (index == -1) index = static_cast<int32_t>(SendMessageA(m_hWndToolbar, TB_BUTTONCOUNT, 0, 0)) - 1;
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = m_hWndToolbar;
  tool.uId = reinterpret_cast<UINT_PTR>(button.m_lpszTip);
  SendMessageA(m_hWndToolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tool.rect));
  tool.hinst = m_hInstance;
  tool.lpszText = const_cast<char*>(button.m_lpszTip);
  SendMessageA(m_hWndToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void cWindow::ReleaseToolBitmaps() {
  for (HBITMAP bitmap : m_vToolBitmaps) DeleteObject(bitmap);
  m_vToolBitmaps.clear();
}

BOOL cWindow::TrackPopupMenu(HMENU popup) {
  return ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, m_ptCursorScreen.x, m_ptCursorScreen.y, 0, m_hWnd, nullptr);
}

LRESULT cFrameWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = cWindow::WindowProc(window, message, wParam, lParam);
  if (message == WM_CREATE) OnCreate(wParam, lParam);
  return result;
}

LRESULT GuardedMessage(cWindow* object, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!object) return 0;
  // Dropped, as handled: the dialog manager must not act on it either.
  if (object->m_nKind != kKindFrame && IsUserInput(message, wParam, lParam) && !object->TakesInputAt(window))
    return 1;
  try {
    return object->OnMessage(window, message, wParam, lParam);
  } catch (const std::exception& fault) {
    ReportFault("WindowProc", fault.what());
  } catch (...) {
    ReportFault("WindowProc", "unknown");
  }
  return 0;
}
