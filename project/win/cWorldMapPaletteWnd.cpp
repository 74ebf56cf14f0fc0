/*
 * Runs the two tool windows of the world map: one paints the chips and picks the brush, the other
 * edits the event templates. Each static procedure reaches its object through one instance
 * pointer, so a second object of the same class would take over the first one's messages. A choice
 * is handed to the palette rules, then the owning map window is asked to refresh. Work on the
 * controls waits for m_bInitialized, which OnInitDialog sets and WM_DESTROY clears after storing
 * the placement in EditConfig.
 */
#include "project/win/cWorldMapPaletteWnd.h"

#include <algorithm>

#include "app/ProgramPalette.h"
#include "app/cEditConfig.h"
#include "app/win/cCanvas.h"
#include "project/win/WorldMapPlacement.h"
#include "project/win/cWorldMapWnd.h"
#include "ui/win/cModelessList.h"

cMapChipPaletteWnd* cMapChipPaletteWnd::s_lpInstance = nullptr;
cEventPaletteWnd* cEventPaletteWnd::s_lpInstance = nullptr;

namespace {

constexpr uint32_t kPaletteStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;
constexpr int32_t kCell = cMapChipPaletteRules::kCellPixels;
// Two rows are painted whatever the view's height; a view of one row shows the upper one.
constexpr int32_t kChipRows = 2;
constexpr int kChipBackEntry = 53;
constexpr COLORREF kSelectionFrame = RGB(127, 0, 255);

// The list's cut and copy, after which its copy may be pasted onto the map; a copy alone leaves
// the templates as they were.
constexpr uint16_t kListCutIds[] = {40009, 40038};
constexpr uint16_t kListCopyIds[] = {40001, 40039};

bool IsAmong(const uint16_t (&ids)[2], uint16_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

void TemplateRow(cString* text, int32_t, const cWorldEvent* event) { *text = cEventPaletteRules::RowText(*event); }

}  // namespace

// The map chip palette.

cMapChipPaletteWnd::cMapChipPaletteWnd(cWorldMapWnd* owner, cModelessList* list)
    : cDialog(kTemplateId, owner, kKindDialog, list, PlacementStart(EditConfig.m_wpMapChipPalette, owner, 1).x,
              PlacementStart(EditConfig.m_wpMapChipPalette, owner, 1).y),
      m_pOwner(owner) {
  s_lpInstance = this;
  m_lpfnProc = Proc;
  const cWindowPlacement& placement = EditConfig.m_wpMapChipPalette;
  // A stored height is pulled into the limits: 200 becomes 64 and 10 becomes 32. Without a valid
  // placement the palette opens at its full 64.
  int32_t height = placement.m_bValid ? std::clamp(placement.m_nHeight, kMinViewHeight, kMaxViewHeight) : kMaxViewHeight;
  SetGeometry(kViewWidth, height, kViewWidth, kMinViewHeight, kViewWidth, kMaxViewHeight, kPaletteStyle, 0, 0, 1, 0, 2);
  m_cgView.m_Param.Set(kIdcPicture, kViewWidth, kMaxViewHeight);
}

cMapChipPaletteWnd::~cMapChipPaletteWnd() {
  // The instance pointer must still be set while the window closes, because Proc hands the closing
  // messages to this object through it.
  if (m_hWnd) Close(0);
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cMapChipPaletteWnd::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cMapChipPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  m_hWndStatus = CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", m_hWnd, kIdcStatus);
  SendMessageA(m_hWndStatus, SB_SIMPLE, TRUE, 0);
  AttachCtrlGroup(m_cgView);
  RefreshMetrics();
  LayoutPicture();
  DataToControls();
  // Repaint and Select do nothing before this flag is set, so the first painting has to come after
  // it.
  m_bInitialized = 1;
  Repaint();
}

void cMapChipPaletteWnd::LayoutPicture() {
  if (HWND picture = m_cgView.m_Ctrl.m_hWnd)
    SetWindowPos(picture, nullptr, m_nViewX, m_nViewY, m_nViewWidth, m_nViewHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  cCtrlScroll& bar = m_cgVScroll.m_Ctrl;
  if (!bar.m_hWnd) return;
  // The range counts rows from 0: three rows give 0 to 2, and an empty chip table gives 0 to 0
  // instead of a negative end.
  bar.SetRange(0, std::max(cMapChipPaletteRules::RowCount(g_WorldMap) - 1, 0));
  // A page is the number of whole rows in view, so a height of 64 with cells of 32 gives 2.
  bar.SetPage(m_nViewHeight / kCell);
  m_nScrollRow = bar.GetPos();
}

LRESULT cMapChipPaletteWnd::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The framework handles the message first. The cases below then work with its outcome, such as
  // the scroll bar's new position.
  LRESULT result = WindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      return 1;  // the palette goes with its mode or its window, never by itself
    case WM_NCDESTROY:
      m_hWnd = nullptr;  // the framework saw the handle once more
      return result;
    case WM_DESTROY:
      // A window destroyed before its setup was complete leaves the stored placement as it was.
      if (m_bInitialized) StorePlacement(EditConfig.m_wpMapChipPalette, window, m_nViewWidth, m_nViewHeight);
      m_bInitialized = 0;
      if (m_lpManager) m_lpManager->RemoveWindow(m_lpRegistered);
      return result;
    case WM_SIZE:
      if (m_bInitialized) LayoutPicture();
      break;
    case WM_VSCROLL:
      if (m_cgVScroll.m_Ctrl.m_hWnd) m_nScrollRow = m_cgVScroll.m_Ctrl.GetPos();
      break;
    case WM_LBUTTONDOWN:
      Select(lParam);
      break;
    default:
      // A message the framework did not take leaves without a repaint; one it did take falls
      // through to the repaint below.
      if (!result) return 0;
  }
  Repaint();
  return result;
}

void cMapChipPaletteWnd::Select(LPARAM lParam) {
  if (!m_bInitialized) return;
  // The cast keeps the sign: a low word of 0xFFFF is -1, not 65535, and the bounds test then
  // rejects it. Subtracting the view's origin makes the position relative to the picture.
  int32_t x = static_cast<int16_t>(LOWORD(lParam)) - m_nViewX;
  int32_t y = static_cast<int16_t>(HIWORD(lParam)) - m_nViewY;
  if (x < 0 || y < 0 || x >= m_nViewWidth || y >= m_nViewHeight) return;
  cMapChipPaletteRules::Select(g_WorldMapEditState, cMapChipPaletteRules::ChipAt(x, y, m_nScrollRow));
  // The map's cursor frame takes the brush's new size.
  m_pOwner->Refresh(kWmRepaint);
}

void cMapChipPaletteWnd::Repaint() {
  cCanvas& canvas = m_cgView.m_Ctrl.m_Back;
  // The canvas has no device context until the picture control is attached, so an early call must
  // end here.
  if (!m_bInitialized || !canvas.Dc()) return;
  const cWorldMapDoc& doc = g_WorldMap;
  const cCanvas& sheet = g_aSheetCanvas[kSheetWorldChip];
  canvas.FillRgb(g_ProgramPalette.m_Pal[kChipBackEntry]);
  for (int32_t row = 0; row < kChipRows; ++row) {
    for (int32_t column = 0; column < cMapChipPaletteRules::kColumns; ++column) {
      // Chips are numbered row by row from the scrolled position: with five columns and scroll row
      // 2, row 1 and column 3 show chip (1 + 2) * 5 + 3 = 18.
      int32_t chip = (row + m_nScrollRow) * cMapChipPaletteRules::kColumns + column;
      // This leaves only the column loop. The following row starts at a higher number still and
      // ends at once, so its cells keep the background colour.
      if (chip >= doc.m_vChipDef.Count()) break;
      int32_t sheetX, sheetY;
      ChipSheetCell(doc.m_vChipDef[chip].m_nGraphic, sheetX, sheetY);
      canvas.Blit(column * kCell, row * kCell, kCell, kCell, sheet, sheetX, sheetY, 0);
    }
  }
  // -1 means that no chip is selected: no frame is drawn, and the status text is still asked for
  // with that value.
  int32_t select = g_WorldMapEditState.m_nSelect;
  if (select != -1) {
    int32_t x, y;
    cMapChipPaletteRules::FrameAt(select, m_nScrollRow, x, y);
    canvas.SelectPen(PS_SOLID, 2, kSelectionFrame);
    canvas.Rectangle(x, y, kCell, kCell);
    canvas.ReleasePen();
  }
  m_cgView.m_Ctrl.Present();
  cString status = cMapChipPaletteRules::StatusText(doc, select);
  if (m_hWndStatus) SendMessageA(m_hWndStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(status.GetStr()));
}

// The event palette.

cEventPaletteWnd::cEventPaletteWnd(cWorldMapWnd* owner, cModelessList* list)
    : cDialog(kTemplateId, owner, kKindDialog, list, PlacementStart(EditConfig.m_wpEventPalette, owner->m_lpParentClass, 1).x,
              PlacementStart(EditConfig.m_wpEventPalette, owner->m_lpParentClass, 1).y),
      m_pOwner(owner),
      m_Rules(owner->Editor()) {
  s_lpInstance = this;
  m_lpfnProc = Proc;
  SetGeometry(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
  // The list works on the document's template array itself, not on a copy kept by the palette.
  m_cgList.m_Param.Set(kIdcTemplateList, nullptr, &g_WorldMap.m_vTemplate, nullptr, TemplateRow,
                       kListWorldEvents.m_Shape);
  AddCtrlGroup(m_vChecks, kIdcEditIfPlaced, &EditConfig.m_bEditIfPlaced);
  AddCtrlGroup(m_vChecks, kIdcEditBeforePlacing, &EditConfig.m_bEditBeforePlacing);
  AddCtrlGroup(m_vChecks, kIdcAutoWorldNo, &EditConfig.m_bAutoWorldNo);
  for (uint16_t id : {kIdcTemplateInsert, kIdcTemplateEdit, kIdcTemplateDelete, kIdcTemplateCount})
    AddCtrlGroup(m_vButtons, id);
}

cEventPaletteWnd::~cEventPaletteWnd() {
  if (m_hWnd) Close(0);
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cEventPaletteWnd::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cEventPaletteWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  ShowWindow(GetDlgItem(m_hWnd, kIdcEventPaletteHidden), SW_HIDE);
  AttachCtrlGroup(m_cgList);
  AttachCtrlGroups(m_vChecks);
  AttachCtrlGroups(m_vButtons);
  // The stored row is selected before UpdateSelection runs below, since that call passes the
  // list's current row on to the rules.
  tList& list = List();
  list.SetInstanceIds(kListWorldEvents);
  list.SelectOnly(g_WorldMapEditState.m_nPaletteRow, 1);
  // An event cut or copied before the palette opened is in its copy buffer too.
  if (g_WorldMapEditState.m_bClipboard) TakeClipEvent(g_WorldMapEditState.m_ClipEvent);
  DataToControls();
  // UpdateSelection returns at once while this is 0, so the flag must be set before the first
  // selection is announced.
  m_bInitialized = 1;
  RedrawList();
  UpdateSelection(0);
}

LRESULT cEventPaletteWnd::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = WindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE:
      return 1;  // the palette goes with its mode or its window, never by itself
    case WM_NCDESTROY:
      m_hWnd = nullptr;  // the framework saw the handle once more
      return result;
    case WM_DESTROY: {
      RECT rect = {};
      GetWindowRect(window, &rect);
      // The whole window's outer size is stored here, where the chip palette stores the size of
      // its view.
      if (m_bInitialized) StorePlacement(EditConfig.m_wpEventPalette, window, rect.right - rect.left, rect.bottom - rect.top);
      m_bInitialized = 0;
      if (m_lpManager) m_lpManager->RemoveWindow(m_lpRegistered);
      return result;
    }
    default:
      break;
  }
  // Tested after the framework has handled the message; the messages that returned above never
  // open the popup menu.
  if (IsRightClicked()) List().PopupAt(m_ptCursorScreen);
  return result;
}

void cEventPaletteWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  // The dialog manager's focus notices come before the list is attached.
  if (!m_bInitialized) return;
  // The palette's own commands come first, and only those it declines are offered to the list. The
  // list is redrawn in either case.
  if (!RunOwnCommand(wParam)) RunListCommand(LOWORD(wParam));
  RedrawList();
  // What a dialog run from here asked of the map: its checkpoint's buttons, a repaint.
  m_pOwner->Refresh(m_pOwner->Editor().TakeRefresh());
}

int cEventPaletteWnd::RunOwnCommand(WPARAM wParam) {
  tList& list = List();
  uint16_t id = LOWORD(wParam);
  switch (id) {
    case kIdcEditIfPlaced:
    case kIdcEditBeforePlacing:
    case kIdcAutoWorldNo:
      // Stored at once: the map reads the options while placing.
      if (cCtrlCheck<int32_t>* check = FindCtrlById(m_vChecks, id)) check->CtrlToData();
      return 1;
    case kCmdInsertMenu:
    case kCmdInsertKey:
      InsertTemplate();
      return 1;
    default:
      break;
  }
  // Of the list box's notices only a changed selection is taken here; the others go on to the
  // action lookup below.
  if (id == kIdcTemplateList && HIWORD(wParam) == LBN_SELCHANGE) {
    list.OnSelChange();
    UpdateSelection(0);
    return 1;
  }
  // Returning 0 lets OnCommand try the id as one of the list's key or menu commands.
  if (ListActionOf(kListWorldEvents, static_cast<uint32_t>(wParam)) == kListActNone) return 0;
  // RunAction reports through this whether it changed the templates, and UpdateSelection passes
  // the answer on as its changed flag.
  int done = 0;
  switch (list.RunAction(kListWorldEvents, static_cast<uint32_t>(wParam), m_lpManager, &done)) {
    case kListActInsertEdit:
      InsertTemplate();
      break;
    case kListActEdit:
      // The dialog's OK marks the world map modified itself.
      list.EditCurrent([this, &list] { return m_Rules.Edit(list.GetCurIndex()); });
      break;
    default:
      break;
  }
  UpdateSelection(done);
  return 1;
}

void cEventPaletteWnd::InsertTemplate() {
  tList& list = List();
  // The callback reads the current index only when it is called, so it edits the row that is
  // current after the insertion.
  list.InsertAndEdit([this, &list] { return m_Rules.Edit(list.GetCurIndex()); });
  UpdateSelection(0);
}

void cEventPaletteWnd::RunListCommand(uint16_t id) {
  tList& list = List();
  // The menu commands are tried only when the id is no accelerator command. An id that neither
  // takes changes nothing and skips the selection update.
  if (!list.OnAccelCommand(id) && !list.OnMenuCommand(id)) return;
  bool copyOnly = IsAmong(kListCopyIds, id);
  if ((copyOnly || IsAmong(kListCutIds, id)) && list.GetCurIndex() >= 0 && !list.m_vCopyBuf.empty())
    m_Rules.TakeListCopy(list.m_vCopyBuf[0]);
  // A copy leaves the templates unchanged and passes 0; every other command the list accepted,
  // paste and delete included, counts as a change.
  UpdateSelection(copyOnly ? 0 : 1);
}

void cEventPaletteWnd::UpdateSelection(int changed) {
  if (!m_bInitialized) return;
  m_Rules.UpdateSelection(List().GetCurIndex(), changed);
  // The repaint is added to whatever the editor has pending, so the map is redrawn even when the
  // editor asked for nothing.
  m_pOwner->Refresh(m_pOwner->Editor().TakeRefresh() | kWmRepaint);
}

// The whole buffer is replaced by this one event, so rows copied earlier in the list can no longer
// be pasted.
void cEventPaletteWnd::TakeClipEvent(const cWorldEvent& event) { List().m_vCopyBuf.assign(1, event); }
