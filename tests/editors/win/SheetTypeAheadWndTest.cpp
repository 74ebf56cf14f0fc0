// Input typed ahead of a data sheet: the edit tool's click on a placed character and a right click
// on a palette entry open the character sheet, which holds every other window of the editor. The
// keys typed and the click queued right after the opening click reach the editor while the sheet
// comes up; none of it may act behind the sheet: the stage, its undo steps, the layer and the
// brush stay, no second sheet opens and every other window waits. With the mouse and the keyboard
// themselves.
#include <string>
#include <tuple>

#include "stage/cStageEditor.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
// What opens the sheet: the edit tool's click on a placed character, or a right click on an entry
// of the stage palette's character window.
enum class eSheetOpener { kEditTool, kPaletteEntry };

struct cTypedAhead {
  const char* m_pName;
  // The input after the opening click, with the point of a second placed character.
  void (*m_pType)(POINT other);
};

void PrintTo(eSheetOpener opener, std::ostream* out) {
  *out << (opener == eSheetOpener::kEditTool ? "the edit tool" : "a palette entry");
}
void PrintTo(const cTypedAhead& typed, std::ostream* out) { *out << typed.m_pName; }

class SheetTypeAheadTest : public EditorWndTest,
                           public ::testing::WithParamInterface<std::tuple<eSheetOpener, cTypedAhead>> {
protected:
  void SetUp() override {
    EditorWndTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    Place(1, 1, NamedChara("歩兵"));
    Place(3, 1, NamedChara("騎兵"));
    g_StageEditState.SetLayer(1);
    // One undo step, which a Ctrl+Z served behind the sheet would take back.
    Editor().PushUndo(kLayerFlagChara);
    g_StageEditState.SetTool(kToolEdit);
    g_StageEditState.SetRightClickMode(0);
    // The character group window opens over the map's first cells.
    if (Editor().m_pGroupWnd) MoveToScreenCorner(Editor().m_pGroupWnd->m_hWnd);
    SetForegroundWindow(Editor().m_hWnd);
    SetActiveWindow(Editor().m_hWnd);
    PumpUntilIdle(&g_ModelessList);
  }

  POINT CellPoint(int column, int row) {
    POINT point = {Editor().m_nViewX + 32 * column + 16, Editor().m_nViewY + 32 * row + 16};
    ClientToScreen(Editor().m_hWnd, &point);
    return point;
  }
  POINT EntryPoint(int entry) {
    cPaletteWnd* palette = Editor().PaletteWnd(PaletteWndIndex(1, 1));
    palette->UpdateSize();
    palette->Pane().SetTopRow(0);
    POINT point = {entry % 8 * 32 + 16 + palette->m_nViewX, entry / 8 * 32 + 16 + palette->m_nViewY};
    ClientToScreen(palette->m_hWnd, &point);
    return point;
  }
  // The opening click, queued and not yet served.
  void QueueOpeningClick(eSheetOpener opener) {
    bool entry = opener == eSheetOpener::kPaletteEntry;
    MoveCursorTo(entry ? EntryPoint(1) : CellPoint(1, 1));
    int button = entry ? VK_RBUTTON : VK_LBUTTON;
    PressButton(button);
    ReleaseButton(button);
  }

  // Everything the input could change behind the sheet (a right click on an entry makes it the
  // brush before its sheet opens: the brush is left out).
  std::string Edits() {
    Bytes stage = SavedBytes(g_StageDoc);
    uint32_t hash = 2166136261u;
    for (unsigned char byte : stage) hash = (hash ^ byte) * 16777619u;
    const cStageEditState& state = g_StageEditState;
    return "stage " + std::to_string(hash) + " undo " + std::to_string(state.UndoCount()) + " layer " +
           std::to_string(state.m_nLayer) + " tool " + std::to_string(state.m_nTool) + " sheets " +
           std::to_string(g_ModelessList.m_Sheets.size());
  }
  // The registered top-level windows that take input, but the sheet.
  static std::string FreeWindows(HWND sheet) {
    std::string free;
    for (cDialog* window : g_ModelessList.m_Windows)
      if (window->m_hWnd && !(GetWindowLongA(window->m_hWnd, GWL_STYLE) & WS_CHILD) &&
          GetAncestor(window->m_hWnd, GA_ROOT) != sheet && IsWindowEnabled(window->m_hWnd)) {
        char caption[128] = {};
        GetWindowTextA(window->m_hWnd, caption, sizeof caption);
        free += std::string(" ") + caption;
      }
    return free;
  }
};
}  // namespace

TEST_P(SheetTypeAheadTest, NothingTypedAheadOfTheSheetActsBehindIt) {
  eSheetOpener opener = std::get<0>(GetParam());
  std::string before = Edits();
  QueueOpeningClick(opener);
  std::get<1>(GetParam()).m_pType(CellPoint(3, 1));
  ASSERT_TRUE(ServeUntil([&] { return Sheet() && Sheet()->m_hWndSheet; }, &g_ModelessList)) << "the sheet opens";
  PumpUntilIdle(&g_ModelessList);
  HWND sheet = Sheet()->m_hWndSheet;
  EXPECT_EQ(Sheet()->Edit().Record().m_strName.GetStr(),
            std::string(opener == eSheetOpener::kEditTool ? "歩兵" : "stage1"));
  EXPECT_EQ(FreeWindows(sheet), "") << "every other window waits for the sheet";
  EXPECT_FALSE(IsWindowEnabled(Editor().m_hWnd));
  EXPECT_EQ(Edits(), before.substr(0, before.find(" sheets")) + " sheets 1") << "one sheet, and nothing else";
  Press(PSBTN_CANCEL);
  PumpUntilIdle(&g_ModelessList);
  EXPECT_EQ(Sheet(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(Editor().m_hWnd));
}

INSTANTIATE_TEST_SUITE_P(
    Input, SheetTypeAheadTest,
    ::testing::Combine(::testing::Values(eSheetOpener::kEditTool, eSheetOpener::kPaletteEntry),
                       ::testing::Values(cTypedAhead{"Space", [](POINT) { TypeKey(VK_SPACE); }},
                                         cTypedAhead{"CtrlZ",
                                                     [](POINT) {
                                                       HoldKey(VK_CONTROL);
                                                       TypeKey('Z');
                                                       LetGoKey(VK_CONTROL);
                                                     }},
                                         cTypedAhead{"Delete", [](POINT) { TypeKey(VK_DELETE); }},
                                         cTypedAhead{"AClickOnAnotherCharacter",
                                                     [](POINT other) {
                                                       MoveCursorTo(other);
                                                       PressButton(VK_LBUTTON);
                                                       ReleaseButton(VK_LBUTTON);
                                                     }})),
    [](const ::testing::TestParamInfo<std::tuple<eSheetOpener, cTypedAhead>>& info) {
      return std::string(std::get<0>(info.param) == eSheetOpener::kEditTool ? "EditTool_" : "PaletteEntry_") +
             std::get<1>(info.param).m_pName;
    });
