/*
 * Edits one background record on a private copy. The constructor copies the current list row's
 * background and ties the controls to the copy's fields, OnInitDialog attaches and fills them, and
 * OK writes the copy back, while Cancel and closing leave the row as it was. Messages reach the
 * object through one static pointer, so the newest dialog receives them.
 */
#include "stage/win/cDlgBackground.h"

#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/ProgramPalette.h"
#include "app/win/FileDialogs.h"
#include "stage/win/FieldBinding.h"
#include "stage/win/cStageSettingsSheet.h"

cDlgBackground* cDlgBackground::s_lpInstance = nullptr;

namespace {
// The open-file dialog's filter: one description and pattern, each ended by a zero byte.
const char kBitmapFilter[] = "BitmapFile ( *.bmp )\0*.bmp\0";
}  // namespace

cDlgBackground::cDlgBackground(uint16_t templateId, cWindow* parent, int32_t kind, cModelessList* manager,
                               cCtrl* place, int32_t center)
    : cDialog(templateId, parent, kind, manager, place, center), m_pTarget(cStagePageBasic::CurrentBackground()) {
  s_lpInstance = this;
  m_lpfnProc = Proc;
  if (m_pTarget) m_Background = *m_pTarget;
  // The groups are given addresses inside m_Background, so the copy must stay in place as long as
  // the controls use it.
  AddFieldGroups(m_vIntEdits, kBackgroundNumFields, m_Background);
  AddFieldGroups(m_vRealEdits, kBackgroundRealFields, m_Background);
  AddFieldGroups(m_vTextEdits, kBackgroundTextFields, m_Background);
  AddFieldGroups(m_vChecks, kBackgroundCheckFields, m_Background);
  AddCtrlGroup(m_vPictures, kIdcBgPreview, kBgPreviewSize, kBgPreviewSize);
  AddCtrlGroup(m_vButtons, kIdcBgBrowse);
}

cDlgBackground::~cDlgBackground() {
  // A newer dialog may have taken the pointer already; it is cleared only while it is still ours.
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cDlgBackground::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cDlgBackground::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  AttachCtrlGroups(m_vIntEdits);
  AttachCtrlGroups(m_vRealEdits);
  AttachCtrlGroups(m_vTextEdits);
  AttachCtrlGroups(m_vChecks);
  AttachCtrlGroups(m_vPictures);
  AttachCtrlGroups(m_vButtons);
  DataToControls();
  // The controls are filled first because UpdateEnables reads the check box from the window.
  UpdateEnables();
  // Set last, so that OnMessage does not paint the preview before the controls have their values.
  m_bInitialized = 1;
}

void cDlgBackground::UpdateEnables() {
  cCtrlStates states;
  // The window is asked, not m_Background, which may lag behind the check box until OK collects
  // the values.
  BackgroundStates(IsDlgButtonChecked(m_hWnd, kIdcBgUseColor) == BST_CHECKED, states);
  ApplyCtrlStates(*this, states);
}

void cDlgBackground::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case kIdcOk:
      ControlsToData();
      // With no current list row there is no target, and OK just closes.
      if (m_pTarget) *m_pTarget = m_Background;
      Close(1);
      return;
    case kIdcCancel:
      Close(0);
      return;
    case kIdcBgBrowse:
      if (HIWORD(wParam) == BN_CLICKED) BrowsePicture();
      break;
    default:
      break;
  }
  if (FindCommandCtrl(wParam)) UpdateEnables();
}

void cDlgBackground::BrowsePicture() {
  char path[kMaxPath] = {};
  if (!OpenFileDialog(m_hWnd, path, kMaxPath, "bmp\\back\\", "ビットマップの選択", kBitmapFilter, "bmp", 0, nullptr))
    return;
  // A picture on another drive has no relative path and is not taken.
  if (!MakeRelativePath(path)) return;
  // The path goes into the edit alone, so Cancel still discards it.
  if (cCtrlEditText* picture = FindCtrlById(m_vTextEdits, kIdcBgPicture)) picture->SetText(cString(path));
}

LRESULT cDlgBackground::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = WindowProc(window, message, wParam, lParam);
  if (message == WM_CLOSE) {
    Close(0);
    result = 1;
  }
  if (result && m_bInitialized) OnPaint();
  return result;
}

void cDlgBackground::OnPaint() {
  // The group list may be empty, and element 0 exists only when the count is not zero.
  cCtrlBitmap* preview = m_vPictures.Count() ? &m_vPictures[0].m_Ctrl : nullptr;
  if (!preview || !preview->m_Back.Dc()) return;
  cCtrlEditVal<int32_t>* colour = FindCtrlById(m_vIntEdits, kIdcBgColor);
  if (!colour) return;
  // The colour number comes from the edit, so the preview can show a choice that OK has not stored
  // yet.
  preview->m_Back.FillRgb(ProgramPaletteColour(colour->Value()));
  preview->Present();
}
