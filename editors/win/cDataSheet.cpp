/*
 * Runs the data sheets of blocks, characters and items from one set of templates. A change on a
 * page is stored into that page's record, the rules adjust the record, and Refresh shows the
 * result. Leaving a page relays its record to the others, so the first page, which works on the
 * edit's own record, has the current values when a commit comes. The end of the first page's
 * window closes the whole sheet and is reported to the stage editor. The appearance-condition list
 * used by first pages is handled at the end.
 */
#include "editors/win/cDataSheet.h"

#include "database/cDatabaseSet.h"
#include "editors/win/PageSupport.h"
#include "editors/win/cDlgCond.h"
#include "editors/win/cDlgGraphicPick.h"
#include "model/NameTable.h"
#include "stage/cStageEditState.h"
#include "stage/win/PaintCanvas.h"
#include "stage/win/cStageEditorWnd.h"
#include "ui/win/cModelessList.h"

namespace {
// The keys and menu item that insert a condition and edit it, and those that paste.
const uint16_t kCondInsertIds[2] = {40033, 40042};
const uint16_t kCondPasteIds[2] = {40007, 40040};
constexpr int kCondListKindPage = 0;

// The stage editor shows its windows again and takes the edited entry as its brush.
void TellSheetClosed(int kind) {
  if (!g_pStageEditorWnd) return;
  if (kind == 0) g_pStageEditorWnd->OnBlockSheetClosed();
  if (kind == 1) g_pStageEditorWnd->OnCharaSheetClosed();
  if (kind == 2) g_pStageEditorWnd->OnItemSheetClosed();
}
}  // namespace

int DedicatedBitmapCount() { return g_DatabaseSet.m_vCharaExc.Count(); }

// The sheet.

template <class T>
cDataSheet<T>::cDataSheet(int32_t mode, cWindow* owner, cModelessList* list, cPropSheet** slot)
    : cPropSheet(mode, owner, list) {
  m_lpKey = this;
  if (list) list->AddSheet(this, slot);
}

template <class T>
cDataSheet<T>::~cDataSheet() {
  DestroySheetWindow();
  for (int i = 0; i < m_nPages; ++i) SafeDelete(m_apPage[i]);
}

template <class T>
int cDataSheet<T>::RunPages(const char* title) {
  for (int i = 0; i < m_nPages; ++i) AddPage(m_apPage[i]);
  Run();
  // Title and start page need a window, so a sheet that did not open returns 0 here.
  if (!m_hWndSheet) return 0;
  SetWindowTextA(m_hWndSheet, title);
  SetCurrentPage(SheetStartPage<T>());
  return 1;
}

template <class T>
void cDataSheet<T>::Relay(const T& record, int fromPage) {
  // Slots past the page count stay null. Slot 0 is the edit's own record: on a sheet of four
  // pages, leaving page 2 updates copies 0, 1 and 3, and through 0 also what a commit writes.
  T* copies[kMaxSheetPages] = {};
  for (int i = 0; i < m_nPages; ++i) copies[i] = m_apPage[i] ? &m_apPage[i]->Record() : nullptr;
  RelaySheetRecord(copies, m_nPages, record, fromPage);
}

// The pages.

template <class T>
cSheetPage<T>::cSheetPage(uint16_t templateId, cWindow* parent, cModelessList* list, cDataSheet<T>* sheet, int page)
    : cDialog(templateId, parent, sheet ? kKindPage : kKindDialog, list), m_pSheet(sheet), m_nPage(page) {
  // CreatePages opens the edit before it makes pages, so the record read here is the loaded one.
  // Without a sheet m_pRecord keeps pointing at the page's own record.
  if (sheet) {
    if (page == 0) m_pRecord = &sheet->Edit().Record();
    else m_OwnRecord = sheet->Edit().Record();
  }
  m_cgPreview.m_Param.Set(kIdcSheetPreview, 32, 32);
  m_cgPreview2.m_Param.Set(kIdcSheetPreview2, 32, 32);
}

template <class T>
cSheetPage<T>::~cSheetPage() {
  if (m_bModeless) Destroy();
}

template <class T>
void cSheetPage<T>::BindDesc(const cPageDesc<T>& desc) {
  // The controls are bound to fields inside this record. m_pRecord must therefore not be
  // redirected afterwards; Step and the relay assign new values into the same object instead.
  AddFields(m_Ctrls, desc.m_pNum, desc.m_nNum, Record());
  AddFields(m_Ctrls, desc.m_pCombo, desc.m_nCombo, Record());
  AddFields(m_Ctrls, desc.m_pCheck, desc.m_nCheck, Record());
  AddFields(m_Ctrls, desc.m_pText, desc.m_nText, Record());
  // Button i is bound to inheritance entry m_nFirstGroup + i: with a first group of 4, the third
  // button (i = 2) works on m_bbInherit[6].
  for (int i = 0; i < desc.m_nButtons; ++i)
    AddCtrlGroup(m_Ctrls.m_vChecks, desc.m_pButtons[i], MemoryRef(&Record().m_bbInherit[desc.m_nFirstGroup + i], 1));
}

template <class T>
void cSheetPage<T>::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  m_Ctrls.AttachTo(*this);
  AttachCtrlGroup(m_cgPreview);
  if (m_bTwoPreviews) AttachCtrlGroup(m_cgPreview2);
  // The order matters: the controls are attached first, InitPage then gives the combos their rows,
  // and only then can Refresh show the record's choice among them.
  InitPage();
  Refresh(0, nullptr);
  m_bInitialized = 1;
}

template <class T>
cSheetPageView cSheetPage<T>::View() const {
  if (m_pSheet) return SheetPageView(m_pSheet->Edit());
  // A page run alone has no edit to ask, so just the context is taken from the edit state and the
  // rest of the view keeps its defaults.
  cSheetPageView view;
  view.m_nContext = g_StageEditState.m_nEditContext;
  return view;
}

template <class T>
void cSheetPage<T>::Refresh(int store, const cCtrl* except) {
  if (m_bRefreshing) return;
  m_bRefreshing = 1;
  if (store) StoreControls();
  // The rules need the values just stored, and the states below must be worked out from the record
  // as the rules leave it.
  ValueRules(except ? except->m_wId : 0);
  cCtrlStates states;
  PageStates(states);
  // The control being typed into keeps its text; any other shows the record.
  const cCtrl* typing = except && (except->m_nKind == kCtrlEditVal || except->m_nKind == kCtrlEditText) ? except : nullptr;
  PresentStates(*this, states, typing);
  m_bRefreshing = 0;
  DrawPreviews();
}

template <class T>
void cSheetPage<T>::Step(int delta) {
  if (!m_pSheet) return;
  // The edit receives this record when it steps, so what the controls hold must be in it first.
  StoreControls();
  const T* entry = m_pSheet->Edit().Step(delta, Record());
  // Null means no entry was loaded; the page stays on the present one.
  if (!entry) return;
  // The first page already works on the edit's record. Another page copies the entry into its own
  // record here, and the remaining pages get it by relay when this page is left.
  if (m_pRecord != &m_pSheet->Edit().Record()) *m_pRecord = *entry;
  AfterStep();
  Refresh(0, nullptr);
  InvalidateRect(m_hWnd, nullptr, TRUE);
}

template <class T>
void cSheetPage<T>::FillSourceRows(int withKinds) {
  if (cCtrlChoice* kinds = m_Ctrls.Combo(kIdcInheritSource); kinds && withKinds)
    kinds->SetRows(NameList(SheetSetup(View().m_nContext).m_pSources), 0);
  // The rows come from the palette in the record, so a changed palette must be stored before this
  // runs.
  if (cCtrlChoice* index = m_Ctrls.Combo(kIdcInheritIndex))
    index->SetRows(SourceIndexRows<T>(Record().m_cInheritPalette), 1);
}

template <class T>
int cSheetPage<T>::RunGraphicPicker(WPARAM wParam) {
  uint16_t id = LOWORD(wParam);
  const cObjectGraphicIds& ids = kObjectGraphicIds;
  if (HIWORD(wParam) != BN_CLICKED || (id != ids.m_nCellPick && id != ids.m_nMarkPick)) return 0;
  // The refresh after a pick shows the whole record again, so the controls are stored first to
  // keep their values. A cancelled pick still returns 1, because the command was handled.
  StoreControls();
  cCtrl button;
  button.Attach(this, id);
  int picked = id == ids.m_nCellPick ? PickGraphicCell(&Record().m_nGraphic, Record().m_cGraphicSheet, this, &button)
                                     : OpenGraphicPicker(&Record().m_nMark, kPickerSheetMark, this, &button);
  if (picked) Refresh(0, nullptr);
  return 1;
}

template <class T>
void cSheetPage<T>::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  if (!m_bInitialized || m_bRefreshing) {
    // The framework held the lists' drawing for the command; they draw again.
    RedrawList();
    return;
  }
  uint16_t id = LOWORD(wParam);
  if (id == kIdcPrevEntry && HIWORD(wParam) == BN_CLICKED) {
    Step(-1);
  } else if (id == kIdcNextEntry && HIWORD(wParam) == BN_CLICKED) {
    Step(1);
  } else if (!PageCommand(wParam)) {
    // Only commands that the page did not claim get here. One that belongs to no bound control
    // gives 0 and stores nothing.
    if (uint16_t changed = FindCommandCtrl(wParam)) Refresh(1, BoundCtrl(changed));
  }
  RedrawList();
  TellSheetChanged(*this);
}

template <class T>
LRESULT cSheetPage<T>::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Worked out once, because the end of the sheet is handled in two halves: the page's hook runs
  // before WindowProc, while its list still exists, and the other pages are released and the stage
  // editor told after it.
  bool closing = message == WM_DESTROY && m_nPage == 0 && m_pSheet;
  if (closing) OnFirstPageDestroyed();
  LRESULT result = WindowProc(window, message, wParam, lParam);
  UINT code = NotifyCode(message, lParam);
  switch (code) {
    case static_cast<UINT>(PSN_SETACTIVE):
      // A relay may have changed the record while the page was hidden. The hook renews the lists
      // first, then the refresh shows the values.
      OnSheetNotify(code);
      Refresh(0, nullptr);
      AnswerSheet(window, 0);
      result = 1;
      break;
    case static_cast<UINT>(PSN_KILLACTIVE):
      StoreControls();
      if (m_pSheet) m_pSheet->Relay(Record(), m_nPage);
      // FALSE lets the page be left; TRUE would keep the user on it.
      AnswerSheet(window, FALSE);
      result = 1;
      break;
    case static_cast<UINT>(PSN_APPLY):
    case static_cast<UINT>(PSN_RESET):
      // Only the first page commits; OK on another page has relayed that page's copy to it.
      if (m_nPage == 0 && m_pSheet) {
        int current = m_pSheet->CurrentPageIndex();
        if (code == static_cast<UINT>(PSN_RESET)) {
          m_pSheet->Edit().Cancel(current);
        } else {
          // With another page in front, this page's controls still show values from before the
          // relay, and storing them would overwrite the relayed record.
          if (current == 0) StoreControls();
          m_pSheet->Edit().Commit(current);
        }
      }
      OnSheetNotify(code);
      AnswerSheet(window, PSNRET_NOERROR);
      result = 1;
      break;
    default:
      break;
  }
  if (message == WM_CLOSE) {
    Close(0);
    result = 1;
  }
  if (closing) {
    if (m_pSheet) m_pSheet->ReleaseOthers();
    TellSheetClosed(SheetKind<T>());
  }
  if (result) OnPaint();
  return result;
}

template <class T>
void cSheetPage<T>::OnPaint() {
  if (m_bInitialized) DrawPreviews();
}

template <class T>
void cSheetPage<T>::DrawPreviews() {
  cSheetExtents extents;
  MeasureSheets(extents);
  cCtrlGroup<cCtrlBitmap>* previews[2] = {&m_cgPreview, m_bTwoPreviews ? &m_cgPreview2 : nullptr};
  for (int which = 0; which < 2; ++which) {
    cCtrlBitmap* preview = previews[which] ? &previews[which]->m_Ctrl : nullptr;
    // Passes over the second preview of a page with one picture, and a bitmap that has no window
    // or back buffer yet.
    if (!preview || !preview->m_hWnd || !preview->m_Back.Dc()) continue;
    cPaintList list;
    list.Begin(0, 0, 32, 32);
    // The fill covers the previous picture in the back buffer before the new one goes on top.
    list.AddFill(0, 0, 32, 32, kColourBackground);
    AddPreview(list, extents, which);
    DrawPaintList(preview->m_Back, list);
    preview->Present();
  }
}

// The appearance conditions.

void cAppearCondList::Bind(cVector<cCondData>* conditions, void (*label)(cString*, int32_t, const cCondData*)) {
  // The list gets the vector's address, not a copy, so once the record is replaced its rows are
  // out of date until they are loaded again.
  m_cgList.m_Param.Set(kListConditions.m_wListId, nullptr, conditions, nullptr, label, kListConditions.m_Shape);
  m_Context.m_anPage[0] = kCondListKindPage;
}

void cAppearCondList::Attach(cDialog& page) {
  page.AttachCtrlGroup(m_cgList);
  List().SetInstanceIds(kListConditions);
  List().m_vCopyBuf = g_StageEditState.m_vCondClipboard;
  ReloadList(List());
}

int cAppearCondList::Route(cDialog& page, WPARAM wParam, int refuseDistance) {
  uint16_t id = LOWORD(wParam);
  // The keys and menu items act on the focused list only, as the list itself does.
  bool paste = (id == kCondPasteIds[0] || id == kCondPasteIds[1]) && GetFocus() == List().m_hWnd;
  // The 1 reports a refused paste as handled, and the list below does not see it.
  if (refuseDistance && paste && RefuseDistancePaste(List().m_vCopyBuf)) return 1;
  int done = RouteListCommand(page, List(), kListConditions, kCondInsertIds, wParam, m_pChooser, &m_Context, 0);
  // Any outcome but kListUntouched counts as the list's own command.
  return done != kListUntouched;
}

void cAppearCondList::StoreBuffer() { g_StageEditState.m_vCondClipboard = List().m_vCopyBuf; }

// The member bodies are in this source file, so other files link against these instantiations.
// Another record type needs its own lines here.
template class cDataSheet<cEdBlock>;
template class cDataSheet<cEdChara>;
template class cDataSheet<cEdItem>;
template class cSheetPage<cEdBlock>;
template class cSheetPage<cEdChara>;
template class cSheetPage<cEdItem>;
