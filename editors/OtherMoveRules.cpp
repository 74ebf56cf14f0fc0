/*
 * Describes five movement command dialogs as data: each joins a command kind and a dialog template
 * with control tables, a writer of defaults, a rule for which controls are enabled and, except for
 * the circle, a ratio check. The tables tie control ids to cEdMove members and their limits. One
 * member can carry different things by kind: the circle keeps its end angle in m_nDistance and its
 * radius in m_nHoming, so a change to a member's meaning or limits has to be checked against every
 * table that binds it.
 */
#include "editors/OtherMoveRules.h"

#include "editors/MoveCommandRules.h"
#include "model/cEdMove.h"

using M = cEdMove;

namespace {
// CircleMoveStates passes both arrays to EnableAll with a literal count of 2, so adding an id here
// means raising that count too.
const uint16_t kCircleTimeCtrls[] = {kIdcCmdTime, kIdcCmdTimeClone};
const uint16_t kCircleSpeedCtrls[] = {kIdcMoveSpeed, kIdcMoveCloneSpeed};

// The controls of "円移動", which has no distance, unit, ratio or inertia.
const cCmdCtrl kCircleCtrls[] = {
    ComboCtrl(kIdcMoveRotation, &M::m_cDirection, RotationNames, 0),
    CheckCtrl(kIdcMoveMirrorX, &M::m_bMirrorX),
    CheckCtrl(kIdcMoveMirrorY, &M::m_bMirrorY),
    CheckCtrl(1146, &M::m_bNoMoveX),
    CheckCtrl(kIdcMoveNoMoveY, &M::m_bNoMoveY),
    CheckCtrl(kIdcMoveKeepFacing, &M::m_bKeepFacing),
    ComboCtrl(kIdcMoveTimeMode, &M::m_cTimeMode, CircleTimeModeNames, 0),
    CommonCmdCtrl(kIdcCmdTime),
    CommonCmdCtrl(kIdcCmdTimeClone),
    NumCtrl(kIdcMoveSpeed, 1119, &M::m_nSpeed, -180, 180),
    NumCtrl(kIdcMoveCloneSpeed, 1121, &M::m_nCloneSpeed, -180, 180),
    NumCtrl(kIdcMoveStartAngle, 1383, &M::m_nAngle, -7200, 7200),
    NumCtrl(1384, 1385, &M::m_nCloneAngle, -7200, 7200),
    NumCtrl(kIdcMoveEndAngle, 1125, &M::m_nDistance, -7200, 7200),
    NumCtrl(11241, 11271, &M::m_nCloneDistance, -7200, 7200),
    NumCtrl(kIdcMoveRadius, 1184, &M::m_nHoming, 0, 20),
    NumCtrl(1386, 1387, &M::m_nCloneHoming, -20, 20),
    CheckCtrl(kIdcMoveNoMoveAnime, &M::m_bNoMoveAnime),
    CommonCmdCtrl(kIdcCmdAnime),
};

// "突撃移動"'s "移動方向" group.
const cCmdCtrl kChargeCtrls[] = {
    ComboCtrl(kIdcMoveTarget, &M::m_cTarget, TargetNoNames, 0),
    NumCtrl(kIdcMoveTargetX, 1136, &M::m_nTargetX, -640, 640),
    NumCtrl(kIdcMoveTargetDotX, 1138, &M::m_nTargetDotX, -640, 640),
    CheckCtrl(kIdcMoveMirrorX, &M::m_bMirrorX),
    NumCtrl(kIdcMoveTargetY, 1389, &M::m_nTargetY, -640, 640),
    NumCtrl(kIdcMoveTargetDotY, 1391, &M::m_nTargetDotY, -640, 640),
    CheckCtrl(kIdcMoveMirrorY, &M::m_bMirrorY),
    NumCtrl(kIdcMoveAngle, 1132, &M::m_nAngle, -7200, 7200),
    NumCtrl(kIdcMoveCloneAngle, 1134, &M::m_nCloneAngle, -7200, 7200),
    CheckCtrl(kIdcMoveMirrorRotate, &M::m_bMirrorRotate),
    CheckCtrl(1146, &M::m_bNoMoveX),
    CheckCtrl(kIdcMoveNoMoveY, &M::m_bNoMoveY),
    CheckCtrl(kIdcMoveKeepFacing, &M::m_bKeepFacing),
};

// "誘導移動"'s "移動方向" group.
const cCmdCtrl kHomingCtrls[] = {
    ComboCtrl(kIdcMoveTarget, &M::m_cTarget, TargetNoNames, 0),
    NumCtrl(kIdcMoveHoming, 1170, &M::m_nHoming, 0, 10),
    NumCtrl(1171, 1172, &M::m_nCloneHoming, 0, 10),
    NumCtrl(kIdcMoveTargetX, 1136, &M::m_nTargetX, -640, 640),
    NumCtrl(kIdcMoveTargetDotX, 1138, &M::m_nTargetDotX, -640, 640),
    CheckCtrl(kIdcMoveMirrorX, &M::m_bMirrorX),
    NumCtrl(kIdcMoveTargetY, 1389, &M::m_nTargetY, -640, 640),
    NumCtrl(kIdcMoveTargetDotY, 1391, &M::m_nTargetDotY, -640, 640),
    CheckCtrl(kIdcMoveMirrorY, &M::m_bMirrorY),
    CheckCtrl(kIdcMoveNoJitter, &M::m_bNoJitter),
    CheckCtrl(1146, &M::m_bNoMoveX),
    CheckCtrl(kIdcMoveNoMoveY, &M::m_bNoMoveY),
    CheckCtrl(kIdcMoveKeepFacing, &M::m_bKeepFacing),
};

// "円移動" turns at 20 a step, from 0 to 360, at radius 6, given by speed.
void WriteCircleDefaults(cCommandData& command) {
  command.m_nTime = 1;
  // The time belongs to the command itself and is already set; everything below lives in the move
  // record, so a command without one gets the time only.
  if (!command.m_pMove) return;
  M& move = *command.m_pMove;
  // Any mode but 0 makes CircleMoveStates enable the speed edits instead of the time edits, so the
  // speed written next is the value open to the user.
  move.m_cTimeMode = 1;
  move.m_nSpeed = 20;
  move.m_nAngle = 0;
  // The end angle, kept in m_nDistance: from 0 to 360 at 20 a step is 18 steps, one full turn.
  move.m_nDistance = 360;
  move.m_nHoming = 6;
}

// The shared defaults go first, so the 0 stands whatever they leave in m_nHoming.
void WriteHomingDefaults(cCommandData& command) {
  WriteMoveDefaults(command);
  if (command.m_pMove) command.m_pMove->m_nHoming = 0;
}
}  // namespace

void CircleMoveStates(const cCommandData& shown, cCtrlStates& states) {
  const M* move = shown.m_pMove.Get();
  // A missing move record counts as mode 0: the time edits are enabled and the speed edits
  // disabled. Exactly one of the two pairs is enabled in either case.
  bool byTime = !move || move->m_cTimeMode == 0;
  states.EnableAll(kCircleTimeCtrls, 2, byTime);
  states.EnableAll(kCircleSpeedCtrls, 2, !byTime);
  // The null test has to come first; without a record the anime control is disabled.
  states.Enable(kIdcCmdAnime, move && move->m_bNoMoveAnime != 0);
}

// Has no control table of its own: everything it shows beyond the common controls comes from the
// shared move table.
const cCmdDialogDesc kMoveGroundDialog = CmdDialog(0, kCmdGroundMove, 259, "cDlgCommandMoveGround")
                                             .Shared(kMoveSharedCtrls)
                                             .Defaults(WriteMoveDefaults)
                                             .States(MoveSharedStates)
                                             .Check(CheckMoveRatio);

// Leaves out the shared table, so kCircleCtrls lists the time and anime controls itself. The ratio
// check is left out with it, as m_nDistance holds an angle here.
const cCmdDialogDesc kMoveCircleDialog = CmdDialog(0, kCmdCircleMove, 260, "cDlgCommandMoveCircle")
                                             .Ctrls(kCircleCtrls)
                                             .Defaults(WriteCircleDefaults)
                                             .States(CircleMoveStates);

// kChargeCtrls binds only the target and direction; time, speed and distance come with the shared
// table, which the shared states and the ratio check go with.
const cCmdDialogDesc kMoveChargeDialog = CmdDialog(0, kCmdChargeMove, 261, "cDlgCommandMoveCharge")
                                             .Ctrls(kChargeCtrls)
                                             .Shared(kMoveSharedCtrls)
                                             .Defaults(WriteMoveDefaults)
                                             .States(MoveSharedStates)
                                             .Check(CheckMoveRatio);

// Differs from the charge dialog in its direction group, which has homing strengths of 0 to 10
// instead of angles, and in its defaults.
const cCmdDialogDesc kMoveHomingDialog = CmdDialog(0, kCmdHomingMove, 214, "cDlgCommandMoveHoming")
                                             .Ctrls(kHomingCtrls)
                                             .Shared(kMoveSharedCtrls)
                                             .Defaults(WriteHomingDefaults)
                                             .States(MoveSharedStates)
                                             .Check(CheckMoveRatio);

const cCmdDialogDesc kMoveAvoidDialog = CmdDialog(0, kCmdEvadeMove, 262, "cDlgCommandMoveAvoid")
                                            .Ctrls(kMoveAvoidCtrls)
                                            .Shared(kMoveSharedCtrls)
                                            .Defaults(WriteMoveDefaults)
                                            .States(MoveSharedStates)
                                            .Check(CheckMoveRatio);
