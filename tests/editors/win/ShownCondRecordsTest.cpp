// Showing a stored condition never changes it. The condition dialogs opened by a double click on a
// row of the appearance-condition lists (the block page, the item sheet's first page, the character
// sheet's basic page), each kind over a condition that breaks its dialog's rules
// (tests/support/RuleBreakingConds.h): its row opened, after the neighbour of another kind was
// opened and cancelled, or after a popup menu on it was dismissed; then a control of the dialog
// changed and put back, or not, OK, and the sheet's OK. And the variable rename dialog of the
// condition dialogs over stored names at and beyond its edit's limit, with double-byte text: OK
// without an edit, Cancel or its close box leave the name and the condition that names it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/cEditConfig.h"
#include "app/cValInfoData.h"
#include "editors/CondDialogRules.h"
#include "editors/StatusCondRules.h"
#include "model/VariableNames.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/RuleBreakingConds.h"
#include "tests/support/TestVariableNames.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ShownRecordInput.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"
#include "ui/win/cValueInputDlg.h"

namespace {
constexpr int kCondCellX = 1, kCondCellY = 1;
// The appearance conditions have this id on each of the three pages.
constexpr uint16_t kIdcAppearCondList = 1044;
// The stored condition's row; row 0 holds a neighbour of another kind.
constexpr int kStoredCondRow = 1;
enum : int { kLayerBlock = 0, kLayerChara = 1, kLayerItem = 2 };

// The control of each kind's dialog that a store changes and puts back: a value edit retyped, or
// the comparison's combo stepped up and down again.
const uint16_t kPutBackCtrl[kCondKindCount] = {0, 1046, 1046, 1046, kIdcStatRandMin, kIdcStat2Compare, 1048, 1183};

void PutBack(HWND dialog, uint16_t id) {
  char name[16] = {};
  GetClassNameA(GetDlgItem(dialog, id), name, sizeof name);
  if (lstrcmpiA(name, "Edit") == 0) {
    RetypeLastChar(dialog, id, &g_ModelessList);
    return;
  }
  auto row = [dialog, id] { return SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0); };
  LRESULT before = row();
  FocusItem(dialog, id);
  PressKey(VK_UP, false, &g_ModelessList);
  EXPECT_NE(row(), before) << "the comparison moved a row";
  PressKey(VK_DOWN, false, &g_ModelessList);
  EXPECT_EQ(row(), before);
}

// The variable the rename rows name, and where its name is renamed from.
constexpr int kRenamedVariable = 7;
struct cRenameSite {
  const char* m_pWindow;
  cCondData m_Cond;
  uint16_t m_nButton;
  const char* m_pName;  // the stored name of the variable in the site's scope
  int m_nScope;
};

cCondData VariableCond(int kind) {
  cCondData cond;
  cond.m_cKind = static_cast<int8_t>(kind);
  cond.m_nNumber = kRenamedVariable;
  return cond;
}

// A status condition with a common variable on the left and a stage variable on the right.
cCondData StatusVariablesCond() {
  cCondData cond = VariableCond(kCondStatus);
  cond.m_cLeftKind = 1;
  cond.m_cLeftScope = kVarScopeCommon;
  cond.m_cRightKind = 3;
  cond.m_cRightScope = kVarScopeStage;
  cond.m_nRightNumber = kRenamedVariable;
  return cond;
}

// Names at the edit's limit of 12, beyond it, and of double-byte characters within and beyond it.
std::vector<cRenameSite> RenameSites() {
  return {
      {"コモン変数条件", VariableCond(kCondCommonVar), kIdcCondRename, "ABCDEFGHIJKL", kVarScopeCommon},
      {"ステージ変数条件", VariableCond(kCondStageVar), kIdcCondRename, "ABCDEFGHIJKLMNOP", kVarScopeStage},
      {"ステータス条件の左辺", StatusVariablesCond(), kIdcStatLeftRename, "鍵の扉", kVarScopeCommon},
      {"ステータス条件の右辺", StatusVariablesCond(), kIdcStatRightRename, "あいうえおかきくけこさしすせ", kVarScopeStage},
  };
}

class ShownCondRecordsTest : public EditorWndTest {
protected:
  void SetUp() override {
    EditorWndTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    m_pNames = std::make_unique<cTestVariableNames>();
  }
  void TearDown() override {
    m_pNames.reset();
    g_StageEditState.SetLayer(kLayerChara);
    EditorWndTest::TearDown();
  }

  // The object of the layer in the cell, with the appearance conditions given: a computer
  // character, whose basic page offers them.
  void PlaceWith(int layer, const std::vector<cCondData>& conds) {
    auto fill = [&conds](auto record) {
      record.m_vAppearCond.clear();
      for (const cCondData& cond : conds) record.m_vAppearCond.push_back(cond);
      return record;
    };
    if (layer == kLayerBlock) Place(kCondCellX, kCondCellY, fill(Named<cEdBlock>("壁")));
    if (layer == kLayerItem) Place(kCondCellX, kCondCellY, fill(Named<cEdItem>("箱")));
    if (layer == kLayerChara) {
      cEdChara chara = fill(NamedChara("歩兵"));
      chara.m_cControl = 1;
      Place(kCondCellX, kCondCellY, chara);
    }
  }
  static Bytes PlacedBytes(int layer) {
    int cell = g_StageDoc.CellIndex(kCondCellX, kCondCellY);
    if (layer == kLayerBlock) return RecordBytes(g_StageDoc.m_vBlockLayer.At(cell));
    if (layer == kLayerItem) return RecordBytes(g_StageDoc.m_vItemLayer.At(cell));
    return RecordBytes(g_StageDoc.m_vCharaLayer.At(cell));
  }
  cPropSheet* SheetOf(int layer) {
    if (layer == kLayerBlock) return BlockSheet();
    if (layer == kLayerItem) return ItemSheet();
    return Sheet();
  }
  // The sheet of the placed object, opened on its first page by the edit tool's click.
  void OpenSheet(int layer) {
    EditConfig.m_nBlockSheetPage = EditConfig.m_nCharaSheetPage = EditConfig.m_nItemSheetPage = 0;
    g_StageEditState.SetLayer(layer);
    ClickCell(kCondCellX, kCondCellY);
    ASSERT_NE(SheetOf(layer), nullptr);
    m_hPage = PageOf(SheetOf(layer), 0);
  }
  void CloseSheet(int layer) {
    if (SheetOf(layer)) PressOn(SheetOf(layer), PSBTN_CANCEL);
  }

  // A double click on a row of the conditions; its dialog takes the first action, the dialogs
  // that one opens the others.
  void OpenCondRow(int row, std::vector<std::function<void(HWND)>> actions) {
    size_t count = actions.size();
    cDialogScript script(std::move(actions));
    SetForegroundWindow(GetAncestor(m_hPage, GA_ROOT));
    DoubleClickListBoxRow(GetDlgItem(m_hPage, kIdcAppearCondList), row, &g_ModelessList);
    EXPECT_EQ(script.Ran(), static_cast<int>(count)) << "the dialogs of row " << row << " opened";
  }

  // The ways the stored row comes to be opened; each runs the dialog's actions.
  using tRun = std::function<void(std::vector<std::function<void(HWND)>>)>;
  std::vector<std::pair<std::string, tRun>> RowOpenings() {
    return {
        {"its row opened", [this](auto actions) { OpenCondRow(kStoredCondRow, std::move(actions)); }},
        {"its neighbour of another kind opened and cancelled, then its row",
         [this](auto actions) {
           OpenCondRow(0, {[](HWND dialog) { ClickItem(dialog, kIdcCancel, &g_ModelessList); }});
           OpenCondRow(kStoredCondRow, std::move(actions));
         }},
        {"a popup menu on its row dismissed, then its row opened",
         [this](auto actions) {
           DismissPopupOnRow(m_hPage, kIdcAppearCondList, kStoredCondRow, &g_ModelessList);
           OpenCondRow(kStoredCondRow, std::move(actions));
         }},
    };
  }

  // A row over the condition of a kind at row 1 of the layer's appearance conditions.
  cShownRecordRow CondRow(const std::string& window, int layer, int kind) {
    std::vector<cCondData> conds = {RuleBreakingCond(kind % kCondDistance + 1), RuleBreakingCond(kind)};
    cShownRecordRow row;
    row.m_strWindow = window + ": condition dialog " + std::to_string(kind);
    row.m_fnSeed = [this, layer, conds] { PlaceWith(layer, conds); };
    row.m_fnOpen = [this, layer] { OpenSheet(layer); };
    for (auto& [name, run] : RowOpenings())
      row.m_vShowings.push_back({name, [this, run = run] { m_fnRunRow = run; }});
    auto store = [this, layer, kind](bool putBack) {
      m_fnRunRow({[kind, putBack](HWND dialog) {
        if (putBack) PutBack(dialog, kPutBackCtrl[kind]);
        ClickItem(dialog, kIdcOk, &g_ModelessList);
      }});
      PressOn(SheetOf(layer), PSBTN_OK);
    };
    row.m_vStores = {{"a control changed and put back, then OK and the sheet's OK", [store] { store(true); }},
                     {"OK and the sheet's OK", [store] { store(false); }}};
    row.m_fnStored = [layer] { return PlacedBytes(layer); };
    row.m_fnClose = [this, layer] { CloseSheet(layer); };
    return row;
  }

  std::vector<cShownRecordRow> EveryKindRows(const std::string& window, int layer) {
    std::vector<cShownRecordRow> rows;
    for (int kind = kCondCommonVar; kind <= kCondDistance; ++kind) rows.push_back(CondRow(window, layer, kind));
    return rows;
  }

  // The rename dialog opened by the site's button in its condition's dialog, on the character's
  // basic page; the record: the character, and the variable's names in both scopes.
  cShownRecordRow RenameRow(const cRenameSite& site) {
    cShownRecordRow row;
    row.m_strWindow = std::string("変数名の入力 of ") + site.m_pWindow;
    row.m_fnSeed = [this, site] {
      g_vValInfo[kRenamedVariable].m_strName = site.m_nScope == kVarScopeCommon ? site.m_pName : "common";
      g_StageDoc.m_vStageVarName[kRenamedVariable].m_strName = site.m_nScope == kVarScopeStage ? site.m_pName : "stage";
      PlaceWith(kLayerChara, {RuleBreakingCond(kCondDistance), site.m_Cond});
    };
    row.m_fnOpen = [this] { OpenSheet(kLayerChara); };
    const std::pair<const char*, std::function<void(HWND)>> closings[] = {
        {"OK without an edit", [](HWND input) { ClickItem(input, kIdcOk, &g_ModelessList); }},
        {"Cancel", [](HWND input) { ClickItem(input, kIdcCancel, &g_ModelessList); }},
        {"its close box", [](HWND input) { ClickCloseBox(input, &g_ModelessList); }},
    };
    for (const auto& [name, close] : closings)
      row.m_vShowings.push_back({std::string("renamed, the rename dialog left with ") + name,
                                 [this, close = close] { m_fnRename = close; }});
    auto store = [this, site](uint16_t button) {
      std::string shown;
      OpenCondRow(kStoredCondRow, {[site, button](HWND dialog) {
                                     ClickItem(dialog, site.m_nButton, &g_ModelessList);
                                     ClickItem(dialog, button, &g_ModelessList);
                                   },
                                   [this, &shown](HWND input) {
                                     shown = ItemText(input, kIdcInputEdit);
                                     m_fnRename(input);
                                   }});
      EXPECT_FALSE(shown.empty()) << "the rename dialog shows the stored name";
      PressOn(Sheet(), PSBTN_OK);
    };
    row.m_vStores = {{"its condition's OK, then the sheet's OK", [store] { store(kIdcOk); }},
                     {"its condition's Cancel, then the sheet's OK", [store] { store(kIdcCancel); }}};
    row.m_fnStored = [] {
      Bytes bytes = PlacedBytes(kLayerChara);
      for (cValInfoData* name : {&g_vValInfo[kRenamedVariable], &g_StageDoc.m_vStageVarName[kRenamedVariable]}) {
        Bytes more = RecordBytes(*name);
        bytes.insert(bytes.end(), more.begin(), more.end());
      }
      return bytes;
    };
    row.m_fnClose = [this] { CloseSheet(kLayerChara); };
    return row;
  }

  HWND m_hPage = nullptr;
  tRun m_fnRunRow;
  std::function<void(HWND)> m_fnRename;
  std::unique_ptr<cTestVariableNames> m_pNames;
};
}  // namespace

// One part per condition kind: each kind's dialog shown with every store takes long.
using ShownCondDialogsTest = cTablePartTest<ShownCondRecordsTest, kCondDistance - kCondCommonVar + 1>;
using ShownCondRenameTest = cTablePartTest<ShownCondRecordsTest, 4>;

TEST_P(ShownCondDialogsTest, TheBlockPagesConditionDialogsStoreTheConditionAsItWasStored) {
  ExpectPartKeepsTheRecord(EveryKindRows("ブロックデータ", kLayerBlock));
}

TEST_P(ShownCondDialogsTest, TheItemSheetsConditionDialogsStoreTheConditionAsItWasStored) {
  ExpectPartKeepsTheRecord(EveryKindRows("アイテムデータ: 1", kLayerItem));
}

TEST_P(ShownCondDialogsTest, TheBasicPagesConditionDialogsStoreTheConditionAsItWasStored) {
  ExpectPartKeepsTheRecord(EveryKindRows("キャラデータ: 基本", kLayerChara));
}

TEST_P(ShownCondRenameTest, TheRenameDialogLeftWithoutAnEditKeepsTheNameAndTheCondition) {
  std::vector<cShownRecordRow> rows;
  for (const cRenameSite& site : RenameSites()) rows.push_back(RenameRow(site));
  ExpectPartKeepsTheRecord(rows);
}

INSTANTIATE_TEST_SUITE_P(InParts, ShownCondDialogsTest, ShownCondDialogsTest::EachPart());
INSTANTIATE_TEST_SUITE_P(InParts, ShownCondRenameTest, ShownCondRenameTest::EachPart());
