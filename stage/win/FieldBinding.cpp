/*
 * Puts decided states on a dialog's controls by id, through the bound wrapper or, without one,
 * straight on the window. A negative number leaves that property alone.
 */
#include "stage/win/FieldBinding.h"

void ApplyCtrlState(cCtrl& ctrl, const cCtrlStates::cState& state) {
  if (state.m_nEnabled >= 0) ctrl.Enable(state.m_nEnabled);
  if (state.m_nShown >= 0) ctrl.Show(state.m_nShown);
  if (state.m_nChecked >= 0) ctrl.ShowRuleCheck(state.m_nChecked);
  if (state.m_bHasText) ctrl.ShowRuleText(state.m_strText);
}

void ApplyCtrlStates(cDialog& dialog, const cCtrlStates& states) {
  for (const cCtrlStates::cState& state : states.States()) {
    if (cCtrl* ctrl = dialog.BoundCtrl(state.m_nId)) {
      ApplyCtrlState(*ctrl, state);
      continue;
    }
    // GetDlgItem gives null for an id the dialog lacks, and the calls below then fail without
    // effect.
    HWND item = GetDlgItem(dialog.m_hWnd, state.m_nId);
    if (state.m_nEnabled >= 0) EnableWindow(item, state.m_nEnabled);
    if (state.m_nShown >= 0) ShowWindow(item, state.m_nShown ? SW_SHOW : SW_HIDE);
    if (state.m_nChecked >= 0) SendMessageA(item, BM_SETCHECK, state.m_nChecked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (state.m_bHasText) SetWindowTextA(item, state.m_strText.GetStr());
  }
}

void ApplyCtrlRanges(cDialog& dialog, const cCtrlStates& states) {
  for (const cCtrlStates::cState& state : states.States()) {
    if (!state.m_bHasRange) continue;
    // The cast gives null both for an id without a wrapper and for a wrapper of another type, so
    // the range is skipped there.
    if (auto* edit = dynamic_cast<cCtrlEditVal<int32_t>*>(dialog.BoundCtrl(state.m_nId)))
      edit->SetRange(state.m_nMin, state.m_nMax);
  }
}
