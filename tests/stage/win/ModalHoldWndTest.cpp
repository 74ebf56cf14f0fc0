// While a dialog, a file dialog or a box of the stage editor waits for the author, the stage editor
// and its palette windows take no click and no key, whoever opened it, until the outermost closes;
// Alt and a letter open the menu of that letter and run nothing; the accelerators work as before.
// All of it with the mouse and the keyboard themselves.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "stage/win/cDlgNewStage.h"
#include "tests/stage/win/PaletteWndTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ProbeDialog.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
class ModalHoldWndTest : public PaletteWndTest {
protected:
  void SetUp() override {
    PaletteWndTest::SetUp();
    OpenPalettes();
    g_StageEditState.m_bStageModified = 0;
    // The stage palettes below the common ones, so that a click meets each where it aims.
    RECT common = {};
    GetWindowRect(Common(0).m_hWnd, &common);
    for (int kind = 0; kind < 3; ++kind)
      SetWindowPos(Stage(kind).m_hWnd, nullptr, common.left, common.bottom + 8, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Front(Window());
    Editor().TakeFocus();
  }

  static void Front(HWND window) {
    SetForegroundWindow(window);
    SetActiveWindow(window);
  }

  // Everything a click or a key could change: the stage (a digest of it as saved), its undo steps,
  // the brush and the sheets asked for.
  std::string Edits() {
    const cStageEditState& state = g_StageEditState;
    Bytes stage = SavedBytes(g_StageDoc);
    uint32_t hash = 2166136261u;
    for (unsigned char byte : stage) hash = (hash ^ byte) * 16777619u;
    return "stage " + std::to_string(hash) + " undo " + std::to_string(state.UndoCount()) + " modified " +
           std::to_string(state.m_bStageModified) + " layer " + std::to_string(state.m_nLayer) + " selection " +
           std::to_string(state.m_nSelPalette) + "/" + std::to_string(state.m_nSelIndex) + " sheets " +
           std::to_string(SheetRequests().size());
  }

  // The screen point of a map cell's middle, and of a palette entry's.
  POINT CellPoint(int column, int row) {
    POINT point = {Editor().m_nViewX + 32 * column + 16, Editor().m_nViewY + 32 * row + 16};
    ClientToScreen(Window(), &point);
    return point;
  }
  POINT EntryPoint(cPaletteWnd& palette, int entry) {
    return GridPoint(palette, CellX(entry), CellY(entry) - 32 * palette.Pane().TopRow());
  }

  // A click of the button at the point, the window under it being the one meant.
  static void ClickAt(POINT point, HWND meant, int button) {
    HWND under = WindowFromPoint(point);
    ASSERT_TRUE(under == meant || IsChild(meant, under)) << "another window covers the point";
    MoveCursorTo(point);
    PressButton(button);
    PumpMessages(&g_ModelessList);
    ReleaseButton(button);
    PumpMessages(&g_ModelessList);
  }

  // What a user tries on the editor's windows while something waits for an answer: a left click on
  // the map and on a palette entry, a right click on an entry (its data sheet), Ctrl+Z and an arrow.
  // None of it may change anything, and the waiting window stays the active one.
  void TryTheEditorsWindows(HWND waiting) {
    MoveToScreenCorner(waiting);
    std::string before = Edits();
    EXPECT_FALSE(IsWindowEnabled(Window())) << "the stage editor";
    for (int kind = 0; kind < 3; ++kind) {
      EXPECT_FALSE(IsWindowEnabled(Common(kind).m_hWnd)) << "common palette " << kind;
      EXPECT_FALSE(IsWindowEnabled(Stage(kind).m_hWnd)) << "stage palette " << kind;
    }
    ClickAt(CellPoint(0, 0), Window(), VK_LBUTTON);
    ClickAt(EntryPoint(Stage(0), 1), Stage(0).m_hWnd, VK_LBUTTON);
    ClickAt(EntryPoint(Common(0), 2), Common(0).m_hWnd, VK_RBUTTON);
    PressKeyWith(VK_CONTROL, 'Z', &g_ModelessList);
    PressKey(VK_RIGHT, false, &g_ModelessList);
    EXPECT_EQ(Edits(), before);
    EXPECT_EQ(GetActiveWindow(), waiting) << "the window that waits stays in front";
  }

  // The editor's windows take input again once nothing waits any more.
  void ExpectWindowsGivenBack() {
    EXPECT_TRUE(IsWindowEnabled(Window()));
    for (int kind = 0; kind < 3; ++kind) {
      EXPECT_TRUE(IsWindowEnabled(Common(kind).m_hWnd)) << kind;
      EXPECT_TRUE(IsWindowEnabled(Stage(kind).m_hWnd)) << kind;
    }
  }
};

void PressDialogButton(HWND box, int button) { PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

}  // namespace

// A fresh start: the new-stage dialog refuses a template that is not there with a box; under it,
// and under the box, the editor's windows wait.
TEST_F(ModalHoldWndTest, TheNewStageDialogAndItsRefusalBoxKeepTheEditorsWindowsWaiting) {
  g_StageEditState.m_bStageOpen = 0;
  std::string refusal, dialogCaption;
  bool boxDriven = false;
  cModalDriver dialogDriver([&](HWND dialog) {
    dialogCaption = WindowText(dialog);
    TryTheEditorsWindows(dialog);
    SetDlgItemTextA(dialog, kIdcNewStageTemplatePath, "zzdata\\stg4\\Default.stg4_***");
    cModalDriver boxDriver([&](HWND box) {
      char text[512] = {};
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
      refusal = text;
      TryTheEditorsWindows(box);
      PressDialogButton(box, IDOK);
    });
    FocusItem(dialog, kIdcNewStageTemplatePath);
    PressKey(VK_RETURN);
    ServeUntil([&] { return boxDriver.Ran() && !IsWindow(boxDriver.Dialog()); });
    boxDriven = boxDriver.Ran();
  });
  PressKeyWith(VK_CONTROL, 'N', &g_ModelessList);
  ASSERT_TRUE(ServeUntil([&] { return dialogDriver.Ran() && !IsWindow(dialogDriver.Dialog()); }, &g_ModelessList));
  EXPECT_EQ(dialogCaption, "ステージの新規作成") << "Ctrl+N opens it";
  EXPECT_TRUE(boxDriven);
  EXPECT_EQ(refusal, "ステージファイル zzdata\\stg4\\Default.stg4_*** が見つかりません！");
  ExpectWindowsGivenBack();
  EXPECT_EQ(GetActiveWindow(), Window()) << "the stage editor is in front again";
}

// Ctrl+S on a stage that has no player and no file yet: the warning box of the stage editor, then
// the save dialog; under each, a right click on a palette entry opens no data sheet, and nothing else
// takes input either.
TEST_F(ModalHoldWndTest, NothingTakesInputUnderTheStageEditorsBoxOrItsSaveDialog) {
  g_StageEditState.m_strStagePath = "";
  g_StageEditState.m_bStageModified = 1;
  std::string warning, saving;
  std::optional<cModalDriver> saveDriver;
  cModalDriver warningDriver([&](HWND box) {
    warning = WindowText(box);
    TryTheEditorsWindows(box);
    saveDriver.emplace([&](HWND dialog) {
      saving = WindowText(dialog);
      TryTheEditorsWindows(dialog);
      PressDialogButton(dialog, IDCANCEL);
    });
    PressDialogButton(box, IDOK);
  });
  PressKeyWith(VK_CONTROL, 'S', &g_ModelessList);
  ASSERT_TRUE(ServeUntil([&] { return saveDriver && saveDriver->Ran() && !IsWindow(saveDriver->Dialog()); },
                         &g_ModelessList));
  EXPECT_EQ(warning, "警告");
  EXPECT_EQ(saving, "保存先のファイルの選択");
  EXPECT_TRUE(SheetRequests().empty());
  ExpectWindowsGivenBack();
  EXPECT_EQ(GetActiveWindow(), Window()) << "the stage editor is in front again";
}

// A box that a palette's key brings up (test play without a player) keeps the stage editor and the
// other palettes waiting too.
TEST_F(ModalHoldWndTest, ABoxFromAPaletteKeepsTheOtherWindowsWaiting) {
  g_StageEditState.m_strStagePath = "data\\stg4\\a.stg4_771";
  std::string caption;
  cModalDriver driver([&](HWND box) {
    caption = WindowText(box);
    TryTheEditorsWindows(box);
    PressDialogButton(box, IDOK);
  });
  // A palette of the layer shown: a hidden one is never the author's.
  ASSERT_TRUE(IsWindowVisible(Stage(0).m_hWnd));
  Front(Stage(0).m_hWnd);
  SetFocus(Stage(0).m_hWnd);
  PressKeyWith(VK_CONTROL, 'T', &g_ModelessList);
  ASSERT_TRUE(ServeUntil([&] { return driver.Ran() && !IsWindow(driver.Dialog()); }, &g_ModelessList));
  EXPECT_EQ(caption, "エラー") << "no game program";
  ExpectWindowsGivenBack();
  EXPECT_EQ(GetActiveWindow(), Stage(0).m_hWnd) << "the palette is in front again";
}

// Alt held with a letter opens that letter's menu of the menu bar and nothing else: no command runs.
TEST_F(ModalHoldWndTest, AltAndALetterOpensItsMenuAndRunsNothing) {
  // An undo step, which the edit menu's first item would take back.
  MouseAtCell(WM_LBUTTONDOWN, 1, 0, MK_LBUTTON);
  MouseAtCell(WM_LBUTTONUP, 1, 0, 0);
  ASSERT_EQ(g_StageEditState.UndoCount(), 1);
  HMENU bar = GetMenu(Window());
  const struct {
    WORD m_wKey;
    int m_nMenu;  // its position in the menu bar
  } rows[] = {{'F', 0}, {'E', 1}, {'P', 4}, {'O', 6}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(1, static_cast<char>(row.m_wKey)));
    std::string before = Edits();
    HMENU shown = nullptr;
    cPopupMenuWatch watch([&](HWND menu) {
      shown = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
      TypeKey(VK_ESCAPE);
      TypeKey(VK_ESCAPE);
    });
    std::string opened;
    cModalDriver driver([&](HWND dialog) {
      opened = WindowText(dialog);
      PressDialogButton(dialog, IDCANCEL);
    });
    Front(Window());
    Editor().TakeFocus();
    PressKeyWith(VK_MENU, row.m_wKey, &g_ModelessList);
    ServeUntil([&] { return shown != nullptr || driver.Ran(); }, &g_ModelessList);
    EXPECT_EQ(shown, GetSubMenu(bar, row.m_nMenu)) << "the menu of the letter";
    EXPECT_EQ(opened, "") << "no dialog";
    EXPECT_EQ(Editor().m_pDatabaseWnd, nullptr) << "no database window";
    EXPECT_EQ(Edits(), before);
    ExpectWindowsGivenBack();
  }
}

// Ctrl+N, Ctrl+S and Ctrl+Z as the author presses them still run the new-stage dialog, the save
// and the undo.
TEST_F(ModalHoldWndTest, TheAcceleratorsStillRunTheirCommands) {
  MouseAtCell(WM_LBUTTONDOWN, 1, 0, MK_LBUTTON);
  MouseAtCell(WM_LBUTTONUP, 1, 0, 0);
  ASSERT_EQ(g_StageEditState.UndoCount(), 1);
  std::string placed = Edits();
  PressKeyWith(VK_CONTROL, 'Z', &g_ModelessList);
  EXPECT_EQ(g_StageEditState.UndoCount(), 0) << "Ctrl+Z takes the step back";
  EXPECT_NE(Edits(), placed);

  g_StageEditState.m_strStagePath = "data\\stg4\\kept.stg4_771";
  g_StageEditState.m_bStageModified = 1;
  Front(Window());
  Editor().TakeFocus();
  {
    cBoxAnswerer answerer;  // the stage has no player
    PressKeyWith(VK_CONTROL, 'S', &g_ModelessList);
  }
  EXPECT_TRUE(FileThere("data\\stg4\\kept.stg4_771")) << "Ctrl+S saves the stage";
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);

  std::string caption;
  cModalDriver driver([&](HWND dialog) {
    caption = WindowText(dialog);
    PressDialogButton(dialog, kIdcCancel);
  });
  Front(Window());
  Editor().TakeFocus();
  PressKeyWith(VK_CONTROL, 'N', &g_ModelessList);
  ServeUntil([&] { return driver.Ran(); }, &g_ModelessList);
  EXPECT_EQ(caption, "ステージの新規作成") << "Ctrl+N opens the new-stage dialog";
  ExpectWindowsGivenBack();
}
