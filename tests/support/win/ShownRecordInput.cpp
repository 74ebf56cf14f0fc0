/*
 * Turns a table row's actions into real keys and clicks on a window. The click helpers work out a
 * screen point first and then send the input, passing on the caller's modeless list for the
 * message pump. cModalScript instead gathers steps while the rows are shown and plays them all on
 * the dialog when the store runs.
 */
#include "tests/support/win/ShownRecordInput.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <utility>

#include "tests/support/win/UserInput.h"

cString FullText(const char* wide, int length, int charMode) {
  std::string text;
  // The loop leaves room for the closing Z: length 4 with charMode 0 gives "aaaZ". With charMode 1
  // and a double-byte character, length 3 gives three characters in five bytes.
  for (int i = 1; i < length; ++i) text += charMode ? wide : "a";
  return cString((text + "Z").c_str());
}

void RetypeLastChar(HWND dialog, int id, cModelessList* list) {
  char text[1024] = {};
  int length = GetDlgItemTextA(dialog, id, text, sizeof text);
  ASSERT_GT(length, 0) << "an empty text has no last character";
  FocusItem(dialog, id);
  // The caret goes to the end first, so that Backspace takes the last character and not one in the
  // middle.
  PressKey(VK_END, false, list);
  PressKey(VK_BACK, false, list);
  // One byte is typed back, which is why the last character has to be an ASCII one.
  TypeText(std::string(1, text[length - 1]), list);
}

void ClickItem(HWND dialog, int id, cModelessList* list) {
  RECT rect = {};
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  SetForegroundWindow(GetAncestor(dialog, GA_ROOT));  // a page's sheet, or the dialog itself
  ClickScreen(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, list);
}

void ClickSheetTab(HWND sheet, int tab, cModelessList* list) {
  HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
  RECT rect = {};
  SendMessageA(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&rect));
  POINT at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  // The tab's rectangle is relative to the tab control, unlike the one from GetWindowRect, and has
  // to be converted before the click.
  ClientToScreen(tabs, &at);
  ClickScreen(at, list);
}

bool CaptionButtonMiddle(HWND window, LRESULT button, POINT& middle) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  // From the right, the button's extent as the window's own hit test finds it: a few dozen hit
  // tests, which a busy display makes slow, not one a pixel of the corner.
  TITLEBARINFO title = {};
  title.cbSize = sizeof title;
  GetTitleBarInfo(window, &title);
  LONG y = (title.rcTitleBar.top + title.rcTitleBar.bottom) / 2;
  // The window itself decides what lies at a point, so the scan needs no button sizes.
  auto isButton = [&](LONG x) { return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == button; };
  // The rectangle's right edge is exclusive; the last column of the window is one before it.
  LONG right = rect.right - 1;
  while (right > rect.left && !isButton(right)) --right;
  if (right <= rect.left) return false;
  LONG left = right;
  while (left > rect.left && isButton(left - 1)) --left;
  // A button that answers from 770 to 789 gives the middle 779.
  middle = POINT{(left + right) / 2, y};
  return true;
}

void ClickCloseBox(HWND window, cModelessList* list) {
  SetForegroundWindow(window);
  POINT middle = {};
  ASSERT_TRUE(CaptionButtonMiddle(window, HTCLOSE, middle)) << "the window has a close box";
  MoveCursorTo(middle);
  PressButton(VK_LBUTTON);
  ReleaseButton(VK_LBUTTON);
  PumpUntilIdle(list);
}

void DismissPopupOnRow(HWND dialog, int listId, int row, cModelessList* list) {
  // The watch has to be there before the click, since a popup menu runs a loop of its own until it
  // is dismissed.
  cPopupMenuWatch watch([](HWND) { TypeKey(VK_ESCAPE); });
  ClickListBoxRow(GetDlgItem(dialog, listId), row, VK_RBUTTON, list);
}

cShownRecordStep cModalScript::Step(std::string name, std::function<void(HWND)> step) {
  // Running the returned step only queues the action for the dialog. It holds a pointer to this
  // script, which therefore has to outlive it.
  return {std::move(name), [this, step] { m_vSteps.push_back(step); }};
}

cShownRecordStep cModalScript::Store(std::string name, std::function<void(HWND)> step, std::function<void()> run) {
  return {std::move(name), [this, step, run] {
            // The store's step stays in the list after the run, so Reset is needed before the
            // script is used for another one.
            m_vSteps.push_back(step);
            // The driver is set up before run opens the dialog, and plays the steps in the order
            // they were added.
            cModalDriver driver([this](HWND dialog) {
              for (const std::function<void(HWND)>& each : m_vSteps) each(dialog);
            });
            run();
            EXPECT_TRUE(driver.Ran());
            EXPECT_FALSE(driver.TimedOut()) << "the dialog stayed open";
          }};
}
