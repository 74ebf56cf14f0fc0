// The world map window as the stage editor opens it: its template, menus, toolbar, status bar and
// geometry, the other windows while it runs, chip painting, the brush capture, undo and redo, the
// clear commands, the modes, the close prompt and the placements it keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/DataPaths.h"
#include "app/cEditConfig.h"
#include "app/win/cMainFrame.h"
#include "stage/cStageEditState.h"
#include "tests/support/RefusedAllocation.h"
#include "tests/project/win/WorldMapFixture.h"
#include "tests/support/win/GuiObjects.h"
#include "tests/support/win/ProgramMinimise.h"
#include "tests/support/win/TestWorkArea.h"
#include "ui/win/cModelessList.h"

namespace {

// One expected menu entry: the command id, the full item text with the shortcut after the tab, and
// the titles of the submenus on the way to it, each followed by '>' as PathOf builds them.
struct cMenuRow {
  int m_nId;
  const char* m_pText;
  const char* m_pPath;
};
const cMenuRow kMenuRows[] = {
    {40015, "上書き保存(&S)\tCtrl+S", "ファイル(&F)>"},
    {40055, "終了(&E)", "ファイル(&F)>"},
    {40052, "元に戻す(&U)\tCtrl+Z", "編集(&E)>"},
    {40053, "やり直し(&R)\tCtrl+Y", "編集(&E)>"},
    {40073, "マップチップ(&M)", "編集(&E)>パレット変更(&P)>"},
    {40050, "イベント(&E)", "編集(&E)>パレット変更(&P)>"},
    {40066, "全てのマップチップをクリア(&M)", "編集(&E)>配置データのクリア(&C)>"},
    {40068, "全てのイベントをクリア(&V)", "編集(&E)>配置データのクリア(&C)>"},
    {40056, "ワールドマップの設定(&W)", "設定(&S)>"},
};

// Searches the menu depth first and returns the submenu titles leading to the item with this id.
// For 40073 the recursion passes "編集(&E)>" and then "編集(&E)>パレット変更(&P)>" down as prefix, and the
// second is returned. An empty result means not found, so an item placed directly on the menu bar
// could not be told from a missing one.
std::string PathOf(HMENU menu, int id, const std::string& prefix = "") {
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = {};
    GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
    // Submenus are tested first because GetMenuItemID gives -1 for an entry that opens one, so
    // such an entry has no id to compare.
    if (HMENU sub = GetSubMenu(menu, i)) {
      std::string found = PathOf(sub, id, prefix + text + ">");
      // An empty string says that this submenu does not hold the id, and the loop goes on with the
      // next entry.
      if (!found.empty()) return found;
    } else if (static_cast<int>(GetMenuItemID(menu, i)) == id) {
      return prefix;
    }
  }
  return "";
}

// One expected toolbar button. The place of a row in the table is the button's index in the
// toolbar, separators included.
struct cButtonRow {
  int m_nId;  // 0: a separator
  const char* m_pTip;
};
// The opening test reads the buttons at indices 0, 5 and 6 by number, so a change of order here
// has to be followed there. Seven rows less two separators leave the five buttons that have a tool
// tip.
const cButtonRow kToolbarRows[] = {
    {40015, "上書き保存"}, {0, nullptr}, {40052, "元に戻す"}, {40053, "やり直し"}, {0, nullptr},
    {40071, "マップチップパレット"}, {40072, "イベントパレット"},
};

// Screen coordinates; right and bottom lie just outside the window, so right - left is the width
// with the frame.
RECT WindowRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

// SB_CTL is needed because the bars are controls of their own (1008 and 1009) and not the window's
// built-in ones. The structure's size has to be filled in before the call.
SCROLLINFO ScrollInfo(HWND bar) {
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(bar, SB_CTL, &info);
  return info;
}

}  // namespace

// Checks a fresh opening from the outside in: the window and its owner, the menu, the toolbar, the
// status bar, then the geometry and the palette. Nothing is clicked, so each value is a starting
// value.
TEST_F(WorldMapWndTest, StageEditorCommandOpensTheWindowOfTemplate152WithItsBars) {
  HWND stage = g_pStageEditorWnd->m_hWnd;
  // Taken before the opening: the map window is expected at this corner when no place was saved.
  RECT stageRect = WindowRect(stage);
  OpenWorldMap();
  char name[32] = {};
  GetClassNameA(Window(), name, sizeof name);
  // The class name Windows gives to its dialog boxes, so the window is made from a dialog
  // template.
  EXPECT_STREQ(name, "#32770");
  char caption[64] = {};
  GetWindowTextA(Window(), caption, sizeof caption);
  EXPECT_STREQ(caption, "ワールドマップ");
  EXPECT_EQ(GetWindow(Window(), GW_OWNER), stage);
  EXPECT_TRUE(IsWindowVisible(Window()));
  EXPECT_EQ(g_ModelessList.IsRegistered(&Map()), 1);
  EXPECT_EQ(g_MainFrame.m_nEditorKind, 1) << "the shell's current editor";
  EXPECT_FALSE(IsWindowVisible(stage)) << "the other registered windows are hidden";
  EXPECT_FALSE(IsWindowEnabled(stage)) << "and disabled";
  EXPECT_EQ(Map().PictureWindow(), GetDlgItem(Window(), 1006));
  EXPECT_NE(GetDlgItem(Window(), 1008), nullptr);
  EXPECT_NE(GetDlgItem(Window(), 1009), nullptr);

  HMENU menu = GetMenu(Window());
  for (const cMenuRow& row : kMenuRows) {
    EXPECT_EQ(MenuText(row.m_nId), row.m_pText) << row.m_nId;
    EXPECT_EQ(PathOf(menu, row.m_nId), row.m_pPath) << row.m_nId;
  }
  EXPECT_TRUE(MenuChecked(40073));
  EXPECT_FALSE(MenuChecked(40050));
  EXPECT_FALSE(MenuEnabled(40052)) << "nothing to undo yet";
  EXPECT_FALSE(MenuEnabled(40053));

  HWND toolbar = Map().m_hWndToolbar;
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(GetDlgCtrlID(toolbar), 132);
  const int count = sizeof kToolbarRows / sizeof kToolbarRows[0];
  // Asserted, not just expected, so that the loop below does not compare rows with buttons that
  // are not there.
  ASSERT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), count);
  for (int i = 0; i < count; ++i) {
    TBBUTTON button = {};
    SendMessageA(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
    EXPECT_EQ(button.idCommand, kToolbarRows[i].m_nId) << i;
    // Compares two truth values, so it fails both for a separator where a button belongs and for a
    // button where a separator belongs.
    EXPECT_EQ((button.fsStyle & TBSTYLE_SEP) != 0, kToolbarRows[i].m_nId == 0) << i;
  }
  TBBUTTON chips = {}, events = {}, save = {};
  SendMessageA(toolbar, TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&save));
  SendMessageA(toolbar, TB_GETBUTTON, 5, reinterpret_cast<LPARAM>(&chips));
  SendMessageA(toolbar, TB_GETBUTTON, 6, reinterpret_cast<LPARAM>(&events));
  EXPECT_EQ(save.iBitmap, STD_FILESAVE);
  // TBSTYLE_CHECKGROUP is made of two bits, check and group. Comparing the masked style with the
  // whole value demands both; a test for non-zero would pass with one.
  EXPECT_EQ(chips.fsStyle & TBSTYLE_CHECKGROUP, TBSTYLE_CHECKGROUP);
  EXPECT_EQ(events.iBitmap, chips.iBitmap + 1) << "the two pictures of e_bmp\\ToolBar_WorldPalette.bmp";
  // The palette pictures come after the standard ones in the image list, so their index is above
  // that of the save picture.
  EXPECT_GT(chips.iBitmap, STD_FILESAVE);
  EXPECT_EQ(SendMessageA(Map().m_hWndToolTip, TTM_GETTOOLCOUNT, 0, 0), 5);
  EXPECT_TRUE(ButtonChecked(40071));
  EXPECT_FALSE(ButtonChecked(40072));
  EXPECT_FALSE(ButtonEnabled(40052));
  EXPECT_FALSE(ButtonEnabled(40053));
  EXPECT_TRUE(ButtonEnabled(40015));

  ASSERT_NE(Map().m_hWndStatus, nullptr);
  EXPECT_EQ(StatusText(Map().m_hWndStatus), "座標 (0,0)");
  // Asserted because front() on an empty list is undefined.
  ASSERT_EQ(Map().m_AccelList.size(), 1u);
  EXPECT_NE(Map().m_AccelList.front().m_hAccel, nullptr);

  // Without a saved place: a 640 x 480 picture at the stage editor window's corner.
  EXPECT_EQ(Map().m_nViewWidth, 640);
  EXPECT_EQ(Map().m_nViewHeight, 480);
  RECT mapRect = WindowRect(Window());
  EXPECT_EQ(mapRect.left, stageRect.left);
  EXPECT_EQ(mapRect.top, stageRect.top);
  RECT picture = WindowRect(Map().PictureWindow());
  EXPECT_EQ(picture.right - picture.left, 640);
  EXPECT_EQ(picture.bottom - picture.top, 480);
  SCROLLINFO horizontal = ScrollInfo(GetDlgItem(Window(), 1008));
  SCROLLINFO vertical = ScrollInfo(GetDlgItem(Window(), 1009));
  // nMax is the last position, not a count: 20 columns give 0 .. 19, and a page of 640 / 32 = 20
  // columns shows them at once. Down the side it is 480 / 32 = 15 rows, 0 .. 14.
  EXPECT_EQ(horizontal.nMax, 19);
  EXPECT_EQ(horizontal.nPage, 20u);
  EXPECT_EQ(vertical.nMax, 14);
  EXPECT_EQ(vertical.nPage, 15u);

  // The map chip palette of mode 0, to the right of the window, 10 pixels below its top.
  ASSERT_NE(ChipPalette(), nullptr);
  EXPECT_EQ(EventPalette(), nullptr);
  RECT paletteRect = WindowRect(ChipPalette()->m_hWnd);
  EXPECT_EQ(paletteRect.left, mapRect.right);
  EXPECT_EQ(paletteRect.top, mapRect.top + 10);
  // Five columns by two rows of 32 pixel cells. In this layout chip 7 lies at column 2, row 1,
  // since 7 = 1 * 5 + 2.
  EXPECT_EQ(ChipPalette()->m_nViewWidth, 160);
  EXPECT_EQ(ChipPalette()->m_nViewHeight, 64);
  EXPECT_EQ(GetWindow(ChipPalette()->m_hWnd, GW_OWNER), Window());
  EXPECT_TRUE(IsWindowVisible(ChipPalette()->m_hWnd));
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0) << "opening clears the flag";
}

// Opens at a saved place, moves the map and its palette, closes, and then looks for the new places
// in three spots: the global configuration, the file on disk and the next opening.
TEST_F(WorldMapWndTest, ClosingRestoresTheOtherWindowsAndKeepsThePlacements) {
  EditConfig.m_wpWorldMap.Set(100, 80, 320, 224);
  OpenWorldMap();
  HWND stage = g_pStageEditorWnd->m_hWnd;
  EXPECT_EQ(WindowRect(Window()).left, 100);
  EXPECT_EQ(WindowRect(Window()).top, 80);
  EXPECT_EQ(Map().m_nViewWidth, 320);
  EXPECT_EQ(Map().m_nViewHeight, 224);
  // The page follows the picture's size in whole cells: 320 / 32 = 10 columns, and 224 / 32 = 7
  // rows below.
  EXPECT_EQ(ScrollInfo(GetDlgItem(Window(), 1008)).nPage, 10u);
  EXPECT_EQ(ScrollInfo(GetDlgItem(Window(), 1009)).nPage, 7u);
  // The present width and height are passed back, so the palette changes its place and keeps its
  // size. The map window is moved the same way below.
  MoveWindow(ChipPalette()->m_hWnd, 500, 60, WindowRect(ChipPalette()->m_hWnd).right - WindowRect(ChipPalette()->m_hWnd).left,
             WindowRect(ChipPalette()->m_hWnd).bottom - WindowRect(ChipPalette()->m_hWnd).top, TRUE);
  MoveWindow(Window(), 120, 90, WindowRect(Window()).right - WindowRect(Window()).left,
             WindowRect(Window()).bottom - WindowRect(Window()).top, TRUE);

  Command(40055);  // 終了: nothing changed, so no question
  // The window object outlives its window: Map() can still be used after closing, and a null
  // handle is the sign that the window is gone.
  EXPECT_EQ(Map().m_hWnd, nullptr);
  EXPECT_EQ(g_ModelessList.IsRegistered(&Map()), 0);
  EXPECT_EQ(g_MainFrame.m_nEditorKind, 0);
  EXPECT_TRUE(IsWindowVisible(stage));
  EXPECT_TRUE(IsWindowEnabled(stage));
  EXPECT_EQ(EditConfig.m_wpWorldMap.m_nX, 120);
  EXPECT_EQ(EditConfig.m_wpWorldMap.m_nY, 90);
  EXPECT_EQ(EditConfig.m_wpWorldMap.m_nWidth, 320);
  EXPECT_EQ(EditConfig.m_wpWorldMap.m_nHeight, 224);
  EXPECT_EQ(EditConfig.m_wpMapChipPalette.m_bValid, 1);
  EXPECT_EQ(EditConfig.m_wpMapChipPalette.m_nX, 500);
  EXPECT_EQ(EditConfig.m_wpMapChipPalette.m_nY, 60);
  // A fresh object filled from the file shows that the places reached the disk and not just the
  // global configuration.
  cEditConfig saved;
  ASSERT_EQ(saved.LoadFile(g_DataPaths[kPathEditConfig].GetStr()), 1) << "saved to e_data\\EditConfig.dat";
  EXPECT_EQ(saved.m_wpWorldMap.m_nX, 120);
  EXPECT_EQ(saved.m_wpMapChipPalette.m_nY, 60);

  // The next opening takes both places; a damaged size keeps to the limits.
  EditConfig.m_wpWorldMap.m_nWidth = 5000;
  EditConfig.m_wpWorldMap.m_nHeight = 10;
  OpenWorldMap();
  EXPECT_EQ(WindowRect(Window()).left, 120);
  EXPECT_EQ(WindowRect(ChipPalette()->m_hWnd).left, 500);
  // The width of 5000 comes back as 640 and the height of 10 as 160, while the saved position is
  // used unchanged.
  EXPECT_EQ(Map().m_nViewWidth, 640);
  EXPECT_EQ(Map().m_nViewHeight, 160);
}

// A stroke is a press, moves with the button held and a release. The three cells it touches must
// go back together with one undo.
TEST_F(WorldMapWndTest, PaintingWithTheChosenChipTakesOneUndoStepAStroke) {
  OpenWorldMap();
  ClickChip(7);
  EXPECT_EQ(StatusText(ChipPalette()->m_hWndStatus), "7 : 通行可");
  EXPECT_EQ(State().m_nSelect, 7);
  MouseAtCell(WM_LBUTTONDOWN, 1, 1, MK_LBUTTON);
  MouseAtCell(WM_MOUSEMOVE, 2, 1, MK_LBUTTON);
  MouseAtCell(WM_MOUSEMOVE, 3, 2, MK_LBUTTON);
  MouseAtCell(WM_LBUTTONUP, 3, 2, 0);
  // A move after the release: it must change the coordinates in the status bar but paint nothing
  // at (5, 2).
  MouseAtCell(WM_MOUSEMOVE, 5, 2, 0);
  EXPECT_EQ(Chips(6, 3), "000000/077000/000700");
  EXPECT_EQ(StatusText(Map().m_hWndStatus), "座標 (5,2)");
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
  EXPECT_TRUE(ButtonEnabled(40052));
  EXPECT_TRUE(MenuEnabled(40052));
  EXPECT_EQ(State().m_lUndoMap.size(), 1u) << "one checkpoint for the whole stroke";
  // The picture: chip 7's cell of the chip sheet (column 2, row 1) where it was painted.
  EXPECT_EQ(PicturePixel(32 + 10, 32 + 10), TestSheetColour(1, 2, 1));
  // An unpainted cell shows chip 0, RGB(40, 100, 200) by TestSheetColour, where the painted one
  // has RGB(42, 104, 200). The offset of 10 pixels keeps the sample off the cell's edge, where the
  // cursor frame is drawn.
  EXPECT_EQ(PicturePixel(4 * 32 + 10, 32 + 10), TestSheetColour(1, 0, 0));
  Command(40052);
  EXPECT_EQ(Chips(6, 3), "000000/000000/000000");
  EXPECT_FALSE(ButtonEnabled(40052));
  EXPECT_TRUE(ButtonEnabled(40053));
}

// Detects repaints by writing a mark straight into the picture's pixels. If the mark is gone after
// a mouse message, the picture was painted again.
TEST_F(WorldMapWndTest, AMoveInsideTheCursorCellLeavesThePictureAsItIs) {
  OpenWorldMap();
  Mouse(WM_MOUSEMOVE, 3 * 32 + 4, 3 * 32 + 4, 0);
  // A mark no painting of the map would draw: it stays until the picture is painted again.
  const COLORREF mark = RGB(1, 2, 3);
  // Pixel (600, 400) is in cell (18, 12), well away from the cursor cells used here. The bytes are
  // in the order blue, green, red, so 3, 2, 1 gives RGB(1, 2, 3). The pointer is used again
  // further down, which relies on the image keeping its buffer across repaints.
  uint8_t* pixel = Map().PictureCanvas().Image().At(600, 400);
  pixel[0] = 3, pixel[1] = 2, pixel[2] = 1;
  // From (100, 100) to (124, 116): both points divide by 32 to cell (3, 3).
  Mouse(WM_MOUSEMOVE, 3 * 32 + 28, 3 * 32 + 20, 0);
  EXPECT_EQ(PicturePixel(600, 400), mark) << "same cell, nothing held: no repaint";
  Mouse(WM_MOUSEMOVE, 4 * 32 + 4, 3 * 32 + 4, 0);
  EXPECT_NE(PicturePixel(600, 400), mark) << "another cell: the cursor moves";
  EXPECT_EQ(StatusText(Map().m_hWndStatus), "座標 (4,3)");
  EXPECT_EQ(PicturePixel(4 * 32, 3 * 32 + 10), RGB(128, 0, 255)) << "the cursor frame at its new cell";
  // The repaint has wiped the mark, so it is set again. The next move stays within cell (4, 3),
  // which leaves the held button as the sole reason to paint.
  pixel[0] = 3, pixel[1] = 2, pixel[2] = 1;
  Mouse(WM_MOUSEMOVE, 4 * 32 + 20, 3 * 32 + 4, MK_LBUTTON);
  EXPECT_NE(PicturePixel(600, 400), mark) << "a held button paints, so the picture follows";
}

// The drag runs from the lower right cell to the upper left one, so the brush has to come out the
// same whichever corner the drag starts from.
TEST_F(WorldMapWndTest, RightDragTakesTheBrushFromTheMap) {
  // Fills the top rows with 012, 345, 678 and 901. Neighbouring cells differ, so a shifted or
  // mirrored brush would show in the painted digits.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) g_WorldMap.ChipAt(x, y) = (x + 3 * y) % 10;
  OpenWorldMap();
  // A chip is chosen first so that the -1 after the right press proves the capture took the
  // selection away.
  ClickChip(4);
  MouseAtCell(WM_RBUTTONDOWN, 2, 3, MK_RBUTTON);
  EXPECT_EQ(State().m_nSelect, -1) << "the palette shows no selection";
  EXPECT_EQ(StatusText(ChipPalette()->m_hWndStatus), "");
  MouseAtCell(WM_MOUSEMOVE, 0, 1, MK_RBUTTON);
  MouseAtCell(WM_RBUTTONUP, 0, 1, 0);
  EXPECT_EQ(State().m_nBrushW, 3);
  EXPECT_EQ(State().m_nBrushH, 3);
  // The clicked cell takes the brush's top left corner, so the 3 x 3 brush covers columns 10 .. 12
  // and rows 5 .. 7.
  ClickCell(10, 5);
  std::string painted;
  for (int y = 5; y < 8; ++y)
    for (int x = 10; x < 13; ++x) painted += static_cast<char>('0' + g_WorldMap.ChipAt(x, y));
  EXPECT_EQ(painted, "345678901") << "the cells (0, 1) .. (2, 3)";
}

// Takes a 2 x 2 brush at the map's last corner with three of its cells outside the map, then
// paints with it where each cell can be checked.
TEST_F(WorldMapWndTest, ABrushTakenBeyondTheMapPaintsNothingThere) {
  g_WorldMap.SetSize(30, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) g_WorldMap.ChipAt(x, y) = 6;
  // A picture one pixel short of whole cells leaves a part of a cell beyond the map's last column.
  EditConfig.m_wpWorldMap.Set(40, 40, 639, 479);
  OpenWorldMap();
  // The handle of the scroll bar goes in lParam, as Windows sends it for a bar that is a control.
  SendMessageA(Window(), WM_HSCROLL, SB_RIGHT, reinterpret_cast<LPARAM>(GetDlgItem(Window(), 1008)));
  SendMessageA(Window(), WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(GetDlgItem(Window(), 1009)));
  // 639 / 32 gives 19 whole columns and 479 / 32 gives 14 whole rows, so the furthest scroll is 30
  // - 19 = 11 and 20 - 14 = 6.
  ASSERT_EQ(Editor().ScrollX(), 11);
  ASSERT_EQ(Editor().ScrollY(), 6);
  // With that scroll, picture cell (18, 13) is map cell (29, 19), the last one. The release at
  // (19, 14) is at (30, 20), one column and one row outside.
  MouseAtCell(WM_RBUTTONDOWN, 18, 13, MK_RBUTTON);
  MouseAtCell(WM_RBUTTONUP, 19, 14, 0);
  ASSERT_EQ(State().m_nBrushW, 2);
  ASSERT_EQ(State().m_nBrushH, 2);
  EXPECT_EQ(StatusText(Map().m_hWndStatus), "座標 (30,20)");
  SendMessageA(Window(), WM_HSCROLL, SB_LEFT, reinterpret_cast<LPARAM>(GetDlgItem(Window(), 1008)));
  SendMessageA(Window(), WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(GetDlgItem(Window(), 1009)));
  // Four different chips, none of them a 6, are set after the brush was taken. A cell that the
  // brush paints turns to 6, and one that it leaves alone keeps its own number.
  g_WorldMap.ChipAt(0, 0) = 1;
  g_WorldMap.ChipAt(1, 0) = 2;
  g_WorldMap.ChipAt(0, 1) = 3;
  g_WorldMap.ChipAt(1, 1) = 4;
  ClickCell(0, 0);
  EXPECT_EQ(Chips(3, 2), "626/346") << "only the brush cell taken inside the map paints";
}

// Makes four steps, of which the last three can be undone, and mixes the toolbar, menu and key
// commands to show that they work on one shared history.
TEST_F(WorldMapWndTest, UndoAndRedoKeepThreeStepsThroughTheToolbarAndTheKeys) {
  OpenWorldMap();
  for (int chip = 1; chip <= 4; ++chip) {
    ClickChip(chip);
    ClickCell(chip, 0);
  }
  ASSERT_EQ(Chips(5, 1), "01234");
  // Real key presses go to the active window, so the map has to be in front before the shortcuts
  // are tried.
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  Command(40052);
  EXPECT_EQ(Chips(5, 1), "01230");
  PressKeyWith(VK_CONTROL, 'Z', &g_ModelessList);
  EXPECT_EQ(Chips(5, 1), "01200") << "Ctrl+Z";
  // Command 40011 takes back a step just as 40052 does.
  Command(40011);
  EXPECT_EQ(Chips(5, 1), "01000");
  EXPECT_FALSE(ButtonEnabled(40052)) << "three steps kept";
  // Cleared by hand, so that the flag found set below can come from nothing but the undo without a
  // step.
  g_StageEditState.m_bWorldMapModified = 0;
  Command(40052);
  EXPECT_EQ(Chips(5, 1), "01000") << "a fourth undo does nothing";
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1) << "but still counts as a change";
  PressKeyWith(VK_CONTROL, 'Y', &g_ModelessList);
  EXPECT_EQ(Chips(5, 1), "01200") << "Ctrl+Y";
  Command(40053);
  EXPECT_EQ(Chips(5, 1), "01230");
  // One step is still left to redo here, so the greyed command after the next click is due to the
  // new step and not to a used-up list.
  EXPECT_TRUE(MenuEnabled(40053));
  ClickCell(9, 0);
  EXPECT_FALSE(ButtonEnabled(40053)) << "a new step empties the redo list";
  EXPECT_FALSE(MenuEnabled(40053));
}

// Both clear commands ask first, and both can be undone: the two undos at the end bring back the
// events, then the chips, in reverse order of clearing.
TEST_F(WorldMapWndTest, ClearCommandsAskFirst) {
  g_WorldMap.ChipAt(2, 2) = 5;
  g_WorldMap.PlaceEvent(g_WorldMap.m_vTemplate[0], 3, 3);
  OpenWorldMap();
  {
    // The answers are used in order: No for the first question, Yes for the second. The block ends
    // the answerer before the next one is set up with its own queue.
    cBoxAnswerer answers({IDNO, IDYES});
    Command(40066);
    EXPECT_EQ(g_WorldMap.ChipAt(2, 2), 5) << "No";
    Command(40066);
    EXPECT_EQ(g_WorldMap.ChipAt(2, 2), 0) << "Yes";
    ASSERT_EQ(answers.Seen().size(), 2u);
    EXPECT_EQ(answers.Seen()[0].m_strText, "全てのマップチップをクリアしますか？");
    EXPECT_EQ(answers.Seen()[0].m_strCaption, "データクリアの確認");
    EXPECT_EQ(answers.Seen()[0].m_hOwner, Window());
  }
  {
    cBoxAnswerer answers({IDYES});
    Command(40068);
    EXPECT_EQ(Events(), "");
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].m_strText, "全てのイベントをクリアしますか？");
  }
  Command(40052);
  // The text has the form name@x,y#number, here the fixture's first template placed at (3, 3) with
  // number 0.
  EXPECT_EQ(Events(), "村@3,3#0");
  Command(40052);
  EXPECT_EQ(g_WorldMap.ChipAt(2, 2), 5);
}

// Switching the mode destroys one palette and creates the other, so a palette pointer read before
// a switch must not be used after it.
TEST_F(WorldMapWndTest, SpaceAndTheModeCommandsSwitchPalettes) {
  OpenWorldMap();
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  PressKey(VK_SPACE, false, &g_ModelessList);
  EXPECT_EQ(Editor().Mode(), 1) << "one press, one switch";
  EXPECT_EQ(ChipPalette(), nullptr);
  ASSERT_NE(EventPalette(), nullptr);
  EXPECT_TRUE(IsWindowVisible(EventPalette()->m_hWnd));
  EXPECT_TRUE(ButtonChecked(40072));
  EXPECT_FALSE(ButtonChecked(40071));
  EXPECT_TRUE(MenuChecked(40050));
  EXPECT_FALSE(MenuChecked(40073));
  EXPECT_EQ(GetActiveWindow(), Window()) << "the window keeps the focus";
  PressKey(VK_SPACE, false, &g_ModelessList);
  EXPECT_EQ(Editor().Mode(), 0);
  ASSERT_NE(ChipPalette(), nullptr);
  EXPECT_EQ(EventPalette(), nullptr);
  // The order alternates between the modes, 1, 0, 1, 0, starting from mode 0. Each command
  // therefore has a real switch to make, and one that did nothing would be noticed.
  for (int id : {40072, 40073, 40050, 40071}) {
    Command(id);
    EXPECT_EQ(Editor().Mode(), id == 40072 || id == 40050 ? 1 : 0) << id;
  }
}

// Goes through the three answers in turn. Cancel leaves the changed map open, so the No that
// follows works on the same change; after that a new change is made for Yes.
TEST_F(WorldMapWndTest, TheClosePromptSavesReloadsOrStays) {
  OpenWorldMap();
  ClickChip(3);
  ClickCell(4, 4);
  {
    cBoxAnswerer answers({IDCANCEL});
    Command(40055);
    ASSERT_EQ(answers.Seen().size(), 1u);
    EXPECT_EQ(answers.Seen()[0].m_strText, "ワールドマップが変更された可能性があります。\n保存しますか？");
    EXPECT_EQ(answers.Seen()[0].m_strCaption, "保存確認");
    EXPECT_NE(Window(), nullptr) << "Cancel stays";
  }
  {
    cBoxAnswerer answers({IDNO});
    // Sent as WM_CLOSE instead of the menu's exit, to show that this way out leads to the same
    // question.
    SendMessageA(Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Map().m_hWnd, nullptr);
    // The global map is read back from the file on No, so the painted chip is gone from memory as
    // well.
    EXPECT_EQ(g_WorldMap.ChipAt(4, 4), 0) << "No reloads the file";
  }
  OpenWorldMap();
  ClickChip(3);
  ClickCell(4, 4);
  {
    cBoxAnswerer answers({IDYES});
    Command(40055);
    EXPECT_EQ(Map().m_hWnd, nullptr);
  }
  // Loaded into a separate document, since the global one would hold the 3 with or without a save.
  cWorldMapDoc saved;
  ASSERT_EQ(saved.LoadFile(g_DataPaths[kPathWorldMap].GetStr()), 1);
  EXPECT_EQ(saved.ChipAt(4, 4), 3) << "Yes saves data\\WorldMap.dat";
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
}

// Saves by menu and by key and checks the file after both, then makes the file impossible to write
// and tries the plain save and the save at the close prompt.
TEST_F(WorldMapWndTest, SavingThroughTheMenuAndTheKeyAndAFailedSave) {
  OpenWorldMap();
  ClickChip(2);
  ClickCell(1, 1);
  Command(40015);
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
  cWorldMapDoc saved;
  ASSERT_EQ(saved.LoadFile(g_DataPaths[kPathWorldMap].GetStr()), 1);
  EXPECT_EQ(saved.ChipAt(1, 1), 2);
  ClickCell(2, 1);
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  PressKeyWith(VK_CONTROL, 'S', &g_ModelessList);
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0) << "Ctrl+S";
  ASSERT_EQ(saved.LoadFile(g_DataPaths[kPathWorldMap].GetStr()), 1);
  EXPECT_EQ(saved.ChipAt(2, 1), 2);

  // A file that cannot be written: told by its path, the flag kept, the window kept open.
  ClickCell(3, 1);
  ASSERT_TRUE(DeleteFileA("data\\WorldMap.dat"));
  // A folder under the file's name makes writing there fail. Both preparations are asserted,
  // because the save would simply succeed without them.
  ASSERT_TRUE(CreateDirectoryA("data\\WorldMap.dat", nullptr));
  // OK for the error box of the save command, Yes for the question on closing, and OK for the
  // error box of the save that this Yes starts.
  cBoxAnswerer answers({IDOK, IDYES, IDOK});
  Command(40015);
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
  Command(40055);
  EXPECT_NE(Map().m_hWnd, nullptr) << "a failed save at the prompt keeps the window";
  ASSERT_EQ(answers.Seen().size(), 3u);
  EXPECT_EQ(answers.Seen()[0].m_strText,
            "ワールドマップ data\\WorldMap.dat の保存に失敗しました！\n保存前のファイルはそのまま残っています。");
  EXPECT_EQ(answers.Seen()[1].m_strCaption, "保存確認");
  EXPECT_EQ(answers.Seen()[2].m_strText, answers.Seen()[0].m_strText);
  RemoveDirectoryA("data\\WorldMap.dat");
}

TEST_F(WorldMapWndTest, EachOpeningStartsInMode0WithoutHistory) {
  OpenWorldMap();
  ClickCell(1, 1);
  Command(40072);
  {
    cBoxAnswerer answers({IDNO});
    Command(40055);
  }
  // The first session ended in mode 1, so a mode carried over would show here as the wrong number
  // and as a missing chip palette.
  OpenWorldMap();
  EXPECT_EQ(Editor().Mode(), 0);
  EXPECT_FALSE(ButtonEnabled(40052));
  EXPECT_NE(ChipPalette(), nullptr);
}

// Lets the allocation fail while the stage editor handles its command, and checks that the
// editor's state is as before: no window object, editor kind 0, the stage window shown and
// enabled.
TEST_F(WorldMapWndTest, AWindowWithoutMemoryIsNotRun) {
  cBoxAnswerer answers;
  // The refusal is in force for this one command and is switched off again right after it.
  RefuseNothrowAllocation(1);
  SendMessageA(g_pStageEditorWnd->m_hWnd, WM_COMMAND, 40064, 0);
  RefuseNothrowAllocation(0);
  // With no window object, the fixture's Map(), and the helpers that go through it, must not be
  // called in this test, as they would use a null pointer.
  EXPECT_EQ(g_pStageEditorWnd->m_pWorldMapWnd, nullptr);
  ASSERT_EQ(answers.Seen().size(), 1u);
  EXPECT_EQ(answers.Seen()[0].m_strText, "メモリが不足しています！");
  EXPECT_EQ(g_MainFrame.m_nEditorKind, 0);
  EXPECT_TRUE(IsWindowVisible(g_pStageEditorWnd->m_hWnd));
  EXPECT_TRUE(IsWindowEnabled(g_pStageEditorWnd->m_hWnd));
  MSG message;
  // The filter picks out WM_CLOSE alone, and PM_REMOVE takes it from the queue, so the main window
  // does not receive it later in the test run.
  EXPECT_TRUE(PeekMessageA(&message, g_hMainWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "the main window is asked to close";
}

// Close and minimise requests are sent as messages and must have no effect. The second half
// follows the event palette's place through a change of mode, without closing the map.
TEST_F(WorldMapWndTest, PalettesStayAndTheWindowIsNotMinimised) {
  RECT stageRect = WindowRect(g_pStageEditorWnd->m_hWnd);
  OpenWorldMap();
  SendMessageA(ChipPalette()->m_hWnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(ChipPalette()->m_hWnd)) << "the user cannot close a palette";
  SendMessageA(Window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(IsIconic(Window()));
  EXPECT_TRUE(IsWindowVisible(Window()));
  Command(40072);
  ASSERT_NE(EventPalette(), nullptr);
  HWND events = EventPalette()->m_hWnd;
  SendMessageA(events, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(events));
  // Without a saved place the event palette opens beside the stage editor window.
  RECT eventRect = WindowRect(events);
  EXPECT_EQ(eventRect.left, stageRect.right);
  EXPECT_EQ(eventRect.top, stageRect.top + 10);
  MoveWindow(events, 700, 120, eventRect.right - eventRect.left, eventRect.bottom - eventRect.top, TRUE);
  // Leaving mode 1 stores the palette's place in the configuration, and entering it again reads
  // the place from there.
  Command(40071);
  EXPECT_FALSE(IsWindow(events)) << "the palette goes with its mode";
  EXPECT_EQ(EditConfig.m_wpEventPalette.m_nX, 700);
  EXPECT_EQ(EditConfig.m_wpEventPalette.m_nY, 120);
  Command(40072);
  EXPECT_EQ(WindowRect(EventPalette()->m_hWnd).left, 700);
}

// Goes through both modes, as each has its own palette window, and then through the case of a
// modal dialog in front.
TEST_F(WorldMapWndTest, MinimisingTheProgramHidesTheMapAndItsPaletteUntilItIsRestored) {
  OpenWorldMap();
  HWND stage = g_pStageEditorWnd->m_hWnd;
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Command(mode ? 40072 : 40071);
    // Read after the mode command, because the switch creates a new palette window with a new
    // handle.
    HWND palette = mode ? EventPalette()->m_hWnd : ChipPalette()->m_hWnd;
    ASSERT_TRUE(IsWindowVisible(palette));
    SetForegroundWindow(Window());
    // The window itself cannot be minimised: the program goes by the taskbar button.
    ExpectTaskbarRoundTripKeepsTheWindows(g_hMainWnd, [this] { Pump(); });
    EXPECT_TRUE(IsWindowVisible(Window()));
    EXPECT_TRUE(IsWindowVisible(palette));
    EXPECT_FALSE(IsWindowVisible(stage)) << "the stage editor waits for the world map to close";
    EXPECT_EQ(g_pStageEditorWnd->m_bMinimised, 0);
  }
  // The settings dialog in front of the map and its palette, which it hides while it runs.
  cModalDriver settings([&](HWND dialog) {
    ExpectTaskbarRoundTripKeepsTheWindows(g_hMainWnd, [this] { Pump(); });
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_FALSE(IsWindowVisible(Window())) << "the map waits for its dialog to close";
    EXPECT_FALSE(IsWindowVisible(stage));
    // Posted, not sent, so the dialog closes after this function has returned to the dialog's own
    // message loop.
    PostMessageA(dialog, WM_COMMAND, kIdcCancel, 0);
  });
  // Does not return until the dialog has closed. The driver must exist before this call, since its
  // function runs inside it.
  Command(40056);
  // Without this check a dialog that did not open would go unnoticed, as the expectations in the
  // driver's function would simply be skipped.
  EXPECT_TRUE(settings.Ran());
  EXPECT_TRUE(IsWindowVisible(Window()));
  EXPECT_FALSE(IsWindowVisible(stage));
}

// Works with the real cursor and button, and calls the idle step by hand so that the number of
// scrolled columns is exact.
TEST_F(WorldMapWndTest, ARightDragBeyondThePictureScrollsAndTakesTheBrushWhenLetGo) {
  g_WorldMap.SetSize(40, 15);
  OpenWorldMap();
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  // Turns a point of the picture into a screen point: the picture's offset in the window is added
  // first, then the client area's position on the screen.
  auto screen = [&](int x, int y) {
    POINT point = {Map().m_nViewX + x, Map().m_nViewY + y};
    ClientToScreen(Window(), &point);
    return point;
  };
  MoveCursorTo(screen(18 * 32 + 16, 5 * 32 + 16));
  Pump();
  PressButton(VK_RBUTTON);
  Pump();
  ASSERT_EQ(State().m_bCaptureActive, 1);
  // Far beyond the picture's right edge: the idle tick scrolls one column a tick.
  MoveCursorTo(screen(640 + 60, 5 * 32 + 16));
  Pump();
  for (int tick = 0; tick < 4; ++tick) Map().OnIdle();
  EXPECT_EQ(Editor().ScrollX(), 4);
  EXPECT_EQ(State().m_bCaptureActive, 1);
  // The queue is not served between the release and the idle step, so it is OnIdle itself that
  // finds the button up and ends the capture.
  ReleaseButton(VK_RBUTTON);
  Map().OnIdle();
  EXPECT_EQ(State().m_bCaptureActive, 0) << "let go outside, the capture ends there";
  // The picture's last column is 19, and with a scroll of 4 that is map column 23; from 18 to 23
  // makes 6 columns.
  EXPECT_EQ(State().m_nBrushW, 6) << "columns 18 .. 23, the last one at the picture's edge";
  EXPECT_EQ(State().m_nBrushH, 1);
  Pump();
}

// Compares the count of GUI objects after one complete round with the count after five more. An
// object left behind in each round would add up to five.
TEST_F(WorldMapWndTest, OpeningAndClosingManyTimesLeavesNoObjectsBehind) {
  // Visits both palettes before closing, so the windows of both modes are created and destroyed in
  // each round.
  auto round = [&] {
    OpenWorldMap();
    Command(40072);  // opening the event palette counts as a change: the prompt follows
    Command(40071);
    cBoxAnswerer answers({IDNO});
    Command(40055);
    Pump();
  };
  round();  // the first opening loads what the process keeps: fonts, classes, images, tables
  cGuiObjects before = CountGuiObjects();
  for (int i = 0; i < 5; ++i) round();
  EXPECT_EQ(CountGuiObjects(), before);
  EXPECT_EQ(g_ModelessList.m_Windows.size(), 1u) << "only the stage editor window stays registered";
}

// On a screen of 800 x 600, the world map window saved where it just fits comes back there (its
// placement counts its menu bar once, though the window gets it only after it is placed), and its
// palettes saved on a screen of 1280 x 1024 open whole on this one.
TEST_F(WorldMapWndTest, PlacesComeBackWholeOnASmallScreen) {
  cTestWorkArea screen(800, 600);
  // The first opening serves to measure: the height of the frame, caption and menu around a 480
  // pixel picture is not known beforehand.
  EditConfig.m_wpWorldMap.Set(100, 0, 640, 480);
  OpenWorldMap();
  LONG height = WindowRect(Window()).bottom - WindowRect(Window()).top;
  Command(40055);
  ASSERT_EQ(Map().m_hWnd, nullptr);
  // The places are set after the closing, because closing writes the window's current place over
  // the configuration. A top of 600 - height puts the lower edge exactly at the bottom of the
  // screen, so counting the menu bar twice would push the window up.
  EditConfig.m_wpWorldMap.Set(100, 600 - height, 640, 480);
  // (1100, 900) is wholly outside 800 x 600, so a palette that took its saved place as it is would
  // not be visible at all.
  EditConfig.m_wpMapChipPalette.Set(1100, 900, 160, 64);
  EditConfig.m_wpEventPalette.Set(1100, 900, 0, 0);
  OpenWorldMap();
  RECT map = WindowRect(Window());
  EXPECT_EQ(map.top, 600 - height) << "where it was saved";
  EXPECT_EQ(map.bottom, 600);
  EXPECT_EQ(Map().m_nViewWidth, 640);
  EXPECT_EQ(Map().m_nViewHeight, 480);
  auto expectWhole = [&screen](HWND window, const char* what) {
    RECT rect = WindowRect(window);
    const RECT& area = screen.Area();
    // Touching the edge is allowed: right and bottom lie just outside the window, so a window with
    // right equal to the area's right is still whole.
    EXPECT_TRUE(rect.left >= area.left && rect.top >= area.top && rect.right <= area.right && rect.bottom <= area.bottom)
        << what << " at " << rect.left << "," << rect.top << " - " << rect.right << "," << rect.bottom;
  };
  ASSERT_NE(ChipPalette(), nullptr);
  expectWhole(ChipPalette()->m_hWnd, "the map chip palette");
  Command(40050);
  ASSERT_NE(EventPalette(), nullptr);
  expectWhole(EventPalette()->m_hWnd, "the event palette");
}
