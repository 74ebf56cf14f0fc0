// Input typed ahead of a dialog of the database window: a click on a page's "データ数" asks the count
// in a dialog that shows once the queue is empty, so what the author typed or clicked right after
// the click is served before it shows. None of it may act behind the dialog: the button pressed
// again by a Space, a row deleted or chosen by a key or a click; one dialog opens and the records
// stay as they were. (A key the dialog's own edit takes is the dialog's: a Return typed ahead
// confirms the count as shown.) With the mouse and the keyboard themselves.
#include <string>
#include <vector>

#include "tests/database/win/DatabaseWndTest.h"
#include "tests/support/win/DialogItems.h"

namespace {
struct cTypedAhead {
  const char* m_pName;
  // The input after the click, with the screen point of the list's second row.
  void (*m_pType)(POINT row);
};

void PrintTo(const cTypedAhead& typed, std::ostream* out) { *out << typed.m_pName; }

class DatabaseTypeAheadTest : public DatabaseWndTest, public ::testing::WithParamInterface<cTypedAhead> {
protected:
  static constexpr int kList = 1232;

  static POINT Middle(HWND window) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  static POINT RowPoint(HWND list, int row) {
    RECT item = {};
    SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    POINT point = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &point);
    return point;
  }
};
}  // namespace

TEST_P(DatabaseTypeAheadTest, NothingTypedAheadOfTheCountDialogActsBehindIt) {
  g_DatabaseSet.m_vPicture.resize(4);
  Open();
  HWND page = Page(kTabPicture);
  SelectRows(page, kList, {0});
  std::vector<std::string> rows = Rows(page, kList);
  int records = Core().m_Picture.m_vWork.Count();
  HWND sheet = m_pDatabase->m_hWndSheet;
  SetForegroundWindow(sheet);
  int dialogs = 0;
  bool sheetHeld = false;
  std::vector<std::string> rowsBehind;
  cModalDriver driver([&](HWND dialog) {
    ++dialogs;
    sheetHeld = !IsWindowEnabled(sheet);
    rowsBehind = Rows(page, kList);
    PostMessageA(dialog, WM_COMMAND, kIdcCancel, 0);
  });
  MoveCursorTo(Middle(GetDlgItem(page, kIdcDataCount)));
  PressButton(VK_LBUTTON);
  ReleaseButton(VK_LBUTTON);
  GetParam().m_pType(RowPoint(GetDlgItem(page, kList), 1));
  ASSERT_TRUE(ServeUntil([&] { return driver.Ran() && !IsWindow(driver.Dialog()); }, &m_List));
  PumpUntilIdle(&m_List);
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(sheetHeld) << "the database window waits for the dialog";
  EXPECT_EQ(rowsBehind, rows);
  EXPECT_EQ(Core().m_Picture.m_vWork.Count(), records) << "Cancel keeps the count";
  EXPECT_EQ(Rows(page, kList), rows);
  EXPECT_EQ(SendDlgItemMessageA(page, kList, LB_GETCURSEL, 0, 0), 0) << "the selection stays";
  EXPECT_TRUE(IsWindowEnabled(sheet));
}

INSTANTIATE_TEST_SUITE_P(Input, DatabaseTypeAheadTest,
                         ::testing::Values(cTypedAhead{"Space", [](POINT) { TypeKey(VK_SPACE); }},
                                           cTypedAhead{"Delete", [](POINT) { TypeKey(VK_DELETE); }},
                                           cTypedAhead{"Down", [](POINT) { TypeKey(VK_DOWN); }},
                                           cTypedAhead{"AClickOnTheNextRow",
                                                       [](POINT row) {
                                                         MoveCursorTo(row);
                                                         PressButton(VK_LBUTTON);
                                                         ReleaseButton(VK_LBUTTON);
                                                       }}),
                         [](const ::testing::TestParamInfo<cTypedAhead>& info) { return info.param.m_pName; });
