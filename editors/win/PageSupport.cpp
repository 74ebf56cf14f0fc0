/*
 * Gives the editor pages their shared steps for answering the property sheet and redisplaying
 * controls, and gathers the state of the open data sheets.
 */
#include "editors/win/PageSupport.h"

#include "editors/win/cCharaDataSheet.h"
#include "editors/win/cItemDataSheet.h"
#include "stage/cStageEditState.h"
#include "stage/win/FieldBinding.h"

// The sheet takes the answer from DWLP_MSGRESULT only if the dialog procedure also returns TRUE.
void AnswerSheet(HWND page, LONG_PTR result) { SetWindowLongPtrA(page, DWLP_MSGRESULT, result); }

void TellSheetChanged(const cDialog& page) {
  HWND sheet = page.m_hWndSheet ? page.m_hWndSheet : GetParent(page.m_hWnd);
  SendMessageA(sheet, PSM_CHANGED, reinterpret_cast<WPARAM>(page.m_hWnd), 0);
}

void ShowValues(cDialog& dialog, const cCtrl* except) {
  for (cCtrl* ctrl : dialog.m_vCtrl)
    if (ctrl != except && ctrl->m_nKind != kCtrlList) ctrl->DataToCtrl();
}

void PresentStates(cDialog& dialog, const cCtrlStates& states, const cCtrl* except) {
  // Ranges go first so that values are shown under the new limits; states go last so that
  // ShowValues does not overwrite the checks and texts they set.
  ApplyCtrlRanges(dialog, states);
  ShowValues(dialog, except);
  ApplyCtrlStates(dialog, states);
}

cOpenSheets CurrentOpenSheets() {
  cOpenSheets sheets = OpenSheetsOf(g_StageEditState);
  if (cCharaDataSheet* sheet = g_StageEditState.m_pCharaSheet) sheets.m_nPage = sheet->CurrentPageIndex();
  if (cItemDataSheet* sheet = g_StageEditState.m_pItemSheet) {
    sheets.m_nPage = sheet->CurrentPageIndex();
    sheets.m_bItemEffectChooser = sheet->Page2() && sheet->Page2()->Chooser() ? 1 : 0;
  }
  return sheets;
}
