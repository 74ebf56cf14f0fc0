/*
 * Describes two status command dialogs: which parameter slot each control edits, the defaults of a
 * new command, how a change is followed up and which controls are usable. The first compares two
 * sides much like the status condition dialog and shares its status tables, picker logic and
 * control ids. A change goes through ChangeStatusOp or ChangeStatusOp2, which move dependent
 * values onto the lists that now apply, always settling the status before whatever depends on it.
 * The row functions build those lists from the command's current parameters, and the descriptors
 * at the end tie the pieces together.
 */
#include "editors/StatusOpRules.h"

#include <algorithm>

#include "editors/StatusCondRules.h"
#include "editors/VariableRename.h"
#include "model/VariableVocabulary.h"

using C = cCommandData;

namespace {
constexpr int kSystemSubject = 5;
enum : int32_t { kTypeStatus = 0, kTypeVariable = 1 };
enum : int32_t { kRightConstant = 0, kRightRandom = 1, kRightStatus = 2, kRightVariable = 3 };
enum : int32_t { kStatusHp = 1, kStatusSp = 2 };

// Reads 0 for a slot past the end, so the picker and state functions also work on a parameter list
// shorter than the slots they ask for. index must not be negative.
int32_t Param(const cVector<int32_t>& params, int index) { return index < params.Count() ? params[index] : 0; }
int32_t P(const C& command, int16_t index) { return ReadCmdSlot(command, cParamSlot{index}); }
// Writes through the same slot type that P reads, so a value set here is the one the controls and
// row functions see.
void SetP(C& command, int16_t index, int32_t value) { WriteCmdSlot(command, cParamSlot{index}, value); }
bool IsCharaSubject(int32_t subject) { return subject >= 0 && subject < kSystemSubject; }
}  // namespace

int StatusOpLeftPicker(const cVector<int32_t>& p) {
  return StatusVarPicker(Param(p, kOpLeftType), kTypeStatus, kTypeVariable, Param(p, kOpLeftSubject),
                         Param(p, kOpLeftStatus), Param(p, kOpLeftScope));
}

int StatusOpRightPicker(const cVector<int32_t>& p) {
  return StatusVarPicker(Param(p, kOpRightType), kRightStatus, kRightVariable, Param(p, kOpRightSubject),
                         Param(p, kOpRightStatus), Param(p, kOpRightScope));
}

void StatusOpStates(const cVector<int32_t>& p, cCtrlStates& states) {
  int32_t left = Param(p, kOpLeftType);
  states.Enable(kIdcStatSubject, left == kTypeStatus);
  states.Enable(kIdcStatStatus, left == kTypeStatus);
  states.Enable(kIdcStatLeftScope, left == kTypeVariable);
  VarPickerStates(StatusOpLeftPicker(p), kIdcStatLeftVar, kIdcStatLeftRename, states);
  // Depends on the subject alone: each of the character's statuses leaves this check enabled, and
  // the system subject disables it.
  states.Enable(kIdcStatInvincible, left == kTypeStatus && IsCharaSubject(Param(p, kOpLeftSubject)));
  int32_t right = Param(p, kOpRightType);
  states.Enable(kIdcStatValue, right == kRightConstant);
  states.Enable(kIdcStatRandMin, right == kRightRandom);
  states.Enable(kIdcStatRandMax, right == kRightRandom);
  states.Enable(kIdcStatRightSubject, right == kRightStatus);
  states.Enable(kIdcStatRightStatus, right == kRightStatus);
  states.Enable(kIdcStatRightScope, right == kRightVariable);
  VarPickerStates(StatusOpRightPicker(p), kIdcStatRightVar, kIdcStatRightRename, states);
}

// Sets what depends on the particular left status: the value ranges, and the percent, calculation
// mode and bar controls.
void StatusOpLeftStates(const cVector<int32_t>& p, cCtrlStates& states) {
  if (Param(p, kOpLeftType) != kTypeStatus) {
    states.Enable(kIdcStatBar, false);
    states.Enable(kIdcStatCalcMode, false);
    return;
  }
  int32_t subject = Param(p, kOpLeftSubject);
  int32_t status = Param(p, kOpLeftStatus);
  const cStatusDesc* desc = StatusDescOf(subject, status);
  // A subject or status outside the tables has no range to offer, so nothing is set.
  if (!desc) return;
  int32_t right = Param(p, kOpRightType);
  // Only the edits in use take the status's range. The limits are set on the controls here, and
  // stored values are not changed.
  if (right == kRightConstant) states.SetRange(kIdcStatValue, desc->m_nOpMin, desc->m_nOpMax);
  if (right == kRightRandom) {
    states.SetRange(kIdcStatRandMin, desc->m_nOpMin, desc->m_nOpMax);
    states.SetRange(kIdcStatRandMax, desc->m_nOpMin, desc->m_nOpMax);
  }
  // The subject must be checked too, because statuses 1 and 2 also exist in the system table,
  // where they are other entries.
  bool hpOrSp = IsCharaSubject(subject) && (status == kStatusHp || status == kStatusSp);
  // Percent and calculation mode exclude each other: statuses 1 and 2 of a character get the mode
  // combo and the bar check, while other statuses get percent if their table entry allows it.
  states.Enable(kIdcStatPercent, !hpOrSp && desc->m_bPercentOp != 0);
  states.Enable(kIdcStatCalcMode, hpOrSp);
  states.Enable(kIdcStatBar, hpOrSp);
}

// Lists the flag statuses from 0, whereas the condition dialog starts at 1, so here a row's index
// is the status itself.
cVector<cString> StatusOp2StatusRows(int subject) {
  cVector<cString> rows;
  if (IsCharaSubject(subject))
    for (const cOptionStatusDesc& status : FlagStatusTable) rows.push_back(status.m_strName);
  else if (subject == kSystemSubject)
    for (const cOptionStatusDesc& status : ScrollStatusTable) rows.push_back(status.m_strName);
  return rows;
}

const cOptionStatusDesc* StatusOp2Status(int subject, int status) {
  if (IsCharaSubject(subject)) return FlagStatus(status);
  return subject == kSystemSubject ? ScrollStatus(status) : nullptr;
}

namespace {
// A value kept on rows that replaced others: moved to the first or the last when it lies outside.
void KeepOnRows(C& shown, int16_t index, int count, int32_t offset) {
  // With 5 rows and offset 0 a stored 9 becomes 4; with offset 1 the range is 1 to 5. An empty
  // list leaves the value alone, since std::clamp would otherwise get an upper limit below the
  // lower one.
  if (count > 0) SetP(shown, index, std::clamp(P(shown, index), offset, offset + count - 1));
}

void PickerRows(int picker, cCmdRows& rows) {
  rows.m_vRows = VarPickerRows(picker);
  // Variables count from 1, so row 0 stores 1. KeepOnRows must be given the same offset for the
  // variable slots.
  rows.m_nOffset = 1;
  rows.m_Numbering = picker == kVarPickerCharaVar ? cRowNumbering{1, 0} : cRowNumbering{3, 0};
}
void LeftVarRows(const C& shown, cCmdRows& rows) { PickerRows(StatusOpLeftPicker(shown.m_vParam), rows); }
void RightVarRows(const C& shown, cCmdRows& rows) { PickerRows(StatusOpRightPicker(shown.m_vParam), rows); }
void LeftStatusRows(const C& shown, cCmdRows& rows) { rows.m_vRows = StatusRows(P(shown, kOpLeftSubject)); }
void RightStatusRows(const C& shown, cCmdRows& rows) { rows.m_vRows = StatusRows(P(shown, kOpRightSubject)); }

// A newly chosen subject or picker list keeps the status and the variable on its rows.
void ChangeStatusOp(C& shown, const C& before) {
  // Acts only on a changed subject. A change from a character to the system subject can shorten
  // the list and leave the old status beyond its last row.
  if (P(shown, kOpLeftSubject) != P(before, kOpLeftSubject))
    KeepOnRows(shown, kOpLeftStatus, StatusRows(P(shown, kOpLeftSubject)).Count(), 0);
  if (P(shown, kOpRightSubject) != P(before, kOpRightSubject))
    KeepOnRows(shown, kOpRightStatus, StatusRows(P(shown, kOpRightSubject)).Count(), 0);
  // Worked out after the statuses are held to their rows, because the picker depends on the
  // status: a character's status 0 opens the character variables.
  int left = StatusOpLeftPicker(shown.m_vParam);
  // Comparing pickers covers type, subject, status and scope in one test. A picker that was turned
  // off has no rows, so the variable number survives until a list returns.
  if (left != StatusOpLeftPicker(before.m_vParam)) KeepOnRows(shown, kOpLeftVar, VarPickerRows(left).Count(), 1);
  int right = StatusOpRightPicker(shown.m_vParam);
  if (right != StatusOpRightPicker(before.m_vParam)) KeepOnRows(shown, kOpRightVar, VarPickerRows(right).Count(), 1);
}

// The two calls enable different controls, the second adding the ranges of the value edits that
// the first enables or disables.
void StatusOpDialogStates(const C& shown, cCtrlStates& states) {
  StatusOpStates(shown.m_vParam, states);
  StatusOpLeftStates(shown.m_vParam, states);
}

// Slots 0, 1 and 2 of this command hold the subject, the status and the option.
const cOptionStatusDesc* ShownStatus2(const C& shown) { return StatusOp2Status(P(shown, 0), P(shown, 1)); }

void Status2Rows(const C& shown, cCmdRows& rows) { rows.m_vRows = StatusOp2StatusRows(P(shown, 0)); }
// The options of the chosen status; the value of the first is the status's minimum.
void OptionRows(const C& shown, cCmdRows& rows) {
  // Without a known status, rows keeps what the caller passed in.
  if (const cOptionStatusDesc* status = ShownStatus2(shown)) {
    rows.m_vRows = status->OptionList();
    rows.m_nOffset = status->m_nMin;
  }
}

// The option on one of the status's options ("巨大化" starts at 1).
void KeepOnOptions(C& command) {
  if (const cOptionStatusDesc* status = ShownStatus2(command))
    KeepOnRows(command, 2, status->OptionCount(), status->m_nMin);
}

// A newly chosen subject keeps the status on its statuses; a newly chosen status keeps the option
// on its options.
void ChangeStatusOp2(C& shown, const C& before) {
  // Must come before the option is fitted: a change to the system subject may first move the
  // status, and the option then has to suit the status that results.
  if (P(shown, 0) != P(before, 0)) KeepOnRows(shown, 1, StatusOp2StatusRows(P(shown, 0)).Count(), 0);
  // Compares table entries, not numbers, so the same status number under a character and under the
  // system subject counts as a change.
  if (ShownStatus2(shown) != ShownStatus2(before)) KeepOnOptions(shown);
}

// Combos with fixed names start at value 0, while FnRowsCtrl asks its function for rows that
// depend on other slots. The wide limits of the three value edits apply until StatusOpLeftStates
// narrows them to the left status's range.
const cCmdCtrl kStatusOpCtrls[] = {
    ComboCtrl(kIdcStatLeftType, cParamSlot{kOpLeftType}, StatusValueKindNames, 0),
    ComboCtrl(kIdcStatLeftScope, cParamSlot{kOpLeftScope}, VariableScopeNames, 0),
    FnRowsCtrl(kIdcStatLeftVar, cParamSlot{kOpLeftVar}, LeftVarRows),
    ComboCtrl(kIdcStatSubject, cParamSlot{kOpLeftSubject}, SelfSubjectSysNames, 0),
    FnRowsCtrl(kIdcStatStatus, cParamSlot{kOpLeftStatus}, LeftStatusRows),
    ComboCtrl(kIdcStatOperation, cParamSlot{kOpOperation}, VarOpNames, 0),
    ComboCtrl(kIdcStatRightType, cParamSlot{kOpRightType}, OperandKindNames, 0),
    NumCtrl(kIdcStatValue, 1404, cParamSlot{kOpConstant}, -999999, 999999),
    NumCtrl(kIdcStatRandMin, 1053, cParamSlot{kOpRandMin}, -999999, 999999),
    NumCtrl(kIdcStatRandMax, 1055, cParamSlot{kOpRandMax}, -999999, 999999),
    ComboCtrl(kIdcStatRightScope, cParamSlot{kOpRightScope}, VariableScopeNames, 0),
    FnRowsCtrl(kIdcStatRightVar, cParamSlot{kOpRightVar}, RightVarRows),
    ComboCtrl(kIdcStatRightSubject, cParamSlot{kOpRightSubject}, SelfSubjectSysNames, 0),
    FnRowsCtrl(kIdcStatRightStatus, cParamSlot{kOpRightStatus}, RightStatusRows),
    CheckCtrl(kIdcStatPercent, cParamSlot{kOpPercent}),
    ComboCtrl(kIdcStatCalcMode, cParamSlot{kOpCalcMode}, StatusCalcNames, 0),
    CheckCtrl(kIdcStatBar, cParamSlot{kOpBar}),
    CheckCtrl(kIdcStatInvincible, cParamSlot{kOpInvincible}),
};
// These two edit no parameter slot, so they are listed apart from the controls. VarPickerStates
// enables them only for common and stage variables.
const uint16_t kStatusOpButtons[] = {kIdcStatLeftRename, kIdcStatRightRename};
// A rename changes the name in memory only; the side's scope says which names.
const cRenameButton kStatusOpRenames[] = {
    {kIdcStatLeftRename, kIdcStatLeftVar, kRenameOther, kRenameScopeByParam, kOpLeftScope},
    {kIdcStatRightRename, kIdcStatRightVar, kRenameOther, kRenameScopeByParam, kOpRightScope},
};

// The order follows the dependency: the subject decides the status rows, and the status decides
// the option rows.
const cCmdCtrl kStatusOp2Ctrls[] = {
    ComboCtrl(kIdcStat2Subject, cParamSlot{0}, SelfSubjectSysNames, 0),
    FnRowsCtrl(kIdcStat2Status, cParamSlot{1}, Status2Rows),
    FnRowsCtrl(kIdcStat2Option, cParamSlot{2}, OptionRows),
};

// Neither dialog has a time or parallel control.
void WriteImmediateParallel(C& command) {
  command.m_nTime = 0;
  command.m_bParallel = 1;
}

// The first status of the first subject, on its options.
void WriteStatusOp2Defaults(C& command) {
  WriteImmediateParallel(command);
  // Needed because a status's options may start above the value in slot 2, which would then match
  // no row.
  KeepOnOptions(command);
}

// Variable 1 on both sides, the bar over the character shown.
void WriteStatusOpDefaults(C& command) {
  WriteImmediateParallel(command);
  // The variable lists start at 1, so a 0 left in either slot would match no row.
  SetP(command, kOpLeftVar, 1);
  SetP(command, kOpRightVar, 1);
  SetP(command, kOpBar, 1);
}
}  // namespace

const cCmdDialogDesc kStatusOpDialog = CmdDialog(0, kCmdStatus, 215, "cDlgCommandStatus")
                                           .Ctrls(kStatusOpCtrls)
                                           .Buttons(kStatusOpButtons)
                                           .Renames(kStatusOpRenames)
                                           .Defaults(WriteStatusOpDefaults)
                                           .Change(ChangeStatusOp)
                                           .States(StatusOpDialogStates);

// Has no states function: a change of subject or status replaces rows and values but does not
// enable or disable a control.
const cCmdDialogDesc kStatusOp2Dialog = CmdDialog(0, kCmdStatus2, 266, "cDlgCommandStatus2")
                                            .Ctrls(kStatusOp2Ctrls)
                                            .Defaults(WriteStatusOp2Defaults)
                                            .Change(ChangeStatusOp2);
