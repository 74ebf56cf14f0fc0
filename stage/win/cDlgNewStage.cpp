/*
 * Asks for a template file and a palette source and hands them to cNewStage, which does the work.
 * The dialog starts from a copy of the remembered choices, lets the browse buttons change the
 * edits, and collects the controls into that copy when OK is pressed. The result of the creation
 * decides whether the dialog closes with 1, closes with 0 or stays open.
 */
#include "stage/win/cDlgNewStage.h"

#include "app/DataPaths.h"
#include "app/PathLimit.h"
#include "ui/win/cModelessList.h"

cDlgNewStage* cDlgNewStage::s_lpInstance = nullptr;

cDlgNewStage::cDlgNewStage(cWindow* parent, cModelessList* manager, cNewStage& logic)
    : cDialog(kNewStageTemplate, parent, kKindDialog, manager, parent, 1),
      m_Choice(logic.Remembered()),
      m_Logic(logic) {
  s_lpInstance = this;
  m_lpfnProc = Proc;
  // The controls are tied to m_Choice, the dialog's own copy, so typing does not touch what
  // m_Logic remembers.
  AddCtrlGroup(m_vTexts, kIdcNewStageTemplatePath, &m_Choice.m_strTemplate, kMaxPath, 0);
  AddCtrlGroup(m_vTexts, kIdcNewStagePalettePath, &m_Choice.m_strPaletteFile, kMaxPath, 0);
  AddCtrlGroup(m_vCombos, kIdcNewStagePaletteSource, &m_Choice.m_nPaletteSource, g_PaletteSourceNames, 0);
  AddCtrlGroup(m_vButtons, kIdcNewStageBrowseTemplate);
  AddCtrlGroup(m_vButtons, kIdcNewStageBrowsePalette);
}

cDlgNewStage::~cDlgNewStage() {
  // A newer dialog's pointer is kept.
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cDlgNewStage::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cDlgNewStage::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  AttachCtrlGroups(m_vTexts);
  AttachCtrlGroups(m_vCombos);
  AttachCtrlGroups(m_vButtons);
  DataToControls();
  // Comes after the values are shown, since it reads the selected row from the combo box.
  UpdateControls();
  m_bInitialized = 1;
}

void cDlgNewStage::UpdateControls() {
  int source = static_cast<int>(SendDlgItemMessageA(m_hWnd, kIdcNewStagePaletteSource, CB_GETCURSEL, 0, 0));
  int enabled = cNewStage::PaletteFileEnabled(source);
  // A negative answer means no decision for this row, and both controls keep their state.
  if (enabled < 0) return;
  EnableCtrlById(m_vTexts, kIdcNewStagePalettePath, enabled);
  EnableCtrlById(m_vButtons, kIdcNewStageBrowsePalette, enabled);
}

void cDlgNewStage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  // The high word is the notification code; a browse button acts on a click and not on its other
  // notifications.
  int clicked = HIWORD(wParam) == BN_CLICKED;
  switch (LOWORD(wParam)) {
    case kIdcOk:
      Create();
      return;
    case kIdcCancel:
      Close(0);
      return;
    case kIdcNewStageBrowseTemplate:
      if (clicked) Browse(kIdcNewStageTemplatePath, &cNewStage::BrowseTemplate);
      break;
    case kIdcNewStageBrowsePalette:
      if (clicked) Browse(kIdcNewStagePalettePath, &cNewStage::BrowsePaletteFile);
      break;
    default:
      break;
  }
  // Reached by every accepted command except OK and Cancel, so a new palette source takes effect
  // at once.
  if (m_bInitialized) UpdateControls();
}

void cDlgNewStage::Browse(uint16_t editId, int (cNewStage::*browse)(cString&, void*)) {
  cCtrlEditText* edit = FindCtrlById(m_vTexts, editId);
  if (!edit) return;
  cString path;
  // The browse function receives the edit's present text and replaces it in path; when it returns
  // 0 the edit is left untouched.
  edit->GetText(path);
  if ((m_Logic.*browse)(path, m_hWnd)) edit->SetText(path);
}

void cDlgNewStage::Create() {
  // Must come first: m_Choice is what Create receives, and it would otherwise hold the values from
  // before the user's changes.
  ControlsToData();
  switch (m_Logic.Create(m_Choice, m_hWnd)) {
    case kNewStageMade:
      Close(1);
      return;
    case kNewStageNotMade:
      Close(0);
      return;
    default:
      // The palette file did not load: the user may choose another.
      return;
  }
}

LRESULT cDlgNewStage::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = WindowProc(window, message, wParam, lParam);
  if (message == WM_CLOSE) {
    // Closing the window counts as Cancel and makes no stage.
    Close(0);
    result = 1;
  }
  return result;
}
