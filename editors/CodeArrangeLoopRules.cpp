/*
 * Supplies the rules behind the code, arrange and loop command dialogs, which are built as
 * descriptors from control tables, defaults and optional callbacks. The row functions produce the
 * lists that depend on the project's tables or on another choice. For the arrange dialog,
 * ChangeArrange first pulls dependent selections back into range by comparing the shown command
 * with the one before the edit, and ArrangeStates derives the enables from the shown command.
 */
#include "editors/CodeArrangeLoopRules.h"

#include <algorithm>

#include "editors/CondDialogRules.h"
#include "editors/ExpressionChecker.h"
#include "editors/VariableRename.h"
#include "model/CmdParamTable.h"
#include "model/FlowVocabulary.h"
#include "model/VariableNames.h"
#include "model/VariableVocabulary.h"
#include "project/cSystemSettings.h"

const char* const kArrangeNoParams = "×　非対応";

namespace {
constexpr int32_t kArrangeDefaultKind = 2;  // "直線移動"
// Upper bound for a character variable number in ChangeArrange; it has to match the length of
// CharaVarNames.
constexpr int kCharaVarCount = 8;

int32_t P(const cCommandData& command, int16_t index) { return ReadCmdSlot(command, cParamSlot{index}); }
void SetP(cCommandData& command, int16_t index, int32_t value) { WriteCmdSlot(command, cParamSlot{index}, value); }

void WriteTimeZeroParallel(cCommandData& command) {
  command.m_nTime = 0;
  command.m_bParallel = 1;
}

void WriteArrangeDefaults(cCommandData& command) {
  WriteTimeZeroParallel(command);
  SetP(command, kArrangeKindParam, kArrangeDefaultKind);
  SetP(command, kArrangeVarParam, 1);
}

// Parameter 1 is the number of commands and parameter 0 the number of repeats, so a new loop runs
// one command twice.
void WriteLoopDefaults(cCommandData& command) {
  WriteTimeZeroParallel(command);
  SetP(command, 1, 1);
  SetP(command, 0, 2);
}

// A kind outside the table counts as having no parameters, which keeps a stored bad value from
// indexing past the table.
int ArrangeParamCount(int32_t kind) {
  return kind >= 0 && kind < CmdParamTable.Count() ? CmdParamTable[kind].Count() : 0;
}

const uint16_t kCodeButtons[] = {kIdcCodeCommonRename, kIdcCodeStageRename};
// The code dialog has one button per scope, while the arrange dialog's single button takes its
// scope from a parameter of the command.
const cRenameButton kCodeRenames[] = {
    {kIdcCodeCommonRename, kIdcCodeCommonVar, kRenameCode, kVarScopeCommon},
    {kIdcCodeStageRename, kIdcCodeStageVar, kRenameCode, kVarScopeStage},
};
const uint16_t kArrangeButtons[] = {kIdcArrangeRename};
const cRenameButton kArrangeRenames[] = {
    {kIdcArrangeRename, kIdcArrangeVar, kRenameOther, kRenameScopeByParam, kArrangeScopeParam}};
const uint16_t kArrangeVarCtrls[] = {kIdcArrangeScope, kIdcArrangeVar, kIdcArrangeOperation};
}  // namespace

const cCmdCtrl kCodeCtrls[3] = {
    TextCtrl(kIdcCodeText, &cCommandData::m_strText, kCodeTextBytes),
    RowsCtrl(kIdcCodeCommonVar, cDialogSlot{0}, kRowsCommonVars, 1),
    RowsCtrl(kIdcCodeStageVar, cDialogSlot{1}, kRowsStageVars, 1),
};

const cCmdCtrl kArrangeCtrls[5] = {
    RowsCtrl(kIdcArrangeKind, cParamSlot{kArrangeKindParam}, kRowsCharaKinds, 1),
    RowsCtrl(kIdcArrangeParam, cParamSlot{kArrangeParamParam}, kRowsArrangeParams, 0),
    ComboCtrl(kIdcArrangeOperation, cParamSlot{kArrangeOperationParam}, VarOpNames, 0),
    ComboCtrl(kIdcArrangeScope, cParamSlot{kArrangeScopeParam}, ArrangeVarScopeNames, 0),
    RowsCtrl(kIdcArrangeVar, cParamSlot{kArrangeVarParam}, kRowsArrangeVars, 1),
};

const cCmdCtrl kLoopCtrls[2] = {
    NumCtrl(kIdcLoopCommands, 1184, cParamSlot{1}, 1, 999),
    NumCtrl(kIdcLoopTimes, 1262, cParamSlot{0}, 1, 99),
};

int CheckCodeCommand(const cCommandData& shown) {
  return CheckCodeText(shown.m_strText, g_SystemSettings.m_bCompat751);
}

// Kind 0 is left out, so the first row is kind 1, matching the base of 1 in kArrangeCtrls.
cVector<cString> CharaKindRows() {
  cVector<cString> rows;
  for (int kind = 1; kind < kCharaCmdCount; ++kind) rows.push_back(CharaCmdSet[kind].m_strName);
  return rows;
}

int ArrangeKindHasParams(int32_t kind) { return ArrangeParamCount(kind) > 0 ? 1 : 0; }

// The list always has at least one row: a kind without parameters shows the placeholder. The check
// also guards the table access below.
cVector<cString> ArrangeParamRows(int32_t kind) {
  cVector<cString> rows;
  if (!ArrangeKindHasParams(kind)) {
    rows.push_back(kArrangeNoParams);
    return rows;
  }
  for (const cCmdParam& param : CmdParamTable[kind]) rows.push_back(param.m_strName);
  return rows;
}

// Any scope other than character or stage lists the common variables.
cVector<cString> ArrangeVarRows(int32_t scope) {
  if (scope == kArrangeScopeCharaVar) return NameList(CharaVarNames);
  return VariableRows(scope == kVarScopeStage ? kVarScopeStage : kVarScopeCommon);
}

// A selection is clamped only when the choice it depends on has changed. Moving to a kind with
// three parameters turns parameter 4 into 2, and switching to character variables turns variable
// 20 into 8.
void ChangeArrange(cCommandData& shown, const cCommandData& before) {
  if (P(shown, kArrangeKindParam) != P(before, kArrangeKindParam)) {
    // At least 1, because a kind without parameters would otherwise give clamp an upper bound of
    // -1. The selection then becomes 0, the placeholder row.
    int params = std::max(1, ArrangeParamCount(P(shown, kArrangeKindParam)));
    SetP(shown, kArrangeParamParam, std::clamp(P(shown, kArrangeParamParam), 0, params - 1));
  }
  if (P(shown, kArrangeScopeParam) != P(before, kArrangeScopeParam)) {
    int vars = P(shown, kArrangeScopeParam) == kArrangeScopeCharaVar ? kCharaVarCount : kVariableRowCount;
    SetP(shown, kArrangeVarParam, std::clamp(P(shown, kArrangeVarParam), 1, vars));
  }
}

// Without parameters there is nothing to operate on, so scope, variable and operation close.
// Renaming also needs the common or stage scope; character variables have fixed names here.
void ArrangeStates(const cCommandData& shown, cCtrlStates& states) {
  bool params = ArrangeKindHasParams(P(shown, kArrangeKindParam)) != 0;
  states.EnableAll(kArrangeVarCtrls, 3, params);
  int32_t scope = P(shown, kArrangeScopeParam);
  states.Enable(kIdcArrangeRename, params && (scope == kVarScopeCommon || scope == kVarScopeStage));
}

const cCmdDialogDesc kCodeDialog = CmdDialog(0, kCmdCode, 252, "cDlgCommandCode")
                                   .Ctrls(kCodeCtrls)
                                   .Buttons(kCodeButtons)
                                   .Renames(kCodeRenames)
                                   .Defaults(WriteTimeZeroParallel)
                                   .Check(CheckCodeCommand);

const cCmdDialogDesc kArrangeDialog = CmdDialog(0, kCmdArrange, 279, "cDlgCommandArrange")
                                      .Ctrls(kArrangeCtrls)
                                      .Buttons(kArrangeButtons)
                                      .Renames(kArrangeRenames)
                                      .Defaults(WriteArrangeDefaults)
                                      .Change(ChangeArrange)
                                      .States(ArrangeStates);

// Needs no change or state callback, since its two numbers do not depend on each other.
const cCmdDialogDesc kLoopDialog =
    CmdDialog(0, kCmdLoop, 280, "cDlgCommandLoop").Ctrls(kLoopCtrls).Defaults(WriteLoopDefaults);
