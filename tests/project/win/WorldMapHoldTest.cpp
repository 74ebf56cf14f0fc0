// The world map window and its palette while one of their dialogs or boxes waits for the author:
// the map does not close under its event palette's number dialog, whichever way the author tries,
// and its question before closing keeps the palette from taking clicks. With the mouse and the
// keyboard themselves.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "tests/project/win/WorldMapFixture.h"
#include "tests/support/win/DialogItems.h"
#include "ui/win/cModelessList.h"

namespace {
constexpr int kCmdEventMode = 40072;

class WorldMapHoldTest : public WorldMapWndTest {
protected:
  // A click of the left button at the point; both halves are queued before they are served, as a
  // press on a caption or a close box starts a loop of its own that waits for the release.
  void ClickAt(POINT point) {
    MoveCursorTo(point);
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
    Pump();
  }

  // The first point of the window's caption, from the right, that is of the hit-test area.
  POINT CaptionPoint(LRESULT area) {
    RECT rect = {};
    GetWindowRect(Window(), &rect);
    int y = rect.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = rect.right - 1; x > rect.left; --x)
      if (SendMessageA(Window(), WM_NCHITTEST, 0, MAKELPARAM(x, y)) == area) return POINT{x - 2, y};
    ADD_FAILURE() << "no such area on the caption";
    return POINT{rect.left, y};
  }

public:
  // The author's ways of closing the map window.
  void CloseByAltF4() {
    ClickAt(CaptionPoint(HTCAPTION));
    PressKeyWith(VK_MENU, VK_F4, &g_ModelessList);
  }
  void CloseByCloseBox() { ClickAt(CaptionPoint(HTCLOSE)); }
  void CloseByMenu() {
    RECT item = {};
    ASSERT_TRUE(GetMenuItemRect(Window(), GetMenu(Window()), 0, &item));
    HMENU file = GetSubMenu(GetMenu(Window()), 0);
    ChooseFromMenus([file] { ClickMenuItem(file, kCmdWorldMapExit); });
    ClickAt(POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    StopChoosingFromMenus();
  }

  // A click of the event palette's button as the author makes it.
  void ClickPaletteButton(int id) {
    RECT rect = {};
    GetWindowRect(GetDlgItem(EventPalette()->m_hWnd, id), &rect);
    ClickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  }
};

}  // namespace

TEST_F(WorldMapHoldTest, TheMapStaysOpenWhileItsEventPalettesNumberDialogRuns) {
  const struct {
    const char* m_pName;
    void (WorldMapHoldTest::*m_pClose)();
  } rows[] = {
      {"a click on its caption, then Alt+F4", &WorldMapHoldTest::CloseByAltF4},
      {"its close box", &WorldMapHoldTest::CloseByCloseBox},
      {"its menu's exit", &WorldMapHoldTest::CloseByMenu},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    if (!g_pStageEditorWnd->m_pWorldMapWnd || !IsWindow(Window())) OpenWorldMap();
    Command(kCmdEventMode);
    ASSERT_NE(EventPalette(), nullptr);
    HWND map = Window();
    std::string caption;
    cModalDriver driver([&](HWND dialog) {
      caption = WindowText(dialog);
      MoveToScreenCorner(dialog);
      EXPECT_FALSE(IsWindowEnabled(map)) << "the map waits for the dialog";
      (this->*row.m_pClose)();
      EXPECT_TRUE(IsWindow(map)) << "the map is still there";
      if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, kIdcCancel, 0);
    });
    ClickPaletteButton(kIdcTemplateCount);  // "ﾃﾞｰﾀ数"
    ASSERT_TRUE(ServeUntil([&] { return driver.Ran() && !IsWindow(driver.Dialog()); }, &g_ModelessList));
    EXPECT_EQ(caption, "データ数");
    ASSERT_TRUE(IsWindow(map));
    EXPECT_EQ(Window(), map);
    EXPECT_NE(EventPalette(), nullptr);
    EXPECT_EQ(g_WorldMap.m_vTemplate.Count(), 1) << "the count stays as it was";
    EXPECT_TRUE(IsWindowEnabled(map));
    EXPECT_TRUE(IsWindowEnabled(EventPalette()->m_hWnd));
    EXPECT_EQ(GetActiveWindow(), EventPalette()->m_hWnd) << "the palette is in front again";
  }
}

// A changed map asks before it closes; meanwhile a click on the event palette's list selects nothing.
TEST_F(WorldMapHoldTest, ThePaletteTakesNoClickWhileTheMapAsksBeforeClosing) {
  g_WorldMap.m_vTemplate.push_back(NamedEvent("町"));
  OpenWorldMap();
  Command(kCmdEventMode);
  ASSERT_NE(EventPalette(), nullptr);
  ClickCell(2, 2);
  ASSERT_EQ(State().m_nSelect, 0);
  HWND list = EventPalette()->List().m_hWnd;
  std::string caption;
  cModalDriver driver([&](HWND box) {
    caption = WindowText(box);
    MoveToScreenCorner(box);
    EXPECT_FALSE(IsWindowEnabled(EventPalette()->m_hWnd)) << "the palette waits for the answer";
    ClickListBoxRow(list, 1, VK_LBUTTON, &g_ModelessList);
    EXPECT_EQ(State().m_nSelect, 0) << "the click selected nothing";
    EXPECT_EQ(GetActiveWindow(), box);
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  Command(kCmdWorldMapExit);
  EXPECT_TRUE(driver.Ran());
  EXPECT_EQ(caption, "保存確認");
  EXPECT_TRUE(IsWindow(Window())) << "Cancel keeps the map open";
  EXPECT_TRUE(IsWindowEnabled(EventPalette()->m_hWnd));
  EXPECT_EQ(GetActiveWindow(), Window()) << "the map is in front again";
}
