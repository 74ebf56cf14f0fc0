/*
 * Builds the rules behind five command dialogs: stage clear, game wait, warp, target choice and
 * vanish. The states functions take plain numbers, and small wrappers fetch these from the shown
 * command. Most values live in numbered parameter slots, while the warp uses the move block and
 * the stage path the command's text. A slot number appears in the control table, in the wrapper
 * and in the defaults writer, and the three must agree.
 */
#include "editors/StageCommandRules.h"

#include "app/PathUtil.h"
#include "editors/MoveCommandRules.h"
#include "model/FlowVocabulary.h"
#include "model/VariableVocabulary.h"
#include "model/cEdMove.h"

using C = cCommandData;
using M = cEdMove;

// The file filter is a list of strings parted by nulls, a description and its pattern, closed by
// an empty string. The written null and the literal's own terminator form that close. Handling it
// as an ordinary C string would lose everything after the description.
const cBrowseForm kStageFileBrowse = {"data\\stg4", "ステージファイルの選択", "StageFile ( *.stg4_* )\0*.stg4_*\0",
                                      "stg4_*"};

namespace {
// The clear modes that need a further value; with any other mode, both the number and the path are
// disabled.
enum : int32_t { kClearByNumber = 1, kClearByPath = 2 };
constexpr int32_t kWarpToTarget = 5;
// The choices that search among characters. The remaining ones need no search conditions, so
// TargetStates disables those controls for them.
enum : int32_t { kWhomNearest = 2, kWhomById = 3, kWhomChildIf = 6 };

int32_t P(const C& command, int16_t index) { return ReadCmdSlot(command, cParamSlot{index}); }
}  // namespace

// Three independent groups: the mode picks number or path, moveMap opens the map position and
// forceStart the start position with its facing. Mode 2 with moveMap 0 and forceStart 1 enables
// path, browse button, start and facing, and disables the number and the map position.
void StageClearStates(int32_t mode, int32_t moveMap, int32_t forceStart, cCtrlStates& states) {
  states.Enable(kIdcClearNumber, mode == kClearByNumber);
  states.Enable(kIdcClearPath, mode == kClearByPath);
  states.Enable(kIdcClearBrowse, mode == kClearByPath);
  for (uint16_t id : {kIdcClearStartX, kIdcClearStartY, kIdcClearFacing}) states.Enable(id, forceStart != 0);
  for (uint16_t id : {kIdcClearMapX, kIdcClearMapY}) states.Enable(id, moveMap != 0);
}

// The accept step of the stage file dialog. Storing the path is left to AssignRelativePath, whose
// result is handed on unchanged.
int AcceptStageFile(const cString& chosen, cString& path) { return AssignRelativePath(path, chosen.GetStr()); }

// A warp goes either by direction and distance or to a target position, so the two groups of
// controls are always opposite.
void WarpStates(int32_t mode, int32_t targetMode, cCtrlStates& states) {
  bool target = mode == kWarpToTarget;
  for (uint16_t id : {kIdcWarpDirection, kIdcWarpDistance, kIdcWarpDistanceClone}) states.Enable(id, !target);
  for (uint16_t id : {kIdcWarpTargetMode, kIdcWarpTargetX, kIdcWarpTargetDotX, kIdcWarpTargetY, kIdcWarpTargetDotY})
    states.Enable(id, target);
  // Mirroring needs both a target warp and target mode 0. Mode 5 with target mode 1 enables the
  // coordinates but not the mirror checks.
  bool mirrors = target && targetMode == 0;
  states.Enable(kIdcWarpMirrorX, mirrors);
  states.Enable(kIdcWarpMirrorY, mirrors);
}

// Tells ClearMirrorsOnTypeChange when the mirrors have to go. It is not the exact opposite of the
// enable above: outside mode 5 the checks are disabled, yet this returns 0.
int WarpMirrorsCleared(int32_t mode, int32_t targetMode) { return mode == kWarpToTarget && targetMode != 0; }

void TargetStates(int32_t whom, int32_t allFactions, int32_t useId, int32_t useVar, cCtrlStates& states) {
  // Everything below except the range and the fallback hangs on this, so a condition stays
  // disabled without a search even when its own check is set.
  bool search = whom == kWhomNearest || whom == kWhomById || whom == kWhomChildIf;
  states.Enable(kIdcTargetRange, whom == kWhomNearest);
  for (uint16_t id : {kIdcTargetAllFactions, kIdcTargetUseId, kIdcTargetUseVar, kIdcTargetNotSelf,
                      kIdcTargetNotInvincible, kIdcTargetNotPassing, kIdcTargetNotBlock})
    states.Enable(id, search);
  // Searching all factions makes the number pointless, hence the inverted test, while the ID and
  // the variable are opened by their checks. Whom 3 with useId 0 keeps the ID edit disabled.
  states.Enable(kIdcTargetFaction, search && !allFactions);
  states.Enable(kIdcTargetId, search && useId);
  for (uint16_t id : {kIdcTargetVar, kIdcTargetVarValue, kIdcTargetVarCompare}) states.Enable(id, search && useVar);
  // The fallback for a missing target can be chosen whatever the search settings are.
  states.Enable(kIdcTargetNone, true);
}

void VanishStates(int32_t target, cCtrlStates& states) {
  // Only the first two kinds are narrowed by range and faction; for the others both controls are
  // disabled together.
  bool own = target == 0 || target == 1;
  states.Enable(kIdcVanishRange, own);
  states.Enable(kIdcVanishFaction, own);
}

namespace {
void StageClearDialogStates(const C& shown, cCtrlStates& states) {
  // Slots 0, 2 and 5 are the mode, the map check and the start check in the control table below.
  StageClearStates(P(shown, 0), P(shown, 2), P(shown, 5), states);
}

const M* MoveOf(const C& shown) { return shown.m_pMove.Get(); }

// Runs after the comparison of the shown command with the earlier one, which the helper makes with
// the rule passed to it.
void ChangeWarp(C& shown, const C& before) { ClearMirrorsOnTypeChange(shown, before, WarpMirrorsCleared); }

void WarpDialogStates(const C& shown, cCtrlStates& states) {
  const M* move = MoveOf(shown);
  // A command without a move block counts as mode 0, so it shows the direction and distance
  // controls enabled and the target ones disabled.
  WarpStates(move ? move->m_cSetType : 0, move ? move->m_cTargetType : 0, states);
}

void TargetDialogStates(const C& shown, cCtrlStates& states) {
  // Slot 1 is the choice of whom, and 3, 9 and 11 are the checks for all factions, ID and
  // variable.
  TargetStates(P(shown, 1), P(shown, 3), P(shown, 9), P(shown, 11), states);
}

void VanishDialogStates(const C& shown, cCtrlStates& states) { VanishStates(P(shown, 0), states); }

// Slots 0 to 8 hold the numbers, and the path is kept apart in the command's text. Both remain
// stored when the mode changes, since this dialog has no change rule.
const cCmdCtrl kStageClearCtrls[] = {
    ComboCtrl(kIdcClearMode, cParamSlot{0}, StageClearModeNames, 0),
    NumCtrl(kIdcClearNumber, 1315, cParamSlot{1}, 1, 99),
    CheckCtrl(kIdcClearMoveMap, cParamSlot{2}),
    NumCtrl(kIdcClearMapX, 1317, cParamSlot{3}, 0, 999),
    NumCtrl(kIdcClearMapY, 1319, cParamSlot{4}, 0, 999),
    CheckCtrl(kIdcClearForceStart, cParamSlot{5}),
    NumCtrl(kIdcClearStartX, 1321, cParamSlot{6}, 0, 999),
    NumCtrl(kIdcClearStartY, 1323, cParamSlot{7}, 0, 999),
    ComboCtrl(kIdcClearFacing, cParamSlot{8}, ClearFacingNames, 0),
    TextCtrl(kIdcClearPath, &C::m_strText, 260),
};
const uint16_t kStageClearButtons[] = {kIdcClearBrowse};

// The slot counts tenths of a second, as the default of 20 for two seconds shows, so the limit of
// 999 is 99.9 s.
const cCmdCtrl kGameWaitCtrls[] = {NumCtrl(kIdcGameWaitTime, 1114, cParamSlot{0}, 0, 999)};

// Bound to members of the move block, not to slots, which is why this dialog's defaults and states
// have to allow for a missing block.
const cCmdCtrl kWarpCtrls[] = {
    ComboCtrl(kIdcWarpMode, &M::m_cSetType, WarpModeNames, 0),
    ComboCtrl(kIdcWarpDirection, &M::m_cDirection, DirectionNames, 0),
    NumCtrl(kIdcWarpDistance, 1123, &M::m_nDistance, 0, 64),
    NumCtrl(kIdcWarpDistanceClone, 11270, &M::m_nCloneDistance, -40, 40),
    ComboCtrl(kIdcWarpTargetMode, &M::m_cTargetType, CoordNames, 0),
    NumCtrl(kIdcWarpTargetX, 1136, &M::m_nTargetX, -640, 640),
    NumCtrl(kIdcWarpTargetDotX, 1138, &M::m_nTargetDotX, -640, 640),
    CheckCtrl(kIdcWarpMirrorX, &M::m_bMirrorX),
    NumCtrl(kIdcWarpTargetY, 1389, &M::m_nTargetY, -640, 640),
    NumCtrl(kIdcWarpTargetDotY, 1391, &M::m_nTargetDotY, -640, 640),
    CheckCtrl(kIdcWarpMirrorY, &M::m_bMirrorY),
};

// Uses slots 0 to 15 in order, one for each control. Inserting one in the middle would shift those
// that TargetDialogStates and WriteTargetDefaults address by number.
const cCmdCtrl kTargetCtrls[] = {
    ComboCtrl(kIdcTargetSet, cParamSlot{0}, TargetNoNames, 0),
    ComboCtrl(kIdcTargetWhom, cParamSlot{1}, TargetChoiceNames, 0),
    NumCtrl(kIdcTargetFaction, 1262, cParamSlot{2}, 0, 7),
    CheckCtrl(kIdcTargetAllFactions, cParamSlot{3}),
    ComboCtrl(kIdcTargetRange, cParamSlot{4}, TargetRangeNames, 0),
    CheckCtrl(kIdcTargetNotSelf, cParamSlot{5}),
    CheckCtrl(kIdcTargetNotInvincible, cParamSlot{6}),
    CheckCtrl(kIdcTargetNotPassing, cParamSlot{7}),
    CheckCtrl(kIdcTargetNotBlock, cParamSlot{8}),
    CheckCtrl(kIdcTargetUseId, cParamSlot{9}),
    NumCtrl(kIdcTargetId, 1264, cParamSlot{10}, 0, 99),
    CheckCtrl(kIdcTargetUseVar, cParamSlot{11}),
    ComboCtrl(kIdcTargetVar, cParamSlot{12}, CharaVarNames, 1),
    NumCtrl(kIdcTargetVarValue, 1478, cParamSlot{13}, -999999, 999999),
    ComboCtrl(kIdcTargetVarCompare, cParamSlot{14}, CompareNames, 0),
    ComboCtrl(kIdcTargetNone, cParamSlot{15}, TargetFailNames, 0),
};

const cCmdCtrl kVanishCtrls[] = {
    ComboCtrl(kIdcVanishTarget, cParamSlot{0}, VanishKindNames, 0),
    NumCtrl(kIdcVanishFaction, 1262, cParamSlot{1}, 0, 7),
    ComboCtrl(kIdcVanishRange, cParamSlot{2}, VanishScopeNames, 0),
};

// None of the five has a time or parallel control: a new command takes these.
void WriteImmediate(C& command, int8_t parallel) {
  // Stage clear and game wait pass 0 for parallel, while warp, target and vanish pass 1.
  command.m_nTime = 0;
  command.m_bParallel = parallel;
}

// "次のステージへ", number 1, facing "右向き".
void WriteStageClearDefaults(C& command) {
  WriteImmediate(command, 0);
  // Number 1 is written because the edit's lowest value is 1. The mode in slot 0 is not written
  // and stays as the command has it.
  WriteCmdSlot(command, cParamSlot{1}, 1);
  WriteCmdSlot(command, cParamSlot{8}, 1);
}

// Two seconds.
void WriteGameWaitDefaults(C& command) {
  WriteImmediate(command, 0);
  WriteCmdSlot(command, cParamSlot{0}, 20);
}

void WriteWarpDefaults(C& command) {
  WriteImmediate(command, 1);
  // Time and parallel are already set at this point, so a command without a move block still gets
  // those two.
  if (!command.m_pMove) return;
  command.m_pMove->m_nDistance = 2;
  command.m_pMove->m_bMirrorX = 0;
}

// Oneself and the characters passed by shots are not searched; character variable 1.
void WriteTargetDefaults(C& command) {
  WriteImmediate(command, 1);
  WriteCmdSlot(command, cParamSlot{5}, 1);
  WriteCmdSlot(command, cParamSlot{7}, 1);
  WriteCmdSlot(command, cParamSlot{12}, 1);
}

void WriteVanishDefaults(C& command) { WriteImmediate(command, 1); }
}  // namespace

// The browse button is listed among the buttons and tied here to the path edit, the file dialog's
// texts and the accept step.
const cCmdDialogDesc kStageClearDialog = CmdDialog(0, kCmdStageClear, 245, "cDlgCommandStageClear")
                                             .Ctrls(kStageClearCtrls)
                                             .Buttons(kStageClearButtons)
                                             .Defaults(WriteStageClearDefaults)
                                             .States(StageClearDialogStates)
                                             .Browse(kIdcClearBrowse, kIdcClearPath, kStageFileBrowse, AcceptStageFile);

// Has no states rule, because its single edit depends on nothing.
const cCmdDialogDesc kGameWaitDialog =
    CmdDialog(0, kCmdGameWait, 244, "cDlgCommandGameWait").Ctrls(kGameWaitCtrls).Defaults(WriteGameWaitDefaults);

// The only one of the five with a change rule, as only here does a new choice alter other stored
// values.
const cCmdDialogDesc kWarpDialog = CmdDialog(0, kCmdWarp, 264, "cDlgCommandWarp")
                                       .Ctrls(kWarpCtrls)
                                       .Defaults(WriteWarpDefaults)
                                       .Change(ChangeWarp)
                                       .States(WarpDialogStates);

const cCmdDialogDesc kTargetDialog = CmdDialog(0, kCmdSetTarget, 265, "cDlgCommandTarget")
                                         .Ctrls(kTargetCtrls)
                                         .Defaults(WriteTargetDefaults)
                                         .States(TargetDialogStates);

const cCmdDialogDesc kVanishDialog = CmdDialog(0, kCmdVanish, 281, "cDlgCommandVanish")
                                         .Ctrls(kVanishCtrls)
                                         .Defaults(WriteVanishDefaults)
                                         .States(VanishDialogStates);
