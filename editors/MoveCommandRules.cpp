/*
 * Holds the rules shared by the movement dialogs and the descriptors of two of them. Most controls
 * bind straight to fields of the command's cEdMove block, which may be absent, so each function
 * that reads it tests the pointer first. The setting type decides which of time, speed and
 * distance can be edited, and for speed with distance it also turns on the ratio display and the
 * check made on OK. The straight move runs the shared state rules first and then adds those of its
 * direction group, while a change of its types may clear the mirror flags.
 */
#include "editors/MoveCommandRules.h"

#include <cstdlib>

#include "app/MessageBox.h"
#include "model/cEdMove.h"

using M = cEdMove;

// States the limit that MoveRatioAcceptable tests, so the two have to change together.
const char* const kMoveRatioRefusal = "「距離÷速度」を0.10以上、または-0.10以下にして下さい！";

namespace {
constexpr int kDotsPerHbl = 16;
constexpr int8_t kUnitDot = 1;
constexpr int8_t kDirByTarget = 1;
constexpr int8_t kDirInput = 12;
constexpr int8_t kTargetAbsolute = 2;

const M* MoveOf(const cCommandData& command) { return command.m_pMove.Get(); }

const uint16_t kTimeCtrls[] = {kIdcCmdTime, kIdcCmdTimeClone};
const uint16_t kSpeedCtrls[] = {kIdcMoveSpeed, kIdcMoveCloneSpeed};
const uint16_t kDistanceCtrls[] = {kIdcMoveDistance, kIdcMoveCloneDistance, kIdcMoveUnit};
const uint16_t kByDirectionCtrls[] = {kIdcMoveDir, kIdcMoveTurnReverse};
const uint16_t kByTargetCtrls[] = {kIdcMoveTargetMode, kIdcMoveUseTargetX, kIdcMoveUseTargetY, kIdcMoveUntilTarget,
                                   kIdcMoveNoJitter};
const uint16_t kTargetXCtrls[] = {kIdcMoveTargetX, kIdcMoveTargetDotX};
const uint16_t kTargetYCtrls[] = {kIdcMoveTargetY, kIdcMoveTargetDotY};

// Template 273 holds these of the class's controls.
const uint16_t kMoveStopPresent[] = {kIdcCmdParallel, kIdcCmdTime, 1114, kIdcCmdTimeClone, 1116};

// Any unit other than kUnitDot counts as hbl: 3 hbl give 48 dots. The distance is widened before
// the multiplication so that a large stored value cannot overflow 32 bits.
int64_t MoveDots(int32_t distance, int32_t unit) {
  return unit == kUnitDot ? distance : static_cast<int64_t>(distance) * kDotsPerHbl;
}
}  // namespace

// The ratio keeps its sign: 1 hbl at speed -200 gives 16 / -200 = -0.08. Speed 0 returns 0 to
// avoid the division.
double MoveRatio(int32_t distance, int32_t speed, int32_t unit) {
  if (speed == 0) return 0.0;
  return static_cast<double>(MoveDots(distance, unit)) / speed;
}

// Multiplies out the division and compares absolute values, so the sign does not matter. At speed
// 200, 1 hbl gives 160 against 200 and is refused, while 2 hbl give 320 and pass.
int MoveRatioAcceptable(int32_t distance, int32_t speed, int32_t unit) {
  if (speed == 0) return 0;
  // |dots ÷ speed| >= 1/10
  return 10 * std::llabs(MoveDots(distance, unit)) >= std::llabs(static_cast<int64_t>(speed)) ? 1 : 0;
}

// For display only, as it rounds to two decimals: 19 dots at speed 191 read 0.10, yet the check
// refuses them because 190 is below 191.
cString MoveRatioText(double ratio) {
  cString text;
  text.Format("距離(dot)÷速度　＝　%0.2lf (※分身は無視)", ratio);
  return text;
}

// Entries with a member pointer edit the movement block, and those made by CommonCmdCtrl are named
// by their control ID alone. The limits here bound what the dialog accepts; the functions above
// also cope with values outside them, such as a negative distance.
const cCmdCtrl kMoveSharedCtrls[14] = {
    CommonCmdCtrl(kIdcCmdParallel),
    ComboCtrl(kIdcMoveTimeMode, &M::m_cTimeMode, TimeModeNames, 0),
    CommonCmdCtrl(kIdcCmdTime),
    CommonCmdCtrl(kIdcCmdTimeClone),
    NumCtrl(kIdcMoveSpeed, 1119, &M::m_nSpeed, -200, 200),
    NumCtrl(kIdcMoveCloneSpeed, 1121, &M::m_nCloneSpeed, -200, 200),
    NumCtrl(kIdcMoveDistance, 1123, &M::m_nDistance, 1, 64),
    NumCtrl(kIdcMoveCloneDistance, 11270, &M::m_nCloneDistance, -40, 40),
    ComboCtrl(kIdcMoveUnit, &M::m_cUnit, UnitNames, 0),
    CheckCtrl(kIdcMoveInertia, &M::m_bInertia),
    NumCtrl(kIdcMoveMaxSpeed, 1140, &M::m_nMaxSpeed, 0, 200),
    DoubleCtrl(kIdcMoveTurnRate, 1142, &M::m_dTurnRate, 0.0, 9.9, 0.1),
    CheckCtrl(kIdcMoveNoMoveAnime, &M::m_bNoMoveAnime),
    CommonCmdCtrl(kIdcCmdAnime),
};

void MoveSharedStates(const cCommandData& shown, cCtrlStates& states) {
  const M* move = MoveOf(shown);
  // A command without a movement block is treated as time and speed, which also keeps the ratio
  // branch below from reading a null pointer.
  int mode = move ? move->m_cTimeMode : kMoveTimeAndSpeed;
  // Each setting type switches off the one quantity it does not take: type 0 the distance, type 1
  // the speed, type 2 the time. A type outside these three leaves all of them enabled and hides
  // the ratio.
  states.EnableAll(kTimeCtrls, 2, mode != kMoveSpeedAndDistance);
  states.EnableAll(kSpeedCtrls, 2, mode != kMoveTimeAndDistance);
  states.EnableAll(kDistanceCtrls, 3, mode != kMoveTimeAndSpeed);
  bool ratio = mode == kMoveSpeedAndDistance;
  states.Show(kIdcMoveRatio, ratio);
  states.Show(kIdcMoveRatioNote, ratio);
  // Reading move without a test is valid here, since the ratio is shown only for type 2 and that
  // value can come only from an existing block.
  if (ratio) states.SetText(kIdcMoveRatio, MoveRatioText(MoveRatio(move->m_nDistance, move->m_nSpeed, move->m_cUnit)));
  bool inertia = move && move->m_bInertia != 0;
  states.Enable(kIdcMoveMaxSpeed, inertia);
  states.Enable(kIdcMoveTurnRate, inertia);
  states.Enable(kIdcCmdAnime, move && move->m_bNoMoveAnime != 0);
}

// Returns 1 to accept. A missing block or another setting type passes unchecked; for speed with
// distance, a speed of 0 is refused like a ratio that is too small.
int CheckMoveRatio(const cCommandData& shown) {
  const M* move = MoveOf(shown);
  if (!move || move->m_cTimeMode != kMoveSpeedAndDistance) return 1;
  if (MoveRatioAcceptable(move->m_nDistance, move->m_nSpeed, move->m_cUnit)) return 1;
  ErrorBox(kMoveRatioRefusal);
  return 0;
}

void WriteMoveDefaults(cCommandData& command) {
  command.m_nTime = 1;
  // The time belongs to the command itself and is written in any case; the maximum speed needs the
  // movement block.
  if (command.m_pMove) command.m_pMove->m_nMaxSpeed = 200;
}

const cCmdCtrl kMoveStraightCtrls[20] = {
    ComboCtrl(kIdcMoveDirMode, &M::m_cSetType, MoveSetNames, 0),
    ComboCtrl(kIdcMoveDir, &M::m_cDirection, DirectionNames, 0),
    CheckCtrl(kIdcMoveTurnReverse, &M::m_bReverseOnTurn),
    ComboCtrl(kIdcMoveTargetMode, &M::m_cTargetType, TargetCoordNames, 0),
    CheckCtrl(kIdcMoveUseTargetX, &M::m_bUseTargetX),
    NumCtrl(kIdcMoveTargetX, 1136, &M::m_nTargetX, -640, 640),
    NumCtrl(kIdcMoveTargetDotX, 1138, &M::m_nTargetDotX, -640, 640),
    CheckCtrl(kIdcMoveMirrorX, &M::m_bMirrorX),
    CheckCtrl(kIdcMoveUseTargetY, &M::m_bUseTargetY),
    NumCtrl(kIdcMoveTargetY, 1389, &M::m_nTargetY, -640, 640),
    NumCtrl(kIdcMoveTargetDotY, 1391, &M::m_nTargetDotY, -640, 640),
    CheckCtrl(kIdcMoveMirrorY, &M::m_bMirrorY),
    CheckCtrl(kIdcMoveUntilTarget, &M::m_bUntilTarget),
    CheckCtrl(kIdcMoveNoJitter, &M::m_bNoJitter),
    NumCtrl(kIdcMoveAngle, 1132, &M::m_nAngle, -7200, 7200),
    NumCtrl(kIdcMoveCloneAngle, 1134, &M::m_nCloneAngle, -7200, 7200),
    CheckCtrl(kIdcMoveMirrorRotate, &M::m_bMirrorRotate),
    CheckCtrl(kIdcMoveNoMoveX, &M::m_bNoMoveX),
    CheckCtrl(kIdcMoveNoMoveY, &M::m_bNoMoveY),
    CheckCtrl(kIdcMoveKeepFacing, &M::m_bKeepFacing),
};

// Acts only when the setting type or the target type differs from before, so editing another
// control leaves the mirror flags of a stored command alone. The caller's function judges the new
// pair of types, and both flags go together, whichever axes are in use.
void ClearMirrorsOnTypeChange(cCommandData& shown, const cCommandData& before, int (*cleared)(int32_t, int32_t)) {
  M* move = shown.m_pMove.Get();
  const M* was = MoveOf(before);
  if (!move || !was || (move->m_cSetType == was->m_cSetType && move->m_cTargetType == was->m_cTargetType)) return;
  if (!cleared(move->m_cSetType, move->m_cTargetType)) return;
  move->m_bMirrorX = 0;
  move->m_bMirrorY = 0;
}

// Setting type 1 with target type 2 clears the flags; 1 with 1, or 0 with 2, does not.
// MoveStraightStates disables the mirror checks from the same target type on, so the two limits
// must match, or a flag could stay set behind a disabled control.
int StraightMirrorsCleared(int32_t setType, int32_t targetType) {
  return setType == kDirByTarget && targetType >= kTargetAbsolute;
}

namespace {
void ChangeMoveStraight(cCommandData& shown, const cCommandData& before) {
  ClearMirrorsOnTypeChange(shown, before, StraightMirrorsCleared);
}
}  // namespace

void MoveStraightStates(const cCommandData& shown, cCtrlStates& states) {
  MoveSharedStates(shown, states);
  const M* move = MoveOf(shown);
  // Without a block only the shared states are set; the direction group gets none.
  if (!move) return;
  bool byTarget = move->m_cSetType == kDirByTarget;
  states.EnableAll(kByDirectionCtrls, 2, !byTarget);
  states.EnableAll(kByTargetCtrls, 5, byTarget);
  // By direction, the target edits and mirrors are off whatever their own checks say, because
  // those checks are themselves disabled.
  if (!byTarget) {
    states.EnableAll(kTargetXCtrls, 2, false);
    states.EnableAll(kTargetYCtrls, 2, false);
    states.Enable(kIdcMoveMirrorX, false);
    states.Enable(kIdcMoveMirrorY, false);
    states.Enable(kIdcMoveMirrorRotate, move->m_cDirection != kDirInput);
    return;
  }
  // A mirror check needs both a target type below kTargetAbsolute and its own axis in use: type 0
  // with only X in use enables the X mirror and leaves the Y mirror off.
  bool mirrors = move->m_cTargetType < kTargetAbsolute;
  states.EnableAll(kTargetXCtrls, 2, move->m_bUseTargetX != 0);
  states.EnableAll(kTargetYCtrls, 2, move->m_bUseTargetY != 0);
  states.Enable(kIdcMoveMirrorX, mirrors && move->m_bUseTargetX != 0);
  states.Enable(kIdcMoveMirrorY, mirrors && move->m_bUseTargetY != 0);
  states.Enable(kIdcMoveMirrorRotate, true);
}

// The states hook already calls MoveSharedStates, so a dialog that replaces it while using the
// shared controls has to make that call itself.
const cCmdDialogDesc kMoveStraightDialog = CmdDialog(0, kCmdStraightMove, 208, "cDlgCommandMoveStraight")
                                           .Ctrls(kMoveStraightCtrls)
                                           .Shared(kMoveSharedCtrls)
                                           .Defaults(WriteMoveDefaults)
                                           .Change(ChangeMoveStraight)
                                           .States(MoveStraightStates)
                                           .Check(CheckMoveRatio);

const cCmdCtrl kMoveAvoidCtrls[2] = {
    ComboCtrl(kIdcMoveDir, &M::m_cDirection, DirectionNames, 0),
    CheckCtrl(kIdcMoveKeepFacing, &M::m_bKeepFacing),
};

const cCmdDialogDesc kMoveStopDialog = CmdDialog(0, kCmdStopMove, 273, "cDlgCommandMoveAvoid")
                                       .Ctrls(kMoveAvoidCtrls)
                                       .Shared(kMoveSharedCtrls)
                                       .Present(kMoveStopPresent)
                                       .Defaults(WriteMoveDefaults);
