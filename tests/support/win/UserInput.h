#pragma once
// Input as a user makes it: keys through the system's input queue (SendInput), so that they pass
// the keyboard hook, the dialog manager and the focused control; and modal dialogs driven from a
// thread timer, which their own message loop serves.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/win/ScreenInput.h"
#include "tests/support/win/ThreadHook.h"

class cModelessList;

// How long a test waits for the effect of what it did before it fails, naming what it waited for:
// a window, a dialog, a menu, the end of a drag. On two busy processors a window can take seconds.
constexpr DWORD kEffectWaitMs = 60000;

// Serves this thread's messages for a while (through the list's routing when one is given).
void PumpFor(int milliseconds, cModelessList* list = nullptr);
// Serves messages until the queue holds none (five seconds at most): the input sent has reached its
// windows, and what they posted in turn has been handled.
void PumpUntilIdle(cModelessList* list = nullptr);
// Serves this thread's messages (through the list's routing when one is given) until the condition
// holds, for kEffectWaitMs at most unless told; whether it came to hold.
bool ServeUntil(const std::function<bool()>& condition, cModelessList* list = nullptr,
                DWORD milliseconds = kEffectWaitMs);
// How long the windows stay on screen for a screenshot: VX_SCREENSHOT_HOLD_MS, 0 in a plain run.
int HoldMilliseconds();
// With a hold, keeps the windows on screen for a screenshot script: announces them by a file
// "shot-N.ready" in the current folder and serves messages (calling tick every 16 ms, when given)
// until the script answers with "shot-N.taken", or for the hold at most; without one, does nothing.
void HoldForShot(int shot, int hold, cModelessList* list = nullptr, const std::function<void()>& tick = {});
// Presses and releases a key; with shift held when asked.
void PressKey(WORD key, bool shift = false, cModelessList* list = nullptr);
// The same with another key held (VK_CONTROL for Ctrl+X).
void PressKeyWith(WORD modifier, WORD key, cModelessList* list = nullptr);
// Types the printable ASCII characters of a text, one key each.
void TypeText(const std::string& text, cModelessList* list = nullptr);
// A click with the left button at a point of the screen; messages are served (through the list's
// routing when one is given) while the button is down and after it.
void ClickScreen(POINT at, cModelessList* list = nullptr);
// Brings the window to the front and gives the item the focus.
void FocusItem(HWND dialog, int id);
// Moves a window, as it is, to the bottom right corner of the screen: out of the way of the
// windows a test clicks at.
void MoveToScreenCorner(HWND window);

// A thread timer that calls a function each time it fires, while it runs: the drivers' guards. A
// modal loop that holds the thread (a dialog's, a menu's, the system's move loop) serves it too.
class cThreadTimer {
public:
  cThreadTimer() = default;
  ~cThreadTimer() { Stop(); }
  cThreadTimer(const cThreadTimer&) = delete;
  cThreadTimer& operator=(const cThreadTimer&) = delete;
  void Start(DWORD milliseconds, std::function<void()> fire);
  void Stop();

private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD);
  UINT_PTR m_nId = 0;
  std::function<void()> m_Fire;
};

// One step of ending a modal dialog that a test's steps left open, so that no test waits on it for
// ever; called on each tick of a guard with the time it was first asked (0 before), until the dialog
// is gone. It is asked to close as its close box asks; one still open kEffectWaitMs later (a box with
// Yes and No takes no close) is ended, with every box over it. Whether it had to be ended.
bool CloseLeftDialog(HWND dialog, DWORD& asked);

// Runs the action once on the next visible dialog window of this thread that is not one of the
// windows that existed before, with the dialog in front; call it right before the modal run. Drivers
// nest: one made inside another's action drives a dialog (a box) that the first dialog opens. So that
// no test hangs, the driver stops looking for a dialog that has not come within kEffectWaitMs, and a
// dialog still open kEffectWaitMs after the action is closed (CloseLeftDialog): TimedOut() then.
class cModalDriver {
public:
  explicit cModalDriver(std::function<void(HWND)> action);
  ~cModalDriver() = default;
  cModalDriver(const cModalDriver&) = delete;
  cModalDriver& operator=(const cModalDriver&) = delete;
  bool Ran() const { return m_bRan; }
  bool TimedOut() const { return m_bTimedOut; }
  // The dialog the action ran on; null before.
  HWND Dialog() const { return m_hWndDialog; }
  // Serves messages (through the list's routing when one is given) until the dialog has come and
  // gone again; false when it did not come in time or had to be closed by the guard.
  bool Closed(cModelessList* list = nullptr);

private:
  void Tick();
  void Guard();
  std::function<void(HWND)> m_Action;
  std::vector<HWND> m_vBefore;
  DWORD m_nStart = GetTickCount();
  // When the action began, and once it is done when it ended.
  DWORD m_nActed = 0;
  bool m_bActing = false;
  DWORD m_nAsked = 0;
  HWND m_hWndDialog = nullptr;
  bool m_bRan = false;
  bool m_bGaveUp = false;
  bool m_bTimedOut = false;
  cThreadTimer m_Timer;
};

// Mouse and key events through the system's input queue, so that the cursor, the button and key
// states that the program reads, and the messages it gets, change as they would. Each test program
// runs on a desktop of its own, so the events stay with it.
// (MoveCursorTo, PressButton and ReleaseButton: ScreenInput.h.)
// A click with VK_LBUTTON or VK_RBUTTON on the middle of a list box's row; messages are served
// (through the list's routing when one is given) while the button is down and after it.
void ClickListBoxRow(HWND listBox, int row, int button = VK_LBUTTON, cModelessList* list = nullptr);
// A double click with the left button on the middle of a list box's row: both clicks reach the
// input queue before any is served, so that they fall within the double-click time; then messages
// are served as after a click (a dialog the double click opens runs within).
void DoubleClickListBoxRow(HWND listBox, int row, cModelessList* list = nullptr);
// Presses and releases a key without serving messages (for use inside a menu's own loop).
void TypeKey(WORD key);
// Holds a key down, or lets it go, without serving messages (a modifier around clicks).
void HoldKey(WORD key);
void LetGoKey(WORD key);

// Runs an action once each time a popup menu of a window opens, while the menu waits for the user.
// The window that owns the menu hands it its messages: WM_ENTERIDLE from the menu's loop runs the
// action with the menu window, WM_EXITMENULOOP ends the opening. A menu still open 30 s after it
// first waited (the action's keys went elsewhere) is ended: TimedOut() then.
class cPopupMenuDriver {
public:
  std::function<void(HWND menu)> m_Action;
  void OnMessage(UINT message, WPARAM wParam);
  bool TimedOut() const { return m_bTimedOut; }

private:
  static constexpr DWORD kMenuWaitMs = 30000;
  bool m_bSeen = false;
  bool m_bTimedOut = false;
  cThreadTimer m_Guard;
};
// The same for windows whose messages the test cannot reach (an editor's own pages): a hook sees
// every message sent on this thread while the watch lives.
class cPopupMenuWatch {
public:
  explicit cPopupMenuWatch(std::function<void(HWND menu)> action) { m_Driver.m_Action = std::move(action); }
  // The hook's call for every message sent on this thread.
  void OnHook(int code, WPARAM wParam, LPARAM lParam);
  bool TimedOut() const { return m_Driver.TimedOut(); }

private:
  cPopupMenuDriver m_Driver;
  cThreadHook<cPopupMenuWatch> m_Hook{WH_CALLWNDPROC, this};
};
// Clicks the item with the command id of a popup menu that is open on screen; false without one.
bool ClickMenuItem(HMENU popup, UINT id);

// A drag with the left button from one point to another that the system's own move loop takes (on
// a window's caption): pressed at from, then moved and let go once the loop holds the mouse, so that
// no move goes to a window under the cursor before. False when no loop took the mouse, or it did not
// let it go, within kEffectWaitMs: the button is let go then, and the loop left with Escape.
bool DragInMoveLoop(POINT from, POINT to, cModelessList* list = nullptr);
