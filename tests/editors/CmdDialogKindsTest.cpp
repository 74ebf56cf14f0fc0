// The rules of the moving, shooting, summoning, status, stage, picking, effect and look dialogs as
// tables: what each choice enables and checks, and what the rules give a user's choice.
#include "editors/EffectCommandRules.h"
#include "editors/LookCommandRules.h"
#include "editors/MediaCommandRules.h"
#include "editors/MoveCommandRules.h"
#include "editors/OtherMoveRules.h"
#include "editors/ShotCommandRules.h"
#include "editors/StageCommandRules.h"
#include "editors/StatusCondRules.h"
#include "editors/StatusOpRules.h"
#include "model/cEdChara.h"
#include "tests/editors/EditorTest.h"

namespace {
// Starts from all zeros and sets only the named parameters, so each table row shows just what
// differs from the default operation. The indexes must be below kOpParamCount, as they aren't
// checked.
cVector<int32_t> Op(std::initializer_list<std::pair<int, int32_t>> values) {
  cVector<int32_t> params(kOpParamCount, 0);
  for (const auto& value : values) params[value.first] = value.second;
  return params;
}

// The time of 30 and the pause of 7 are values that the rules never produce in these cases, so a
// changed one can be told from one left alone.
cVector<int32_t> Picture(int32_t row, int32_t position, int32_t duration, int32_t instant, int32_t hasId) {
  cVector<int32_t> params(15, 0);
  params[kPicRow] = row;
  params[kPicPosition] = position;
  params[kPicDuration] = duration;
  params[kPicInstant] = instant;
  params[kPicHasId] = hasId;
  params[kPicTime] = 30;
  params[kPicPause] = 7;
  return params;
}
}  // namespace

// Mode 0 uses the time and its twin edit, the other two modes use the speed pair. The animation
// control is expected only with mode 1, which is also the only pass that sets m_bNoMoveAnime.
TEST(CmdDialogKinds, TheCircleMoveTakesTimeOrAngleSpeed) {
  cCommandData command;
  command.m_pMove.Create();
  for (int mode : {0, 1, 4}) {
    command.m_pMove->m_cTimeMode = static_cast<int8_t>(mode);
    command.m_pMove->m_bNoMoveAnime = static_cast<int8_t>(mode == 1);
    cCtrlStates states;
    CircleMoveStates(command, states);
    // EnabledOf gives one character for each id in the order listed: 1 for enabled, 0 for disabled
    // and a dash where the rules made no decision. The expected strings in this file are read this
    // way.
    EXPECT_EQ(EnabledOf(states, {kIdcCmdTime, kIdcCmdTimeClone, kIdcMoveSpeed, kIdcMoveCloneSpeed, kIdcCmdAnime}),
              mode == 0 ? "11000" : (mode == 1 ? "00111" : "00110"));
  }
}

TEST(CmdDialogKinds, TheFormationDecidesTheAimTheTargetNumberAndTheOffset) {
  struct cCase {
    int m_nFormation;
    int32_t m_nAim, m_nSubject;
    int32_t m_nAimAfter;
    const char* m_pEnabled;  // aim, target number, offset by angle, subject
    int m_nChecked;          // the aim's check decision
  };
  // Formations 0 to 2 leave the aim to the user, 3 and 5 force it on, and 4 forces it off. In 3
  // and 5 the target number also depends on the subject: it is enabled for subject 0 and disabled
  // for 1 and 2.
  const cCase cases[] = {
      {0, 0, 0, 0, "1010", -1}, {0, 1, 0, 1, "1110", -1}, {1, 1, 2, 1, "1100", -1},
      {2, 0, 1, 0, "1010", -1}, {3, 0, 0, 1, "0101", 1},  {3, 0, 1, 1, "0001", 1},
      {4, 1, 0, 0, "0000", 0},  {5, 0, 0, 1, "0101", 1},  {5, 1, 2, 1, "0001", 1},
  };
  for (const cCase& c : cases) {
    // The aim is settled first and the states are worked out from the result, since a forced aim
    // changes what is enabled.
    int32_t aim = FormationAim(c.m_nFormation, c.m_nAim);
    EXPECT_EQ(aim, c.m_nAimAfter) << c.m_nFormation;
    cCtrlStates states;
    ShotFormationStates(c.m_nFormation, aim, c.m_nSubject, states);
    EXPECT_EQ(EnabledOf(states, {kIdcShotAimAngle, kIdcShotTargetNo, kIdcShotAngleOffset, kIdcShotAimSubject}),
              c.m_pEnabled)
        << c.m_nFormation << " aim " << c.m_nAim << " subject " << c.m_nSubject;
    // -1 means that the rules leave the check mark alone; 1 and 0 mean that they set or clear it.
    EXPECT_EQ(states.Checked(kIdcShotAimAngle), c.m_nChecked) << c.m_nFormation;
  }
  // A stored number without a row falls back to row 0, so damaged or foreign data can't index
  // outside the tables. The valid rows are 0 to 5 for formations and 0 to 9 for movements.
  for (int row : {-1, 6, 127}) EXPECT_EQ(ShotFormationRow(row), 0);
  for (int row : {-5, 10, 100}) EXPECT_EQ(ShotMoveRow(row), 0);
  EXPECT_EQ(FormationParams(9), FormationParams(0));
  EXPECT_EQ(MoveTypeParams(8)[0].m_strLabel, "波の最大(hbl)");
}

TEST(CmdDialogKinds, TheParametersShowTheirLabelsAndLimits) {
  cCtrlStates states;
  // The edit ids and label ids are parallel lists: each parameter of the formation sets the edit
  // and the label at its own position.
  ShotParamStates(FormationParams(3), kFormParamEdits, kFormParamLabels, states);
  EXPECT_EQ(*states.Text(1152), "列の数");
  int32_t min = 0, max = 0;
  // Range returns 1 and fills both limits only if the rules gave the control a range.
  ASSERT_EQ(states.Range(1042, min, max), 1);
  EXPECT_EQ(min, 1);
  EXPECT_EQ(max, 50);
  EXPECT_EQ(EnabledOf(states, {1041, 1042, 1043}), "111");
  cCtrlStates blast;
  // Formation 4 has no parameters. Its edits are disabled and the label is emptied, so no text
  // stays behind from the formation chosen before.
  ShotParamStates(FormationParams(4), kFormParamEdits, kFormParamLabels, blast);
  EXPECT_EQ(EnabledOf(blast, {1041, 1042, 1043}), "000");
  EXPECT_EQ(*blast.Text(1151), "");
  EXPECT_EQ(blast.Range(1041, min, max), 0) << "an unused parameter keeps its limits";
}

TEST(CmdDialogKinds, TheShotsAndTheSummonsDependentControls) {
  for (int type = 0; type < 10; ++type) {
    cCtrlStates states;
    ShotMoveTypeStates(type, states);
    // Only movement types 3 and 6 need a target number.
    EXPECT_EQ(states.Enabled(kIdcShotMoveTargetNo), type == 3 || type == 6 ? 1 : 0) << type;
  }
  const std::initializer_list<uint16_t> ids = {
      kIdcShotFaction, kIdcShotAccel,     kIdcShotAccelClone,  kIdcShotRange,  kIdcShotRangeClone, kIdcShotKeepAtEnd,
      kIdcShotLife,    kIdcShotLifeClone, kIdcShotVanishValue, kIdcShotFlowId, kIdcShotItem};
  cEdShot shot;
  cCtrlStates off;
  ShotStates(shot, off);
  // A default shot leaves all eleven dependent controls off, which is the starting point for
  // switching them on below.
  EXPECT_EQ(EnabledOf(off, ids), "00000000000");
  // This flag works the other way round from the rest: the faction control is enabled when it is
  // 0.
  shot.m_bUserFaction = 0;
  shot.m_bUseAccel = shot.m_bUseRange = shot.m_bUseLife = shot.m_bVanishByShot = shot.m_bAttack = 1;
  shot.m_cItemPalette = 2;
  cCtrlStates on;
  ShotStates(shot, on);
  EXPECT_EQ(EnabledOf(on, ids), "11111111111");
  shot.m_cItemPalette = 3;
  // The same states object is used again, so this also shows that a later decision replaces an
  // earlier one: the item control goes from 1 to 0.
  ShotStates(shot, on);
  EXPECT_EQ(on.Enabled(kIdcShotItem), 0);

  struct cCase {
    int m_nKind, m_nFormation;
    int32_t m_nSubject;
    const char* m_pEnabled;  // subject, target number
  };
  // "包囲" aimed at "主人公": the target number is off for a character summon only.
  const cCase cases[] = {
      {kCmdCharaSummon, 5, 1, "10"}, {kCmdBlockSummon, 5, 1, "11"}, {kCmdItemSummon, 5, 1, "11"},
      {kCmdCharaSummon, 3, 0, "11"}, {kCmdCharaSummon, 0, 0, "00"}, {kCmdBlockSummon, 2, 0, "00"},
  };
  for (const cCase& c : cases) {
    cCtrlStates states;
    SummonFormationStates(c.m_nKind, c.m_nFormation, c.m_nSubject, states);
    EXPECT_EQ(EnabledOf(states, {kIdcShotAimSubject, kIdcShotTargetNo}), c.m_pEnabled) << c.m_nKind;
  }
  cEdShot summon;
  for (int mode : {0, 1, 2}) {
    summon.m_cBlockMode = static_cast<int8_t>(mode);
    cCtrlStates states;
    SummonStates(kCmdBlockSummon, summon, states);
    // Block mode 1 is the one that needs no palette entry, and the two failure options go off with
    // it. Modes 0 and 2 keep all four controls.
    EXPECT_EQ(EnabledOf(states, {kIdcSummonPalette, kIdcSummonIndex, kIdcSummonFailOnPlayer, kIdcSummonFailOnEnemy}),
              mode == 1 ? "0000" : "1111");
  }
  summon.m_cFactionMode = 1;
  summon.m_bUseRange = 1;
  cCtrlStates chara;
  SummonStates(kCmdCharaSummon, summon, chara);
  // A character summon has its own rules: the life control is enabled here, while the shot's
  // faction and flow controls stay off.
  EXPECT_EQ(EnabledOf(chara, {kIdcSummonLife, kIdcShotFaction, kIdcShotFlowId}), "100");
  int32_t x = 0, y = 0;
  ShotPreviewOrigin(61, x, y);
  EXPECT_EQ(x, 64);
  EXPECT_EQ(y, 16);
  ShotPreviewOrigin(120, x, y);
  EXPECT_EQ(x, 128);
  EXPECT_EQ(y, 0);
}

TEST(CmdDialogKinds, TheStatusOperationsSidesFollowTheirTypes) {
  struct cCase {
    cVector<int32_t> m_vParams;
    const char* m_pLeft;   // subject, status, scope, variable, rename, invincible
    const char* m_pRight;  // constant, random min, random max, subject, status, scope, variable, rename
  };
  // On the left, type 0 works on a subject's status and type 1 on a variable. On the right, type 0
  // is a constant, 1 a random range, 2 a status and 3 a variable. With a status, the variable
  // control is enabled only for status 0, and on the left subject 5 switches it off as well. Types
  // outside these, such as 4 and 9, disable everything on their side.
  const cCase cases[] = {
      {Op({}), "110101", "10000000"},
      {Op({{kOpLeftSubject, 5}}), "110000", "10000000"},
      {Op({{kOpLeftStatus, 3}}), "110001", "10000000"},
      {Op({{kOpLeftType, 1}, {kOpRightType, 1}}), "001110", "01100000"},
      {Op({{kOpLeftType, 1}, {kOpLeftScope, 1}, {kOpRightType, 2}}), "001110", "00011010"},
      {Op({{kOpRightType, 2}, {kOpRightStatus, 4}}), "110101", "00011000"},
      {Op({{kOpRightType, 3}, {kOpRightScope, 1}}), "110101", "00000111"},
      {Op({{kOpLeftType, 4}, {kOpRightType, 9}}), "000000", "00000000"},
  };
  for (const cCase& c : cases) {
    cCtrlStates states;
    StatusOpStates(c.m_vParams, states);
    EXPECT_EQ(EnabledOf(states, {kIdcStatSubject, kIdcStatStatus, kIdcStatLeftScope, kIdcStatLeftVar,
                                 kIdcStatLeftRename, kIdcStatInvincible}),
              c.m_pLeft)
        << c.m_pRight;
    EXPECT_EQ(EnabledOf(states, {kIdcStatValue, kIdcStatRandMin, kIdcStatRandMax, kIdcStatRightSubject,
                                 kIdcStatRightStatus, kIdcStatRightScope, kIdcStatRightVar, kIdcStatRightRename}),
              c.m_pRight)
        << c.m_pLeft;
  }
  // The picker follows the same choices as the controls: a status operand picks a character
  // variable, and a variable operand picks by its scope, here 1 for the stage and 0 for the common
  // ones. Subject 5 has no variables, so its picker is off.
  EXPECT_EQ(StatusOpLeftPicker(Op({})), kVarPickerCharaVar);
  EXPECT_EQ(StatusOpLeftPicker(Op({{kOpLeftType, 1}, {kOpLeftScope, 1}})), kVarPickerStage);
  EXPECT_EQ(StatusOpRightPicker(Op({{kOpRightType, 3}})), kVarPickerCommon);
  EXPECT_EQ(StatusOpRightPicker(Op({{kOpRightType, 2}, {kOpRightSubject, 5}})), kVarPickerOff);
}

TEST(CmdDialogKinds, ALeftStatusGivesItsOperandRangeAndItsPercentOptions) {
  struct cCase {
    cVector<int32_t> m_vParams;
    uint16_t m_nEdit;  // the edit that takes the range (0: none)
    int32_t m_nMin, m_nMax;
    const char* m_pEnabled;  // percent, calculation mode, bar
  };
  // The limits come from the left status but are put on the right operand's edit: the constant for
  // right type 0, the random maximum for type 1. Types 2 and 3 have no number to limit. The same
  // status can differ by subject: status 1 allows 999999 either way, but only 480 for subject 5.
  // Status 15 and subject 6 aren't known, so nothing is decided.
  const cCase cases[] = {
      {Op({{kOpLeftStatus, 1}}), kIdcStatValue, -999999, 999999, "011"},
      {Op({{kOpLeftStatus, 2}, {kOpLeftSubject, 4}}), kIdcStatValue, -999999, 999999, "011"},
      {Op({{kOpLeftStatus, 1}, {kOpLeftSubject, 5}}), kIdcStatValue, -480, 480, "100"},
      {Op({{kOpLeftSubject, 5}}), kIdcStatValue, -999, 999, "100"},
      {Op({{kOpLeftStatus, 6}, {kOpRightType, 1}}), kIdcStatRandMax, -8, 8, "000"},
      {Op({{kOpLeftStatus, 5}, {kOpRightType, 2}}), 0, 0, 0, "000"},
      {Op({{kOpLeftStatus, 12}, {kOpRightType, 3}}), 0, 0, 0, "100"},
      {Op({{kOpLeftStatus, 8}}), kIdcStatValue, -40, 40, "100"},
      {Op({{kOpLeftType, 1}, {kOpLeftStatus, 1}}), 0, 0, 0, "-00"},
      {Op({{kOpLeftStatus, 15}}), 0, 0, 0, "---"},
      {Op({{kOpLeftSubject, 6}}), 0, 0, 0, "---"},
  };
  for (const cCase& c : cases) {
    cCtrlStates states;
    StatusOpLeftStates(c.m_vParams, states);
    int32_t min = 0, max = 0;
    // First checks whether either edit got a range at all. The block below then checks that it was
    // the right one.
    EXPECT_EQ(states.Range(kIdcStatValue, min, max) || states.Range(kIdcStatRandMax, min, max), c.m_nEdit != 0)
        << c.m_pEnabled;
    if (c.m_nEdit) {
      EXPECT_EQ(states.Range(c.m_nEdit, min, max), 1);
      EXPECT_EQ(min, c.m_nMin);
      EXPECT_EQ(max, c.m_nMax);
    }
    // A dash here means that the control is left as it was, which isn't the same as being switched
    // off.
    EXPECT_EQ(EnabledOf(states, {kIdcStatPercent, kIdcStatCalcMode, kIdcStatBar}), c.m_pEnabled);
  }
}

TEST_F(EditorTest, TheSecondStatusOperationsStatusesAndOptions) {
  // The table has to be filled before the rows are asked for, because the scroll names expected
  // below come from it.
  FillScrollStatusTable(ScrollStatusTable, ScrollKindNames);
  EXPECT_EQ(StatusOp2StatusRows(0).Count(), 7);
  EXPECT_EQ(StatusOp2StatusRows(4)[0], "消滅");
  EXPECT_EQ(StatusOp2StatusRows(5), (cVector<cString>{"横スクロール", "縦スクロール"}));
  EXPECT_TRUE(StatusOp2StatusRows(6).empty());
  // Target 0 has seven statuses, so index 7 is the first one past the end. The lookup returns null
  // for it, as it does for index 2 of the two scroll statuses and for a negative target.
  EXPECT_EQ(StatusOp2Status(0, 7), nullptr);
  EXPECT_EQ(StatusOp2Status(5, 2), nullptr);
  EXPECT_EQ(StatusOp2Status(-1, 0), nullptr);
  ASSERT_NE(StatusOp2Status(3, 5), nullptr);
  EXPECT_EQ(StatusOp2Status(3, 5)->m_nMin, 1);
}

TEST(CmdDialogKinds, StageClearWarpTargetAndVanishEnables) {
  struct cClear {
    int32_t m_nMode, m_bMoveMap, m_bForceStart;
    const char* m_pEnabled;  // number, path, browse, map X, map Y, start X, start Y, facing
  };
  // The three choices are independent. The mode enables either the number or the path with its
  // browse button, the map flag enables the two map edits, and the start flag enables the start
  // position and facing. Mode 9 is unknown and adds nothing, but both flags still count.
  const cClear clears[] = {
      {0, 0, 0, "00000000"}, {1, 0, 0, "10000000"}, {2, 1, 0, "01111000"}, {3, 0, 1, "00000111"}, {9, 1, 1, "00011111"},
  };
  for (const cClear& c : clears) {
    cCtrlStates states;
    StageClearStates(c.m_nMode, c.m_bMoveMap, c.m_bForceStart, states);
    EXPECT_EQ(EnabledOf(states, {kIdcClearNumber, kIdcClearPath, kIdcClearBrowse, kIdcClearMapX, kIdcClearMapY,
                                 kIdcClearStartX, kIdcClearStartY, kIdcClearFacing}),
              c.m_pEnabled)
        << c.m_nMode;
  }
  struct cWarp {
    int32_t m_nMode, m_nTargetMode;
    const char* m_pEnabled;  // direction, distance, clone, target mode, X, X dot, mirror X, Y, Y dot, mirror Y
    int m_bCleared;
  };
  // Only mode 5 warps to a target; the others tried use a direction and a distance. In mode 5 the
  // mirror options are usable with target mode 0 only, and with 1 or 2 they must be cleared too,
  // so that a disabled tick doesn't stay in the command. Mode 6 with target mode 1 clears nothing,
  // because the target mode isn't in use there.
  const cWarp warps[] = {
      {0, 1, "1110000000", 0}, {4, 2, "1110000000", 0}, {5, 0, "0001111111", 0},
      {5, 1, "0001110110", 1}, {5, 2, "0001110110", 1}, {6, 1, "1110000000", 0},
  };
  for (const cWarp& c : warps) {
    cCtrlStates states;
    WarpStates(c.m_nMode, c.m_nTargetMode, states);
    EXPECT_EQ(EnabledOf(states, {kIdcWarpDirection, kIdcWarpDistance, kIdcWarpDistanceClone, kIdcWarpTargetMode,
                                 kIdcWarpTargetX, kIdcWarpTargetDotX, kIdcWarpMirrorX, kIdcWarpTargetY,
                                 kIdcWarpTargetDotY, kIdcWarpMirrorY}),
              c.m_pEnabled)
        << c.m_nMode << " " << c.m_nTargetMode;
    EXPECT_EQ(WarpMirrorsCleared(c.m_nMode, c.m_nTargetMode), c.m_bCleared);
  }
  struct cTarget {
    int32_t m_nWhom, m_bAll, m_bId, m_bVar;
    // range, faction, all factions, use id, id, use variable, variable, value, compare, the four
    // exclusions, none found
    const char* m_pEnabled;
  };
  // Only targets 2, 3 and 6 search by conditions; the others keep just the option for finding
  // none. The range belongs to target 2 alone. Ticking all factions disables the faction, and the
  // id and variable edits wait for their own check boxes.
  const cTarget targets[] = {
      {0, 0, 0, 0, "00000000000001"}, {1, 1, 1, 1, "00000000000001"},  {4, 0, 0, 0, "00000000000001"},
      {5, 0, 0, 0, "00000000000001"}, {7, 0, 0, 0, "00000000000001"},  {10, 0, 0, 0, "00000000000001"},
      {2, 0, 0, 0, "11110100011111"}, {2, 1, 1, 1, "10111111111111"},  {3, 0, 1, 0, "01111100011111"},
      {6, 1, 0, 1, "00110111111111"}, {11, 0, 0, 0, "00000000000001"},
  };
  for (const cTarget& c : targets) {
    cCtrlStates states;
    TargetStates(c.m_nWhom, c.m_bAll, c.m_bId, c.m_bVar, states);
    EXPECT_EQ(
        EnabledOf(states, {kIdcTargetRange, kIdcTargetFaction, kIdcTargetAllFactions, kIdcTargetUseId, kIdcTargetId,
                           kIdcTargetUseVar, kIdcTargetVar, kIdcTargetVarValue, kIdcTargetVarCompare, kIdcTargetNotSelf,
                           kIdcTargetNotInvincible, kIdcTargetNotPassing, kIdcTargetNotBlock, kIdcTargetNone}),
        c.m_pEnabled)
        << c.m_nWhom << " " << c.m_bAll << c.m_bId << c.m_bVar;
  }
  for (int target = 0; target < 6; ++target) {
    cCtrlStates states;
    VanishStates(target, states);
    // Range and faction apply to the first two targets only, so the other four disable both.
    EXPECT_EQ(EnabledOf(states, {kIdcVanishRange, kIdcVanishFaction}), target < 2 ? "11" : "00") << target;
  }
}

TEST(CmdDialogKinds, ThePictureFollowsItsRowPositionAndDuration) {
  struct cCase {
    cVector<int32_t> m_vParams;
    // position, X, Y, shift X, shift Y, front, follow, scale, duration, time, instant, pause, ID
    const char* m_pEnabled;
    int32_t m_nPause, m_nTime;
  };
  // Row 0 shows nothing, so only the ID can be enabled, and time and pause are left alone.
  // Positions 3 and 4 need X and Y. Duration 0 sets the pause to 1 and duration 1 sets it to 0,
  // both with the pause control disabled. Duration 2 leaves the pause to the user, and with the
  // instant option the time becomes 1 and its edit is disabled.
  const cCase cases[] = {
      {Picture(0, 3, 2, 1, 0), "0000000000000", 7, 30}, {Picture(0, 3, 2, 0, 1), "0000000000001", 7, 30},
      {Picture(1, 0, 0, 0, 0), "1001110110000", 1, 30}, {Picture(1, 3, 1, 0, 0), "1111111110000", 0, 30},
      {Picture(2, 4, 2, 0, 0), "1111111111110", 7, 30}, {Picture(2, 2, 2, 1, 1), "1001111110111", 7, 1},
      {Picture(2, 1, 5, 0, 0), "100111-11---0", 7, 30},
  };
  for (const cCase& c : cases) {
    cVector<int32_t> params = c.m_vParams;
    // The rules may change the parameters, so they run before the states are read from them.
    ApplyPictureRules(params);
    cCtrlStates states;
    PictureStates(params, states);
    EXPECT_EQ(EnabledOf(states, {kIdcShowPosition, kIdcShowX, kIdcShowY, kIdcShowShiftX, kIdcShowShiftY, kIdcShowFront,
                                 kIdcShowFollow, kIdcShowScale, kIdcShowDuration, kIdcShowTime, kIdcShowInstant,
                                 kIdcShowPause, kIdcShowId}),
              c.m_pEnabled)
        << c.m_pEnabled;
    EXPECT_EQ(params[kPicPause], c.m_nPause) << c.m_pEnabled;
    EXPECT_EQ(params[kPicTime], c.m_nTime) << c.m_pEnabled;
  }
  const std::initializer_list<uint16_t> ids = {kIdcShowPosition, kIdcShowX,     kIdcShowY,    kIdcShowShiftX,
                                               kIdcShowShiftY,   kIdcShowScale, kIdcShowPause};
  cVector<int32_t> effect(8, 0);
  // With row 0 there is no effect to place, so all the controls are off. Row 2 switches them on,
  // and X and Y also need position 3.
  cCtrlStates removed;
  EffectStates(effect, removed);
  EXPECT_EQ(EnabledOf(removed, ids), "0000000");
  effect[kEffRow] = 2;
  effect[kEffPosition] = 3;
  cCtrlStates shown;
  EffectStates(effect, shown);
  EXPECT_EQ(EnabledOf(shown, ids), "1111111");
  effect[kEffPosition] = 2;
  EffectStates(effect, shown);
  EXPECT_EQ(EnabledOf(shown, {kIdcShowX, kIdcShowY}), "00");
  // The check box and the stored parameter have opposite meanings, so the value is turned round
  // between them.
  EXPECT_EQ(ParallelOfPause(0), 1);
  EXPECT_EQ(ParallelOfPause(1), 0);
}

TEST(CmdDialogKinds, TheGraphicSheetAndTheScreenColour) {
  struct cGraphic {
    int32_t m_nKind;
    int32_t m_nNumberMax;
    const char* m_pEnabled;  // shift, picker
    int32_t m_nShiftMax;     // 0: the shift keeps its limits
  };
  // Kinds 1 and 4 have a shift, each with its own limit, and kind 4 also limits the number to 3
  // and has no picker. The unknown kind 9 is treated like kind 0.
  const cGraphic graphics[] = {
      {1, 119, "11", 19}, {4, 3, "10", 239}, {0, 119, "01", 0}, {2, 119, "01", 0}, {3, 119, "01", 0}, {9, 119, "01", 0},
  };
  for (const cGraphic& c : graphics) {
    cCtrlStates states;
    GraphicStates(c.m_nKind, 4, states);
    int32_t min = 0, max = 0;
    ASSERT_EQ(states.Range(kIdcGraphicNumber, min, max), 1);
    EXPECT_EQ(max, c.m_nNumberMax) << c.m_nKind;
    EXPECT_EQ(EnabledOf(states, {kIdcGraphicShift, kIdcGraphicPick}), c.m_pEnabled) << c.m_nKind;
    EXPECT_EQ(states.Range(kIdcGraphicShift, min, max), c.m_nShiftMax != 0);
    if (c.m_nShiftMax) {
      EXPECT_EQ(max, c.m_nShiftMax);
    }
  }
  // The preview takes over the three graphic values as given, even a negative frame, and clears
  // the marks that would otherwise be drawn with the character.
  cEdChara chara = GraphicPreviewChara(2, 40, -3);
  EXPECT_EQ(chara.m_cGraphicSheet, 2);
  EXPECT_EQ(chara.m_nGraphic, 40);
  EXPECT_EQ(chara.m_nGraphicFrame, -3);
  EXPECT_EQ(chara.m_cFaction + chara.m_cMarkShow + chara.m_cFlying + chara.m_cInvincible + chara.m_bBlock, 0);

  struct cColour {
    int32_t m_bRestore, m_bInstant;
    const char* m_pEnabled;  // red, green, blue, strength, instant, count
    int32_t m_nInstantAfter;
  };
  // Restoring needs no colour, so every control goes off and a set instant option is dropped: 1
  // with 1 gives 0. Without restoring, the count is enabled only together with the instant option.
  const cColour colours[] = {{0, 0, "111110", 0}, {0, 1, "111111", 1}, {1, 1, "000000", 0}, {1, 0, "000000", 0}};
  for (const cColour& c : colours) {
    cCtrlStates states;
    ScreenColourStates(c.m_bRestore, c.m_bInstant, states);
    EXPECT_EQ(EnabledOf(states, {kIdcColourRed, kIdcColourGreen, kIdcColourBlue, kIdcColourStrength, kIdcColourInstant,
                                 kIdcColourInstantCount}),
              c.m_pEnabled);
    EXPECT_EQ(ScreenColourInstant(c.m_bRestore, c.m_bInstant), c.m_nInstantAfter);
    EXPECT_EQ(states.Enabled(kIdcColourTime), -1) << "the time is always usable";
  }
}

// A command is inside a flow on the character sheet's flow page, or on the item command's own flow
// page ("フローデータ") while the item sheet is in use.
TEST(CmdDialogKinds, TheItemNoteIsForCommandsInsideAFlow) {
  struct cCase {
    int m_bChara, m_bItem, m_bEditFlows, m_bShown;
  };
  // An open character sheet is enough by itself. The item sheet counts only while its flows are
  // being edited, and edited flows without either sheet don't count.
  const cCase cases[] = {
      {1, 0, 0, 1}, {0, 1, 1, 1}, {0, 1, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 0}, {0, 0, 0, 0},
  };
  for (const cCase& c : cases) {
    cOpenSheets sheets;
    sheets.m_bChara = c.m_bChara;
    sheets.m_bItem = c.m_bItem;
    sheets.m_bEditFlows = c.m_bEditFlows;
    EXPECT_EQ(ItemGetNoteShown(sheets), c.m_bShown) << c.m_bChara << c.m_bItem << c.m_bEditFlows;
  }
}
