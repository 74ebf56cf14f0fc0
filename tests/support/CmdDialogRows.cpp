/*
 * Holds the table of cases for the command dialogs, with the helpers that prepare a case and judge
 * its outcome. A row says which command the dialog opens on, which edits are made, how OK must
 * answer and what the command must hold afterwards. RowCommand makes the command a row starts
 * from, and StoredDifferences compares the command with the row's list once the dialog is done.
 * SetUpCmdDialogWorld fills the global tables and palettes that some of the expected limits come
 * from, so it has to run before those rows are tried.
 */
#include "tests/support/CmdDialogRows.h"

#include <cmath>
#include <sstream>

#include "app/cValInfoData.h"
#include "database/cDatabaseSet.h"
#include "editors/CodeArrangeLoopRules.h"
#include "editors/EffectCommandRules.h"
#include "editors/FlowOpCommandRules.h"
#include "editors/ItemCommandChooser.h"
#include "editors/LookCommandRules.h"
#include "editors/MediaCommandRules.h"
#include "editors/MessageCommandRules.h"
#include "editors/MoveCommandRules.h"
#include "editors/OtherMoveRules.h"
#include "editors/ShotCommandRules.h"
#include "editors/StageCommandRules.h"
#include "editors/StatusCondRules.h"
#include "editors/StatusOpRules.h"
#include "editors/WaitTurnJumpRules.h"
#include "model/FlowVocabulary.h"
#include "model/VariableNames.h"
#include "stage/cPaletteDoc.h"
#include "stage/cStageDoc.h"

namespace {
using C = cCommandData;
using M = cEdMove;

// What a new stop move must store for fields its dialog has no controls for. The zeros are not the
// usual defaults: a new straight move stores a speed of 10, a top speed of 200 and a turn rate of
// 1.0, so a default that slipped through shows here. The turn rate uses StoredDouble, which has
// StoredDifferences compare it with a tolerance, and m_nAnime belongs to the command itself rather
// than to its move.
const cStoredValue kNoMoveFields[] = {
    Stored(&M::m_cTimeMode, 0), Stored(&M::m_cDirection, 0), Stored(&M::m_nSpeed, 0),
    Stored(&M::m_nCloneSpeed, 0), Stored(&M::m_nDistance, 0), Stored(&M::m_nCloneDistance, 0),
    Stored(&M::m_cUnit, 0),      Stored(&M::m_bKeepFacing, 0), Stored(&M::m_bInertia, 0),
    Stored(&M::m_nMaxSpeed, 0),  StoredDouble(&M::m_dTurnRate, 0.0), Stored(&M::m_bNoMoveAnime, 0),
    Stored(&C::m_nAnime, 0),
};

// The list comes by value, so the row's own values stay in front and the zeros follow them. It
// runs while kRows is being built, which works because kNoMoveFields stands above kRows in the
// same file and is initialised before it. A field in both lists is compared twice, so two
// different values for it cannot both pass.
std::vector<cStoredValue> WithZeroedMove(std::vector<cStoredValue> values) {
  values.insert(values.end(), std::begin(kNoMoveFields), std::end(kNoMoveFields));
  return values;
}

// An existing circle move that is already parallel. The circle dialog must refuse an edit of the
// parallel box and still leave the flag at 1, so the flag is set here rather than by the row's
// edits.
void ParallelCircleMove(C& command) {
  // The move has to be created before its fields are written through the pointer; the other
  // setters that use m_pMove or m_pShot begin the same way.
  command.m_pMove.Create();
  command.m_pMove->m_cTimeMode = 1;
  command.m_bParallel = 1;
}

// An existing stop move whose fields hold a state the straight move's dialog refuses, mode 2 with
// speed 0. The row sets just the time, from 12 to 20, and expects OK to be accepted and the mode,
// speed, distance, direction and animation to come back unchanged.
void StoppedMoveWithSpeedMode(C& command) {
  command.m_pMove.Create();
  command.m_pMove->m_cTimeMode = 2;
  command.m_pMove->m_nSpeed = 0;
  // Distance 3, direction 5 and animation 3 differ from the zeros a new stop move stores, so a
  // field wiped by the dialog is noticed.
  command.m_pMove->m_nDistance = 3;
  command.m_pMove->m_cDirection = 5;
  command.m_nAnime = 3;
  command.m_nTime = 12;
}

// Mode 7, set type -2 and unit 9 have no entry in the dialog's tables. The row makes no edit, so
// OK must write back the same numbers instead of the nearest choice or 0.
void MoveOutsideItsTables(C& command) {
  command.m_pMove.Create();
  command.m_pMove->m_cTimeMode = 7;
  command.m_pMove->m_cSetType = -2;
  command.m_pMove->m_cUnit = 9;
  // Speed 0 is refused in mode 2 and accepted in mode 0; the row expects mode 7 to accept it as
  // well.
  command.m_pMove->m_nSpeed = 0;
  command.m_nTime = 5;
}

// assign(1, 2) makes one parameter with the value 2, not the pair 1 and 2. The row expects five
// after OK, namely 2, 0, 1, 0, 1: the missing ones are filled with 0, and the third and fifth are
// raised to their lower limit of 1. It also expects the time to stay 0, where a new jump stores 1.
void ShortJump(C& command) { command.m_vParam.assign(1, 2); }

// A message shown for a time, with no pause and yet not parallel. A new message edited to the same
// settings is stored as parallel, so this state tells whether the dialog works the flag out again
// on opening. The flag must stay 0 on a plain OK and become 1 when the pause is ticked and
// unticked.
void QuietMessage(C& command) {
  // All 18 parameters start at 0, which leaves the pause and the clear flag off. The vector has to
  // be sized first, because the assignments below index into it.
  command.m_vParam.assign(18, 0);
  command.m_vParam[kMsgDuration] = 2;
  // 40 is neither the 30 of a new message nor the 1 of an instant one, so a time replaced on
  // opening is noticed.
  command.m_vParam[kMsgTime] = 40;
  command.m_strText = "前の文";
}


using S = cEdShot;

// Stored values of existing commands of the kinds that create, move, pick and show.
void MoveAt50(C& c) {
  // Speed 50 and time 5 differ from the 10 and 1 of a new ground move, so the row can see whether
  // the dialog loaded the command or its defaults. The inertia box is then ticked, and the two
  // numbers must survive that edit.
  c.m_pMove.Create();
  c.m_nTime = 5;
  c.m_pMove->m_nSpeed = 50;
}
// Formation 9 and move type 12 are past the dialog's tables, so it has no choice to show for them.
// With no edits made, OK has to return both numbers and the three parameters.
void ShotOutsideTables(C& c) {
  c.m_pShot.Create();
  c.m_nTime = 3;
  c.m_pShot->m_cFormation = 9;
  c.m_pShot->m_cMoveType = 12;
  // Three different values, so that a slot cleared, limited or swapped with another is told apart.
  c.m_pShot->m_nFormParam[0] = 50;
  c.m_pShot->m_nFormParam[1] = 60;
  c.m_pShot->m_nFormParam[2] = 70;
}
// A stored 落雷 shot, formation 3, with parameters above the limits of that formation. Choosing the
// formation in the dialog gives the parameters its defaults 0, 1, 0, but opening an existing
// command must not: the row makes no edit and expects 99 in the three slots it reads.
void ShotLightning99(C& c) {
  c.m_pShot.Create();
  c.m_nTime = 3;
  c.m_pShot->m_cFormation = 3;
  // The loop variable is a reference because a copy of each element would leave the array as it
  // was.
  for (int16_t& param : c.m_pShot->m_nFormParam) param = 99;
}
// Choosing 落雷 in the dialog ticks the aim and locks its box, while this command has the formation
// with the aim off. Two rows start here: one changes just the power to 8 and expects the aim to
// stay 0, the other goes to formation 1 and back to 3 and expects 1.
void ShotLightningNoAim(C& c) {
  c.m_pShot.Create();
  c.m_nTime = 3;
  c.m_pShot->m_cFormation = 3;
  c.m_pShot->m_bAimAngle = 0;
}
// The time of 50 differs from the 7 that sword type 0 adds up to. It must stay when the dialog
// merely opens, but choosing type 1 and then type 0 replaces it with 7.
void SwordTime50(C& c) {
  c.m_pShot.Create();
  c.m_nTime = 50;
}
// Entry 7 is past both character palettes, which have 3 and 4 entries, and sound 9 is past the
// three names of the sound table. Opening the dialog and pressing OK must keep both numbers
// instead of pulling them into range.
void SummonEntry7(C& c) {
  c.m_pShot.Create();
  c.m_nTime = 1;
  c.m_pShot->m_nSummonIndex = 7;
  c.m_nSound = 9;
}
// Used by two rows that both switch to the stage palette, with different results. It has 4
// characters, so the character summon keeps entry 2, but just 2 blocks with indexes 0 and 1, so
// the block summon brings the entry down to 1.
void SummonEntry2(C& c) {
  c.m_pShot.Create();
  c.m_nTime = 1;
  c.m_pShot->m_nSummonIndex = 2;
}
// The middle value is the status, 5 for 巨大化, and the last its option, whose lowest choice is 1.
// The stored 0 has to stay while nothing is chosen; going to status 0 and back to 5 makes the
// dialog apply the limit and store 1.
void GiantZero(C& c) { c.m_vParam = {0, 5, 0}; }
// Both mirrors are on, so clearing them can be seen. In warp mode 5 an absolute target has to turn
// both off, and a relative one, which is how the target starts, has to leave them on.
void WarpMirrored(C& c) {
  c.m_pMove.Create();
  c.m_pMove->m_bMirrorX = 1;
  c.m_pMove->m_bMirrorY = 1;
}
// The row makes no edit and expects 2, 7, 1 back, so the run type outside its table must neither
// change nor disturb its neighbours.
void RunType7(C& c) { c.m_vParam = {2, 7, 1}; }
// The BGM table has three names, so 40 has no entry to select. It must still be 40 after a plain
// OK.
void BgmPast(C& c) { c.m_vParam = {40, 1}; }

// Rebuilds a table from names alone. The position in the list becomes the index that commands
// store, so the order of the names in SetUpCmdDialogWorld is part of what the rows expect.
template <class T>
void Named(cVector<T>& table, std::initializer_list<const char*> names) {
  // Without this a second call would append, and the indexes would no longer match the list.
  table.clear();
  for (const char* name : names) {
    // A fresh record for each name, so the other fields start from the record's own defaults and
    // nothing is carried over from the entry before.
    T record;
    record.m_strName = name;
    table.push_back(record);
  }
}

// The times matter as a sum: a new sword takes the total of its type's positions as its time. {3,
// 4} gives 7, and {5000, 5000, 2} gives 10002, which the dialog stores as 9999.
cSwordTypeData SwordType(const char* name, std::initializer_list<int32_t> times) {
  cSwordTypeData type;
  type.m_strName = name;
  // Leaves the type with the listed times alone; a position already there would add to the sum.
  type.m_vPos.clear();
  for (int32_t time : times) {
    cSwordPosData pos;
    pos.m_nTime = time;
    type.m_vPos.push_back(pos);
  }
  return type;
}

// Each row gives a name, the command's set and kind, 1 for a new command, a setter for an existing
// one, the compatibility switch, the edits in order, the answer of OK, the boxes and the stored
// values. Edits build on one another: whether a control takes an edit depends on those before it.
// After a refused OK the command must be untouched, so a typed speed of 161 leaves the old 10. By
// speed and distance, 1 hbl takes speeds up to 160 and 1 dot up to 10, with either sign.
const std::vector<cCmdDialogRow> kRows = {
    // ウエイト
    {"new wait stores time, clone and parallel", 0, kCmdWait, 1, nullptr, 0,
     {Set(kIdcCmdTime, 25), Set(kIdcCmdTimeClone, -3), Set(kIdcCmdParallel, 1)}, 1, {},
     {Stored(&C::m_nTime, 25), Stored(&C::m_nCloneTime, -3), Stored(&C::m_bParallel, 1)}},
    {"wait edits hold their limits", 0, kCmdWait, 1, nullptr, 0,
     {Set(kIdcCmdTime, 0), Set(kIdcCmdTimeClone, 900)}, 1, {},
     {Stored(&C::m_nTime, 1), Stored(&C::m_nCloneTime, 500), Stored(&C::m_bParallel, 0)}},

    // 直線移動
    {"new straight move keeps its defaults", 0, kCmdStraightMove, 1, nullptr, 0, {}, 1, {},
     {Stored(&C::m_nTime, 1), Stored(&M::m_nSpeed, 10), Stored(&M::m_nMaxSpeed, 200), Stored(&M::m_bUseTargetX, 1),
      Stored(&M::m_bUseTargetY, 1), Stored(&M::m_bUntilTarget, 1), Stored(&M::m_bMirrorRotate, 1),
      Stored(&M::m_bMirrorX, 1), Stored(&M::m_bMirrorY, 0), Stored(&M::m_bReverseOnTurn, 1),
      StoredDouble(&M::m_dTurnRate, 1.0)}},
    {"speed and distance, 1 hbl at speed 160, is accepted", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, 160)}, 1, {},
     {Stored(&M::m_cTimeMode, 2), Stored(&M::m_nDistance, 1), Stored(&M::m_nSpeed, 160)}},
    {"speed and distance, 1 hbl at speed 161, is refused", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, 161)}, 0, {kMoveRatioRefusal},
     {Stored(&M::m_cTimeMode, 0), Stored(&M::m_nDistance, 0), Stored(&M::m_nSpeed, 10)}},
    {"speed and distance, 1 hbl at speed -160, is accepted", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, -160)}, 1, {},
     {Stored(&M::m_nSpeed, -160)}},
    {"speed and distance, 1 dot at speed 10, is accepted", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveUnit, 1), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, 10)}, 1, {},
     {Stored(&M::m_cUnit, 1), Stored(&M::m_nDistance, 1), Stored(&M::m_nSpeed, 10)}},
    {"speed and distance, 1 dot at speed 11, is refused", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveUnit, 1), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, 11)}, 0,
     {kMoveRatioRefusal}, {Stored(&M::m_cUnit, 0)}},
    {"speed and distance at speed 0 is refused", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveSpeed, 0)}, 0, {kMoveRatioRefusal}, {Stored(&M::m_nSpeed, 10)}},
    {"time and speed accepts speed 0", 0, kCmdStraightMove, 1, nullptr, 0, {Set(kIdcMoveSpeed, 0)}, 1, {},
     {Stored(&M::m_nSpeed, 0)}},
    {"time and distance keeps the disabled speed", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 1), Refused(kIdcMoveSpeed, 0), Set(kIdcMoveDistance, 70)}, 1, {},
     {Stored(&M::m_cTimeMode, 1), Stored(&M::m_nSpeed, 10), Stored(&M::m_nDistance, 64)}},
    {"an absolute target clears both mirror checks", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveDirMode, 1), Set(kIdcMoveMirrorY, 1), Set(kIdcMoveTargetMode, 2), Refused(kIdcMoveMirrorX, 1)}, 1,
     {},
     {Stored(&M::m_cSetType, 1), Stored(&M::m_cTargetType, 2), Stored(&M::m_bMirrorX, 0),
      Stored(&M::m_bMirrorY, 0)}},
    {"targets are edited by target coordinates only", 0, kCmdStraightMove, 1, nullptr, 0,
     {Refused(kIdcMoveTargetX, 5), Set(kIdcMoveDirMode, 1), Set(kIdcMoveTargetX, 5), Set(kIdcMoveTargetDotX, -700),
      Set(kIdcMoveUseTargetY, 0), Refused(kIdcMoveTargetY, 3), Refused(kIdcMoveDir, 4)},
     1, {},
     {Stored(&M::m_nTargetX, 5), Stored(&M::m_nTargetDotX, -640), Stored(&M::m_bUseTargetY, 0),
      Stored(&M::m_nTargetY, 0), Stored(&M::m_cDirection, 0)}},
    {"the input direction has no mirrored rotation", 0, kCmdStraightMove, 1, nullptr, 0,
     {Set(kIdcMoveDir, 12), Refused(kIdcMoveMirrorRotate, 0), Set(kIdcMoveAngle, -8000)}, 1, {},
     {Stored(&M::m_cDirection, 12), Stored(&M::m_bMirrorRotate, 1), Stored(&M::m_nAngle, -7200)}},
    {"inertia enables its speed and turn rate", 0, kCmdStraightMove, 1, nullptr, 0,
     {Refused(kIdcMoveMaxSpeed, 100), Set(kIdcMoveInertia, 1), Set(kIdcMoveMaxSpeed, 150),
      Type(kIdcMoveTurnRate, "2.5"), Set(kIdcMoveNoMoveAnime, 1)},
     1, {},
     {Stored(&M::m_bInertia, 1), Stored(&M::m_nMaxSpeed, 150), StoredDouble(&M::m_dTurnRate, 2.5),
      Stored(&M::m_bNoMoveAnime, 1)}},
    {"movement types outside their tables are stored as they are", 0, kCmdStraightMove, 0, MoveOutsideItsTables, 0,
     {}, 1, {},
     {Stored(&M::m_cTimeMode, 7), Stored(&M::m_cSetType, -2), Stored(&M::m_cUnit, 9), Stored(&M::m_nSpeed, 0),
      Stored(&C::m_nTime, 5)}},

    // 移動の無効化
    {"a new stop move stores zeros for every movement control its template lacks", 0, kCmdStopMove, 1, nullptr, 0,
     {Set(kIdcCmdTime, 4), Set(kIdcCmdParallel, 1), Refused(kIdcMoveSpeed, 20), Refused(kIdcMoveTimeMode, 2)}, 1, {},
     WithZeroedMove({Stored(&C::m_nTime, 4), Stored(&C::m_bParallel, 1)})},
    {"an existing stop move keeps what its template has no controls for and is never refused", 0, kCmdStopMove, 0,
     StoppedMoveWithSpeedMode, 0, {Set(kIdcCmdTime, 20)}, 1, {},
     {Stored(&C::m_nTime, 20), Stored(&M::m_cTimeMode, 2), Stored(&M::m_nSpeed, 0), Stored(&M::m_nDistance, 3),
      Stored(&M::m_cDirection, 5), Stored(&C::m_nAnime, 3)}},

    // 向き変更
    {"new turn faces away from the last block", 0, kCmdTurn, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(0), 11), Stored(&C::m_nTime, 1), Stored(&C::m_bParallel, 0)}},
    {"turn stores its facing", 0, kCmdTurn, 1, nullptr, 0, {Set(kIdcTurnFacing, 4), Refused(kIdcTurnFacing, 12)}, 1,
     {}, {Stored(Param(0), 4)}},

    // ジャンプ
    {"new jump opens with its heights", 0, kCmdJump, 1, nullptr, 0,
     {Refused(kIdcJumpHighSpeed, 50), Refused(kIdcJumpLowHeight, 9), Set(kIdcJumpHighHeight, 21)}, 1, {},
     {Stored(Param(0), 0), Stored(Param(1), 100), Stored(Param(2), 20), Stored(Param(3), 0), Stored(Param(4), 4),
      Stored(&C::m_nTime, 1), Stored(&C::m_bParallel, 1), Stored(&C::m_bMuteOffScreen, 1)}},
    {"a jump by speed edits every height", 0, kCmdJump, 1, nullptr, 0,
     {Set(kIdcJumpType, 2), Set(kIdcJumpHighSpeed, 250), Set(kIdcJumpLowSpeed, 20), Set(kIdcJumpLowHeight, 0),
      Set(kIdcCmdSoundInView, 0)},
     1, {},
     {Stored(Param(0), 2), Stored(Param(1), 200), Stored(Param(3), 20), Stored(Param(4), 1),
      Stored(&C::m_bMuteOffScreen, 0)}},
    {"a short jump is lengthened and its heights held to their limits", 0, kCmdJump, 0, ShortJump, 0, {}, 1, {},
     {Stored(Param(0), 2), Stored(Param(1), 0), Stored(Param(2), 1), Stored(Param(3), 0), Stored(Param(4), 1),
      Stored(&C::m_nTime, 0)}},

    // フローの操作
    {"new flow operation", 0, kCmdFlowOp, 1, nullptr, 0, {Refused(kIdcFlowOpId, 3), Refused(kIdcFlowOpJudge, 1)}, 1,
     {},
     {Stored(Param(0), 0), Stored(Param(1), 0), Stored(Param(2), 0), Stored(Param(3), 0), Stored(&C::m_nTime, 0),
      Stored(&C::m_bParallel, 1), Stored(&cCondList::m_bHasCond, 0), Stored(&cCondList::m_cJudge, 0)}},
    {"another character's flows are chosen by ID", 0, kCmdFlowOp, 1, nullptr, 0,
     {Set(kIdcFlowOpTarget, 2), Refused(kIdcFlowOpScope, 0), Set(kIdcFlowOpId, 5), Set(kIdcFlowOpOperation, 5)}, 1,
     {}, {Stored(Param(3), 2), Stored(Param(1), 2), Stored(Param(2), 5), Stored(Param(0), 5)}},
    {"back to itself the ID scope stays until changed", 0, kCmdFlowOp, 1, nullptr, 0,
     {Set(kIdcFlowOpTarget, 2), Set(kIdcFlowOpTarget, 0), Set(kIdcFlowOpId, 4), Set(kIdcFlowOpScope, 1),
      Refused(kIdcFlowOpId, 6)},
     1, {}, {Stored(Param(3), 0), Stored(Param(1), 1), Stored(Param(2), 4)}},
    {"conditions take their judge type once ticked", 0, kCmdFlowOp, 1, nullptr, 0,
     {Set(kIdcFlowOpHasCond, 1), Set(kIdcFlowOpJudge, 1)}, 1, {},
     {Stored(&cCondList::m_bHasCond, 1), Stored(&cCondList::m_cJudge, 1)}},

    // メッセージ
    {"new message pauses and is not parallel", 0, kCmdMessage, 1, nullptr, 0,
     {Refused(kIdcMsgPause, 0), Refused(kIdcMsgTime, 5), Refused(kIdcMsgX, 3), Type(kIdcMsgText, "こんにちは")},
     1,
     {},
     {Stored(Param(kMsgPos), 0), Stored(Param(kMsgAutoFit), 1), Stored(Param(kMsgDuration), 0),
      Stored(Param(kMsgTime), 30), Stored(Param(kMsgPause), 1), Stored(Param(kMsgWindow), 1),
      Stored(Param(kMsgInterval), 1), Stored(Param(kMsgClear), 0), Stored(&C::m_bParallel, 0),
      Stored(&C::m_nTime, 0), StoredText(&C::m_strText, "こんにちは")}},
    {"until the stage ends the message does not pause and runs in parallel", 0, kCmdMessage, 1, nullptr, 0,
     {Set(kIdcMsgDuration, 1), Set(kIdcMsgFollow, 1)}, 1, {},
     {Stored(Param(kMsgDuration), 1), Stored(Param(kMsgPause), 0), Stored(Param(kMsgFollow), 1),
      Stored(&C::m_bParallel, 1)}},
    {"an instant message by time shows time 1", 0, kCmdMessage, 1, nullptr, 0,
     {Set(kIdcMsgDuration, 2), Set(kIdcMsgTime, 80), Set(kIdcMsgInstant, 1), Refused(kIdcMsgTime, 50)}, 1, {},
     {Stored(Param(kMsgTime), 1), Stored(Param(kMsgInstant), 1), Stored(Param(kMsgPause), 1),
      Stored(&C::m_bParallel, 0)}},
    {"a message by time without pause is parallel", 0, kCmdMessage, 1, nullptr, 0,
     {Set(kIdcMsgDuration, 2), Set(kIdcMsgTime, 80), Set(kIdcMsgPause, 0)}, 1, {},
     {Stored(Param(kMsgTime), 80), Stored(Param(kMsgPause), 0), Stored(&C::m_bParallel, 1)}},
    {"clearing a message leaves only its ID", 0, kCmdMessage, 1, nullptr, 0,
     {Set(kIdcMsgClear, 1), RefusedText(kIdcMsgText, "x"), Refused(kIdcMsgDuration, 1), Set(kIdcMsgHasId, 1),
      Set(kIdcMsgId, 1200)},
     1, {},
     {Stored(Param(kMsgClear), 1), Stored(Param(kMsgHasId), 1), Stored(Param(kMsgId), 999),
      Stored(Param(kMsgDuration), 0), StoredText(&C::m_strText, "")}},
    {"screen coordinates are given by the position", 0, kCmdMessage, 1, nullptr, 0,
     {Set(kIdcMsgPos, 7), Set(kIdcMsgX, 25), Set(kIdcMsgY, 3), Set(kIdcMsgOffsetX, -1000)}, 1, {},
     {Stored(Param(kMsgPos), 7), Stored(Param(kMsgX), 20), Stored(Param(kMsgY), 3), Stored(Param(kMsgOffsetX), -999)}},
    {"variables refresh at an interval only when both are ticked", 0, kCmdMessage, 1, nullptr, 0,
     {Refused(kIdcMsgAutoUpdate, 1), Set(kIdcMsgShowVars, 1), Refused(kIdcMsgInterval, 9), Set(kIdcMsgAutoUpdate, 1),
      Set(kIdcMsgInterval, 9)},
     1, {}, {Stored(Param(kMsgShowVars), 1), Stored(Param(kMsgAutoUpdate), 1), Stored(Param(kMsgInterval), 9)}},
    {"a message text is stored as typed", 0, kCmdMessage, 1, nullptr, 0, {Type(kIdcMsgText, "100% %s %n\r\n#C1.")}, 1,
     {}, {StoredText(&C::m_strText, "100% %s %n\r\n#C1.")}},
    {"an existing quiet message keeps its parallel flag on OK", 0, kCmdMessage, 0, QuietMessage, 0, {}, 1, {},
     {Stored(Param(kMsgTime), 40), Stored(&C::m_bParallel, 0), StoredText(&C::m_strText, "前の文")}},
    {"an existing quiet message becomes parallel when its pause is unticked", 0, kCmdMessage, 0, QuietMessage, 0,
     {Set(kIdcMsgPause, 1), Set(kIdcMsgPause, 0)}, 1, {},
     {Stored(Param(kMsgPause), 0), Stored(&C::m_bParallel, 1), StoredText(&C::m_strText, "前の文")}},
    {"an item effect message has the same dialog", 1, 4, 1, nullptr, 0, {Set(kIdcMsgDuration, 1)}, 1, {},
     {Stored(Param(kMsgDuration), 1), Stored(Param(kMsgPause), 0), Stored(&C::m_bParallel, 1)}},

    // コードの実行
    {"a new empty code is accepted", 0, kCmdCode, 1, nullptr, 0, {}, 1, {},
     {StoredText(&C::m_strText, ""), Stored(&C::m_nTime, 0), Stored(&C::m_bParallel, 1)}},
    {"code the checker reads is stored", 0, kCmdCode, 1, nullptr, 0, {Type(kIdcCodeText, "hp = hp + 10")}, 1, {},
     {StoredText(&C::m_strText, "hp = hp + 10")}},
    {"an operator touching its operands is refused", 0, kCmdCode, 1, nullptr, 0, {Type(kIdcCodeText, "hp=hp+10")}, 0,
     {"定数 \"hp=hp+10\" が認識できません！"}, {StoredText(&C::m_strText, "")}},
    {"code holding % is reported as typed", 0, kCmdCode, 1, nullptr, 0, {Type(kIdcCodeText, "C1 = %s%n")}, 0,
     {"定数 \"%s%n\" が認識できません！"}, {StoredText(&C::m_strText, "")}},
    {"without the compatibility switch a parenthesised 0 divides", 0, kCmdCode, 1, nullptr, 0,
     {Type(kIdcCodeText, "C1 = 5 / (1 + 2 - 3)")}, 0, {"0除算が行われました！(C1 = 5 / 0)"}, {}},
    {"with the compatibility switch the same code passes", 0, kCmdCode, 1, nullptr, 1,
     {Type(kIdcCodeText, "C1 = 5 / (1 + 2 - 3)")}, 1, {}, {StoredText(&C::m_strText, "C1 = 5 / (1 + 2 - 3)")}},
    {"an item effect code is the same dialog", 1, 22, 1, nullptr, 0, {Type(kIdcCodeText, "sys.time = tg1.v3")}, 1,
     {}, {StoredText(&C::m_strText, "sys.time = tg1.v3"), Stored(&C::m_bParallel, 1)}},

    // アレンジ
    {"new arrange targets the straight move's first setting", 0, kCmdArrange, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(0), 2), Stored(Param(1), 0), Stored(Param(2), 0), Stored(Param(3), 0), Stored(Param(4), 1),
      Stored(&C::m_nTime, 0), Stored(&C::m_bParallel, 1)}},
    {"a target without settings locks the variable controls", 0, kCmdArrange, 1, nullptr, 0,
     {Set(kIdcArrangeParam, 4), Set(kIdcArrangeKind, 1), Refused(kIdcArrangeOperation, 2),
      Refused(kIdcArrangeScope, 1)},
     1, {}, {Stored(Param(0), 1), Stored(Param(1), 0), Stored(Param(2), 0), Stored(Param(3), 0)}},
    {"character variables are eight", 0, kCmdArrange, 1, nullptr, 0,
     {Set(kIdcArrangeVar, 500), Set(kIdcArrangeScope, 2), Refused(kIdcArrangeVar, 9), Set(kIdcArrangeOperation, 6)}, 1,
     {}, {Stored(Param(3), 2), Stored(Param(4), 8), Stored(Param(2), 6)}},
    {"the chosen setting stays on the new target's rows", 0, kCmdArrange, 1, nullptr, 0,
     {Set(kIdcArrangeParam, 5), Set(kIdcArrangeKind, 12), Refused(kIdcArrangeParam, 4)}, 1, {},
     {Stored(Param(0), 12), Stored(Param(1), 3)}},

    // ループ
    {"new loop repeats the next command twice", 0, kCmdLoop, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(1), 1), Stored(Param(0), 2), Stored(&C::m_nTime, 0), Stored(&C::m_bParallel, 1)}},
    {"loop counts hold their limits", 0, kCmdLoop, 1, nullptr, 0,
     {Set(kIdcLoopCommands, 1000), Set(kIdcLoopTimes, 0)}, 1, {}, {Stored(Param(1), 999), Stored(Param(0), 1)}},
    {"an item effect loop", 1, 24, 1, nullptr, 0, {Set(kIdcLoopTimes, 99)}, 1, {},
     {Stored(Param(1), 1), Stored(Param(0), 99)}},

    // フローの変更
    {"a new flow change adds flows", 1, kItemCmdFlowChange, 1, nullptr, 0, {Refused(kIdcItemFlowDeleteId, 3)}, 1, {},
     {Stored(Param(0), 0), Stored(Param(1), 0), Stored(&C::m_nTime, 0), Stored(&C::m_bParallel, 0)}},
    {"a flow change deletes by ID", 1, kItemCmdFlowChange, 1, nullptr, 0,
     {Set(kIdcItemFlowOperation, 2), Set(kIdcItemFlowDeleteId, 26)}, 1, {},
     {Stored(Param(0), 2), Stored(Param(1), 26)}},

    // 地上折り返し移動, 円移動, 突撃移動, 誘導移動, 画面外回避移動
    {"new ground move", 0, kCmdGroundMove, 1, nullptr, 0, {}, 1, {},
     {Stored(&C::m_nTime, 1), Stored(&M::m_nMaxSpeed, 200), Stored(&M::m_nSpeed, 10), Stored(&M::m_nDistance, 1),
      StoredDouble(&M::m_dTurnRate, 1.0), Stored(&M::m_bUseTargetX, 1)}},
    {"ground move refuses 1 hbl at speed 161", 0, kCmdGroundMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, 161)}, 0, {kMoveRatioRefusal},
     {Stored(&M::m_cTimeMode, 0), Stored(&M::m_nSpeed, 10)}},
    {"ground move takes 1 hbl at speed 160", 0, kCmdGroundMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, 160)}, 1, {},
     {Stored(&M::m_cTimeMode, 2), Stored(&M::m_nSpeed, 160), Stored(&M::m_nDistance, 1)}},
    {"ground move's turn rate in tenths, held to 9.9", 0, kCmdGroundMove, 1, nullptr, 0,
     {Refused(kIdcMoveMaxSpeed, 5), Set(kIdcMoveInertia, 1), Type(kIdcMoveTurnRate, "12")}, 1, {},
     {Stored(&M::m_bInertia, 1), StoredDouble(&M::m_dTurnRate, 9.9)}},
    {"ground move of an existing command", 0, kCmdGroundMove, 0, MoveAt50, 0, {Set(kIdcMoveInertia, 1)}, 1, {},
     {Stored(&M::m_nSpeed, 50), Stored(&C::m_nTime, 5), Stored(&M::m_bInertia, 1)}},
    {"homing move, 1 dot at speed -10", 0, kCmdHomingMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveUnit, 1), Set(kIdcMoveDistance, 1), Set(kIdcMoveSpeed, -10),
      Set(kIdcMoveHoming, 4)},
     1, {},
     {Stored(&M::m_cUnit, 1), Stored(&M::m_nSpeed, -10), Stored(&M::m_nHoming, 4), Stored(&M::m_nMaxSpeed, 200)}},
    {"charge move refuses speed 0 by speed and distance", 0, kCmdChargeMove, 1, nullptr, 0,
     {Set(kIdcMoveTimeMode, 2), Set(kIdcMoveSpeed, 0)}, 0, {kMoveRatioRefusal}, {Stored(&M::m_cTimeMode, 0)}},
    {"charge move by time and speed takes speed 0", 0, kCmdChargeMove, 1, nullptr, 0,
     {Set(kIdcMoveSpeed, 0), Set(kIdcMoveTarget, 3), Set(kIdcMoveAngle, 8000), Refused(kIdcMoveDistance, 5)}, 1, {},
     {Stored(&M::m_nSpeed, 0), Stored(&M::m_cTarget, 3), Stored(&M::m_nAngle, 7200)}},
    {"new circle move", 0, kCmdCircleMove, 1, nullptr, 0, {Refused(kIdcCmdTime, 5)}, 1, {},
     {Stored(&C::m_nTime, 1), Stored(&M::m_cTimeMode, 1), Stored(&M::m_nSpeed, 20), Stored(&M::m_nAngle, 0),
      Stored(&M::m_nDistance, 360), Stored(&M::m_nHoming, 6), Stored(&M::m_nMaxSpeed, 0)}},
    {"circle move takes speed 0 and holds 200 to 180", 0, kCmdCircleMove, 1, nullptr, 0,
     {Set(kIdcMoveSpeed, 0), Set(kIdcMoveCloneSpeed, 200), Set(kIdcMoveRotation, 3)}, 1, {},
     {Stored(&M::m_nSpeed, 0), Stored(&M::m_nCloneSpeed, 180), Stored(&M::m_cDirection, 3)}},
    {"a circle move has no parallel box and keeps its parallel flag", 0, kCmdCircleMove, 0, ParallelCircleMove, 0,
     {Refused(kIdcCmdParallel, 0)}, 1, {}, {Stored(&C::m_bParallel, 1)}},
    {"avoid move", 0, kCmdEvadeMove, 1, nullptr, 0, {Set(kIdcMoveDir, 12), Set(kIdcMoveKeepFacing, 1)}, 1, {},
     {Stored(&M::m_cDirection, 12), Stored(&M::m_bKeepFacing, 1), Stored(&M::m_nMaxSpeed, 200)}},

    // ショット, ソード, 召喚
    {"new shot", 0, kCmdShot, 1, nullptr, 0, {}, 1, {},
     {Stored(&S::m_nGraphic, 1), Stored(&C::m_nTime, 1), Stored(&S::m_nSpeed, 20), Stored(&S::m_nPower, 1),
      Stored(&S::m_bPassBlock, 1), Stored(&S::m_cZ, 3), Stored(&C::m_nAnime, 1), Stored(&C::m_nSound, 1),
      Stored(&S::m_nEffect, 1), Stored(&S::m_cCount, 1), Stored(&S::m_cGiant, 1), Stored(&S::m_bUserFaction, 1),
      Stored(&S::m_bMirrorRotate, 1), Stored(&S::m_bMirrorX, 1), Stored(&S::m_cVanishValue, 1),
      Stored(&S::m_nLife, 1)}},
    {"shot formation 落雷 takes its defaults and the aim", 0, kCmdShot, 1, nullptr, 0,
     {Set(kIdcShotFormation, 3), Refused(kIdcShotAimAngle, 0)}, 1, {},
     {Stored(&S::m_cFormation, 3), Stored(FormParamSlot(0), 0), Stored(FormParamSlot(1), 1),
      Stored(FormParamSlot(2), 0), Stored(&S::m_bAimAngle, 1)}},
    {"shot formation 爆発 clears the aim", 0, kCmdShot, 1, nullptr, 0,
     {Set(kIdcShotAimAngle, 1), Set(kIdcShotFormation, 4), Refused(1041, 3)}, 1, {},
     {Stored(&S::m_cFormation, 4), Stored(&S::m_bAimAngle, 0)}},
    {"shot formation 拡散 holds its angle to 180", 0, kCmdShot, 1, nullptr, 0,
     {Set(kIdcShotFormation, 2), Set(1041, 200)}, 1, {}, {Stored(FormParamSlot(0), 180)}},
    {"shot move type ウェーブ", 0, kCmdShot, 1, nullptr, 0, {Set(kIdcShotMoveType, 8)}, 1, {},
     {Stored(&S::m_cMoveType, 8), Stored(MoveParamSlot(0), 4), Stored(MoveParamSlot(1), 4),
      Stored(MoveParamSlot(2), 0)}},
    {"shot formation and move type outside their tables are stored as they are", 0, kCmdShot, 0, ShotOutsideTables, 0,
     {}, 1, {},
     {Stored(&S::m_cFormation, 9), Stored(&S::m_cMoveType, 12), Stored(FormParamSlot(0), 50),
      Stored(FormParamSlot(1), 60), Stored(FormParamSlot(2), 70)}},
    {"落雷 stored with the aim off keeps it until a formation is chosen", 0, kCmdShot, 0, ShotLightningNoAim, 0,
     {Set(kIdcShotPower, 8)}, 1, {}, {Stored(&S::m_cFormation, 3), Stored(&S::m_bAimAngle, 0), Stored(&S::m_nPower, 8)}},
    {"choosing 落雷 ticks the aim", 0, kCmdShot, 0, ShotLightningNoAim, 0,
     {Set(kIdcShotFormation, 1), Set(kIdcShotFormation, 3)}, 1, {},
     {Stored(&S::m_cFormation, 3), Stored(&S::m_bAimAngle, 1)}},
    {"shot parameters beyond their formation's limits stay until a formation is chosen", 0, kCmdShot, 0,
     ShotLightning99, 0, {}, 1, {},
     {Stored(FormParamSlot(0), 99), Stored(FormParamSlot(1), 99), Stored(FormParamSlot(2), 99)}},
    {"shot item of the common palette, power held", 0, kCmdShot, 1, nullptr, 0,
     {Refused(kIdcShotItem, 2), Set(kIdcShotItemPalette, 1), Set(kIdcShotItem, 3), Set(kIdcShotPower, 1234567)}, 1,
     {}, {Stored(&S::m_cItemPalette, 1), Stored(&S::m_nItemIndex, 3), Stored(&S::m_nPower, 999999)}},
    {"shot graphic of the picker", 0, kCmdShot, 1, nullptr, 0, {Set(kIdcShotGraphic, 37)}, 1, {},
     {Stored(&S::m_nGraphic, 37)}},
    {"new sword takes its type's time", 0, kCmdSword, 1, nullptr, 0, {Refused(kIdcCmdTime, 30)}, 1, {},
     {Stored(&C::m_nTime, 7), Stored(&S::m_cMoveType, 0), Stored(&S::m_nPower, 10), Stored(&S::m_cZ, 3),
      Stored(&S::m_bPassBlock, 1), Stored(&S::m_bPassChara, 1), Stored(&S::m_bVanishByShot, 0),
      Stored(&C::m_nAnime, 1), Stored(&C::m_nSound, 1), Stored(&S::m_nEffect, 1)}},
    {"sword of a type longer than 9999", 0, kCmdSword, 1, nullptr, 0, {Set(kIdcSwordType, 1)}, 1, {},
     {Stored(&C::m_nTime, 9999), Stored(&S::m_cMoveType, 1)}},
    {"an existing sword keeps its time", 0, kCmdSword, 0, SwordTime50, 0, {}, 1, {}, {Stored(&C::m_nTime, 50)}},
    {"an existing sword takes the time of a type chosen", 0, kCmdSword, 0, SwordTime50, 0,
     {Set(kIdcSwordType, 1), Set(kIdcSwordType, 0)}, 1, {}, {Stored(&C::m_nTime, 7)}},
    {"new character summon", 0, kCmdCharaSummon, 1, nullptr, 0, {Refused(kIdcShotFaction, 3)}, 1, {},
     {Stored(&S::m_nSummonIndex, 1), Stored(&S::m_cSummonPalette, 0), Stored(&S::m_bNoScore, 1),
      Stored(&S::m_bUseRange, 1), Stored(&S::m_nRange, 100), Stored(&C::m_nTime, 1), Stored(&C::m_nAnime, 1),
      Stored(&C::m_nSound, 1), Stored(&S::m_cCount, 1)}},
    {"new block summon", 0, kCmdBlockSummon, 1, nullptr, 0, {}, 1, {},
     {Stored(&S::m_bFailOnPlayer, 0), Stored(&S::m_bFailOnEnemy, 1), Stored(&S::m_bMirrorX, 1),
      Stored(&S::m_nSummonIndex, 1)}},
    {"block summon that removes blocks", 0, kCmdBlockSummon, 1, nullptr, 0,
     {Set(kIdcSummonMode, 1), Refused(kIdcSummonFailOnEnemy, 0)}, 1, {},
     {Stored(&S::m_cBlockMode, 1), Stored(&S::m_bFailOnEnemy, 1)}},
    {"new item summon", 0, kCmdItemSummon, 1, nullptr, 0, {}, 1, {},
     {Stored(&S::m_bMirrorX, 1), Stored(&S::m_bNoScore, 1), Stored(&S::m_bUseRange, 1), Stored(&S::m_nRange, 100)}},
    {"summoned entry past the palette and sound past its table stay", 0, kCmdCharaSummon, 0, SummonEntry7, 0, {}, 1,
     {}, {Stored(&S::m_nSummonIndex, 7), Stored(&C::m_nSound, 9)}},
    {"character summon keeps entry 2 in the stage palette", 0, kCmdCharaSummon, 0, SummonEntry2, 0,
     {Set(kIdcSummonPalette, 1)}, 1, {}, {Stored(&S::m_cSummonPalette, 1), Stored(&S::m_nSummonIndex, 2)}},
    {"block summon holds entry 2 to the stage palette's one block", 0, kCmdBlockSummon, 0, SummonEntry2, 0,
     {Set(kIdcSummonPalette, 1)}, 1, {}, {Stored(&S::m_cSummonPalette, 1), Stored(&S::m_nSummonIndex, 1)}},
    {"character summon's faction by number", 0, kCmdCharaSummon, 1, nullptr, 0,
     {Set(kIdcSummonMode, 2), Set(kIdcShotFaction, 9)}, 1, {},
     {Stored(&S::m_cFactionMode, 2), Stored(&S::m_cFaction, 8)}},

    // ステータスの操作, ステータスの操作2
    {"new status operation", 0, kCmdStatus, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(2), 1), Stored(Param(11), 1), Stored(Param(16), 1), Stored(&C::m_nTime, 0),
      Stored(&C::m_bParallel, 1)}},
    {"the system's time takes constants of -999 to 999", 0, kCmdStatus, 1, nullptr, 0,
     {Set(kIdcStatSubject, 5), Set(kIdcStatStatus, 0), Set(kIdcStatValue, 5000)}, 1, {},
     {Stored(Param(3), 5), Stored(Param(4), 0), Stored(Param(7), 999)}},
    {"a random number within the Z range", 0, kCmdStatus, 1, nullptr, 0,
     {Set(kIdcStatRightType, 1), Set(kIdcStatStatus, 6), Set(kIdcStatRandMin, -20), Set(kIdcStatRandMax, 20),
      Refused(kIdcStatValue, 1)},
     1, {}, {Stored(Param(6), 1), Stored(Param(4), 6), Stored(Param(8), -8), Stored(Param(9), 8)}},
    {"an item effect status operation sizes 18 parameters", 1, 7, 1, nullptr, 0, {Set(kIdcStatOperation, 3)}, 1, {},
     {Stored(Param(5), 3), Stored(Param(17), 0), Stored(Param(16), 1)}},
    {"new status operation 2", 0, kCmdStatus2, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(0), 0), Stored(Param(1), 0), Stored(Param(2), 0), Stored(&C::m_bParallel, 1)}},
    {"巨大化 stored as 0 stays", 0, kCmdStatus2, 0, GiantZero, 0, {Refused(kIdcStat2Option, 0)}, 1, {},
     {Stored(Param(2), 0)}},
    {"choosing 巨大化 raises its option to 1", 0, kCmdStatus2, 0, GiantZero, 0,
     {Set(kIdcStat2Status, 0), Set(kIdcStat2Status, 5)}, 1, {}, {Stored(Param(1), 5), Stored(Param(2), 1)}},
    {"the system's scroll statuses", 0, kCmdStatus2, 1, nullptr, 0,
     {Set(kIdcStat2Status, 3), Set(kIdcStat2Option, 3), Set(kIdcStat2Subject, 5)}, 1, {},
     {Stored(Param(0), 5), Stored(Param(1), 1), Stored(Param(2), 1)}},

    // ステージクリア, ゲームウエイト, ワープ, ターゲットの設定, 消滅
    {"new stage clear", 0, kCmdStageClear, 1, nullptr, 0, {Refused(kIdcClearNumber, 3)}, 1, {},
     {Stored(Param(0), 0), Stored(Param(1), 1), Stored(Param(8), 1), Stored(&C::m_nTime, 0),
      Stored(&C::m_bParallel, 0), StoredText(&C::m_strText, "")}},
    {"stage clear by a path the browse made relative", 0, kCmdStageClear, 1, nullptr, 0,
     {Set(kIdcClearMode, 2), Type(kIdcClearPath, ".\\data\\stg4\\stage-2.stg4_0")}, 1, {},
     {Stored(Param(0), 2), StoredText(&C::m_strText, ".\\data\\stg4\\stage-2.stg4_0")}},
    {"stage clear's number and positions held", 0, kCmdStageClear, 1, nullptr, 0,
     {Set(kIdcClearMode, 1), Set(kIdcClearNumber, 150), Set(kIdcClearForceStart, 1), Set(kIdcClearStartX, 1200),
      Set(kIdcClearFacing, 2)},
     1, {}, {Stored(Param(1), 99), Stored(Param(5), 1), Stored(Param(6), 999), Stored(Param(8), 2)}},
    {"new game wait", 0, kCmdGameWait, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(0), 20), Stored(&C::m_nTime, 0), Stored(&C::m_bParallel, 0)}},
    {"an item effect game wait held to 999", 1, kCmdGameWait - kItemCmdOffset, 1, nullptr, 0,
     {Set(kIdcGameWaitTime, 1000)}, 1, {}, {Stored(Param(0), 999)}},
    {"new warp", 0, kCmdWarp, 1, nullptr, 0, {Refused(kIdcWarpTargetX, 3)}, 1, {},
     {Stored(&M::m_cSetType, 0), Stored(&M::m_nDistance, 2), Stored(&M::m_bMirrorX, 0), Stored(&C::m_bParallel, 1)}},
    {"warp to absolute coordinates clears both mirrors", 0, kCmdWarp, 0, WarpMirrored, 0,
     {Set(kIdcWarpMode, 5), Set(kIdcWarpTargetMode, 1), Refused(kIdcWarpMirrorX, 1)}, 1, {},
     {Stored(&M::m_cSetType, 5), Stored(&M::m_cTargetType, 1), Stored(&M::m_bMirrorX, 0), Stored(&M::m_bMirrorY, 0)}},
    {"warp to relative coordinates keeps them", 0, kCmdWarp, 0, WarpMirrored, 0, {Set(kIdcWarpMode, 5)}, 1, {},
     {Stored(&M::m_bMirrorX, 1), Stored(&M::m_bMirrorY, 1)}},
    {"new target setting", 0, kCmdSetTarget, 1, nullptr, 0, {Refused(kIdcTargetRange, 1)}, 1, {},
     {Stored(Param(5), 1), Stored(Param(7), 1), Stored(Param(12), 1), Stored(&C::m_bParallel, 1),
      Stored(&C::m_nTime, 0)}},
    {"the nearest character by a variable", 0, kCmdSetTarget, 1, nullptr, 0,
     {Set(kIdcTargetWhom, 2), Set(kIdcTargetUseVar, 1), Set(kIdcTargetVar, 8), Set(kIdcTargetVarValue, -5),
      Set(kIdcTargetVarCompare, 2), Set(kIdcTargetNone, 1)},
     1, {},
     {Stored(Param(1), 2), Stored(Param(11), 1), Stored(Param(12), 8), Stored(Param(13), -5), Stored(Param(14), 2),
      Stored(Param(15), 1)}},
    {"vanish of the children's shots", 0, kCmdVanish, 1, nullptr, 0,
     {Set(kIdcVanishFaction, 9), Set(kIdcVanishTarget, 3), Refused(kIdcVanishRange, 1)}, 1, {},
     {Stored(Param(0), 3), Stored(Param(1), 7), Stored(&C::m_bParallel, 1)}},

    // アイテムの取得, アニメ, 効果音, BGM, 背景
    {"new item taking", 0, kCmdTakeItem, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(0), 0), Stored(Param(1), 1), Stored(&C::m_bParallel, 1)}},
    {"item of the stage palette", 0, kCmdTakeItem, 1, nullptr, 0,
     {Set(kIdcItemGetItem, 3), Set(kIdcItemGetPalette, 1), Refused(kIdcItemGetItem, 2)}, 1, {},
     {Stored(Param(0), 1), Stored(Param(1), 1)}},
    {"the second anime set", 0, kCmdAnimeSet, 1, nullptr, 0, {Set(kIdcAnimeSet, 1)}, 1, {}, {Stored(Param(0), 1)}},
    {"anime 3", 0, kCmdAnime, 1, nullptr, 0, {Refused(kIdcAnimeRun, 0), Set(kIdcAnimeRun, 3)}, 1, {},
     {Stored(Param(0), 3)}},
    {"sound 2, heard on screen only", 0, kCmdSound, 1, nullptr, 0,
     {Set(kIdcSoundPlay, 2), Set(kIdcCmdSoundInView, 0)}, 1, {},
     {Stored(Param(0), 2), Stored(&C::m_bMuteOffScreen, 0)}},
    {"BGM looped", 0, kCmdBgm, 1, nullptr, 0, {Set(kIdcBgmLoop, 1)}, 1, {}, {Stored(Param(0), 1), Stored(Param(1), 1)}},
    {"a BGM past its table stays", 0, kCmdBgm, 0, BgmPast, 0, {}, 1, {}, {Stored(Param(0), 40)}},
    {"background number held to 8", 0, kCmdBackground, 1, nullptr, 0,
     {Set(kIdcBackgroundNumber, 9), Set(kIdcBackgroundShow, 2)}, 1, {}, {Stored(Param(0), 8), Stored(Param(1), 2)}},

    // エフェクト, キャラエフェクト, 画面エフェクト, ピクチャー
    {"new effect", 0, kCmdEffect, 1, nullptr, 0, {Refused(kIdcShowX, 3)}, 1, {},
     {Stored(Param(0), 1), Stored(Param(6), 100), Stored(&C::m_bParallel, 1), Stored(&C::m_nTime, 0)}},
    {"a paused effect is not parallel", 0, kCmdEffect, 1, nullptr, 0, {Set(kIdcShowPause, 1)}, 1, {},
     {Stored(Param(7), 1), Stored(&C::m_bParallel, 0)}},
    {"character effect's run type outside its table is stored as it is", 0, kCmdCharaEffect, 0, RunType7, 0, {}, 1,
     {}, {Stored(Param(0), 2), Stored(Param(1), 7), Stored(Param(2), 1)}},
    {"new screen effect", 0, kCmdScrEffect, 1, nullptr, 0, {Set(kIdcEffectRunType, 2)}, 1, {},
     {Stored(Param(0), 1), Stored(Param(1), 2)}},
    {"new picture pauses until the key", 0, kCmdPicture, 1, nullptr, 0, {Refused(kIdcShowPause, 0)}, 1, {},
     {Stored(Param(0), 1), Stored(Param(6), 1), Stored(Param(7), 100), Stored(Param(8), 0), Stored(Param(9), 10),
      Stored(Param(10), 1), Stored(&C::m_bParallel, 0)}},
    {"a picture until the stage ends runs in parallel", 0, kCmdPicture, 1, nullptr, 0, {Set(kIdcShowDuration, 1)}, 1,
     {}, {Stored(Param(8), 1), Stored(Param(10), 0), Stored(&C::m_bParallel, 1)}},
    {"an instant picture takes time 1", 0, kCmdPicture, 1, nullptr, 0,
     {Set(kIdcShowDuration, 2), Set(kIdcShowTime, 50), Set(kIdcShowInstant, 1), Refused(kIdcShowTime, 20)}, 1, {},
     {Stored(Param(9), 1), Stored(Param(14), 1)}},

    // グラフィックの変更, 画面の色を変更
    {"new graphic", 0, kCmdGraphic, 1, nullptr, 0, {}, 1, {},
     {Stored(Param(0), 1), Stored(Param(1), 1), Stored(Param(2), 0), Stored(&C::m_bParallel, 1)}},
    {"graphic shift held to the character sheet", 0, kCmdGraphic, 1, nullptr, 0, {Set(kIdcGraphicShift, 30)}, 1, {},
     {Stored(Param(2), 19)}},
    {"graphic of a dedicated bitmap past the table", 0, kCmdGraphic, 1, nullptr, 0,
     {Set(kIdcGraphicNumber, 50), Set(kIdcGraphicKind, 4), Set(kIdcGraphicShift, 200)}, 1, {},
     {Stored(Param(0), 4), Stored(Param(1), 3), Stored(Param(2), 200)}},
    {"graphic of an item cell", 0, kCmdGraphic, 1, nullptr, 0,
     {Set(kIdcGraphicKind, 2), Set(kIdcGraphicNumber, 12), Refused(kIdcGraphicShift, 5)}, 1, {},
     {Stored(Param(0), 2), Stored(Param(1), 12)}},
    {"new screen colour stores count 1", 0, kCmdScreenColour, 1, nullptr, 0, {Set(kIdcColourRed, 300)}, 1, {},
     {Stored(Param(0), 255), Stored(Param(7), 1), Stored(&C::m_bParallel, 1)}},
    {"restoring the colour clears the instant", 0, kCmdScreenColour, 1, nullptr, 0,
     {Set(kIdcColourInstant, 1), Set(kIdcColourInstantCount, 5), Set(kIdcColourRestore, 1),
      Refused(kIdcColourRed, 3)},
     1, {}, {Stored(Param(4), 1), Stored(Param(6), 0), Stored(Param(7), 5)}},
};

// Names a slot for a failure text. index() is the number of the variant's alternative, which tells
// kinds of slot apart but not two members of the same kind; for those the row's list has to be
// read next to it. A parameter slot also gives its position.
std::string Describe(const tCmdSlot& slot) {
  std::ostringstream text;
  text << "slot " << slot.index();
  // get_if gives a null pointer for the other alternatives, and the text then ends after the
  // slot's number.
  if (const auto* param = std::get_if<cParamSlot>(&slot)) text << " parameter " << param->m_nIndex;
  return text.str();
}
}  // namespace

// Hands out the one table by reference. It is filled while the program's static objects are built,
// so a static object of another source file must not read it, as its turn may come first.
const std::vector<cCmdDialogRow>& CmdDialogRows() { return kRows; }

// Builds the small world the rows are written against. The sizes are part of the expectations:
// adding a name or a palette entry can move a limit that a row tests. The globals are overwritten
// and not restored here, so a test that needs other contents must set them itself.
void SetUpCmdDialogWorld() {
  cDatabaseSet& db = g_DatabaseSet;
  // Index 0 is the entry for none, so the highest animation is 3, the one that the row for anime 3
  // chooses.
  Named(db.m_vAnime, {"なし", "歩く", "走る", "跳ぶ"});
  Named(db.m_vSound, {"なし", "ジャンプ音", "爆発音"});
  // The paths are set after Named, which replaces the records and would drop them.
  db.m_vSound[1].m_strPath = "wave\\jump.wav";
  db.m_vSound[2].m_strPath = "wave\\bomb.wav";
  Named(db.m_vEffect, {"なし", "火花", "煙"});
  Named(db.m_vPicture, {"なし", "看板", "地図"});
  Named(db.m_vCharaEffect, {"なし", "点滅", "揺れ"});
  Named(db.m_vScrEffect, {"なし", "暗転", "地震"});
  // There is no entry for none here: index 0 is a real set and index 1 the second, which the anime
  // set row stores.
  Named(db.m_vAnimeSet, {"勇者", "兵士"});
  Named(db.m_vBgm, {"なし", "草原", "洞窟"});
  db.m_vBgm[1].m_strPath = "bgm\\field.ogg";
  db.m_vBgm[2].m_strPath = "bgm\\cave.mid";
  // Three bitmaps follow the entry for none. The graphic row enters 50, changes to kind 4 and
  // expects the number 3, the last index here.
  Named(db.m_vCharaExc, {"なし", "巨人", "竜", "鳥"});
  // The second type has to total more than 9999, or the row for the longest sword time would not
  // meet the limit.
  db.m_vSwordType = {SwordType("短剣", {3, 4}), SwordType("大剣", {5000, 5000, 2})};
  g_CommonPalette.m_vBlock.Reset(3);
  g_CommonPalette.m_vChara.Reset(3);
  // Item 3 is the last of the common palette, and the shot row that picks it needs all four
  // entries.
  g_CommonPalette.m_vItem.Reset(4);
  // Two entries with index 0 counted: the block summon that brings entry 2 down to 1 rests on
  // this.
  g_StageDoc.m_vStageBlock.Reset(2);
  // With four entries here, entry 2 is still within the palette, and the character summon keeps
  // it.
  g_StageDoc.m_vStageChara.Reset(4);
  // One item besides index 0. Going from item 3 of the common palette to this one gives 1, and
  // choosing 2 is then refused.
  g_StageDoc.m_vStageItem.Reset(2);
  // With 1000 entries the variable number 500 of the arrange row is in range, until the scope
  // changes to the eight variables of a character and the number becomes 8.
  g_vValInfo.Reset(1000);
  g_StageDoc.m_vStageVarName.Reset(1000);
  g_vValInfo[1].m_strName = "所持金";
  // The tables are passed by address, after they have been sized; both are global data and so
  // outlast the dialogs that look names up.
  RegisterVariableNames(kVarScopeCommon, &g_vValInfo);
  RegisterVariableNames(kVarScopeStage, &g_StageDoc.m_vStageVarName);
  FillScrollStatusTable(ScrollStatusTable, ScrollKindNames);
}


// Makes the command a row starts from: default fields with the row's set and kind, then the
// setter's values on top.
cCommandData RowCommand(const cCmdDialogRow& row) {
  cCommandData command;
  command.m_cSet = row.m_nSet;
  command.m_cKind = row.m_nKind;
  // A null setter is allowed and leaves the defaults; the rows for new commands have none.
  if (row.m_pfnExisting) row.m_pfnExisting(command);
  return command;
}

// Gives an empty string when all listed values match, else one line for each that differs, so a
// single failure shows everything that went wrong in the row.
std::string StoredDifferences(const cCommandData& command, const cCmdDialogRow& row) {
  std::ostringstream differences;
  // Only listed slots are read. A row with an empty list, like the division by 0 without the
  // switch, passes here whatever the command holds.
  for (const cStoredValue& value : row.m_vStored) {
    // A slot has to be read by the function for its type, so text and double slots are picked out
    // first and the rest are read as integers.
    if (IsTextSlot(value.m_Slot)) {
      cString text = ReadCmdSlotText(command, value.m_Slot);
      if (text != value.m_pText) differences << Describe(value.m_Slot) << ": \"" << text << "\"\n";
    } else if (IsDoubleSlot(value.m_Slot)) {
      double stored = ReadCmdSlotDouble(command, value.m_Slot);
      // Tenths such as 9.9 have no exact binary form, so a value worked out another way may differ
      // in its last digits; 1e-9 is far below the tenths the dialog works in.
      if (std::fabs(stored - value.m_dValue) > 1e-9) differences << Describe(value.m_Slot) << ": " << stored << "\n";
    } else {
      int32_t stored = ReadCmdSlot(command, value.m_Slot);
      // Integers are compared exactly and printed with what was expected, as in 1200 not 999 for a
      // message ID that was not limited.
      if (stored != value.m_nValue)
        differences << Describe(value.m_Slot) << ": " << stored << " not " << value.m_nValue << "\n";
    }
  }
  return differences.str();
}
