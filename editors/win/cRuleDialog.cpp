/*
 * Reads check boxes and combo rows straight from the window for the rules, then carries their
 * decisions to the bound controls.
 */
#include "editors/win/cRuleDialog.h"

#include "stage/win/FieldBinding.h"

int cRuleDialog::Checked(uint16_t id) const { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED ? 1 : 0; }

// With no row selected the result is CB_ERR, which is -1.
int cRuleDialog::Row(uint16_t id) const {
  return static_cast<int>(SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0));
}

void cRuleDialog::ApplyStates(const cCtrlStates& states) {
  for (const cCtrlStates::cState& state : states.States())
    if (cCtrl* ctrl = BoundCtrl(state.m_nId)) ApplyCtrlState(*ctrl, state);
}
