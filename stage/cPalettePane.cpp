/*
 * Turns clicks, keys and menu commands on the palette grids into edits of the block, character and
 * item lists, and works out what a window must redraw. The panes share one cStageEditState, which
 * holds the selection, the brush and the clipboard as plain list numbers. A click stores the
 * selection there; a command reads it back through CommandTarget, changes the list through
 * VisitList and, after an edit of the list, ends in AfterChange, which validates before the map
 * and the brush use the result. TakePaint then compares the pane with what it last handed out, so
 * an edit that keeps the entry count must also call InvalidateAll.
 */
#include "stage/cPalettePane.h"

#include <algorithm>

#include "app/DataPaths.h"
#include "app/Utility.h"
#include "app/cShellSeam.h"
#include "stage/PaletteAccess.h"
#include "stage/ProjectDefaults.h"
#include "stage/cDataMove.h"
#include "ui/WorkArea.h"

namespace {

// Virtual-key codes a palette window passes on to the stage editor window.
constexpr int kKeySpace = 0x20, kKeyF5 = 0x74, kKeyF7 = 0x76;
// The stage editor's accelerators that a palette window sends on unchanged.
const uint16_t kForwardedCommands[] = {40003, 40004, 40005, 40006, 40010, 40011, 40133};
// The position is the tool number: RunCommand hands it to SetTool and PaletteToolbarState compares
// it with m_nTool, so reordering this array changes which tool a button picks.
const uint16_t kToolButtons[5] = {kIdtToolPen, kIdtToolLine, kIdtToolRect, kIdtToolFill, kIdtToolEdit};
// Rows drawn at most: the tallest client shows 30.
constexpr int32_t kPaletteScreenRows = kPaletteMaxClientHeight / kCellPixels;
// Used for the frame and for the margin around a repainted cell. Both must agree, or a frame that
// goes away would leave pixels behind.
constexpr int32_t kSelectionPen = 2;
// Past the cell by the width of the selection frame's pen.
constexpr int32_t kFrameMargin = kSelectionPen;

// The three overloads let the one loop in Paint draw any list: the entry's type picks the graphic.
void DrawEntry(cPaintList& list, const cSheetExtents& sheets, int32_t x, int32_t y, const cEdBlock& block) {
  AddBlockGraphic(list, sheets, x, y, block, 0);
}
void DrawEntry(cPaintList& list, const cSheetExtents& sheets, int32_t x, int32_t y, const cEdChara& chara) {
  AddCharaGraphic(list, sheets, x, y, chara, 0);
}
void DrawEntry(cPaintList& list, const cSheetExtents& sheets, int32_t x, int32_t y, const cEdItem& item) {
  AddItemGraphic(list, sheets, x, y, item, 0);
}

// The clipboard pointer of a kind.
bool ClipHolds(const cStageEditState& state, int kind) {
  // The valid flag alone does not tell which kind was copied. Without this test a copied character
  // 5 would also put a frame on block 5 and item 5 of the same palette.
  switch (kind) {
    case 0:
      return static_cast<bool>(state.m_spClipBlock);
    case 1:
      return static_cast<bool>(state.m_spClipChara);
    case 2:
      return static_cast<bool>(state.m_spClipItem);
  }
  // A kind outside 0 to 2 holds nothing.
  return false;
}

// The second parameter is never read; its type selects the overload, so a generic visitor can pass
// list.data() and get the edit pointer of the list's own kind.
cEdBlock*& EditPointer(cStageEditState& state, const cEdBlock*) { return state.m_pEditBlock; }
cEdChara*& EditPointer(cStageEditState& state, const cEdChara*) { return state.m_pEditChara; }
cEdItem*& EditPointer(cStageEditState& state, const cEdItem*) { return state.m_pEditItem; }

}  // namespace

// The order must match PaletteWndIndex, three times the palette plus the kind: the stage's items
// are 3 + 2 = 5. TwinPaletteWnd relies on it too, as twins lie three places apart.
const cPaletteWndInfo kPaletteWindows[kPaletteWndCount] = {
    {0, 0, "[コモン]ブロックパレット", &cEditConfig::m_wpCommonBlocks},
    {0, 1, "[コモン]キャラパレット", &cEditConfig::m_wpCommonCharas},
    {0, 2, "[コモン]アイテムパレット", &cEditConfig::m_wpCommonItems},
    {1, 0, "[ステージ]ブロックパレット", &cEditConfig::m_wpStageBlocks},
    {1, 1, "[ステージ]キャラパレット", &cEditConfig::m_wpStageCharas},
    {1, 2, "[ステージ]アイテムパレット", &cEditConfig::m_wpStageItems},
};

// Each common window comes directly before its stage twin, and the group window follows the two
// character windows.
const int kLayerWindowCreationOrder[kLayerWindowCount] = {0, 3, 1, 4, kGroupWnd, 2, 5};

// The image numbers start again at 0 after the separator because the last two buttons take their
// images from the second bitmap.
const cPaletteToolButton kPaletteToolButtons[8] = {
    {0, kIdtToolPen, 0, "普通"},
    {1, kIdtToolLine, 0, "直線"},
    {2, kIdtToolRect, 0, "矩形"},
    {3, kIdtToolFill, 0, "塗り潰し"},
    {4, kIdtToolEdit, 0, "パラメーターの編集"},
    {-1, 0, -1, nullptr},
    {0, kIdtRightClickSheet, 1, "右クリックでパレットデータの編集"},
    {1, kIdtRightClickMenu, 1, "右クリックでメニュー"},
};
// Indexed by m_nBitmap of the toolbar buttons.
const char* const kPaletteToolBitmaps[2] = {"e_bmp\\ToolBar_Pen.bmp", "e_bmp\\ToolBar_PltEdit.bmp"};

// An item's place here is also its place in cEntryMenu::m_aItem. The count 9 is repeated in that
// array and in the loops that search by id, so a new item needs all of them changed.
const uint16_t kEntryMenuItems[9] = {kIdmEntryEdit,         kIdmEntryCut,       kIdmEntryCopy,
                                     kIdmEntryPaste,        kIdmEntryInsertCopied, kIdmEntryInsertNew,
                                     kIdmEntryDelete,       kIdmEntryAppendCopied, kIdmEntryAppendNew};

// The layer number doubles as the kind of list. With layer 1 the candidates are windows 1 and 4
// and the group window 6; their saved flags decide.
void LayerWindowsShown(const cStageEditState& state, const cEditConfig& config, int32_t shown[kLayerWindowCount]) {
  // Cleared before the checks, so that the early return for a closed stage or an unknown layer
  // leaves all windows hidden.
  std::fill(shown, shown + kLayerWindowCount, 0);
  int layer = state.m_nLayer;
  if (!state.m_bStageOpen || layer < 0 || layer > 2) return;
  for (int palette = 0; palette < 2; ++palette) {
    int index = PaletteWndIndex(palette, layer);
    shown[index] = (config.*kPaletteWindows[index].m_pPlacement).m_bShown != 0;
  }
  if (layer == 1) shown[kGroupWnd] = config.m_wpCharaGroup.m_bShown != 0;
}

// An id that is neither a tool nor a right-click mode gets the default state.
cCommandState PaletteToolbarState(int id, const cStageEditState& state) {
  cCommandState result;
  for (int tool = 0; tool < 5; ++tool)
    if (id == kToolButtons[tool]) result.m_bChecked = state.m_nTool == tool;
  if (id == kIdtRightClickSheet) result.m_bChecked = state.m_nRightClickMode == 0;
  if (id == kIdtRightClickMenu) result.m_bChecked = state.m_nRightClickMode == 1;
  return result;
}

// The two commands are also in kForwardedCommands, so the key and the accelerator reach the stage
// editor as the same command.
cPaletteKey PaletteKeyAction(int key) {
  cPaletteKey action;
  if (key == kKeyF5) action.m_nCommand = 40006;
  if (key == kKeyF7) action.m_nCommand = 40133;
  if (key == kKeySpace) action.m_nKey = kKeySpace;
  return action;
}

// A valid saved placement is returned exactly as stored; no size or screen limit is applied here.
// Otherwise, with the editor at 100, 50, 800 wide and a twin frame of 45, both windows start at x
// 908, the common one at y 58 and the stage one at y 103.
cPaletteGeometry PaletteStartGeometry(int index, const cEditConfig& config, int32_t editorX, int32_t editorY,
                                      int32_t editorWidth, int32_t twinFrameHeight) {
  const cPaletteWndInfo& info = kPaletteWindows[index];
  const cWindowPlacement& placement = config.*info.m_pPlacement;
  cPaletteGeometry geometry;
  if (placement.m_bValid) {
    geometry.m_nX = placement.m_nX;
    geometry.m_nY = placement.m_nY;
    geometry.m_nClientWidth = placement.m_nWidth;
    geometry.m_nClientHeight = placement.m_nHeight;
    return geometry;
  }
  geometry.m_nClientWidth = kPaletteClientWidth;
  geometry.m_nClientHeight = kPaletteMaxClientHeight;
  geometry.m_nX = editorX + editorWidth + 8;
  // A stage window lies below its twin's title bar, so that both titles can be read.
  geometry.m_nY = editorY + (info.m_bStagePalette ? twinFrameHeight : 0) + 8;
  return geometry;
}

// The bars count in the wanted and in the smallest height alike. With 20 entries and bars of 50
// pixels, 3 rows want 96 + 50 = 146 and the smallest is 32 + 50 = 82.
int32_t PaletteLargestHeight(int count, int32_t toolbarHeight, int32_t statusHeight, int32_t areaHeight,
                             int32_t frameHeight) {
  int32_t bars = toolbarHeight + statusHeight;
  return LargestClientExtent(PaletteRows(count) * kCellPixels + bars, kPaletteMinClientHeight + bars, areaHeight,
                             frameHeight);
}

// A negative y is replaced before the clamping: -20 becomes 8, while 0 stays 0 and is left to the
// work area's limits.
int32_t PaletteWindowTop(int32_t y, int32_t windowHeight, int32_t areaTop, int32_t areaBottom) {
  return ClampToArea(y < 0 ? 8 : y, windowHeight, areaTop, areaBottom);
}

// Rounds up: 8 entries give 1 row and 9 give 2. An empty list still gives 1, since -1 / 8 is 0 in
// integer division.
int32_t PaletteRows(int count) { return (count - 1) / kPaletteColumns + 1; }

// Entry 19 with row 1 at the top lies at x 96, y 32. An entry above the top row gets a negative y,
// so callers have to cut the result to the client.
void PaletteCell(int entry, int32_t topRow, int32_t& x, int32_t& y) {
  x = entry % kPaletteColumns * kCellPixels;
  y = (entry / kPaletteColumns - topRow) * kCellPixels;
}

// An id that is not in the menu gets the default state.
cCommandState cEntryMenu::State(int id) const {
  for (int i = 0; i < 9; ++i)
    if (kEntryMenuItems[i] == id) return m_aItem[i];
  return cCommandState();
}

// The panes are built in window order, because Pane and Twin use the window index as the position
// in the vector. Each pane keeps a reference to this object, which must therefore stay at its
// address while they live.
cPalettePanes::cPalettePanes(cStageDoc& stage, cPaletteDoc& common, cStageEditState& state, cStageEditorHost& host)
    : m_Stage(stage), m_Common(common), m_State(state), m_Host(host) {
  for (int index = 0; index < kPaletteWndCount; ++index) m_vPane.emplace_back(new cPalettePane(*this, index));
}

cPalettePane::cPalettePane(cPalettePanes& panes, int index)
    : m_Panes(panes),
      m_nIndex(index),
      m_bStagePalette(kPaletteWindows[index].m_bStagePalette),
      m_nKind(kPaletteWindows[index].m_nKind) {}

// The visitor is compiled for all three list types, so its body must suit blocks, characters and
// items alike. Being const does not protect the lists: they belong to the documents, and the
// editing methods change them through here.
template <class Visit>
void cPalettePane::VisitList(Visit visit) const {
  VisitPaletteList(m_Panes.m_Common, m_Panes.m_Stage, m_bStagePalette, m_nKind, visit);
}

int cPalettePane::GetEntryCount() const {
  return PaletteListSize(m_Panes.m_Common, m_Panes.m_Stage, m_bStagePalette, m_nKind);
}

// The record in config takes the new values before the file is written, so it keeps them even when
// saving fails.
int cPalettePane::SavePlacement(cEditConfig& config, int32_t x, int32_t y, int32_t width, int32_t height) const {
  Placement(config).Set(x, y, width, height);
  return config.SaveFile(g_DataPaths[kPathEditConfig].GetStr());
}

// With row 2 at the top, x 300 and y 70 give column 7 (9 cut to 7) and row 2 + 2 = 4, so entry 39.
// A negative y counts as the top row. Callers check the result against the entry count.
int cPalettePane::EntryAt(int32_t x, int32_t y) const {
  // A pixel right of the eighth column still belongs to it, not to the next row.
  int32_t column = std::clamp(x / kCellPixels, 0, kPaletteColumns - 1);
  return (std::max(y, 0) / kCellPixels + m_nTopRow) * kPaletteColumns + column;
}

// Another height means another page size, and with it another last top row, so the current one is
// limited again.
void cPalettePane::SetClientHeight(int32_t height) {
  m_nClientHeight = std::max(height, 0);
  SetTopRow(m_nTopRow);
}

void cPalettePane::SetTopRow(int32_t row) {
  // As the scroll bar keeps it: the last whole page ends with the last row.
  int32_t limit = std::max(0, PaletteRows(GetEntryCount()) - std::max(ScrollPage(), 1));
  // 100 entries make 13 rows; a height of 320 shows 10, so the top row ends at 3. A grid lower
  // than one cell counts as a page of 1, or the top row could go past the last row.
  m_nTopRow = std::clamp(row, 0, limit);
}

// Compared after the limiting, so a notch at either end of the list returns 0.
int cPalettePane::OnWheel(int32_t delta) {
  int32_t before = m_nTopRow;
  SetTopRow(m_nTopRow + m_Wheel.Take(delta));
  return m_nTopRow != before;
}

void cPalettePane::UpdateSize() { SetTopRow(m_nTopRow); }

void cPalettePane::OnLButtonDown(int32_t x, int32_t y) { SelectAtCursor(x, y); }

void cPalettePane::OnRButtonDown(int32_t x, int32_t y) {
  cStageEditState& state = m_Panes.m_State;
  // Mode 0 opens the data sheet at the press. A click past the list's end marks nothing, because
  // OpenDataSheet returns 0 there.
  if (state.m_nRightClickMode == 0) {
    int index = EntryAt(x, y);
    // Entry 0 is the empty entry: it has no sheet. The sheet may change this palette and, through
    // what follows it, the stage.
    if (index != 0 && OpenDataSheet(index)) {
      state.m_bStageModified = 1;
      MarkModified();
    }
  } else if (state.m_nRightClickMode == 1) {
    MarkModified();
  }
}

// The click selects first, because the menu's commands find their entry through the selection.
// Past the list's end the menu stays closed and the old selection remains. On entry 0 only the two
// append items can be enabled.
cEntryMenu cPalettePane::OnRightClick(int32_t x, int32_t y) {
  cEntryMenu menu;
  const cStageEditState& state = m_Panes.m_State;
  if (state.m_nRightClickMode != 1) return menu;
  SelectAtCursor(x, y);
  int index = EntryAt(x, y);
  if (index < 0 || index >= GetEntryCount()) return menu;
  menu.m_bOpen = 1;
  bool holds = state.m_bClipValid != 0, entry = index != 0;
  auto set = [&](int id, bool enabled) {
    for (int i = 0; i < 9; ++i)
      if (kEntryMenuItems[i] == id) menu.m_aItem[i].m_bEnabled = enabled;
  };
  set(kIdmEntryEdit, entry);
  set(kIdmEntryCut, entry);
  set(kIdmEntryCopy, entry);
  // A pending cut is inserted, never pasted over an entry.
  set(kIdmEntryPaste, entry && holds && !state.m_bClipCut);
  set(kIdmEntryInsertCopied, entry && holds);
  set(kIdmEntryInsertNew, entry);
  set(kIdmEntryDelete, entry);
  set(kIdmEntryAppendCopied, holds);
  set(kIdmEntryAppendNew, true);
  return menu;
}

// The enabled states of the menu are not looked at here, so each handler checks its own target and
// clipboard again.
int cPalettePane::RunCommand(int id) {
  if (std::find(std::begin(kForwardedCommands), std::end(kForwardedCommands), id) != std::end(kForwardedCommands))
    return kPaletteCmdForward;
  for (int tool = 0; tool < 5; ++tool)
    if (id == kToolButtons[tool]) {
      m_Panes.m_State.SetTool(tool);
      return kPaletteCmdDone;
    }
  // Maps a command to its handler; a new palette command needs a row here, or RunCommand answers
  // kPaletteCmdNone.
  static const struct {
    uint16_t m_nId;
    void (cPalettePane::*m_pfnRun)();
  } kCommands[] = {
      {kIdtRightClickSheet, &cPalettePane::OnRightClickSheet}, {kIdtRightClickMenu, &cPalettePane::OnRightClickMenu},
      {kIdmEntryCount, &cPalettePane::ChangeEntryCount},       {kIdmDataMove, &cPalettePane::RunDataMove},
      {kIdmEntryEdit, &cPalettePane::OnEdit},                  {kIdmEntryCut, &cPalettePane::OnCut},
      {kIdmEntryCopy, &cPalettePane::OnCopy},                  {kIdmEntryPaste, &cPalettePane::OnPaste},
      {kIdmEntryInsertCopied, &cPalettePane::OnInsertCopied},  {kIdmEntryInsertNew, &cPalettePane::OnInsertNew},
      {kIdmEntryDelete, &cPalettePane::OnDelete},              {kIdmEntryAppendCopied, &cPalettePane::OnAppendCopied},
      {kIdmEntryAppendNew, &cPalettePane::OnAppendNew},
  };
  for (const auto& command : kCommands)
    if (command.m_nId == id) {
      (this->*command.m_pfnRun)();
      // Done means that the command belongs to this window, even when the handler found nothing to
      // act on.
      return kPaletteCmdDone;
    }
  return kPaletteCmdNone;
}

void cPalettePane::OnRightClickSheet() { m_Panes.m_State.SetRightClickMode(0); }

void cPalettePane::OnRightClickMenu() { m_Panes.m_State.SetRightClickMode(1); }

// The sheet edits the entry in place, so both palettes are validated once it has returned and
// before the map is repainted. The clipboard is emptied as well, which also drops a pending cut.
void cPalettePane::OnEdit() {
  int target = CommandTarget();
  if (target < 0) return;
  OpenDataSheet(target);
  m_Panes.m_Stage.ValidateAll();
  m_Panes.m_Common.ValidateEntries();
  m_Panes.m_State.ClearClipboard();
  m_Panes.m_Host.RepaintEditor();
}

// A cut removes nothing yet: the entry stays in its list until InsertCopiedEntry has placed the
// copy.
void cPalettePane::OnCut() {
  if (CommandTarget() >= 0) CutOrCopy(1);
}

void cPalettePane::OnCopy() {
  if (CommandTarget() >= 0) CutOrCopy(0);
}

void cPalettePane::OnPaste() {
  const cStageEditState& state = m_Panes.m_State;
  int target = CommandTarget();
  if (target < 0 || !state.m_bClipValid || state.m_bClipCut) return;
  PasteEntry(target);
  AfterChange(1, 1);
}

void cPalettePane::OnInsertCopied() {
  int target = CommandTarget();
  if (target < 0 || !m_Panes.m_State.m_bClipValid) return;
  InsertCopiedEntry(target);
  AfterChange(1, 1);
}

// The new entry takes the target's number and the old one moves down. The selected number stays,
// so AfterChange loads the brush from the new entry.
void cPalettePane::OnInsertNew() {
  int target = CommandTarget();
  if (target < 0) return;
  InsertNewEntry(target);
  AfterChange(1, 1);
}

// DeleteEntry sets the selection to 0 when the selected entry goes, so the brush becomes the empty
// entry.
void cPalettePane::OnDelete() {
  int target = CommandTarget();
  if (target < 0) return;
  DeleteEntry(target);
  AfterChange(1, 1);
}

// The two commands that add at the end leave the selection and the brush as they are.
void cPalettePane::OnAppendCopied() {
  if (!m_Panes.m_State.m_bClipValid) return;
  InsertCopiedEntry(kPaletteAppendIndex);
  AfterChange(1, 0);
}

// Needs no target: InsertNewEntry brings the append index down to the last entry of a shorter
// list.
void cPalettePane::OnAppendNew() {
  InsertNewEntry(kPaletteAppendIndex);
  AfterChange(1, 0);
}

// Entry 0 gives -1 although it can be selected, which keeps the commands away from the empty
// entry. The palette flag doubles as the palette number: 0 common, 1 stage.
int cPalettePane::CommandTarget() const {
  const cStageEditState& state = m_Panes.m_State;
  if (state.m_nSelPalette != m_bStagePalette || state.m_nSelIndex < 1 || state.m_nSelIndex >= GetEntryCount())
    return -1;
  return state.m_nSelIndex;
}

void cPalettePane::SelectAtCursor(int32_t x, int32_t y) {
  int index = EntryAt(x, y);
  if (index < 0 || index >= GetEntryCount()) return;
  cStageEditState& state = m_Panes.m_State;
  state.m_nSelPalette = m_bStagePalette;
  state.m_nSelIndex = index;
  SetBrushFromSelection();
}

// The selected palette is not checked here. Callers make sure that it is this pane's, or the
// number would pick an entry from the wrong list.
void cPalettePane::SetBrushFromSelection() {
  cStageEditState& state = m_Panes.m_State;
  // -1 means that nothing is selected, and the brush stays as it is.
  if (state.m_nSelIndex == -1) return;
  VisitList([&](auto& list) {
    if (list.empty()) return;
    auto& brush = BrushOf(state, list.data());
    if (brush.empty()) brush.resize(1);
    // The number may have gone past the end when the list shrank. The selection itself falls back
    // to 0, and the brush gets no source.
    if (state.m_nSelIndex < 0 || state.m_nSelIndex >= list.Count()) {
      state.m_nSelIndex = 0;
      brush[0] = list[0];
    } else {
      brush[0] = list[static_cast<size_t>(state.m_nSelIndex)];
      SetBrushSource(brush[0], state.m_nSelPalette, static_cast<int16_t>(state.m_nSelIndex));
    }
  });
  // Only the first brush cell was written, so a larger size from before must not remain.
  state.m_nBrushWidth = 1;
  state.m_nBrushHeight = 1;
}

int cPalettePane::OpenDataSheet(int index) {
  if (index < 0 || index >= GetEntryCount()) return 0;
  cStageEditState& state = m_Panes.m_State;
  state.m_nSelPalette = m_bStagePalette;
  state.m_nSelIndex = index;
  state.m_nBrushWidth = state.m_nBrushHeight = 1;
  state.m_nEditContext = m_bStagePalette ? 1 : 2;
  state.m_nEditIndex = index;
  // All three are cleared so that afterwards only the pointer of this pane's kind is set.
  state.m_pEditBlock = nullptr;
  state.m_pEditChara = nullptr;
  state.m_pEditItem = nullptr;
  VisitList([&](auto& list) {
    auto& entry = list[static_cast<size_t>(index)];
    auto& brush = BrushOf(state, list.data());
    if (brush.empty()) brush.resize(1);
    // The brush keeps the inheritance source it had; the sheet edits the entry itself.
    brush[0] = entry;
    // Points into the list's own storage, so it holds only as long as the list is not resized,
    // inserted into or erased from.
    EditPointer(state, list.data()) = &entry;
  });
  m_Panes.m_Host.OpenDataSheet(m_nKind);
  return 1;
}

// The old clipboard is cleared before the copy, so no record of another kind stays beside the new
// one. The source's number and palette are kept for the frame and, after a cut, for the later
// delete.
void cPalettePane::CutOrCopy(int cut) {
  cStageEditState& state = m_Panes.m_State;
  int index = state.m_nSelIndex;
  state.ClearClipboard();
  CopyEntry(index);
  state.m_bClipValid = 1;
  state.m_bClipCut = cut;
  state.m_nClipIndex = index;
  state.m_nClipPalette = state.m_nSelPalette;
}

void cPalettePane::CopyEntry(int index) {
  if (index < 1 || index >= GetEntryCount()) return;
  VisitList([&](auto& list) { m_Panes.m_State.ClipboardSet(list[static_cast<size_t>(index)]); });
}

// An index past the end means the last entry. This is how an append works: 999 comes down to the
// entry that InsertNewEntry has just added.
void cPalettePane::PasteEntry(int index) {
  int count = GetEntryCount();
  if (index < 1 || count < 2) return;
  index = std::min(index, count - 1);
  VisitList([&](auto& list) {
    auto& entry = list[static_cast<size_t>(index)];
    if (!m_Panes.m_State.ClipboardGet(entry)) return;
    // A common palette entry never follows anything; a stage palette entry keeps a source in the
    // common palette but would not follow its own palette.
    if (!m_bStagePalette || entry.m_cInheritPalette == kPaletteStage) entry.m_cInheritPalette = kPaletteNone;
  });
  MarkModified();
  InvalidateAll();
}

// The index is captured by reference and cut to the last entry, so the code after the visit and
// the caller get the real position: a list that grows from 11 to 12 entries turns 999 into 11.
int cPalettePane::InsertNewEntry(int index) {
  if (index < 1) return -1;
  VisitList([&](auto& list) {
    list.InsertAt(index, ProjectDefault(list.data()));
    index = std::min(index, list.Count() - 1);
    // A new stage palette entry follows the common palette entry of its own number.
    if (m_bStagePalette) SetNewStageEntrySource(list[static_cast<size_t>(index)], static_cast<int16_t>(index));
  });
  cStageEditState& state = m_Panes.m_State;
  // A pending cut goes on naming its source entry.
  if (state.m_bClipValid && state.m_nClipPalette == m_bStagePalette && state.m_nClipIndex >= index)
    ++state.m_nClipIndex;
  MarkModified();
  InvalidateAll();
  return index;
}

// Cut entry 5, inserted at 3: the copy lies at 3, the source has moved to 6 and is deleted there.
// Cut entry 2, inserted at 5: deleting 2 moves the copy to 4, and DeleteEntry takes a selection of
// 5 to 4 with it.
void cPalettePane::InsertCopiedEntry(int index) {
  cStageEditState& state = m_Panes.m_State;
  if (index < 1 || !state.m_bClipValid) return;
  // Inserting comes first because it corrects m_nClipIndex; deleting the source before the paste
  // would already clear the clipboard.
  InsertNewEntry(index);
  PasteEntry(index);
  if (!state.m_bClipCut) return;
  // A moved entry leaves its place and can be inserted once.
  cPalettePane& source = state.m_nClipPalette == m_bStagePalette ? *this : m_Panes.Twin(*this);
  // The source's own pane deletes, so the right list changes and the right palette is marked
  // modified, even when the entry moves between the palettes.
  source.DeleteEntry(state.m_nClipIndex);
  state.ClearClipboard();
}

// Keeps the clipboard and the selection on their entries: with 7 selected, deleting 4 makes it 6.
// Nothing is marked when EraseAt removed nothing.
void cPalettePane::DeleteEntry(int index) {
  int erased = 0;
  if (index >= 1) VisitList([&](auto& list) { erased = list.EraseAt(index); });
  if (!erased) return;
  cStageEditState& state = m_Panes.m_State;
  if (state.m_bClipValid && state.m_nClipPalette == m_bStagePalette) {
    // Deleting the source drops the clipboard after a plain copy too.
    if (state.m_nClipIndex == index) state.ClearClipboard();
    else if (state.m_nClipIndex > index) --state.m_nClipIndex;
  }
  if (state.m_nSelIndex >= 1 && state.m_nSelPalette == m_bStagePalette) {
    if (state.m_nSelIndex == index) state.m_nSelIndex = 0;
    else if (state.m_nSelIndex > index) --state.m_nSelIndex;
    SetBrushFromSelection();
  }
  MarkModified();
  InvalidateAll();
}

// The user's number leaves out entry 0: a list of 21 shows 20, and the answer 30 makes it 31 long,
// with entries 21 to 30 new. A smaller number cuts entries off the end.
void cPalettePane::ChangeEntryCount() {
  cPalettePanes& p = m_Panes;
  const int32_t shown = GetEntryCount() - 1;
  int32_t value = shown;
  if (!p.m_Host.RunValueInput(value, 1, kPaletteMaxEntryCount, "データ数", m_nIndex)) return;
  switch (JudgeCountAnswer(value, shown, 1, kPaletteMaxEntryCount)) {
    case kCountKept: return;
    case kCountRefused: Shell().Beep(); return;
    case kCountChanged: break;
  }
  VisitList([&](auto& list) {
    int old = list.Count();
    list.resize(static_cast<size_t>(value) + 1, ProjectDefault(list.data()));
    if (!m_bStagePalette) return;
    // New stage palette entries follow the common palette entries of their numbers.
    for (int k = old; k < list.Count(); ++k)
      SetNewStageEntrySource(list[static_cast<size_t>(k)], static_cast<int16_t>(k));
  });
  if (m_bStagePalette) RefreshFromStage(p.m_Stage, m_nKind);
  else RefreshFromCommon(p.m_Stage, m_nKind);
  MarkModified();
  // A pending cut could name an entry that no longer exists.
  p.m_State.ClearClipboard();
  InvalidateAll();
  AfterChange(0, 1);
}

// References are refreshed before the move, so that it starts from current entries. The checks in
// AfterChange run whether or not the dialog reports a move.
void cPalettePane::RunDataMove() {
  cPalettePanes& p = m_Panes;
  RefreshFromCommon(p.m_Stage, m_nKind);
  cDataMove move(p.m_Stage, p.m_Common, p.m_State, m_bStagePalette, m_nKind);
  if (p.m_Host.RunDataMove(move, m_nIndex)) InvalidateAll();
  AfterChange(0, 1);
}

// The references are resolved first and the lists validated next, so the map and the brush read
// finished entries. Callers that have already refreshed pass 0 for refresh.
void cPalettePane::AfterChange(int refresh, int brush) {
  cPalettePanes& p = m_Panes;
  if (refresh) RefreshFromCommon(p.m_Stage, m_nKind);
  p.m_Stage.ValidateAll();
  p.m_Common.ValidateEntries();
  // A move of an entry between the palettes changed the twin's list as well.
  UpdateSize();
  p.Twin(*this).UpdateSize();
  p.m_Host.RepaintEditor();
  // A selection in the other palette, or none, is not this list's to move.
  if (brush && p.m_State.m_nSelPalette == m_bStagePalette && p.m_State.m_nSelIndex != -1) SetBrushFromSelection();
}

void cPalettePane::MarkModified() {
  if (m_bStagePalette) m_Panes.m_State.m_bStageModified = 1;
  else m_Panes.m_State.m_bCommonModified = 1;
}

// Unlike CommandTarget this accepts entry 0, so the empty entry gets a frame and a status text.
int cPalettePane::SelectedHere() const {
  const cStageEditState& state = m_Panes.m_State;
  if (state.m_nSelPalette != m_bStagePalette || state.m_nSelIndex < 0 || state.m_nSelIndex >= GetEntryCount())
    return -1;
  return state.m_nSelIndex;
}

int cPalettePane::ClipSourceHere() const {
  const cStageEditState& state = m_Panes.m_State;
  if (!state.m_bClipValid || state.m_nClipPalette != m_bStagePalette || !ClipHolds(state, m_nKind) ||
      state.m_nClipIndex < 0 || state.m_nClipIndex >= GetEntryCount())
    return -1;
  return state.m_nClipIndex;
}

cString cPalettePane::StatusText() const {
  cString text;
  int index = SelectedHere();
  if (index < 0) return text;
  VisitList([&](auto& list) { text.Format("%d : %s", index, list[static_cast<size_t>(index)].m_strName.GetStr()); });
  return text;
}

// Each call records the state it describes as painted, so the window must draw what it gets: a
// second call without changes returns no areas. Moving the selection from 3 to 10 gives two areas,
// the old cell to wipe its frame and the new one to draw it.
void cPalettePane::TakePaint(const cSheetExtents& sheets, cPalettePaint& out) {
  out.m_vLists.clear();
  int sel = SelectedHere(), clip = ClipSourceHere(), count = GetEntryCount();
  cString status = StatusText();
  out.m_bLayout = count != m_nPaintedCount || m_nTopRow != m_nPaintedTop || m_nClientHeight != m_nPaintedHeight;
  if (m_bAll || out.m_bLayout) {
    out.m_vLists.emplace_back();
    Paint(out.m_vLists.back(), sheets, 0, 0, kPaletteClientWidth, m_nClientHeight);
  } else {
    // Only the frames that came or went.
    if (sel != m_nPaintedSel) {
      // The old cell can be placed with the present top row, because a changed top row takes the
      // full repaint above.
      AddCellArea(out, sheets, m_nPaintedSel);
      AddCellArea(out, sheets, sel);
    }
    if (clip != m_nPaintedClip) {
      AddCellArea(out, sheets, m_nPaintedClip);
      AddCellArea(out, sheets, clip);
    }
  }
  out.m_bStatus = m_bAll || status != m_strPaintedStatus;
  out.m_strStatus = status;
  m_bAll = 0;
  m_nPaintedSel = sel;
  m_nPaintedClip = clip;
  m_nPaintedCount = count;
  m_nPaintedTop = m_nTopRow;
  m_nPaintedHeight = m_nClientHeight;
  m_strPaintedStatus = status;
}

// Entry 9 with row 0 at the top covers 30 to 66 both ways, its cell and 2 pixels around it. Entry
// 0 is cut to 0 to 34, and an entry scrolled well out of view adds nothing.
void cPalettePane::AddCellArea(cPalettePaint& out, const cSheetExtents& sheets, int entry) const {
  if (entry < 0) return;
  int32_t x, y;
  PaletteCell(entry, m_nTopRow, x, y);
  int32_t left = std::max(x - kFrameMargin, 0), top = std::max(y - kFrameMargin, 0);
  int32_t right = std::min(x + kCellPixels + kFrameMargin, kPaletteClientWidth);
  int32_t bottom = std::min(y + kCellPixels + kFrameMargin, m_nClientHeight);
  if (right <= left || bottom <= top) return;
  out.m_vLists.emplace_back();
  Paint(out.m_vLists.back(), sheets, left, top, right - left, bottom - top);
}

void cPalettePane::Paint(cPaintList& list, const cSheetExtents& sheets, int32_t x, int32_t y, int32_t width,
                         int32_t height) const {
  list.Begin(x, y, width, height);
  list.AddFill(x, y, width, height, kColourBackground);
  // Only the screen rows that meet the area.
  int32_t row0 = std::max(0, y / kCellPixels);
  // Uses the last pixel inside the area: y 30 with height 36 ends at 65, so rows 0 to 2 are drawn.
  // The margin reaches into the neighbouring cells, which the background fill has just wiped.
  int32_t row1 = std::min(kPaletteScreenRows - 1, (y + height - 1) / kCellPixels);
  VisitList([&](auto& entries) {
    for (int32_t row = row0; row <= row1; ++row)
      for (int32_t column = 0; column < kPaletteColumns; ++column) {
        int64_t index = static_cast<int64_t>(m_nTopRow + row) * kPaletteColumns + column;
        // Ends both loops, since all later cells lie past the list's end too.
        if (index >= entries.Count()) return;
        DrawEntry(list, sheets, column * kCellPixels, row * kCellPixels, entries[static_cast<size_t>(index)]);
      }
  });
  int32_t cellX, cellY;
  int sel = SelectedHere();
  // The frames come after the entries, or the graphics would cover them. The clipboard's thinner
  // frame goes last and stays visible on a selected cell.
  if (sel >= 0) {
    PaletteCell(sel, m_nTopRow, cellX, cellY);
    list.AddOutline(cellX, cellY, kCellPixels, kCellPixels, kColourPaletteFrame, kSelectionPen);
  }
  int clip = ClipSourceHere();
  if (clip >= 0) {
    PaletteCell(clip, m_nTopRow, cellX, cellY);
    list.AddOutline(cellX, cellY, kCellPixels, kCellPixels, kColourPaletteFrame, 1, 1);
  }
}
