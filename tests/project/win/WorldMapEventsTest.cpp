// Events on the world map: placing with the event palette's three options, the popup menu's
// commands, the template list of the event palette, and the map chip palette.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "app/cEditConfig.h"
#include "stage/cStageEditState.h"
#include "tests/project/win/PageInput.h"
#include "tests/project/win/WorldMapFixture.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ShownRecordInput.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {

// A check box of a window as a click leaves it.
void ClickCheck(HWND window, int id, bool on) {
  // BM_SETCHECK changes the box without notifying the parent, so the BN_CLICKED has to be sent by
  // hand. The state goes first because a handler that asks the box must find the new state.
  HWND box = GetDlgItem(window, id);
  SendMessageA(box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(box));
}

void SetText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }

class WorldMapEventsTest : public WorldMapWndTest {
protected:
  // Templates a test needs are put into g_WorldMap before this call, so that the palette is opened
  // on them. A failed ASSERT here returns from this helper only; the test itself goes on.
  void EventMode() {
    OpenWorldMap();
    Command(40072);
    ASSERT_NE(EventPalette(), nullptr);
  }
  HWND Palette() { return EventPalette()->m_hWnd; }
  // Selects the template rows as a click on the list does.
  void SelectTemplate(int row) {
    // The list takes multiple selection, for which LB_SETSEL is meant: index -1 with FALSE clears
    // all rows, then one row is selected and given the caret. None of these messages notifies the
    // parent, so LBN_SELCHANGE follows last, when selection and caret already agree.
    HWND list = EventPalette()->List().m_hWnd;
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETSEL, TRUE, row);
    SendMessageA(list, LB_SETCARETINDEX, row, 0);
    SendMessageA(Palette(), WM_COMMAND, MAKEWPARAM(1241, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  }
  // A command of the template list while it has the focus (its keys and popup menu).
  void ListCommand(int id) {
    SetFocus(EventPalette()->List().m_hWnd);
    SendMessageA(Palette(), WM_COMMAND, id, 0);
  }
  // Joins the names in list order with single spaces, so one string comparison checks both content
  // and order; no templates give an empty string.
  std::string TemplateNames() {
    std::string names;
    for (const cWorldEvent& event : g_WorldMap.m_vTemplate) names += (names.empty() ? "" : " ") + std::string(event.m_strName.GetStr());
    return names;
  }
};

}  // namespace

TEST_F(WorldMapEventsTest, WithoutOptionsTheTemplateIsPlacedOnEveryCellTheMousePasses) {
  // The placed events take over the template's number because SetUp switched automatic numbering
  // off; 5 makes that visible as "#5" below.
  g_WorldMap.m_vTemplate[0].m_vPage[0].m_nWorldNo = 5;
  EventMode();
  EXPECT_EQ(State().m_nSelect, 0) << "template 0 is current";
  // One stroke over three cells. The second move stays in cell (4, 2) and must not add a second
  // event there, so four messages with the button down leave three events.
  MouseAtCell(WM_LBUTTONDOWN, 3, 2, MK_LBUTTON);
  MouseAtCell(WM_MOUSEMOVE, 4, 2, MK_LBUTTON);
  MouseAtCell(WM_MOUSEMOVE, 4, 2, MK_LBUTTON);
  MouseAtCell(WM_MOUSEMOVE, 5, 3, MK_LBUTTON);
  MouseAtCell(WM_LBUTTONUP, 5, 3, 0);
  EXPECT_EQ(Events(), "村@3,2#5 村@4,2#5 村@5,3#5");
  // The whole stroke shares one checkpoint, taken once and not per cell.
  EXPECT_EQ(State().m_lUndoMap.size(), 1u);
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
  // The marker: the event sheet's row 0, numbered picture, at half size at (15, 1) of its cell.
  EXPECT_EQ(PicturePixel(3 * 32 + 15 + 8, 2 * 32 + 1 + 12), TestSheetColour(2, 0, 0));
  // The left edge of the same marker: x = 96 + 15 = 111 and y = 64 + 1 + 8 = 73, eight pixels
  // below its top.
  EXPECT_EQ(PicturePixel(3 * 32 + 15, 2 * 32 + 1 + 8), RGB(255, 255, 0)) << "its yellow outline";
  // The old event is removed and the new one appended, so 4,2 moves from the middle to the end of
  // the list.
  ClickCell(4, 2);
  EXPECT_EQ(Events(), "村@3,2#5 村@5,3#5 村@4,2#5") << "a placement replaces the event of the cell";
  // The first undo takes back the single click, the second the whole stroke, which leaves the map
  // as empty as it began.
  Command(40052);
  Command(40052);
  EXPECT_EQ(Events(), "");
}

TEST_F(WorldMapEventsTest, AutomaticNumbersTakeTheFreeNumberOncePerPlacement) {
  EventMode();
  ClickCheck(Palette(), 1036, true);
  EXPECT_EQ(EditConfig.m_bAutoWorldNo, 1) << "stored at once";
  ClickCell(1, 1);
  ClickCell(2, 1);
  ClickCell(3, 1);
  EXPECT_EQ(Events(), "村@1,1#1 村@2,1#2 村@3,1#3");
  // Numbers 1, 2 and 3 are taken at this point. The result is 2 and not 4, so the event in the
  // cell has to be gone before the free number is looked for.
  ClickCell(2, 1);
  EXPECT_EQ(Events(), "村@1,1#1 村@3,1#3 村@2,1#2") << "the event replaced gives its number up";
  ClickCheck(Palette(), 1036, false);
  EXPECT_EQ(EditConfig.m_bAutoWorldNo, 0);
  // With the option off the template's own number is used again. It is 0 here, although 4 would be
  // the next free one.
  ClickCell(6, 1);
  EXPECT_EQ(Events(), "村@1,1#1 村@3,1#3 村@2,1#2 村@6,1#0");
}

TEST_F(WorldMapEventsTest, EditBeforePlacingOpensTheDialogOnACopyAndCancelPlacesNothing) {
  EventMode();
  ClickCheck(Palette(), 1035, true);
  EXPECT_EQ(EditConfig.m_bEditBeforePlacing, 1);
  {
    // The driver has to exist before the click, because ClickCell does not return until the modal
    // dialog is closed. The inner block ends its life before the next dialog gets a driver of its
    // own. Command 1001 cancels and 1000 confirms.
    cModalDriver driver([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, 1001, 0); });
    ClickCell(2, 2);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(State().m_lUndoMap.size(), 0u) << "no checkpoint without a placement";
  {
    cModalDriver driver([](HWND dialog) {
      SetText(dialog, 1002, "城");
      SendMessageA(dialog, WM_COMMAND, 1000, 0);
    });
    ClickCell(2, 2);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(Events(), "城@2,2#0");
  EXPECT_EQ(g_WorldMap.m_vTemplate[0].m_strName, "村") << "the template stays";
  EXPECT_EQ(State().m_lUndoMap.size(), 1u) << "the dialog's OK took the checkpoint";
  // A single undo removes the placement together with the name typed in the dialog, since both
  // belong to the one checkpoint.
  Command(40052);
  EXPECT_EQ(Events(), "");
}

TEST_F(WorldMapEventsTest, EditIfPlacedOpensThePlacedEvent) {
  // Placed directly in the model, past the editor, so it adds no checkpoint: the one counted after
  // the click comes from the edit alone.
  g_WorldMap.PlaceEvent(g_WorldMap.m_vTemplate[0], 4, 4);
  EventMode();
  ClickCheck(Palette(), 1037, true);
  // Cleared so that the check after the dialog sees only what the edit itself sets.
  g_StageEditState.m_bWorldMapModified = 0;
  {
    cModalDriver driver([](HWND dialog) {
      SetText(dialog, 1002, "塔");
      SendMessageA(dialog, WM_COMMAND, 1000, 0);
    });
    ClickCell(4, 4);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(Events(), "塔@4,4#0");
  EXPECT_EQ(State().m_lUndoMap.size(), 1u);
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
  ClickCell(5, 4);
  EXPECT_EQ(Events(), "塔@4,4#0 村@5,4#0") << "an empty cell is placed on";
  // The option is kept with the editor configuration.
  ClickCheck(Palette(), 1035, true);
  Command(40071);
  // The file is read into a separate object; comparing EditConfig would only show what is in
  // memory.
  cEditConfig saved;
  ASSERT_EQ(saved.LoadFile("e_data\\EditConfig.dat"), 1);
  EXPECT_EQ(saved.m_bEditIfPlaced, 1);
  EXPECT_EQ(saved.m_bEditBeforePlacing, 1);
  // Back in event mode, the palette's check box has to show the stored option without another
  // click.
  Command(40072);
  EXPECT_EQ(SendMessageA(GetDlgItem(Palette(), 1037), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(WorldMapEventsTest, ThePopupCutsCopiesPastesCreatesAndDeletes) {
  g_WorldMap.PlaceEvent(g_WorldMap.m_vTemplate[0], 2, 2);
  // Renamed after placing, so that the copies below can be told from the template, which is still
  // called 村.
  g_WorldMap.m_vEvent[0].m_strName = "港";
  EventMode();
  // Id 0 chooses nothing: PopupCommand records which items are enabled and closes the menu with
  // Escape.
  PopupCommand(6, 6, 0);
  EXPECT_EQ(m_vPopupEnabled, (std::vector<int>{0, 0, 0, 0, 1, 0})) << "an empty cell, an empty clipboard";
  PopupCommand(2, 2, 40039);
  // The states are recorded before the copy item is clicked, so they still describe the menu with
  // an empty clipboard, now over an occupied cell.
  EXPECT_EQ(m_vPopupEnabled, (std::vector<int>{1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(State().m_bClipboard, 1);
  ASSERT_EQ(EventPalette()->List().m_vCopyBuf.size(), 1u) << "the template list may paste it too";
  EXPECT_EQ(EventPalette()->List().m_vCopyBuf[0].m_strName, "港");
  // The clipboard holds a copy, not a link to the first event, so cutting that one afterwards
  // leaves the pasted one alone.
  PopupCommand(5, 5, 40040);
  EXPECT_EQ(Events(), "港@2,2#0 港@5,5#0");
  PopupCommand(2, 2, 40038);
  EXPECT_EQ(Events(), "港@5,5#0");
  {
    cModalDriver driver([](HWND dialog) {
      SetText(dialog, 1002, "新");
      SendMessageA(dialog, WM_COMMAND, 1000, 0);
    });
    PopupCommand(7, 7, 40028);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(Events(), "港@5,5#0 新@7,7#0");
  PopupCommand(5, 5, 40043);
  EXPECT_EQ(Events(), "新@7,7#0");
  {
    cModalDriver driver([](HWND dialog) {
      SetText(dialog, 1002, "都");
      SendMessageA(dialog, WM_COMMAND, 1000, 0);
    });
    PopupCommand(7, 7, 50059);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(Events(), "都@7,7#0");
  // Undo brings back the name from before the edit and leaves the event itself, whose creation was
  // an earlier step.
  Command(40052);
  EXPECT_EQ(Events(), "新@7,7#0") << "the edit is one undo step";
}

TEST_F(WorldMapEventsTest, ACopiedTemplateIsPastedOnTheMapAndACutEventIntoTheTemplates) {
  // Added before EventMode, so the palette lists it as row 1.
  g_WorldMap.m_vTemplate.push_back(NamedEvent("森", 0));
  EventMode();
  SelectTemplate(1);
  ListCommand(40001);  // Ctrl+C of the list
  EXPECT_EQ(State().m_bClipboard, 1);
  EXPECT_EQ(State().m_ClipEvent.m_strName, "森");
  PopupCommand(4, 4, 40040);
  EXPECT_EQ(Events(), "森@4,4#0");
  // The cut fills the clipboard that the template list pastes from below, so the exchange is
  // tested in both directions.
  PopupCommand(4, 4, 40038);
  EXPECT_EQ(Events(), "");
  SelectTemplate(0);
  ListCommand(40007);  // Ctrl+V of the list
  // The paste goes in before the selected row 0, so 村 森 becomes 森 村 森.
  EXPECT_EQ(TemplateNames(), "森 村 森");
}

TEST_F(WorldMapEventsTest, TheTemplateListInsertsEditsDeletesAndCounts) {
  EventMode();
  // Rows are numbered from 1, and a line of 64 dashes follows the last template. That extra row is
  // part of the list but stands for no template.
  EXPECT_EQ(TemplateRows(), (std::vector<std::string>{"1 村", std::string(64, '-')}));
  // Insert, cancelled: the list stays as it was.
  {
    cModalDriver driver([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, 1001, 0); });
    ClickButton(Palette(), 1066);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(TemplateNames(), "村");
  // Insert, confirmed: the new template before the current row.
  {
    cModalDriver driver([](HWND dialog) {
      SetText(dialog, 1002, "山");
      SendMessageA(dialog, WM_COMMAND, 1000, 0);
    });
    ClickButton(Palette(), 1066);
  }
  EXPECT_EQ(TemplateNames(), "山 村");
  EXPECT_EQ(TemplateRows()[0], "1 山");
  // The insertion moved 村 from row 0 to row 1, and this selects it there.
  SelectTemplate(1);
  EXPECT_EQ(State().m_CurEvent.m_strName, "村") << "the current event follows the list";
  {
    cModalDriver driver([](HWND dialog) {
      SetText(dialog, 1002, "里");
      SendMessageA(dialog, WM_COMMAND, 1000, 0);
    });
    ClickButton(Palette(), 1226);
  }
  EXPECT_EQ(TemplateNames(), "山 里");
  EXPECT_EQ(TemplateRows()[1], "2 里");
  EXPECT_EQ(State().m_CurEvent.m_strName, "里");
  // Deletes the current row, which is still row 1 (里) after the edit.
  ClickButton(Palette(), 1067);
  EXPECT_EQ(TemplateNames(), "山");
  // The counter starts from zero here, so the single beep can only come from the refused deletion.
  m_Shell.m_nBeeps = 0;
  ClickButton(Palette(), 1067);
  EXPECT_EQ(TemplateNames(), "山") << "the last template stays";
  EXPECT_EQ(m_Shell.m_nBeeps, 1) << "and only beeps";
  // "ﾃﾞｰﾀ数": the value dialog "データ数" within 1 .. 99.
  std::string caption;
  {
    cModalDriver driver([&](HWND dialog) {
      // The caption is read before 1000 closes the dialog, since the window is gone by the time
      // ClickButton returns.
      char text[64] = {};
      GetWindowTextA(dialog, text, sizeof text);
      caption = text;
      SetDlgItemTextA(dialog, 1003, "150");
      SendMessageA(dialog, WM_COMMAND, 1000, 0);
    });
    ClickButton(Palette(), 11071);
    EXPECT_TRUE(driver.Ran());
  }
  EXPECT_EQ(caption, "データ数");
  // The entered 150 is limited to the upper bound 99, and the list grows from one template to that
  // many.
  EXPECT_EQ(g_WorldMap.m_vTemplate.Count(), 99);
  // The extra row after the last template: no template is current, placing places nothing.
  SelectTemplate(99);
  // Templates occupy rows 0 to 98, so row 99 is the dashed one. It gives index -1 and a brush of
  // width 0, which is why the click below places nothing.
  EXPECT_EQ(State().m_nSelect, -1);
  EXPECT_EQ(State().m_nBrushW, 0);
  ClickCell(1, 1);
  EXPECT_EQ(Events(), "");
}

TEST_F(WorldMapEventsTest, TheTemplateCountLeftAsShownChangesNothing) {
  // As loaded: 99 templates, the most the dialog offers, then 120, more than it offers.
  for (int templates : {99, 120}) {
    SCOPED_TRACE(templates);
    // The framework runs SetUp once per test, so the second round rebuilds the fixture by hand.
    // The first round ends with 50 templates and open windows, which would spoil the start with
    // 120.
    if (templates != 99) {
      TearDown();
      SetUp();
    }
    g_WorldMap.m_vTemplate.resize(static_cast<size_t>(templates), g_WorldMap.m_vTemplate[0]);
    // A name of its own for the last template shows whether the tail survived; the others are all
    // copies of template 0.
    g_WorldMap.m_vTemplate.back().m_strName = "最後";
    EventMode();
    std::string shown;
    // Opens the count dialog, notes the number it shows before the user's part can change it, then
    // runs that part. The modified flag and beep counter are cleared first, so each call is judged
    // alone.
    auto ask = [&](std::function<void(HWND)> user) {
      g_StageEditState.m_bWorldMapModified = 0;
      m_Shell.m_nBeeps = 0;
      cModalDriver driver([&](HWND dialog) {
        shown = ItemText(dialog, 1003);
        user(dialog);
      });
      ClickItem(Palette(), 11071, &g_ModelessList);
      EXPECT_TRUE(driver.Ran());
    };
    // With 120 templates the dialog can show no more than 99. Confirming that untouched must not
    // be taken as a request for 99, which would drop the last 21 templates.
    ask([](HWND) { PressKey(VK_RETURN); });
    EXPECT_EQ(shown, "99");
    EXPECT_EQ(g_WorldMap.m_vTemplate.Count(), templates) << "OK untouched";
    EXPECT_EQ(g_WorldMap.m_vTemplate.back().m_strName, "最後");
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
    EXPECT_EQ(m_Shell.m_nBeeps, 0);
    ask([](HWND dialog) {
      TypeText("3");
      ClickItem(dialog, 1001);
    });
    EXPECT_EQ(g_WorldMap.m_vTemplate.Count(), templates) << "cancelled";
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0);
    // The typed 50 replaces the number shown, and only now does the count change and the map
    // become modified.
    ask([](HWND) {
      TypeText("50");
      PressKey(VK_RETURN);
    });
    EXPECT_EQ(g_WorldMap.m_vTemplate.Count(), 50) << "a typed number";
    EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1);
  }
}

TEST_F(WorldMapEventsTest, TheMapChipPaletteShowsTheChipsAndTheSelection) {
  // These follow the ten default chips, so they get the indexes 10 and 11, with sheet cells of the
  // same numbers.
  for (int i = 0; i < 2; ++i) {
    cMapChipDef chip;
    chip.SetDefaults(5);
    chip.m_strName = i ? "橋" : "森";
    chip.m_nGraphic = 10 + i;
    g_WorldMap.m_vChipDef.push_back(chip);
  }
  OpenWorldMap();
  cMapChipPaletteWnd& palette = *ChipPalette();
  EXPECT_EQ(StatusText(palette.m_hWndStatus), "0 : 通行不可");
  const cCanvas& canvas = palette.PictureCanvas();
  auto pixel = [&](int x, int y) {
    // The image stores blue, green, red in that order, so the bytes are swapped for RGB.
    const uint8_t* at = canvas.Image().At(x, y);
    return RGB(at[2], at[1], at[0]);
  };
  // With five chips to a row, chip 8 lies in column 3, row 1, so its square starts at (96, 32).
  EXPECT_EQ(pixel(3 * 32 + 10, 32 + 10), TestSheetColour(1, 3, 1)) << "chip 8";
  // The left edge of the same square still has the chip's own colour; after the click below the
  // frame covers it.
  EXPECT_EQ(pixel(3 * 32, 32 + 10), TestSheetColour(1, 3, 1));
  ClickChip(8);
  EXPECT_EQ(StatusText(palette.m_hWndStatus), "8 : 通行可");
  EXPECT_EQ(pixel(3 * 32, 32 + 10), RGB(127, 0, 255)) << "the selection frame";
  // Twelve chips take three rows; scrolled by one, the first row shows chips 5 .. 9.
  HWND bar = GetDlgItem(palette.m_hWnd, 1009);
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(bar, SB_CTL, &info);
  // The range counts row indexes: three rows run from 0 to 2, and a page of two rows is visible,
  // so one row remains to scroll.
  EXPECT_EQ(info.nMax, 2);
  EXPECT_EQ(info.nPage, 2u);
  SendMessageA(palette.m_hWnd, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(bar));
  EXPECT_EQ(palette.m_nScrollRow, 1);
  ClickChip(11);
  EXPECT_EQ(StatusText(palette.m_hWndStatus), "11 : 橋");
  // Chip 11 lies in row 2, which is drawn as row 1 after scrolling, hence y = 32 + 10. In the
  // sheet it is still column 1, row 2.
  EXPECT_EQ(pixel(32 + 10, 32 + 10), TestSheetColour(1, 1, 2)) << "chip 11 shows cell 11 of the sheet";
  ClickCell(0, 0);
  EXPECT_EQ(g_WorldMap.ChipAt(0, 0), 11);
  // A click past the last chip keeps the index; the pen then paints nothing.
  ClickChip(13);
  // Chips run from 0 to 11, so 13 falls on an empty place in the last row and the status bar has
  // no name to show.
  EXPECT_EQ(StatusText(palette.m_hWndStatus), "");
  ClickCell(0, 0);
  EXPECT_EQ(g_WorldMap.ChipAt(0, 0), 11);
}

TEST_F(WorldMapEventsTest, ARightClickOnTheTemplateListShowsItsPopupMenu) {
  g_WorldMap.m_vTemplate.push_back(NamedEvent("森", 0));
  EventMode();
  cEventPaletteWnd::tList& list = EventPalette()->List();
  SetForegroundWindow(Palette());
  SetActiveWindow(Palette());
  RECT item = {};
  // Row 1 is not the current row, so the copied name at the end proves that the right click
  // selects the row under it first.
  SendMessageA(list.m_hWnd, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  POINT point = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list.m_hWnd, &point);
  MoveCursorTo(point);
  Pump();
  std::vector<std::string> items;
  // The action runs while the menu is open: it reads the items by position, as separators have no
  // usable id, and then clicks one to end the menu's loop.
  ChooseFromMenus([&] {
    HMENU popup = list.m_hPopupMenu;
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
      char text[64] = {};
      GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
      items.push_back(text);
    }
    ClickMenuItem(popup, 40039);  // コピー
  });
  PressButton(VK_RBUTTON);
  Pump();
  ReleaseButton(VK_RBUTTON);
  Pump();
  StopChoosingFromMenus();
  Pump();
  // The empty strings are the separators.
  EXPECT_EQ(items, (std::vector<std::string>{"切り取り", "コピー", "貼り付け", "", "新規挿入", "", "削除"}));
  EXPECT_EQ(State().m_bClipboard, 1);
  EXPECT_EQ(State().m_ClipEvent.m_strName, "森") << "the row under the click";
}

// Only a change of the templates marks the world map modified: the palette opened, a click on a
// template, a right click on one with its menu dismissed and a copy leave the flag as it was.
TEST_F(WorldMapEventsTest, OnlyAChangeOfTheTemplatesMarksTheWorldMapModified) {
  g_WorldMap.m_vTemplate.push_back(NamedEvent("森", 0));
  EventMode();
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0) << "the palette opened";
  SetForegroundWindow(Palette());
  ClickListBoxRow(EventPalette()->List().m_hWnd, 1, VK_LBUTTON, &g_ModelessList);
  EXPECT_EQ(State().m_CurEvent.m_strName, "森");
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0) << "a click on a template";
  // Row 0 is chosen because row 1 is current by now, so the change of the current event can be
  // seen.
  DismissPopupOnRow(Palette(), 1241, 0, &g_ModelessList);
  EXPECT_EQ(State().m_CurEvent.m_strName, "村") << "the row under the right click";
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0) << "a right click with its menu dismissed";
  ListCommand(40001);
  EXPECT_EQ(State().m_bClipboard, 1);
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 0) << "a copy";
  // Deletes 村, the row the right click made current.
  ListCommand(40032);
  EXPECT_EQ(TemplateNames(), "森");
  EXPECT_EQ(g_StageEditState.m_bWorldMapModified, 1) << "a deletion";
}
