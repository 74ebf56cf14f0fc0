// The block and item data sheets in the real stage editor: opening in each edit context (the
// cell edit, the stage and common palette windows' right click, the project options' buttons), the
// commit with its undo step and modified flag, previous and next, inheritance, the block page's
// rules, and the item effect list with its command chooser.

#include "app/cEditConfig.h"
#include "editors/ItemCommandChooser.h"
#include "editors/StageCommandRules.h"
#include "editors/StatusCondRules.h"
#include "editors/win/PageSupport.h"
#include "editors/win/cDlgCommand.h"
#include "model/CommandLineText.h"
#include "model/cCmdKindInfo.h"
#include "project/ProjectOptionsPages.h"
#include "project/cProjectSettings.h"
#include "project/win/cPrjPages.h"
#include "project/win/cProjectOptionSheet.h"
#include "stage/cStageEditor.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ShownRecordTable.h"
#include "ui/win/cModelessList.h"

namespace {
// Each test places a record in a cell or fills a palette entry, opens its sheet by a simulated
// click, works the controls by their ids, and reads the globals back after OK, Apply or Cancel.
// The fixture names every usable palette entry after its kind and number, so a name found in a
// control or a record tells which entry it came from. Dialogs opened from a sheet are answered by
// a cDialogScript or cBoxAnswerer, which has to exist before the click that opens them.
constexpr int kItemCmdGameWait = 3;

// "ゲームウエイト" of the item effect set on a test template; every other kind on the editor's own.
const cCmdDialogDesc* SheetCommandLookup(int set, int kind) {
  // The static is built once, as a copy of the editor's descriptor with only the template number
  // changed. It outlives the call, so the pointer returned below stays valid.
  static const cCmdDialogDesc wait = [] {
    cCmdDialogDesc desc = *FindCmdDialogDesc(1, kItemCmdGameWait);
    desc.m_nTemplate = 941;
    return desc;
  }();
  return set == 1 && kind == kItemCmdGameWait ? &wait : FindCmdDialogDesc(set, kind);
}

// SizeParams takes no argument, so set and kind have to be stored before it runs. A game wait
// comes out with one parameter, which tests write as m_vParam[0] without growing the array.
cCommandData ItemCommand(int kind) {
  cCommandData command;
  command.m_cSet = 1;
  command.m_cKind = static_cast<int8_t>(kind);
  command.SizeParams();
  return command;
}

// Tests the window's own style bit, which is how an owner window held back by an open sheet shows.
// Controls on a page are asked through Enabled with their id instead.
bool Disabled(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_DISABLED) != 0; }

class BlockItemSheetWndTest : public EditorWndTest {
protected:
  void SetUp() override {
    EditorWndTest::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that function, so it has to be
    // asked for here before the editor's globals are filled.
    if (HasFatalFailure() || IsSkipped()) return;
    SetCmdDialogLookup(SheetCommandLookup);
    // Four slots give the usable entries 1 to 3. Entry 0 keeps its default value and no name, as
    // the sheets never offer it as a source.
    g_StageDoc.m_vStageBlock.Reset(4);
    g_StageDoc.m_vStageItem.Reset(4);
    for (int i = 1; i < 4; ++i) {
      g_StageDoc.m_vStageBlock[i] = Named<cEdBlock>(("sblock" + std::to_string(i)).c_str());
      g_StageDoc.m_vStageItem[i] = Named<cEdItem>(("sitem" + std::to_string(i)).c_str());
    }
    // The common palette is one entry shorter, with 1 and 2 usable, so stepping wraps at a
    // different number than in the stage palette.
    g_CommonPalette.m_vBlock.Reset(3);
    g_CommonPalette.m_vItem.Reset(3);
    for (int i = 1; i < 3; ++i) {
      g_CommonPalette.m_vBlock[i] = Named<cEdBlock>(("cblock" + std::to_string(i)).c_str());
      g_CommonPalette.m_vItem[i] = Named<cEdItem>(("citem" + std::to_string(i)).c_str());
    }
    // The page a sheet was closed on is remembered in this global, so it is put back to the first
    // page for every test.
    EditConfig.m_nBlockSheetPage = EditConfig.m_nItemSheetPage = 0;
  }
  void TearDown() override {
    // The lookup and the command clipboard are globals that outlive the fixture. Null takes the
    // test's lookup out again before the base class closes down.
    SetCmdDialogLookup(nullptr);
    g_StageEditState.m_vItemCommandClipboard.clear();
    EditorWndTest::TearDown();
  }

  HWND OpenBlock(int x, int y) {
    // A cell can hold a block and an item at once, and the layer picks which sheet the click
    // opens: 0 for the block, 2 for the item. It must be set before the click.
    g_StageEditState.SetLayer(0);
    ClickCell(x, y);
    EXPECT_NE(BlockSheet(), nullptr);
    return BlockSheet() ? PageOf(BlockSheet(), 0) : nullptr;
  }
  // The item sheet of a cell, on the page asked for.
  HWND OpenItem(int x, int y, int page) {
    g_StageEditState.SetLayer(2);
    ClickCell(x, y);
    // EXPECT does not stop the test, so a sheet that failed to open gives a null page rather than
    // a call through a null pointer.
    EXPECT_NE(ItemSheet(), nullptr);
    return ItemSheet() ? PageOf(ItemSheet(), page) : nullptr;
  }
  // Call this after the commit: it looks the cell up in the layer at that moment, whereas the open
  // sheet works on edits that are not there yet.
  const cEdBlock& PlacedBlock(int x, int y) { return g_StageDoc.m_vBlockLayer.Get(g_StageDoc.CellIndex(x, y)); }
  const cEdItem& PlacedItem(int x, int y) { return g_StageDoc.m_vItemLayer.Get(g_StageDoc.CellIndex(x, y)); }
  cPrjPageGeneral* OpenProjectOptions() {
    // SendMessageA returns only when the editor has handled the command, so the sheet pointer can
    // be read on the next line. If no sheet opened, the result is null.
    SendMessageA(Editor().m_hWnd, WM_COMMAND, kIdmProjectOptions, 0);
    auto* options = static_cast<cProjectOptionSheet*>(Editor().m_pProjectOptionsSheet);
    return options ? static_cast<cPrjPageGeneral*>(options->m_apPages[cProjectOptionSheet::kPageGeneral]) : nullptr;
  }
};
}  // namespace

// Blocks.

TEST_F(BlockItemSheetWndTest, APlacedBlockOpensFromItsCellAndCommitsWithAnUndoStep) {
  Place(2, 1, Named<cEdBlock>("岩"));
  // Layer 1 is chosen on purpose: the click has to move to layer 0 for the block and return to 1
  // on closing, which a start on layer 0 could not show.
  g_StageEditState.SetLayer(1);
  ClickCell(2, 1);
  ASSERT_NE(BlockSheet(), nullptr);
  EXPECT_EQ(Sheet(), nullptr);
  EXPECT_EQ(ItemSheet(), nullptr);
  EXPECT_EQ(g_StageEditState.m_nEditContext, 0);
  // For a placed record the edit index is the cell's index. For a palette entry the same field
  // holds the entry number.
  EXPECT_EQ(g_StageEditState.m_nEditIndex, g_StageDoc.CellIndex(2, 1));
  EXPECT_EQ(g_StageEditState.m_nLayer, 0) << "the cell edit moved to the block layer";
  EXPECT_EQ(Editor().m_apCellSheet[0], BlockSheet());
  EXPECT_EQ(WindowText(BlockSheet()->m_hWndSheet), "ブロックデータ");
  EXPECT_TRUE(Disabled(Editor().m_hWnd)) << "the other windows wait while the sheet is open";
  HWND page = PageOf(BlockSheet(), 0);
  EXPECT_EQ(WindowText(page), "1");
  // A placed block may follow either palette. The choice narrows with the context: a stage entry
  // can follow only the common palette, and a common entry nothing.
  EXPECT_EQ(Rows(page, 1268), (std::vector<std::string>{"継承しない", "コモンパレット", "ステージパレット"}));
  EXPECT_TRUE(Enabled(page, 1268));
  // These are previous, next and the entry number. A placed block is not in a list of entries, so
  // there is nothing to step through.
  EXPECT_FALSE(Shown(page, 1021));
  EXPECT_FALSE(Shown(page, 1022));
  EXPECT_FALSE(Shown(page, 1023));
  EXPECT_FALSE(Shown(page, 1006));
  EXPECT_EQ(Text(page, 1002), "岩");
  int undoBefore = g_StageEditState.UndoCount();
  Type(page, 1002, "砂");
  // Apply writes the block and adds the undo step while the sheet stays open. The Cancel further
  // down closes the sheet without taking this change back.
  PressOn(BlockSheet(), PSBTN_APPLYNOW);
  EXPECT_EQ(PlacedBlock(2, 1).m_strName, "砂");
  EXPECT_EQ(g_StageEditState.UndoCount(), undoBefore + 1);
  EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
  EXPECT_EQ(g_StageEditState.m_bCommonModified, 0);
  // A wrong page number is planted here, so the 0 found after Cancel can only have been written by
  // the closing.
  EditConfig.m_nBlockSheetPage = 5;
  PressOn(BlockSheet(), PSBTN_CANCEL);
  EXPECT_EQ(BlockSheet(), nullptr) << "the closed sheet is forgotten, not left dangling";
  EXPECT_EQ(Editor().m_apCellSheet[0], nullptr);
  EXPECT_EQ(EditConfig.m_nBlockSheetPage, 0) << "cancel records the current page";
  EXPECT_EQ(g_StageEditState.m_nLayer, 1) << "back to the layer the cell edit left";
  EXPECT_FALSE(Disabled(Editor().m_hWnd));
  // One undo restores the first name, so Apply's step was the last one and Cancel added none after
  // it.
  Editor().Core().Map().Undo();
  EXPECT_EQ(PlacedBlock(2, 1).m_strName, "岩");
}

TEST_F(BlockItemSheetWndTest, AStageBlockEntryStepsThroughThePaletteAndOkWritesEveryEntry) {
  // The follower names palette 2, the stage palette, entry 1, with group 0 inherited. Group 0
  // carries the name, so a rename of entry 1 has to show in this cell.
  Place(0, 0, Follower<cEdBlock>("従", 2, 1, {0}));
  // The arguments are the edit context (1 stage, 2 common), the record kind (0 block, 2 item) and
  // the entry number.
  OpenPaletteEntry(1, 0, 3);
  ASSERT_NE(BlockSheet(), nullptr);
  EXPECT_EQ(g_StageEditState.m_nEditContext, 1);
  EXPECT_EQ(g_StageEditState.m_pEditBlock, &g_StageDoc.m_vStageBlock[3]);
  HWND palette = Editor().m_pStageBlockWnd->m_hWnd;
  EXPECT_EQ(GetWindow(BlockSheet()->m_hWndSheet, GW_OWNER), palette) << "the sheet belongs to its palette window";
  EXPECT_TRUE(Disabled(palette));
  RECT sheet = {}, area = {};
  GetWindowRect(BlockSheet()->m_hWndSheet, &sheet);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  EXPECT_TRUE(sheet.left >= area.left && sheet.right <= area.right && sheet.bottom <= area.bottom)
      << "centred on a palette window at the screen's edge, the sheet is moved inside the work area";
  HWND page = PageOf(BlockSheet(), 0);
  EXPECT_EQ(Rows(page, 1268), (std::vector<std::string>{"継承しない", "コモンパレット"}));
  EXPECT_EQ(Text(page, 1023), "No.3");
  // This edit is not committed before stepping on. It has to survive the way from entry 3 to entry
  // 1 and back.
  Type(page, 1002, "三番");
  Click(page, 1022);
  EXPECT_EQ(g_StageEditState.m_nEditIndex, 1) << "next from the last entry wraps to entry 1";
  EXPECT_EQ(Text(page, 1023), "No.1");
  EXPECT_EQ(Text(page, 1002), "sblock1");
  Type(page, 1002, "一番");
  // Previous from entry 1 wraps to entry 3, the reverse of the step above. Both ways pass over
  // entry 0.
  Click(page, 1021);
  EXPECT_EQ(Text(page, 1023), "No.3");
  EXPECT_EQ(Text(page, 1002), "三番") << "the entry left keeps its edits";
  // The right click marks the palettes as it opens the sheet; what the commit marks is checked here.
  g_StageEditState.m_bStageModified = g_StageEditState.m_bCommonModified = 0;
  PressOn(BlockSheet(), PSBTN_OK);
  EXPECT_EQ(g_StageDoc.m_vStageBlock[1].m_strName, "一番");
  EXPECT_EQ(g_StageDoc.m_vStageBlock[3].m_strName, "三番");
  EXPECT_EQ(PlacedBlock(0, 0).m_strName, "一番") << "placed followers take the new entry";
  EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
  EXPECT_EQ(g_StageEditState.m_bCommonModified, 0);
  EXPECT_EQ(Editor().m_apCellSheet[0], nullptr);
  EXPECT_FALSE(Disabled(palette));
  // The assertion stops the test on an empty brush, since the next lines index its first element.
  ASSERT_FALSE(g_StageEditState.m_vBrushBlock.empty());
  EXPECT_EQ(g_StageEditState.m_vBrushBlock[0].m_strName, "三番") << "the entry shown last becomes the brush";
  // The brush is a follower of the entry and not just a copy: it carries the entry's number as its
  // source.
  EXPECT_EQ(g_StageEditState.m_vBrushBlock[0].m_nInheritIndex, 3);
}

TEST_F(BlockItemSheetWndTest, ACommonBlockEntryHasNoSourceAndRefreshesWhatFollowsIt) {
  // This stage entry follows entry 1 of palette 1, the common palette, in group 0. It is the one
  // that must change when common entry 1 is renamed.
  g_StageDoc.m_vStageBlock[2] = Follower<cEdBlock>("stage2", 1, 1, {0});
  OpenPaletteEntry(2, 0, 2);
  ASSERT_NE(BlockSheet(), nullptr);
  EXPECT_EQ(g_StageEditState.m_nEditContext, 2);
  EXPECT_EQ(GetWindow(BlockSheet()->m_hWndSheet, GW_OWNER), Editor().m_pCommonBlockWnd->m_hWnd);
  HWND page = PageOf(BlockSheet(), 0);
  // With "継承しない" as the only row there is nothing to choose, so the source combo, the entry list
  // and the group boxes are all disabled.
  EXPECT_EQ(Rows(page, 1268), (std::vector<std::string>{"継承しない"}));
  EXPECT_FALSE(Enabled(page, 1268));
  EXPECT_FALSE(Enabled(page, 1269));
  for (int box = 1024; box <= 1034; ++box) {
    EXPECT_FALSE(Enabled(page, box)) << box;
    EXPECT_FALSE(Checked(page, box)) << box;
  }
  EXPECT_TRUE(Enabled(page, 1002)) << "every control is editable";
  Type(page, 1002, "二番");
  Click(page, 1022);
  EXPECT_EQ(Text(page, 1023), "No.1") << "from entry 2 of three, next shows entry 1";
  Type(page, 1002, "共通");
  g_StageEditState.m_bStageModified = g_StageEditState.m_bCommonModified = 0;
  // OK is pressed on entry 1, yet entry 2 is written too: the edits of all entries visited are
  // kept until the commit.
  PressOn(BlockSheet(), PSBTN_OK);
  EXPECT_EQ(g_CommonPalette.m_vBlock[1].m_strName, "共通");
  EXPECT_EQ(g_CommonPalette.m_vBlock[2].m_strName, "二番");
  EXPECT_EQ(g_StageDoc.m_vStageBlock[2].m_strName, "共通") << "the stage entry that follows it";
  EXPECT_EQ(g_StageEditState.m_bCommonModified, 1);
  // The stage entry was refreshed by the common commit, but only the palette that was edited is
  // marked as modified.
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
}

TEST_F(BlockItemSheetWndTest, InheritedGroupsShowTheSourceDisabledAndNoSourceClearsTheFlags) {
  // The source gets a name, an action and an X that differ from the follower's, so the values
  // shown on the page can only have been read from the source.
  cEdBlock& source = g_StageDoc.m_vStageBlock[1];
  source.m_strName = "源";
  source.m_cAction = 1;
  source.m_nActionX = 12;
  // A group's box has the id 1024 plus the group number, so groups 0 and 8 are the boxes 1024 and
  // 1032 checked below.
  Place(1, 1, Follower<cEdBlock>("従", 2, 1, {0, 8}));
  HWND page = OpenBlock(1, 1);
  EXPECT_EQ(Rows(page, 1269)[0], "001 源") << "the source list never offers entry 0";
  EXPECT_EQ(Text(page, 1002), "源");
  EXPECT_FALSE(Enabled(page, 1002));
  EXPECT_TRUE(Checked(page, 1024));
  EXPECT_TRUE(Checked(page, 1032));
  EXPECT_EQ(Row(page, 1263), 1);
  EXPECT_FALSE(Enabled(page, 1263));
  EXPECT_EQ(Text(page, 1130), "12");
  EXPECT_FALSE(Enabled(page, 1130));
  EXPECT_TRUE(Enabled(page, 1025)) << "with a source every box can be set";
  EXPECT_TRUE(Enabled(page, 1254)) << "a group that is not inherited stays open";
  // Clearing a single box opens its group for editing while the source stays chosen, so the name
  // can be typed over.
  Check(page, 1024, 0);
  EXPECT_TRUE(Enabled(page, 1002));
  Type(page, 1002, "自分");
  // Row 0 is "継承しない". It has to clear and disable every group box and open the groups that were
  // still inherited, such as group 8 with the action.
  Choose(page, 1268, 0);
  for (int box = 1024; box <= 1034; ++box) {
    EXPECT_FALSE(Checked(page, box)) << box;
    EXPECT_FALSE(Enabled(page, box)) << box;
  }
  EXPECT_FALSE(Enabled(page, 1269));
  EXPECT_TRUE(Enabled(page, 1263));
  PressOn(BlockSheet(), PSBTN_OK);
  const cEdBlock& placed = PlacedBlock(1, 1);
  EXPECT_EQ(placed.m_strName, "自分");
  EXPECT_EQ(placed.m_cInheritPalette, 0);
  // The flags must be cleared in the stored record as well as on the page.
  for (int group = 0; group < cEdBlock::kGroupCount; ++group) EXPECT_EQ(placed.m_bbInherit[group], 0) << group;
  EXPECT_EQ(placed.m_cAction, 1) << "the values taken from the source stay";
  EXPECT_EQ(placed.m_nActionX, 12);
}

// A placed block and item naming entry 0 of the stage palette, with groups set to follow it, come
// back from the opening and OK as stored: only the user's choice of the source or its entry holds
// the entry to the palette's and copies the groups from it.
TEST_F(BlockItemSheetWndTest, ASourceEntryZeroStaysUntilTheUserChoosesTheSource) {
  cEdBlock block = Follower<cEdBlock>("自分", kPaletteStage, 0, {0});
  // Group 9 belongs to the effect page and holds the take mode. The 2 set next differs from the
  // palette entry's 0, so copying the group would show.
  cEdItem item = Follower<cEdItem>("自分", kPaletteStage, 0, {0, 9});
  item.m_cTakeMode = 2;
  Place(1, 1, block);
  Place(1, 1, item);
  OpenBlock(1, 1);
  PressOn(BlockSheet(), PSBTN_OK);
  cEdBlock keptBlock = PlacedBlock(1, 1);
  // The whole record is compared as bytes, so a change to any stored field is caught, not only one
  // to the name or the source.
  EXPECT_EQ(ToHex(RecordBytes(keptBlock)), ToHex(RecordBytes(block)));
  OpenItem(1, 1, 1);
  PressOn(ItemSheet(), PSBTN_OK);
  cEdItem keptItem = PlacedItem(1, 1);
  EXPECT_EQ(ToHex(RecordBytes(keptItem)), ToHex(RecordBytes(item)));
  HWND page = OpenBlock(1, 1);
  // Row 2 is the stage palette, which the record names already. Choosing it again still counts as
  // the user's choice: entry 0 becomes 1 and the name is copied from "sblock1".
  Choose(page, 1268, 2);
  PressOn(BlockSheet(), PSBTN_OK);
  EXPECT_EQ(PlacedBlock(1, 1).m_nInheritIndex, 1);
  EXPECT_EQ(PlacedBlock(1, 1).m_strName, "sblock1");
  page = OpenItem(1, 1, 0);
  // The entry list starts at entry 1, so row 1 is entry 2. The palette itself is left as it is.
  Choose(page, 1269, 1);
  PressOn(ItemSheet(), PSBTN_OK);
  EXPECT_EQ(PlacedItem(1, 1).m_nInheritIndex, 2);
  EXPECT_EQ(PlacedItem(1, 1).m_strName, "sitem2");
  // The entry was chosen on the first page, so the copy must also reach groups whose controls are
  // on the page not shown. Here 2 becomes the entry's 0.
  EXPECT_EQ(PlacedItem(1, 1).m_cTakeMode, 0) << "the effect page's group follows the entry too";
}

TEST_F(BlockItemSheetWndTest, TheActionsXTheFactionAndTheAcquiredItemFollowTheirCombos) {
  Place(1, 1, Named<cEdBlock>("床"));
  HWND page = OpenBlock(1, 1);
  EXPECT_FALSE(Enabled(page, 1130)) << "no action, no X";
  Choose(page, 1263, 1);
  EXPECT_TRUE(Enabled(page, 1130));
  EXPECT_EQ(Text(page, 1130), "7") << "a new action sets its default X";
  // The 50 is over the jump's limit and is read back as 20 after the next control is used. The
  // same 20 must reach the stored block.
  Type(page, 1130, "50");
  Choose(page, 1262, 8);
  EXPECT_EQ(Text(page, 1130), "20") << "a jump is at most 20 high";
  EXPECT_EQ(Rows(page, 1270), (std::vector<std::string>{"なし", "コモンパレット", "ステージパレット"}));
  // The item list is closed while the palette combo says "なし", and is filled from the palette once
  // one is chosen.
  EXPECT_FALSE(Enabled(page, 12640));
  Choose(page, 1270, 2);
  EXPECT_TRUE(Enabled(page, 12640));
  EXPECT_EQ(Rows(page, 12640), (std::vector<std::string>{"001 sitem1", "002 sitem2", "003 sitem3"}));
  // Row 1 is "002 sitem2", as the list leaves out entry 0, so the stored item index is 2.
  Choose(page, 12640, 1);
  PressOn(BlockSheet(), PSBTN_OK);
  const cEdBlock& placed = PlacedBlock(1, 1);
  EXPECT_EQ(placed.m_cAction, 1);
  EXPECT_EQ(placed.m_nActionX, 20);
  // The stored value is the row less one: row 8 gives 7, and row 0 gives -1, which is 255 as an
  // unsigned byte.
  EXPECT_EQ(placed.m_cDisabledFaction, 7);
  EXPECT_EQ(placed.m_cItemPalette, 2);
  EXPECT_EQ(placed.m_nItemIndex, 2);

  cEdBlock jumper = Named<cEdBlock>("跳");
  jumper.m_cAction = 1;
  // 15 is neither the default 7 nor the limit 20, so it shows whether filling the page is mistaken
  // for the user choosing an action.
  jumper.m_nActionX = 15;
  Place(2, 2, jumper);
  page = OpenBlock(2, 2);
  EXPECT_EQ(Text(page, 1130), "15") << "opening keeps the stored X";
  Choose(page, 1262, 0);
  PressOn(BlockSheet(), PSBTN_OK);
  EXPECT_EQ(static_cast<uint8_t>(PlacedBlock(2, 2).m_cDisabledFaction), 255) << "\"なし\" stores 255";
  EXPECT_EQ(PlacedBlock(2, 2).m_nActionX, 15);
}

TEST_F(BlockItemSheetWndTest, TheGraphicSheetDecidesTheNumberTheFrameAndThePicker) {
  // Three entries, numbered 0 to 2, are what the limit on the graphic number below is worked out
  // from.
  g_DatabaseSet.m_vCharaExc.resize(3);
  Place(1, 1, Named<cEdBlock>("絵"));
  HWND page = OpenBlock(1, 1);
  // Both previews show the block's graphic from the sheet.
  for (int id : {1060, 1070}) {
    auto* preview = static_cast<cCtrlBitmap*>(BlockSheet()->BlockPage()->BoundCtrl(static_cast<uint16_t>(id)));
    ASSERT_NE(preview, nullptr) << id;
    // A single pixel inside the preview's back image is enough: its three colour bytes combined
    // are zero only if nothing but black was drawn there.
    const uint8_t* pixel = preview->m_Back.Image().At(16, 16);
    EXPECT_NE(pixel[0] | pixel[1] | pixel[2], 0) << id;
  }
  EXPECT_FALSE(Enabled(page, 1038)) << "blocks have no frame";
  Choose(page, 1254, 4);
  EXPECT_FALSE(Enabled(page, 1446)) << "the dedicated bitmaps have no picker";
  EXPECT_TRUE(Enabled(page, 1038));
  Type(page, 1036, "9");
  // Choosing the sheet again makes the page fit the number to it. The typed 9 is over the last
  // bitmap, so it becomes 2.
  Choose(page, 1254, 4);
  EXPECT_EQ(Text(page, 1036), "2") << "three dedicated bitmaps allow cells 1 and 2";
  EXPECT_FALSE(Enabled(page, 11040));
  EXPECT_FALSE(Enabled(page, 1445));
  // The two controls disabled above belong to this combo: they open on row 2, and the row is what
  // is stored as m_cMarkShow.
  Choose(page, 1260, 2);
  EXPECT_TRUE(Enabled(page, 11040));
  EXPECT_TRUE(Enabled(page, 1445));
  PressOn(BlockSheet(), PSBTN_OK);
  EXPECT_EQ(PlacedBlock(1, 1).m_cGraphicSheet, 4);
  EXPECT_EQ(PlacedBlock(1, 1).m_nGraphic, 2);
  EXPECT_EQ(PlacedBlock(1, 1).m_cMarkShow, 2);
}

TEST_F(BlockItemSheetWndTest, TheConditionListRefusesToPasteADistanceCondition) {
  cCondData number;
  number.m_cKind = 3;
  cCondData distance;
  // Kind 7 is the distance condition, which a block's list does not take. Kind 3 would be accepted
  // on its own.
  distance.m_cKind = 7;
  cEdBlock block = Named<cEdBlock>("罠");
  block.m_vAppearCond.push_back(number);
  Place(1, 1, block);
  // The allowed condition comes first, so a paste that stopped only at the second would leave a
  // row behind. The refusal has to cover the whole clipboard.
  g_StageEditState.m_vCondClipboard = {number, distance};
  HWND page = OpenBlock(1, 1);
  ASSERT_EQ(Rows(page, 1044).size(), 2u) << "one condition and the row after the last";
  {
    cBoxAnswerer boxes({IDOK});
    // The shortcut arrives as a command to the page, and the focus decides whose it is. With the
    // focus in the name box the list must neither paste nor complain.
    SetFocus(GetDlgItem(page, 1002));
    Command(page, 40007);  // Ctrl+V in the name: not the list's
    EXPECT_TRUE(boxes.Seen().empty());
  }
  SetFocus(GetDlgItem(page, 1044));
  {
    cBoxAnswerer boxes({IDOK});
    Command(page, 40007);  // Ctrl+V
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].m_strText, "「距離条件」の貼り付けはできません！");
    EXPECT_EQ(boxes.Seen()[0].m_strCaption, "エラー");
  }
  EXPECT_EQ(Rows(page, 1044).size(), 2u) << "nothing is pasted";
  // Without a distance condition the paste goes ahead; the copy buffer outlives the sheet.
  SetFocus(GetDlgItem(page, 1044));
  // The copy replaces the two conditions on the clipboard with one of kind 3, so the paste after
  // it is allowed.
  Command(page, 40001);  // Ctrl+C of the one condition
  SetFocus(GetDlgItem(page, 1044));
  Command(page, 40007);
  // Two conditions and the row after the last make three.
  EXPECT_EQ(Rows(page, 1044).size(), 3u);
  // An inserted condition whose chooser is closed goes again.
  cDialogScript script({[](HWND chooser) { PostMessageA(chooser, WM_CLOSE, 0, 0); }});
  SelectRow(page, 1044, 0);
  // The script was set up before this click because the chooser runs inside it. When Click
  // returns, the chooser has closed and the inserted row must be gone.
  Click(page, 1041);
  EXPECT_EQ(script.Ran(), 1);
  EXPECT_EQ(Rows(page, 1044).size(), 3u);
  PressOn(BlockSheet(), PSBTN_OK);
  EXPECT_EQ(PlacedBlock(1, 1).m_vAppearCond.Count(), 2);
  // The clipboard still holds the copied condition after the sheet has closed.
  EXPECT_EQ(g_StageEditState.m_vCondClipboard.Count(), 1);
}

TEST_F(BlockItemSheetWndTest, ANewConditionOfABlockOrAnItemNamesThePlayerAsItsFirstSubject) {
  Place(1, 1, Named<cEdBlock>("罠"));
  Place(1, 1, Named<cEdItem>("薬"));
  for (int kind : {0, 2}) {
    SCOPED_TRACE(kind);
    // Kind 0 is the block and 2 the item, both in the same cell, and their condition lists share
    // the control ids used below.
    HWND page = kind == 0 ? OpenBlock(1, 1) : OpenItem(1, 1, 0);
    std::vector<std::string> subjects;
    // The first step presses the chooser's status condition button, and the second answers the
    // dialog this opens. The subject list is read inside the step because the dialog's controls
    // are gone once OK has been handled.
    cDialogScript script({[](HWND chooser) { PostClick(chooser, 1270); },
                          [&](HWND dialog) {
                            subjects = Rows(dialog, kIdcStatSubject);
                            Choose(dialog, kIdcStatSubject, 2);
                            PostClick(dialog, kIdcOk);
                          }});
    SelectRow(page, 1044, 0);
    Click(page, 1041);
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"条件", "ステータス条件"}));
    ASSERT_FALSE(subjects.empty());
    EXPECT_EQ(subjects[0], "主人公");
    EXPECT_EQ(Rows(page, 1044).size(), 2u);
    // The two sheets have different types, so one side is cast to their common base to give the
    // conditional expression a single type.
    PressOn(kind == 0 ? static_cast<cPropSheet*>(BlockSheet()) : ItemSheet(), PSBTN_OK);
  }
  ASSERT_EQ(PlacedBlock(1, 1).m_vAppearCond.Count(), 1);
  // Row 2 of the subject list is stored as 2, so the rows are the stored values here, with "主人公"
  // as 0.
  EXPECT_EQ(PlacedBlock(1, 1).m_vAppearCond[0].m_cSubject, 2);
  ASSERT_EQ(PlacedItem(1, 1).m_vAppearCond.Count(), 1);
  EXPECT_EQ(PlacedItem(1, 1).m_vAppearCond[0].m_cKind, 4);
}

TEST_F(BlockItemSheetWndTest, TheProjectOptionsDefaultBlockAndItemOpenFromTheirButtons) {
  cPrjPageGeneral* general = OpenProjectOptions();
  ASSERT_NE(general, nullptr);
  Click(general->m_hWnd, kIdcDefBlock);
  ASSERT_NE(BlockSheet(), nullptr);
  EXPECT_EQ(general->m_apDataSheet[cProjectSettings::kKindBlock], BlockSheet())
      << "the sheet lives in the options page's slot";
  // Context 3 edits the project's default record. It has no neighbours to step to and no source to
  // follow, so those controls are hidden or disabled.
  EXPECT_EQ(g_StageEditState.m_nEditContext, 3);
  HWND page = PageOf(BlockSheet(), 0);
  EXPECT_FALSE(Shown(page, 1022));
  EXPECT_FALSE(Enabled(page, 1268));
  // The defaults belong to the project and not to a stage, so the item a block gives can come only
  // from the common palette.
  EXPECT_EQ(Rows(page, 1270), (std::vector<std::string>{"なし", "コモンパレット"}));
  Type(page, 1002, "既定ブロック");
  PressOn(BlockSheet(), PSBTN_OK);
  // The slot must be empty again after OK, as it would otherwise point to a closed sheet.
  EXPECT_EQ(general->m_apDataSheet[cProjectSettings::kKindBlock], nullptr);
  EXPECT_EQ(g_ProjectSettings.m_DefBlock.m_strName, "既定ブロック");

  Click(general->m_hWnd, kIdcDefItem);
  ASSERT_NE(ItemSheet(), nullptr);
  EXPECT_EQ(general->m_apDataSheet[cProjectSettings::kKindItem], ItemSheet());
  page = PageOf(ItemSheet(), 0);
  EXPECT_FALSE(Shown(page, 1021));
  Type(page, 1002, "既定アイテム");
  HWND effects = PageOf(ItemSheet(), 1);
  EXPECT_FALSE(Shown(effects, 1023));
  // Row 3 is stored as 4. In the item tests below rows 1 and 2 are likewise stored as 2 and 3.
  Choose(effects, 1266, 3);
  PressOn(ItemSheet(), PSBTN_OK);
  EXPECT_EQ(g_ProjectSettings.m_DefItem.m_strName, "既定アイテム");
  EXPECT_EQ(g_ProjectSettings.m_DefItem.m_cGiant, 4);
  // The commit goes to the project settings, so neither the stage nor the common palettes count as
  // changed.
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
  EXPECT_EQ(g_StageEditState.m_bCommonModified, 0);
  HWND options = Editor().m_pProjectOptionsSheet->m_hWndSheet;
  EXPECT_FALSE(Disabled(options));
  SendMessageA(options, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  // The empty message gives Pump something to take from the queue after the options sheet was told
  // to close.
  PostMessageA(Editor().m_hWnd, WM_NULL, 0, 0);
  Pump();
}

// Items.

TEST_F(BlockItemSheetWndTest, APlacedItemCommitsTheEditsOfBothPagesFromTheEffectPage) {
  Place(3, 2, Named<cEdItem>("薬"));
  HWND first = OpenItem(3, 2, 0);
  EXPECT_EQ(WindowText(ItemSheet()->m_hWndSheet), "アイテムデータ");
  EXPECT_EQ(g_StageEditState.m_nEditContext, 0);
  EXPECT_EQ(Editor().m_apCellSheet[2], ItemSheet());
  EXPECT_FALSE(Shown(first, 1032)) << "the spare check box stays hidden";
  EXPECT_EQ(Text(first, 1256), "6") << "a new item's Z order";
  Type(first, 1002, "万能薬");
  // Two values out of range are typed on purpose: Z 9 is stored as 7 and the offset -700 as -640.
  Type(first, 1256, "9");
  Type(first, 1040, "-700");
  // Changing to the second page makes the first hand over its edits. OK is pressed from here, so
  // the name, Z and offset depend on that.
  HWND effects = PageOf(ItemSheet(), 1);
  EXPECT_EQ(WindowText(effects), "2");
  EXPECT_EQ(Rows(effects, 1266).front(), "しない");
  EXPECT_EQ(Row(effects, 1266), 0);
  EXPECT_TRUE(Checked(effects, 1177));
  Choose(effects, 1266, 2);
  Choose(effects, 1265, 1);
  int undoBefore = g_StageEditState.UndoCount();
  PressOn(ItemSheet(), PSBTN_OK);
  const cEdItem& placed = PlacedItem(3, 2);
  EXPECT_EQ(placed.m_strName, "万能薬") << "the first page's edit, relayed when it was left";
  EXPECT_EQ(placed.m_cZ, 7);
  EXPECT_EQ(placed.m_nOffsetX, -640);
  EXPECT_EQ(placed.m_cGiant, 3);
  EXPECT_EQ(placed.m_cTakeMode, 1);
  // The edits of both pages make one undo step, so a single Undo below brings the old item back
  // whole.
  EXPECT_EQ(g_StageEditState.UndoCount(), undoBefore + 1);
  EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
  EXPECT_EQ(EditConfig.m_nItemSheetPage, 1);
  EXPECT_EQ(Editor().m_apCellSheet[2], nullptr);
  Editor().Core().Map().Undo();
  EXPECT_EQ(PlacedItem(3, 2).m_strName, "薬");
  // The sheet opens on the page it was closed on.
  OpenItem(3, 2, 1);
  EXPECT_EQ(ItemSheet()->CurrentPageIndex(), 1);
  PressOn(ItemSheet(), PSBTN_CANCEL);
}

TEST_F(BlockItemSheetWndTest, AStageItemEntryStepsFromTheEffectPage) {
  OpenPaletteEntry(1, 2, 1);
  ASSERT_NE(ItemSheet(), nullptr);
  EXPECT_EQ(g_StageEditState.m_nEditContext, 1);
  EXPECT_EQ(GetWindow(ItemSheet()->m_hWndSheet, GW_OWNER), Editor().m_pStageItemWnd->m_hWnd);
  HWND effects = PageOf(ItemSheet(), 1);
  EXPECT_EQ(Text(effects, 1023), "No.1");
  Choose(effects, 1266, 1);
  // Stepping works from either page and moves the whole sheet on, keeping the choice just made for
  // entry 1.
  Click(effects, 1022);
  EXPECT_EQ(Text(effects, 1023), "No.2");
  // Entry 2 still has its own value, so row 0 shows that the controls were refilled and not left
  // as entry 1 had them.
  EXPECT_EQ(Row(effects, 1266), 0);
  Choose(effects, 1265, 2);
  // The first page was not shown when the entry changed. On being opened it must show entry 2, not
  // the entry the sheet was opened for.
  HWND first = PageOf(ItemSheet(), 0);
  EXPECT_EQ(Text(first, 1023), "No.2");
  EXPECT_EQ(Text(first, 1002), "sitem2");
  g_StageEditState.m_bStageModified = 0;
  PressOn(ItemSheet(), PSBTN_OK);
  EXPECT_EQ(g_StageDoc.m_vStageItem[1].m_cGiant, 2);
  EXPECT_EQ(g_StageDoc.m_vStageItem[2].m_cTakeMode, 2);
  EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
  // The brush takes the entry shown last, here 2, although the sheet was opened for entry 1.
  EXPECT_EQ(g_StageEditState.m_vBrushItem[0].m_strName, "sitem2");
}

TEST_F(BlockItemSheetWndTest, NoSourceOnTheFirstPageClearsTheEffectPagesBoxes) {
  g_StageDoc.m_vStageItem[1].m_cTakeMode = 2;
  // The effect page's boxes carry on with the groups from 8, again starting at id 1024: group 9 is
  // box 1025 and group 12 is box 1028.
  Place(1, 1, Follower<cEdItem>("従", 2, 1, {9, 12}));
  HWND effects = OpenItem(1, 1, 1);
  EXPECT_TRUE(Checked(effects, 1025));
  EXPECT_TRUE(Enabled(effects, 1025));
  EXPECT_FALSE(Enabled(effects, 1265));
  EXPECT_EQ(Row(effects, 1265), 2);
  EXPECT_TRUE(Checked(effects, 1028));
  // Group 12 is the command list, so inheriting it closes the list together with its insert, edit
  // and delete buttons.
  for (int id : {1095, 1068, 1070, 1069}) EXPECT_FALSE(Enabled(effects, id)) << id;
  // The source is chosen on the first page but the flags belong to boxes on the second, so the
  // change has to cross over before the effect page is looked at again.
  Choose(PageOf(ItemSheet(), 0), 1268, 0);
  effects = PageOf(ItemSheet(), 1);
  for (int box = 1024; box <= 1028; ++box) {
    EXPECT_FALSE(Checked(effects, box)) << box;
    EXPECT_FALSE(Enabled(effects, box)) << box;
  }
  EXPECT_TRUE(Enabled(effects, 1265));
  EXPECT_TRUE(Enabled(effects, 1095));
  PressOn(ItemSheet(), PSBTN_OK);
  const cEdItem& placed = PlacedItem(1, 1);
  EXPECT_EQ(placed.m_cInheritPalette, 0);
  for (int group = 0; group < cEdItem::kGroupCount; ++group) EXPECT_EQ(placed.m_bbInherit[group], 0) << group;
  // The 2 was the source's value, not the item's own. Dropping the source ends the link but keeps
  // what was copied.
  EXPECT_EQ(placed.m_cTakeMode, 2);
}

TEST_F(BlockItemSheetWndTest, TheEffectListShowsEveryKindAndTheChooserOffersTheItemSet) {
  cEdItem item = Named<cEdItem>("箱");
  // One command of each kind, in order, makes the row number equal to the kind in the comparison
  // below.
  for (int kind = 0; kind < kItemCmdCount; ++kind) item.m_vEffect.push_back(ItemCommand(kind));
  Place(1, 1, item);
  HWND effects = OpenItem(1, 1, 1);
  std::vector<std::string> rows = Rows(effects, 1095);
  ASSERT_EQ(rows.size(), 26u) << "25 commands and the row after the last";
  for (int kind = 0; kind < kItemCmdCount; ++kind) {
    cString line;
    FormatCommandLine(line, item.m_vEffect[kind]);
    EXPECT_EQ(rows[kind], line.GetStr()) << kind;
    // Kind 0 gives an empty line and is the only one that may. Empty text for another kind would
    // be a missing formatter.
    EXPECT_EQ(rows[kind].empty(), kind == 0) << kind;
  }
  std::vector<std::string> names;
  cOpenSheets seen;
  cDialogScript script({[&](HWND chooser) {
    // The button of a kind has the id 1266 plus the kind, so the 24 kinds from 1 are 1267 to 1290.
    // The other six ids are not used by the item set and must be hidden.
    for (int button : {1267, 1268, 1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 1277, 1278, 1279, 1280, 1281,
                       1282, 1283, 1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291, 1296, 1297, 1298, 1300, 1312})
      names.push_back(Shown(chooser, button) ? Text(chooser, button) : "-");
    // The state is copied while the chooser is open, since the chooser flag is back to 0 once it
    // has closed.
    seen = CurrentOpenSheets();
    PostMessageA(chooser, WM_CLOSE, 0, 0);
  }});
  // Rows 0 to 24 are commands, so row 25 is the one after the last, and the insert goes to the
  // end.
  SelectRow(effects, 1095, 25);
  Click(effects, 1068);
  ASSERT_EQ(script.Ran(), 1);
  EXPECT_EQ(script.Captions()[0], "コマンド");
  std::vector<std::string> expected;
  for (int kind = 1; kind < kItemCmdCount; ++kind) expected.push_back(ItemCmdSet[kind].m_strName.GetStr());
  expected.insert(expected.end(), 6, "-");
  EXPECT_EQ(names, expected);
  EXPECT_EQ(seen.m_bItem, 1);
  EXPECT_EQ(seen.m_nPage, 1);
  EXPECT_EQ(seen.m_bItemEffectChooser, 1) << "the condition dialogs name subjects as the chooser needs";
  EXPECT_EQ(Rows(effects, 1095).size(), 26u) << "the chooser closed: the inserted row goes again";
  EXPECT_EQ(CurrentOpenSheets().m_bItemEffectChooser, 0);
}

TEST_F(BlockItemSheetWndTest, AChosenKindRunsItsDialogAndItsCancelInsertsNothing) {
  Place(1, 1, Named<cEdItem>("箱"));
  HWND effects = OpenItem(1, 1, 1);
  ASSERT_EQ(Rows(effects, 1095).size(), 1u);
  // "グラフィックの変更" opens its own dialog; its Cancel leaves no row.
  int beeps = m_Beeps.m_nBeeps;
  // Two dialogs run in turn: the chooser, then the dialog of the kind picked. Cancel in the second
  // must also take back the row that was inserted for it.
  cDialogScript cancelled({[](HWND chooser) { PostClick(chooser, 1277); },
                           [](HWND dialog) { PostClick(dialog, kIdcCancel); }});
  SelectRow(effects, 1095, 0);
  Click(effects, 1068);
  EXPECT_EQ(cancelled.Ran(), 2);
  EXPECT_EQ(cancelled.Captions(), (std::vector<std::string>{"コマンド", "グラフィックの変更"}));
  EXPECT_EQ(m_Beeps.m_nBeeps, beeps);
  EXPECT_EQ(Rows(effects, 1095).size(), 1u);
  // "ゲームウエイト" runs its dialog; its OK keeps the row, of the item effect set.
  cDialogScript chosen({[](HWND chooser) { PostClick(chooser, 1269); },
                        [](HWND dialog) {
                          SetDlgItemTextA(dialog, kIdcGameWaitTime, "35");
                          PostClick(dialog, kIdcOk);
                        }});
  SelectRow(effects, 1095, 0);
  Click(effects, 1068);
  EXPECT_EQ(chosen.Ran(), 2);
  EXPECT_EQ(chosen.Captions(), (std::vector<std::string>{"コマンド", "ゲームウエイト"}));
  ASSERT_EQ(Rows(effects, 1095).size(), 2u);
  EXPECT_EQ(ItemSheet()->Page2()->CommandList().GetCurSel(), 1) << "the row after the new one is current";
  PressOn(ItemSheet(), PSBTN_OK);
  ASSERT_EQ(PlacedItem(1, 1).m_vEffect.Count(), 1);
  const cCommandData& command = PlacedItem(1, 1).m_vEffect[0];
  // The set is stored with the command: the same kind number means another command in another set.
  EXPECT_EQ(command.m_cSet, 1);
  EXPECT_EQ(command.m_cKind, kItemCmdGameWait);
  ASSERT_EQ(command.m_vParam.Count(), 1);
  EXPECT_EQ(command.m_vParam[0], 35);
}

TEST_F(BlockItemSheetWndTest, AnExistingCommandOpensItsDialogWithoutTheChooser) {
  cEdItem item = Named<cEdItem>("箱");
  cCommandData wait = ItemCommand(kItemCmdGameWait);
  wait.m_vParam[0] = 12;
  item.m_vEffect.push_back(wait);
  Place(1, 1, item);
  HWND effects = OpenItem(1, 1, 1);
  // The step changes the time before it cancels, so a dialog that wrote its controls back on
  // Cancel would be found out.
  cDialogScript cancel({[](HWND dialog) {
    SetDlgItemTextA(dialog, kIdcGameWaitTime, "99");
    PostClick(dialog, kIdcCancel);
  }});
  SelectRow(effects, 1095, 0);
  DoubleClick(effects, 1095);
  EXPECT_EQ(cancel.Captions(), (std::vector<std::string>{"ゲームウエイト"}));
  cDialogScript ok({[](HWND dialog) {
    SetDlgItemTextA(dialog, kIdcGameWaitTime, "40");
    PostClick(dialog, kIdcOk);
  }});
  // The row is not selected again, so the edit button has to act on the row the double click used.
  // It opens the same dialog.
  Click(effects, 1070);
  EXPECT_EQ(ok.Captions(), (std::vector<std::string>{"ゲームウエイト"}));
  EXPECT_EQ(Rows(effects, 1095).size(), 2u);
  PressOn(ItemSheet(), PSBTN_OK);
  EXPECT_EQ(PlacedItem(1, 1).m_vEffect[0].m_vParam[0], 40) << "cancel kept 12, OK stored 40";
}

TEST_F(BlockItemSheetWndTest, EditAndDeleteActOnlyOnACommandRow) {
  cEdItem item = Named<cEdItem>("箱");
  item.m_vEffect.push_back(ItemCommand(kItemCmdGameWait));
  Place(1, 1, item);
  HWND effects = OpenItem(1, 1, 1);
  SelectRow(effects, 1095, 1);  // the row after the last command
  // The script has no steps and only records captions, so a dialog opened by one of the three
  // actions below would be seen.
  cDialogScript none({});
  Click(effects, 1070);
  DoubleClick(effects, 1095);
  Click(effects, 1069);
  EXPECT_TRUE(none.Captions().empty()) << "no dialog without a command";
  // The command and the row after it are both still there, so delete did not fall back to the last
  // command.
  EXPECT_EQ(Rows(effects, 1095).size(), 2u);
  SelectRow(effects, 1095, 0);
  // On a real command delete works at once, leaving only the row after the last.
  Click(effects, 1069);
  EXPECT_EQ(Rows(effects, 1095).size(), 1u);
  PressOn(ItemSheet(), PSBTN_OK);
  EXPECT_TRUE(PlacedItem(1, 1).m_vEffect.empty());
}

TEST_F(BlockItemSheetWndTest, ASoundThatCannotBePlayedSaysSoAndIsStillChosen) {
  // Entry 0 stands for "なし", so a table of two gives the list a single sound, numbered 01.
  g_DatabaseSet.m_vSound.resize(2);
  g_DatabaseSet.m_vSound[1].m_strName = "鐘";
  g_DatabaseSet.m_vSound[1].m_strPath = "wave\\bell.txt";  // no sound file
  Place(1, 1, Named<cEdItem>("鈴"));
  HWND effects = OpenItem(1, 1, 1);
  EXPECT_EQ(Rows(effects, 1131), (std::vector<std::string>{"なし", "01 鐘"}));
  {
    cBoxAnswerer boxes({IDOK});
    // Choosing a sound plays it, and the file cannot be loaded. The box only reports this: the
    // choice stays in the combo.
    Choose(effects, 1131, 1);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].m_strText, "読み込み失敗！");
  }
  {
    // Two choices are made but only one box is expected, from the second. "なし" has to pass without
    // trying to load anything.
    cBoxAnswerer boxes({IDOK});
    Choose(effects, 1131, 0);
    Choose(effects, 1131, 1);
    EXPECT_EQ(boxes.Seen().size(), 1u) << "\"なし\" plays nothing";
  }
  PressOn(ItemSheet(), PSBTN_OK);
  // The number is stored although the sound never played, so a missing file does not lose the
  // item's setting.
  EXPECT_EQ(PlacedItem(1, 1).m_nSound, 1);
}
