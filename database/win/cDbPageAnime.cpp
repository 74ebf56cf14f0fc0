/*
 * Runs the two anime pages and the modal dialog that edits an anime's frames. The page controls
 * edit an anime inside the core's record; a command stores them there, passes a changed graphic on
 * through ShareGraphic, then restarts and redraws the sample. The sample is drawn from the
 * controls' current values and the cell of a preview player that both pages use. The frame dialog
 * takes its target from statics, so SetTarget has to run before each construction, and it works on
 * its own core until OK.
 */
#include "database/win/cDbPageAnime.h"

#include <cstdint>
#include <new>

#include "app/MessageBox.h"
#include "database/win/cDatabaseWnd.h"
#include "editors/win/cDlgGraphicPick.h"
#include "model/cEdBlock.h"
#include "model/cEdChara.h"
#include "stage/win/PaintCanvas.h"
#include "ui/win/cModelessList.h"

void DrawCharaSample(cCtrlBitmap& control, int kind, int32_t number, int32_t cell) {
  cCanvas& canvas = control.m_Back;
  // Without a device context on the back buffer there is nothing to draw into, so the sample is
  // skipped.
  if (!canvas.Dc()) return;
  // A temporary character carries the graphic, so drawing a sample touches no record; the values
  // are narrowed to the widths of its fields.
  cEdChara chara;
  chara.m_cGraphicSheet = static_cast<int8_t>(kind);
  chara.m_nGraphic = static_cast<int16_t>(number);
  chara.m_nGraphicFrame = static_cast<int16_t>(cell);
  cSheetExtents sheets;
  MeasureSheets(sheets);
  cPaintList list;
  list.Begin(0, 0, canvas.Width(), canvas.Height());
  list.AddFill(0, 0, canvas.Width(), canvas.Height(), kColourBackground);
  AddCharaGraphic(list, sheets, 0, 0, chara, 0);
  DrawPaintList(canvas, list);
  control.Present();
}

// Both anime pages.

template <class Core>
cDbAnimePage<Core>::cDbAnimePage(uint16_t templateId, cDatabaseWnd& window, int tab, Core& core,
                                 const cListInstance& list, cAnimeData& graphic)
    : Base(templateId, window, tab, core, list), m_Graphic(graphic) {
  // The controls are bound to fields of the anime passed in, and m_Graphic keeps a reference to
  // it, so that anime has to stay at one address for the life of the page.
  AddCtrlGroup(m_vKinds, kIdcAnimeKind, &graphic.m_cGraphicSheet, GraphicSheetNames, 0);
  // The limits 1 to 119 here and 0 to 19 below are only starting values: UpdateDependentControls
  // replaces them with those of the chosen kind before the page is first used.
  AddCtrlGroup(m_vShorts, kIdcAnimeNumber, &graphic.m_nGraphic, int16_t{1}, int16_t{119}, kIdcAnimeNumberSpin,
               int16_t{1});
  AddCtrlGroup(m_vShorts, kIdcAnimeStart, &graphic.m_nStartCell, int16_t{0}, int16_t{19}, kIdcAnimeStartSpin,
               int16_t{1});
  AddCtrlGroup(this->m_vBitmaps, kIdcAnimeSample, kSampleSide, kSampleSide);
}

template <class Core>
void cDbAnimePage<Core>::AttachOtherGroups() {
  // AttachFieldGroups covers the groups of cDbPage only, so the two groups added by this class are
  // attached here, ahead of the DataToControls call that fills them.
  this->AttachCtrlGroups(m_vKinds);
  this->AttachCtrlGroups(m_vShorts);
}

template <class Core>
void cDbAnimePage<Core>::AfterShown() {
  // The page is not yet marked initialised at this point, so DrawSample would return at once; only
  // the player is started, and the picture follows with a later draw.
  UpdateDependentControls();
  RestartSample();
}

template <class Core>
void cDbAnimePage<Core>::UpdateDependentControls() {
  cCtrlCombo<uint8_t>* kind = FindCtrlById(m_vKinds, kIdcAnimeKind);
  cCtrlEditVal<int16_t>* number = NumberEdit();
  cCtrlEditVal<int16_t>* start = StartEdit();
  if (!kind || !number || !start) return;
  // The ranges bound what the user types and steps; the values shown stay those of the record.
  cGraphicRule rule = GraphicRuleOf(kind->GetCurData(), CharaExcCount());
  // The rule is worked out afresh on each run from the kind in the combo box and the current table
  // count, so the upper limit follows a table that has grown or shrunk.
  number->SetRange(1, static_cast<int16_t>(rule.m_nNumberMax));
  // A kind without a start cell keeps any: its disabled edit shows it whole.
  if (rule.m_bStartCellEnabled) start->SetRange(0, static_cast<int16_t>(rule.m_nStartCellMax));
  else start->SetRange(INT16_MIN, INT16_MAX);
  start->Enable(rule.m_bStartCellEnabled);
  EnableWindow(GetDlgItem(this->m_hWnd, kIdcAnimePick), rule.m_bPickerEnabled);
}

template <class Core>
void cDbAnimePage<Core>::StoreControls() {
  // The change flags are read before the base class stores the controls, so the answer does not
  // depend on what storing does to them. Sharing comes last because it copies from the record,
  // which must already hold the new graphic. A control that is not found counts as unchanged.
  cCtrl* graphic[] = {FindCtrlById(m_vKinds, kIdcAnimeKind), NumberEdit(), StartEdit()};
  int changed = 0;
  for (cCtrl* ctrl : graphic) changed |= ctrl && ctrl->ChangedByUser();
  Base::StoreControls();
  if (changed) ShareGraphic();
}

template <class Core>
int cDbAnimePage<Core>::ChooseGraphicKind(WPARAM wParam) {
  if (LOWORD(wParam) != kIdcAnimeKind || HIWORD(wParam) != CBN_SELCHANGE) return 0;
  // The kind the user chose brings the graphic number and start cell into its ranges, in the
  // record; the edits then show the record.
  StoreControls();
  // This works on the record, not on the controls, which is why the new kind had to be stored
  // first. The graphic is then shared a second time, since StoreControls could only pass on the
  // values from before the adjustment.
  ApplyGraphicKind(m_Graphic, CharaExcCount());
  ShareGraphic();
  // Refreshing the edits is also needed for the store that OnCommand makes afterwards: stale edits
  // would put the old number and start cell back into the record.
  for (cCtrlGroup<cCtrlEditVal<int16_t>>& edit : m_vShorts) edit.m_Ctrl.DataToCtrl();
  return 1;
}

template <class Core>
int cDbAnimePage<Core>::CharaExcCount() {
  return this->m_Window.Core().m_CharaExc.Table().Count();
}

template <class Core>
int cDbAnimePage<Core>::PickGraphic(WPARAM wParam) {
  // The result says whose command it was, not whether a graphic was picked: a cancelled picker
  // also gives 1, and 0 lets OwnCommand try its other handlers.
  if (LOWORD(wParam) != kIdcAnimePick || HIWORD(wParam) != BN_CLICKED) return 0;
  cCtrlCombo<uint8_t>* kind = FindCtrlById(m_vKinds, kIdcAnimeKind);
  cCtrlEditVal<int16_t>* number = NumberEdit();
  if (!kind || !number) return 1;
  // The picker receives the current number in this variable and leaves its choice there; the edit
  // is changed only when the picker reports success.
  int16_t cell = number->Value();
  cCtrl button;
  button.Attach(this, kIdcAnimePick);
  if (!PickGraphicCell(&cell, kind->GetCurData(), this, &button)) return 1;
  number->SetValue(cell);
  // The button is no bound control: the picked number is stored as a typed one would be.
  StoreControls();
  // Sharing is asked for outright here, rather than relying on ChangedByUser to notice a number
  // that code has put into the edit.
  ShareGraphic();
  this->m_Core.StoreEdited();
  return 1;
}

template <class Core>
void cDbAnimePage<Core>::EndOfCommand() {
  // Restarting first and drawing with an advance of 0 shows the edited anime from its beginning at
  // once, without waiting for the next idle tick.
  RestartSample();
  DrawSample(0);
}

// An activation that arrives before the page is initialised is passed over, because AfterShown
// starts the sample itself.
template <class Core>
void cDbAnimePage<Core>::OnSheetNotice(HWND, const NMHDR& notice) {
  // The two pages share the preview player: the page coming to the front plays its own anime.
  if (notice.code == static_cast<UINT>(PSN_SETACTIVE) && this->m_bInitialized) RestartSample();
}

template <class Core>
void cDbAnimePage<Core>::DrawSample(int advance) {
  // The guard matters because draws can be asked for by messages that arrive while the page is
  // still opening.
  if (!this->m_bInitialized || this->m_vBitmaps.empty()) return;
  cCtrlCombo<uint8_t>* kind = FindCtrlById(m_vKinds, kIdcAnimeKind);
  cCtrlEditVal<int16_t>* number = NumberEdit();
  cCtrlEditVal<int16_t>* start = StartEdit();
  if (!kind || !number || !start) return;
  // Start cell, kind and number come from the controls rather than the record, so the sample shows
  // what the page displays even before it is stored.
  int32_t cell = SampleCell(start->Value(), SampleMotion(), FlyingShift(), PreviewFrameCell(advance));
  DrawCharaSample(this->m_vBitmaps[0].m_Ctrl, kind->GetCurData(), number->Value(), cell);
}

// The template's members are defined in this source file, so every core used with it needs an
// instantiation here; a page on a new core would otherwise fail to link.
template class cDbAnimePage<cDbPageAnimeSetCore>;
template class cDbAnimePage<cDbPageAnimeCore>;

// The anime set page.

cDbPageAnimeSet::cDbPageAnimeSet(uint16_t templateId, cDatabaseWnd& window, cDbPageAnimeSetCore& core)
    : cDbAnimePage(templateId, window, kTabAnimeSet, core, kListAnimeSetTable, core.m_Edit.m_vMotion[kMotionStand]) {
  m_cgMotionList.m_Param = m_Core.MotionsParam();
  AddFieldGroups(m_vInts, kAnimeSetShiftFields, m_Core.m_Edit);
  AddCtrlGroup(m_vButtons, kIdcAnimeEditMotion);
}

void cDbPageAnimeSet::AttachOtherGroups() {
  cDbAnimePage::AttachOtherGroups();
  // The list is attached to its window before the core binds the motions to it, the same order
  // OnInitDialog uses for the record list.
  AttachCtrlGroup(m_cgMotionList);
  m_Core.BindMotions(Motions());
}

// The shift is read from the edit, so the sample follows a value not yet stored; a missing control
// counts as no shift.
int32_t cDbPageAnimeSet::FlyingShift() {
  cCtrlEditVal<int32_t>* shift = FindCtrlById(m_vInts, kIdcAnimeFlyShift);
  return shift ? shift->Value() : 0;
}

int cDbPageAnimeSet::OwnCommand(WPARAM wParam) {
  // The handlers are tried in turn and the first that claims the command ends the search. The
  // result is 1 on every path, so the common rules, store and redraw in OnCommand still follow.
  if (PickGraphic(wParam) || ChooseGraphicKind(wParam)) return 1;
  if (LOWORD(wParam) == kIdcAnimeMotions && HIWORD(wParam) == LBN_SELCHANGE) Motions().OnSelChange();
  else if (ListActionOf(kListAnimeMotions, static_cast<uint32_t>(wParam)) == kListActEdit) EditMotionPattern();
  return 1;
}

void cDbPageAnimeSet::EditMotionPattern() {
  cAnimeData* motion = m_Core.MotionToEdit();
  if (!motion) return;
  // The target is set before EditAsInstance because the dialog's constructor reads it. The preview
  // takes its graphic from the standing motion, the one the page's graphic controls edit,
  // whichever motion's frames are opened.
  cDlgAnimePattern::SetTarget(motion, &m_Core.m_Edit.m_vMotion.At(kMotionStand), Motions().GetCurIndex());
  if (Motions().EditAsInstance(m_pPatternDlg, kListAnimeMotions, 0, m_lpManager)) m_Core.StoreEdited();
}

LRESULT cDbPageAnimeSet::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = cDbAnimePage::OnMessage(window, message, wParam, lParam);
  // The sheet is closing: OK, Cancel or the close box; the core stops the BGM preview and hands
  // control back to the stage editor once.
  if (message == WM_DESTROY) m_Window.Core().OnCancel();
  return result;
}

void cDbPageAnimeSet::OnSheetNotice(HWND window, const NMHDR& notice) {
  cDbAnimePage::OnSheetNotice(window, notice);
  // The commit covers the whole database, so the anime page has no such branch; answering the
  // notice there too would commit again.
  if (notice.code == static_cast<UINT>(PSN_APPLY)) Apply(window, notice);
}

void cDbPageAnimeSet::Apply(HWND window, const NMHDR& notice) {
  cDatabaseCore& core = m_Window.Core();
  // The sheet tells OK from Apply in the notice's parameter.
  int ok = reinterpret_cast<const PSHNOTIFY&>(notice).lParam ? core.OnOk() : core.ApplyAll();
  if (ok) return;
  // OnMessage has already written 0 as the answer, which stands on success. This refusal has to be
  // written after it, as happens here because OnSheetNotice is called later in that method.
  SetWindowLongPtrA(window, DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
  TellSheetChanged();
}

// The anime page.

cDbPageAnime::cDbPageAnime(uint16_t templateId, cDatabaseWnd& window, cDbPageAnimeCore& core)
    : cDbAnimePage(templateId, window, kTabAnime, core, kListAnimeTable, core.m_Edit) {
  // As a member of m_vButtons the button is a bound control, so OnCommand stores the record after
  // the dialog closes and EditPattern needs no store of its own.
  AddCtrlGroup(m_vButtons, kIdcAnimeEditPattern);
}

int cDbPageAnime::OwnCommand(WPARAM wParam) {
  if (PickGraphic(wParam) || ChooseGraphicKind(wParam)) return 1;
  if (LOWORD(wParam) == kIdcAnimeEditPattern && HIWORD(wParam) == BN_CLICKED) EditPattern();
  return 1;
}

void cDbPageAnime::EditPattern() {
  if (List().GetCurIndex() < 0) return;
  // The edited anime is both the target and the source of the preview's graphic, and -1 marks that
  // no motion of a set is involved.
  cDlgAnimePattern::SetTarget(&m_Core.m_Edit, &m_Core.m_Edit, -1);
  // The object lives on the heap so that m_pPatternDlg can point to it while DoModal runs. If the
  // allocation fails, the error is reported and SafeDelete receives a null pointer.
  m_pPatternDlg = new (std::nothrow)
      cDlgAnimePattern(kIddAnimePattern, this, kKindDialog, m_lpManager, BoundCtrl(kIdcAnimeEditPattern), 1);
  if (m_pPatternDlg) m_pPatternDlg->DoModal(0);
  else OutOfMemory();
  SafeDelete(m_pPatternDlg);
}

// The anime pattern dialog.

cDlgAnimePattern* cDlgAnimePattern::s_lpInstance = nullptr;
// Target and graphic are null until the first SetTarget, and the constructor dereferences both.
cAnimeData* cDlgAnimePattern::s_pTarget = nullptr;
const cAnimeData* cDlgAnimePattern::s_pGraphic = nullptr;
int cDlgAnimePattern::s_nMotion = -1;

void cDlgAnimePattern::SetTarget(cAnimeData* target, const cAnimeData* graphic, int motion) {
  s_pTarget = target;
  s_pGraphic = graphic;
  s_nMotion = motion;
}

cDlgAnimePattern::cDlgAnimePattern(uint16_t templateId, cWindow* parent, int32_t kind, cModelessList* list,
                                   cCtrl* place, int32_t center)
    : cDialog(templateId, parent, kind, list, place, center), m_Core(*s_pTarget, *s_pGraphic, s_nMotion) {
  // Proc finds its dialog through this pointer, so it is set before the window is created and only
  // one such dialog can receive messages at a time.
  s_lpInstance = this;
  m_lpfnProc = Proc;
  m_cgList.m_Param = m_Core.ListParam();
  AddFieldGroups(m_vInts, kAnimeFrameFields, m_Core.m_Edit);
  AddFieldGroups(m_vChecks, kAnimeFrameRunCheck, m_Core.m_Edit);
  AddCtrlGroup(m_vBitmaps, kIdcAnimeSample, kSampleSide, kSampleSide);
}

cDlgAnimePattern::~cDlgAnimePattern() {
  // The pointer is cleared only while it still names this dialog, so a newer one that has taken it
  // over keeps its messages.
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cDlgAnimePattern::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cDlgAnimePattern::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  AttachCtrlGroup(m_cgList);
  m_Core.BindList(m_cgList.m_Ctrl);
  m_cgList.m_Ctrl.SetInstanceIds(kListAnimeFrames);
  AttachCtrlGroups(m_vInts);
  AttachCtrlGroups(m_vChecks);
  AttachCtrlGroups(m_vBitmaps);
  // The first frame is selected before DataToControls fills the edits, so the dialog opens with a
  // row for them to belong to.
  m_cgList.m_Ctrl.SetCurSel(0, 1);
  // The lookup result is used untested: the constructor adds this check box, and dropping it there
  // would leave a null pointer here.
  FindCtrlById(m_vChecks, kAnimeFrameRunCheck[0].m_nId)->Enable(m_Core.RunCommandEnabled());
  DataToControls();
  m_bInitialized = 1;
}

LRESULT cDlgAnimePattern::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = WindowProc(window, message, wParam, lParam);
  if (IsRightClicked()) m_cgList.m_Ctrl.PopupAt(m_ptCursorScreen);
  // Drawing after each message keeps the preview in step with the cell edit, whatever changed it;
  // until the dialog is initialised the call does nothing.
  OnPaint();
  if (message == WM_CLOSE) {
    Close(0);
    return 1;
  }
  return result;
}

void cDlgAnimePattern::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  // The focus and texts that arrive while the dialog opens, before its list is bound.
  if (!m_bInitialized) {
    RedrawList();
    return;
  }
  uint16_t id = LOWORD(wParam);
  uint16_t code = HIWORD(wParam);
  cCtrlList<cAnimeFrameData>& list = m_cgList.m_Ctrl;
  if (id == kIdcOk) {
    // The controls are stored before Ok so that a value still being typed is among the frames
    // handed over. Cancel below closes without calling Ok.
    StoreControls();
    m_Core.Ok();
    Close(1);
    return;
  }
  if (id == kIdcCancel) {
    Close(0);
    return;
  }
  int action = ListActionOf(kListAnimeFrames, static_cast<uint32_t>(wParam));
  if (id == list.m_wId && code == LBN_SELCHANGE) {
    m_Core.OnSelChange();
    Refresh();
  } else if (action == kListActInsert) {
    if (m_Core.Insert()) Refresh();
  } else if (action == kListActDelete) {
    if (m_Core.Delete()) Refresh();
  } else if (list.OnAccelCommand(id) || list.OnMenuCommand(id)) {
    Refresh();
  }
  if (FindCommandCtrl(wParam)) StoreControls();
  RedrawList();
}

void cDlgAnimePattern::StoreControls() {
  StoreControlsExceptLists(*this);
  m_Core.StoreEdited();
}

void cDlgAnimePattern::OnPaint() {
  if (!m_bInitialized || m_vBitmaps.empty()) return;
  // The preview relies on the first entry of kAnimeFrameFields being the cell; reordering that
  // table would make it draw another field's value.
  cCtrlEditVal<int32_t>* cell = FindCtrlById(m_vInts, kAnimeFrameFields[0].m_nId);
  cDatabaseWnd* database = cDatabaseWnd::Instance();
  // The flying shift belongs to the anime set page's edited record and is looked up there even
  // when the anime page opened the dialog; without a database window it is 0.
  int32_t shift = database ? database->Core().m_AnimeSet.m_Edit.m_nShiftFly : 0;
  const cAnimeData& graphic = m_Core.Graphic();
  DrawCharaSample(m_vBitmaps[0].m_Ctrl, graphic.m_cGraphicSheet, graphic.m_nGraphic,
                  m_Core.PreviewCell(cell ? cell->Value() : 0, shift));
}
