/*
 * Lets the user pick the kind of a condition and edit it in that kind's modal dialog. The chooser
 * maps a button to a kind dialog, runs it beside the list that asked for it and closes with its
 * result. The kind dialogs bind their controls to the working copy in m_Edit, refill rows and
 * states through Rules as values change, and commit in Accept. The chooser and the kind dialogs
 * each have a static instance pointer, set on construction and cleared on destruction, by which
 * the window procedure reaches the object.
 */
#include "editors/win/cDlgCond.h"

#include <new>

#include "app/MessageBox.h"
#include "app/Utility.h"
#include "app/cShellSeam.h"
#include "editors/VariableRename.h"
#include "editors/win/PageSupport.h"
#include "editors/win/cBlockDataSheet.h"
#include "editors/win/cCharaDataSheet.h"
#include "editors/win/cItemDataSheet.h"
#include "editors/win/cFlowEditPage.h"
#include "model/VariableNames.h"
#include "stage/cStageEditState.h"
#include "stage/win/FieldBinding.h"
#include "ui/win/cValueInputDlg.h"

// Proc is static and is given no object, so each of these pointers must be set before the first
// message arrives; the constructors do so.
cDlgCondKind* cDlgCondKind::s_lpInstance = nullptr;
cDlgCond* cDlgCond::s_lpInstance = nullptr;

namespace {
constexpr const char* kRenameTitle = "変数名の入力";
constexpr int32_t kVariableNameLimit = 12;
enum : uint16_t { kIdcCommonVar = 1045, kIdcStageVar = 1049, kIdcStatus3Subject = 11174 };

// The list a kind dialog is placed by, from the data sheet in use; null for a sheet whose lists
// are not there (the chooser's own list places it then).
cCtrl* AnchorList(int anchor) {
  cCharaDataSheet* sheet = g_StageEditState.m_pCharaSheet;
  cBlockDataSheet* blocks = g_StageEditState.m_pBlockSheet;
  cItemDataSheet* items = g_StageEditState.m_pItemSheet;
  switch (anchor) {
    // A sheet may exist without its page, so both are tested before the address of the page's list
    // is taken.
    case kCondAnchorBlockPage: return blocks && blocks->BlockPage() ? &blocks->BlockPage()->CondList() : nullptr;
    case kCondAnchorItemPage: return items && items->Page1() ? &items->Page1()->CondList() : nullptr;
    case kCondAnchorCharaBasicPage: return sheet ? &sheet->Basic()->CondList() : nullptr;
    case kCondAnchorCharaFlowPage: return sheet && sheet->FlowPage() ? &sheet->FlowPage()->CondList() : nullptr;
    // Standalone() gives null for a flow page that sits in a character sheet, so this anchor is
    // found only while the separate flow dialog runs.
    case kCondAnchorItemFlowPage: return cFlowEditPage::Standalone() ? &cFlowEditPage::Standalone()->CondList() : nullptr;
    default: return nullptr;
  }
}
}  // namespace

// The chooser.

cDlgCondKind::cDlgCondKind(uint16_t templateId, cWindow* parent, int32_t, cListEditContext* context,
                           cModelessList* list, cCtrl* place, int32_t center)
    : cDialog(templateId, parent, kKindDialog, list, place, center) {
  s_lpInstance = this;
  m_lpfnProc = Proc;
  // The context carries its row as an untyped element; the cast holds only for a list whose rows
  // are cCondData.
  m_Context.m_pCond = static_cast<cCondData*>(context->m_pElement);
  m_Context.m_bNew = context->m_bInsert;
  m_Context.m_nListKind = context->m_anPage[0];
  // Starts at 1 because entry 0 stands for no kind; the kind dialog's constructor likewise refuses
  // a kind of 0 or less.
  for (int kind = 1; kind < kCondKindCount; ++kind) AddCtrlGroup(m_vButtons, kCondKindEntries[kind].m_nButton);
}

cDlgCondKind::~cDlgCondKind() {
  // Clears the pointer only while it still names this object, so that destroying an older instance
  // would not cut off a newer one.
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cDlgCondKind::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cDlgCondKind::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  // The buttons are attached to their windows before the states, which depend on the calling list
  // and the current layer, are applied.
  AttachCtrlGroups(m_vButtons);
  cCtrlStates states;
  CondChooserStates(m_Context.m_nListKind, g_StageEditState.m_nLayer, states);
  ApplyCtrlStates(*this, states);
  // An existing row opens its kind's dialog before the chooser is ever shown.
  if (!m_Context.m_bNew)
    if (uint16_t button = CondKindButton(m_Context.m_pCond->m_cKind)) SendMessageA(m_hWnd, WM_COMMAND, button, 0);
  // SendMessageA returns only when the command has been handled, so for an existing row with a
  // known kind this line is reached after its dialog has ended.
  m_bInitialized = 1;
}

void cDlgCondKind::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  // PressCondKindButton decides on kind, template and anchor; the lambda leaves the creation of
  // the window to this class.
  auto run = [this](int kind, uint16_t templateId, int anchor) { return RunKindDialog(kind, templateId, anchor); };
  int result = PressCondKindButton(*m_Context.m_pCond, LOWORD(wParam), CurrentOpenSheets(), run);
  // A result of 0 or 1 closes the chooser and becomes its own result, so a cancelled kind dialog
  // ends the chooser as well. A negative one leaves it open for another press.
  if (result >= 0) Close(result);
}

LRESULT cDlgCondKind::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = WindowProc(window, message, wParam, lParam);
  if (message == WM_CLOSE) {
    Close(0);
    // Marks the close as handled, which also lets the redraw below run for it.
    result = 1;
  }
  // The parent may be null. Where there is one, its list is redrawn after each handled message, so
  // its rows follow the edited condition.
  if (result && m_lpParentClass) m_lpParentClass->RedrawList();
  return result;
}

// Runs one kind dialog from creation to deletion. m_pKindDialog is set only for that time, and
// this object must outlive the call because the dialog reads m_Context.
int cDlgCondKind::RunKindDialog(int kind, uint16_t templateId, int anchor) {
  cCtrl* place = AnchorList(anchor);
  // Without an anchor list the dialog is placed by the control the chooser itself was given.
  if (!place) place = m_lpPlaceCtrl;
  switch (kind) {
    case kCondStatus: m_pKindDialog = new (std::nothrow) cDlgCondStatus(templateId, this, &m_Context, m_lpManager, place); break;
    case kCondStatus2: m_pKindDialog = new (std::nothrow) cDlgCondStatus2(templateId, this, &m_Context, m_lpManager, place); break;
    // The remaining kinds share one class, which takes its controls from the table entry of the
    // kind.
    default: m_pKindDialog = new (std::nothrow) cDlgCond(templateId, this, &m_Context, m_lpManager, place); break;
  }
  if (!m_pKindDialog) {
    OutOfMemory();
    // Running out of memory reports 0, the same as a cancel, so the chooser closes rather than
    // waiting.
    return 0;
  }
  INT_PTR result = m_pKindDialog->DoModal(0);
  SafeDelete(m_pKindDialog);
  // Only 1 counts as accepted. A result of 2 or -1, for example, becomes 0, so a failed dialog is
  // not taken by OnCommand for a press that offered no kind.
  return result == 1 ? 1 : 0;
}

// Kinds 1, 2, 3, 6 and 7.

cDlgCond::cDlgCond(uint16_t templateId, cWindow* parent, const cCondEditContext* context, cModelessList* list,
                   cCtrl* place)
    : cBoundDialog(templateId, parent, list, place, 1), m_Edit(*context), m_nKind(context->m_pCond->m_cKind) {
  // Kinds 4 and 5 pass through this constructor too, so they are registered here and need no
  // pointer or procedure of their own.
  s_lpInstance = this;
  m_lpfnProc = Proc;
  // The kind comes from the record and indexes a table. One outside 1 .. kCondKindCount - 1 leaves
  // the dialog without table fields instead of reading past the entries.
  if (m_nKind <= 0 || m_nKind >= kCondKindCount) return;
  const cDlgCondKindEntry& entry = kCondKindEntries[m_nKind];
  // The fields refer to the working copy, not to the row, so m_Edit must live as long as the
  // controls.
  AddFields(m_Ctrls, entry.m_pNum, entry.m_nNum, m_Edit.Work());
  AddFields(m_Ctrls, entry.m_pCombo, entry.m_nCombo, m_Edit.Work());
  AddFields(m_Ctrls, entry.m_pCheck, entry.m_nCheck, m_Edit.Work());
}

cDlgCond::~cDlgCond() {
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cDlgCond::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cDlgCond::InitDialog() {
  // Rows given at run time; the ids mean other controls in the other kinds' templates.
  if (m_nKind == kCondCommonVar) m_Ctrls.Combo(kIdcCommonVar)->SetRows(VariableRows(kVarScopeCommon));
  if (m_nKind == kCondStageVar) m_Ctrls.Combo(kIdcStageVar)->SetRows(VariableRows(kVarScopeStage));
  if (m_nKind == kCondStatus3) {
    cVector<cString> names;
    BuildSubjectNames(names, 0, CurrentOpenSheets());
    m_Ctrls.Combo(kIdcStatus3Subject)->SetRows(names);
  }
}

void cDlgCond::Rules(uint16_t, cCtrlStates& states) {
  if (m_nKind == kCondDistance) DistanceCondStates(m_Edit.Work(), states);
}

int cDlgCond::DialogCommand(WPARAM wParam) {
  // Returning 0 leaves the command unclaimed; 1 is returned for the rename button even in a kind
  // that has nothing to rename.
  if (LOWORD(wParam) != kIdcCondRename || HIWORD(wParam) != BN_CLICKED) return 0;
  if (m_nKind == kCondCommonVar) Rename(kIdcCondRename, kIdcCommonVar, kVarScopeCommon, kRenameCommonVarCond);
  if (m_nKind == kCondStageVar) Rename(kIdcCondRename, kIdcStageVar, kVarScopeStage, kRenameStageVarCond);
  return 1;
}

void cDlgCond::Rename(uint16_t button, uint16_t picker, int scope, int site) {
  cCtrlChoice* combo = m_Ctrls.Combo(picker);
  // The slot is looked up by the picker's current value. A missing picker or a value without a
  // slot gives null and ends in a beep.
  cString* name = combo ? VariableNameSlot(scope, combo->Value()) : nullptr;
  if (!name) {
    Shell().Beep();
    return;
  }
  // A temporary control for the button, needed only as the place of the input dialog.
  cCtrl place;
  place.Attach(this, button);
  if (!RunStringInputDialog(this, m_lpManager, name, kVariableNameLimit, 1, kRenameTitle, &place, 1)) return;
  // The rows hold the old name as text, so they are rebuilt once the input is accepted; a cancel
  // has returned before this.
  combo->SetRows(VariableRows(scope));
  FinishVariableRename(site, scope);
}

int cDlgCond::Accept() {
  m_Edit.Ok();
  return 1;
}

// Kind 4.

cDlgCondStatus::cDlgCondStatus(uint16_t templateId, cWindow* parent, const cCondEditContext* context,
                               cModelessList* list, cCtrl* place)
    : cDlgCond(templateId, parent, context, list, place) {
  // Added on top of the fields the base constructor took from the kind's table entry.
  AddFields(m_Ctrls, kStatusCondCombos, m_Edit.Work());
  AddFields(m_Ctrls, kStatusCondNums, m_Edit.Work());
  AddFields(m_Ctrls, kStatusCondChecks, m_Edit.Work());
  // Built once and kept, because the left and right subject pickers show the same names.
  BuildSubjectNames(m_vSubjects, 1, CurrentOpenSheets());
}

void cDlgCondStatus::InitDialog() {
  for (uint16_t id : {kIdcStatSubject, kIdcStatRightSubject})
    if (cCtrlChoice* subjects = m_Ctrls.Combo(id)) subjects->SetRows(m_vSubjects);
}

void cDlgCondStatus::FillRows() {
  const cCondData& shown = m_Edit.Work();
  if (cCtrlChoice* status = m_Ctrls.Combo(kIdcStatStatus)) status->SetRows(StatusRows(shown.m_cSubject));
  if (cCtrlChoice* status = m_Ctrls.Combo(kIdcStatRightStatus)) status->SetRows(StatusRows(shown.m_cRightSubject));
  // The variable rows are rebuilt only when the picker lists other variables.
  int left = LeftVarPicker(shown), right = RightVarPicker(shown);
  // The remembered pickers start at -1, so a picker number of 0 or more fills the rows on the
  // first pass.
  if (left != m_nLeftPicker)
    if (cCtrlChoice* picker = m_Ctrls.Combo(kIdcStatLeftVar)) picker->SetRows(VarPickerRows(left));
  if (right != m_nRightPicker)
    if (cCtrlChoice* picker = m_Ctrls.Combo(kIdcStatRightVar)) picker->SetRows(VarPickerRows(right));
  // Stored only after both comparisons; set any earlier, the tests would see no difference and
  // leave stale rows.
  m_nLeftPicker = left;
  m_nRightPicker = right;
}

void cDlgCondStatus::Rules(uint16_t changed, cCtrlStates& states) {
  cCondData& shown = m_Edit.Work();
  // Rows come first, so that the states and the fitting below work with lists that match the
  // current subjects.
  FillRows();
  StatusCondStates(shown, states);
  // Called before FitLeftStatus, which takes the same m_Limits.
  LeftStatusStates(shown, m_Limits, states);
  // Opening notes the left status and shows the record as stored; the user's change of what the
  // status rule follows fits the record to it (a re-clamp only for another status than the last).
  if (changed == 0 || FollowsLeftStatus(changed)) {
    int reclamp = g_StatusCondMemory.NoteLeftStatus(shown.m_cStatus, m_bInitialized);
    if (changed) FitLeftStatus(shown, m_Limits, reclamp);
  }
}

int cDlgCondStatus::DialogCommand(WPARAM wParam) {
  uint16_t id = LOWORD(wParam);
  if ((id != kIdcStatLeftRename && id != kIdcStatRightRename) || HIWORD(wParam) != BN_CLICKED) return 0;
  // Brings the controls into the record first, as the scope is read from the record and must match
  // what the dialog shows.
  ControlsToData();
  const cCondData& shown = m_Edit.Work();
  bool left = id == kIdcStatLeftRename;
  int scope = left ? shown.m_cLeftScope : shown.m_cRightScope;
  // Picker and scope must come from the same side as the button, or the value would be looked up
  // in the wrong name table.
  Rename(id, left ? kIdcStatLeftVar : kIdcStatRightVar, scope, kRenameStatusCond);
  return 1;
}

// Kind 5.

cDlgCondStatus2::cDlgCondStatus2(uint16_t templateId, cWindow* parent, const cCondEditContext* context,
                                 cModelessList* list, cCtrl* place)
    : cDlgCond(templateId, parent, context, list, place) {
  AddFields(m_Ctrls, kStatus2CondCombos, m_Edit.Work());
}

void cDlgCondStatus2::InitDialog() {
  cVector<cString> subjects;
  BuildSubjectNames(subjects, 1, CurrentOpenSheets());
  if (cCtrlChoice* combo = m_Ctrls.Combo(kIdcStat2Subject)) combo->SetRows(subjects);
}

void cDlgCondStatus2::FillRows() {
  const cCondData& shown = m_Edit.Work();
  cVector<cString> rows;
  int32_t offset = 0;
  // A false return leaves the present rows alone. Where rows are given, the offset goes to the
  // picker along with them.
  if (Status2StatusRows(shown.m_cSubject, rows, offset))
    if (cCtrlChoice* status = m_Ctrls.Combo(kIdcStat2Status)) status->SetRows(rows, offset);
  // The options depend on both subject and status; rows and offset are reused, as the status
  // picker has already taken them.
  if (Status2OptionRows(shown.m_cSubject, shown.m_cStatus, rows, offset))
    if (cCtrlChoice* option = m_Ctrls.Combo(kIdcStat2Option)) option->SetRows(rows, offset);
}

void cDlgCondStatus2::Rules(uint16_t changed, cCtrlStates&) {
  // A new subject is fitted before the rows are filled, since FillRows reads subject and status
  // from the record.
  if (changed == kIdcStat2Subject) FitStatus2(m_Edit.Work());
  FillRows();
}
