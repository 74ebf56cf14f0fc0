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

// Serves this thread's messages for a while (through the list's routing when one is given).
void PumpFor(int milliseconds, cModelessList* list = nullptr);
// Serves messages until the queue holds none (five seconds at most): the input sent has reached its
// windows, and what they posted in turn has been handled.
void PumpUntilIdle(cModelessList* list = nullptr);
// Serves this thread's messages (through the list's routing when one is given) until the condition
// holds, for a minute at most unless told (on two busy processors a window can take seconds);
// whether it came to hold.
bool ServeUntil(const std::function<bool()>& condition, cModelessList* list = nullptr, DWORD milliseconds = 60000);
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

// Runs the action once on the next visible dialog window of this thread that is not one of the
// windows that existed before, with the dialog in front; call it right before the modal run. A
// dialog still open ten seconds after the action is closed, so that no test hangs. Drivers nest:
// one made inside another's action drives a dialog (a box) that the first dialog opens.
class cModalDriver {
public:
  explicit cModalDriver(std::function<void(HWND)> action);
  ~cModalDriver();
  bool Ran() const { return m_bRan; }
  bool TimedOut() const { return m_bTimedOut; }
  // The dialog the action ran on; null before.
  HWND Dialog() const { return m_hWndDialog; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  static void CALLBACK Guard(HWND, UINT, UINT_PTR, DWORD);
  std::function<void(HWND)> m_Action;
  std::vector<HWND> m_vBefore;
  UINT_PTR m_nTimer = 0;
  UINT_PTR m_nGuard = 0;
  HWND m_hWndDialog = nullptr;
  bool m_bRan = false;
  bool m_bTimedOut = false;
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
// action with the menu window, WM_EXITMENULOOP ends the opening.
class cPopupMenuDriver {
public:
  std::function<void(HWND menu)> m_Action;
  void OnMessage(UINT message, WPARAM wParam);

private:
  bool m_bSeen = false;
};
// The same for windows whose messages the test cannot reach (an editor's own pages): a hook sees
// every message sent on this thread while the watch lives.
class cPopupMenuWatch {
public:
  explicit cPopupMenuWatch(std::function<void(HWND menu)> action) { m_Driver.m_Action = std::move(action); }
  // The hook's call for every message sent on this thread.
  void OnHook(int code, WPARAM wParam, LPARAM lParam);

private:
  cPopupMenuDriver m_Driver;
  cThreadHook<cPopupMenuWatch> m_Hook{WH_CALLWNDPROC, this};
};
// Clicks the item with the command id of a popup menu that is open on screen; false without one.
bool ClickMenuItem(HMENU popup, UINT id);
