// The command dialogs' descriptions and rules beyond the runner rows: which dialog a kind opens,
// the controls' tables, the distance ÷ speed ratio and its display, the enable decisions, the
// message and arrange rows, the text limits, the renames, the flow operation's own conditions and
// the item flow change's nested flows.
#include <cstdio>
#include <memory>
#include <string>

#include "app/DataFile.h"
#include "app/PathUtil.h"
#include "app/cValInfoData.h"
#include "database/cDatabaseSet.h"
#include "editors/CodeArrangeLoopRules.h"
#include "editors/CommandChooser.h"
#include "editors/FlowOpCommandRules.h"
#include "editors/ItemCommandChooser.h"
#include "editors/MessageCommandRules.h"
#include "editors/MoveCommandRules.h"
#include "editors/WaitTurnJumpRules.h"
#include "model/CmdParamTable.h"
#include "model/VariableNames.h"
#include "tests/editors/EditorTest.h"
#include "ui/TextLimits.h"

namespace {
// Checks the dialog model with small case tables: bring a dialog into a state, then read its
// enable string, values, rows or texts. Open starts from a blank command and Reopen keeps
// m_Command as it is. Tests edit the working copy through SetValue and SetText, or write to Work()
// directly and call Refresh when the states matter; PressOk carries the edits into m_Command.
// EnabledOf gives one character for each control in the order asked, 1 for enabled and 0 for
// disabled. The variable names come from two global lists that the fixture registers and later
// unregisters.
class CmdDialogTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    BuildCmdParamTable();
    // The swap parks the existing names in the fixture and leaves an empty list, so the resize
    // below yields 1000 blank entries. TearDown swaps them back.
    m_vSavedNames.swap(g_vValInfo);
    g_vValInfo.resize(1000);
    g_StageDoc.m_vStageVarName.resize(1000);
    RegisterVariableNames(kVarScopeCommon, &g_vValInfo);
    RegisterVariableNames(kVarScopeStage, &g_StageDoc.m_vStageVarName);
  }
  void TearDown() override {
    // The registrations were made with the addresses of the two lists, so they are dropped before
    // the lists change hands.
    RegisterVariableNames<cValInfoData>(kVarScopeCommon, nullptr);
    RegisterVariableNames<cValInfoData>(kVarScopeStage, nullptr);
    m_vSavedNames.swap(g_vValInfo);
    EditorTest::TearDown();
  }

  // A new command of a kind, and its dialog.
  cCmdDialogModel& Open(int set, int kind, int isNew = 1) {
    // A whole new command, so that no field set by an earlier case carries over.
    m_Command = cCommandData();
    m_Command.m_cSet = static_cast<int8_t>(set);
    m_Command.m_cKind = static_cast<int8_t>(kind);
    return Reopen(isNew);
  }
  // Opens m_Command as it stands, which lets a test prepare stored values first. Its set and kind
  // must have a description, because the result of the lookup is dereferenced unchecked. A
  // reference returned by an earlier Open or Reopen dangles after this call.
  cCmdDialogModel& Reopen(int isNew) {
    // Destroys the old dialog first; the assignment alone would construct the new one while the
    // old one was still alive on the same command.
    m_pDialog.reset();
    m_pDialog = std::make_unique<cCmdDialogModel>(*FindCmdDialogDesc(m_Command.m_cSet, m_Command.m_cKind),
                                                  cCmdEditContext{&m_Command, isNew});
    return *m_pDialog;
  }

  cVector<cValInfoData> m_vSavedNames;
  // Declared before m_pDialog, so it is destroyed after the dialog that holds its address.
  cCommandData m_Command;
  std::unique_ptr<cCmdDialogModel> m_pDialog;
};
}  // namespace

TEST_F(CmdDialogTest, EachKindFindsItsDialogAndTheChoosersAgree) {
  struct cCase {
    int m_nSet, m_nKind;
    const char* m_pClass;  // null: no description here
    uint16_t m_nTemplate;
    const char* m_pCaption;
  };
  const cCase cases[] = {
      {0, 1, "cDlgCommandWait", 207, "ウエイト"},       {0, 2, "cDlgCommandMoveStraight", 208, "直線移動"},
      {0, 8, "cDlgCommandMoveAvoid", 273, "移動の無効化"}, {0, 9, "cDlgCommandTurn", 263, "向き変更"},
      {0, 10, "cDlgCommandJump", 243, "ジャンプ"},       {0, 16, "cDlgCommandFlowOp", 225, "フローの操作"},
      {0, 19, "cDlgCommandMessage", 239, "メッセージ"},  {1, 4, "cDlgCommandMessage", 239, "メッセージ"},
      {0, 37, "cDlgCommandCode", 252, "コードの実行"},   {1, 22, "cDlgCommandCode", 252, "コードの実行"},
      {0, 38, "cDlgCommandArrange", 279, "アレンジ"},    {1, 23, "cDlgCommandArrange", 279, "アレンジ"},
      {0, 39, "cDlgCommandLoop", 280, "ループ"},         {1, 24, "cDlgCommandLoop", 280, "ループ"},
      {1, 1, "cDlgItemFlowOp", 217, "フローの変更"},     {0, 11, "cDlgCommandShot", 209, "ショット"},
      {1, 2, "cDlgCommandStageClear", 245, "ステージクリア"}, {0, 0, nullptr, 0, ""},
      {0, 40, nullptr, 0, ""},                           {1, 25, nullptr, 0, ""},
      {0, -3, nullptr, 0, ""},                           {5, 19, "cDlgCommandBackground", 240, "背景の変更"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_nSet << " " << c.m_nKind);
    const cCmdDialogDesc* desc = FindCmdDialogDesc(c.m_nSet, c.m_nKind);
    ASSERT_EQ(desc != nullptr, c.m_pClass != nullptr);
    // The null cases end here, which also keeps kinds such as -3 from indexing the chooser's
    // entries below.
    if (!desc) continue;
    EXPECT_STREQ(desc->m_pClass, c.m_pClass);
    EXPECT_EQ(desc->m_nTemplate, c.m_nTemplate);
    EXPECT_EQ(CmdDialogCaption(*desc), c.m_pCaption);
    // Sets other than 0 read the item table, which is why set 5 with kind 19 expects the
    // background dialog. The chooser's entry must name the same template as the description, or
    // the two would disagree on which dialog a kind opens.
    const cCmdSelectTable& chooser = c.m_nSet == 0 ? kCharaCmdSelect : kItemCmdSelect;
    EXPECT_EQ(chooser.m_pEntries[c.m_nKind].m_nTemplateId, c.m_nTemplate);
  }
}

TEST_F(CmdDialogTest, ControlsHaveTheirLimitsAndRows) {
  struct cCase {
    const cCmdDialogDesc* m_pDesc;
    uint16_t m_nId;
    int8_t m_nKind;
    uint16_t m_nSpin;
    // For a combo m_nOffset is the value of its first row: with 1, row 0 of the arrange kind is
    // kind 1 and row 38 is kind 39.
    int32_t m_nMin, m_nMax, m_nOffset;
  };
  const cCase cases[] = {
      {&kWaitDialog, kIdcCmdTime, kCtrlEditVal, 1114, 1, 9999, 0},
      {&kWaitDialog, kIdcCmdTimeClone, kCtrlEditVal, 1116, -500, 500, 0},
      {&kMoveStraightDialog, kIdcMoveSpeed, kCtrlEditVal, 1119, -200, 200, 0},
      {&kMoveStraightDialog, kIdcMoveCloneDistance, kCtrlEditVal, 11270, -40, 40, 0},
      {&kMoveStraightDialog, kIdcMoveTargetDotY, kCtrlEditVal, 1391, -640, 640, 0},
      {&kJumpDialog, kIdcJumpLowHeight, kCtrlEditVal, 1308, 1, 20, 0},
      {&kMessageDialog, kIdcMsgY, kCtrlEditVal, 1211, 0, 15, 0},
      {&kMessageDialog, kIdcMsgInterval, kCtrlEditVal, 1116, 1, 9999, 0},
      {&kMessageDialog, kIdcMsgCommonVar, kCtrlCombo, 0, 0, 0, 1},
      {&kArrangeDialog, kIdcArrangeKind, kCtrlCombo, 0, 0, 0, 1},
      {&kLoopDialog, kIdcLoopCommands, kCtrlEditVal, 1184, 1, 999, 0},
      {&kLoopDialog, kIdcLoopTimes, kCtrlEditVal, 1262, 1, 99, 0},
  };
  for (const cCase& c : cases) {
    const cCmdCtrl* ctrl = FindCmdCtrl(*c.m_pDesc, c.m_nId);
    ASSERT_NE(ctrl, nullptr) << c.m_nId;
    EXPECT_EQ(ctrl->m_nKind, c.m_nKind) << c.m_nId;
    EXPECT_EQ(ctrl->m_nSpinId, c.m_nSpin) << c.m_nId;
    // Only edits have a range to compare; the zeros in the combo rows are fillers.
    if (c.m_nKind == kCtrlEditVal) {
      EXPECT_EQ(ctrl->m_nMin, c.m_nMin) << c.m_nId;
      EXPECT_EQ(ctrl->m_nMax, c.m_nMax) << c.m_nId;
    }
    EXPECT_EQ(ctrl->m_nOffset, c.m_nOffset) << c.m_nId;
  }
  const cCmdCtrl* rate = FindCmdCtrl(kMoveStraightDialog, kIdcMoveTurnRate);
  EXPECT_EQ(rate->m_dMax, 9.9);
  EXPECT_EQ(rate->m_dStep, 0.1);
  // For this multi-line edit the maximum is the length of one line and m_nLines the number of
  // lines, whereas the code edit's maximum below limits the whole text.
  EXPECT_EQ(FindCmdCtrl(kMessageDialog, kIdcMsgText)->m_nMax, 39);
  EXPECT_EQ(FindCmdCtrl(kMessageDialog, kIdcMsgText)->m_nLines, 29);
  EXPECT_EQ(FindCmdCtrl(kCodeDialog, kIdcCodeText)->m_nMax, 100);
  // The straight move's unit combo shares its id with the sound combo of other dialogs.
  EXPECT_EQ(FindCmdCtrl(kMoveStraightDialog, kIdcMoveUnit)->m_pRows, UnitNames);
  EXPECT_EQ(FindCmdCtrl(kTurnDialog, kIdcCmdSound)->m_nRows, kRowsSound);
  EXPECT_EQ(kTurnDialog.m_nSoundPreview, kIdcCmdSound);
  EXPECT_EQ(kJumpDialog.m_nSoundPreview, kIdcCmdSound);
}

TEST(MoveRatio, TheDistanceOverSpeedCheck) {
  struct cCase {
    int32_t m_nDistance, m_nSpeed, m_nUnit;
    double m_dRatio;
    int m_bAccepted;
    const char* m_pText;
  };
  const cCase cases[] = {
      {1, 160, 0, 0.1, 1, "距離(dot)÷速度　＝　0.10 (※分身は無視)"},
      {1, 161, 0, 16.0 / 161, 0, "距離(dot)÷速度　＝　0.10 (※分身は無視)"},
      {1, -160, 0, -0.1, 1, "距離(dot)÷速度　＝　-0.10 (※分身は無視)"},
      {1, 10, 1, 0.1, 1, "距離(dot)÷速度　＝　0.10 (※分身は無視)"},
      {1, 11, 1, 1.0 / 11, 0, "距離(dot)÷速度　＝　0.09 (※分身は無視)"},
      {64, 0, 0, 0.0, 0, "距離(dot)÷速度　＝　0.00 (※分身は無視)"},
      {64, 1, 0, 1024.0, 1, "距離(dot)÷速度　＝　1024.00 (※分身は無視)"},
      {3, -200, 7, -0.24, 1, "距離(dot)÷速度　＝　-0.24 (※分身は無視)"},  // any unit but dot counts hbl
  };
  for (const cCase& c : cases) {
    // Unit 1 divides as it is, any other unit multiplies the distance by 16 first: 1 at speed 160
    // is 16 / 160 = 0.1, and 3 at -200 is 48 / -200 = -0.24. Speed 0 yields 0 instead of a
    // division.
    double ratio = MoveRatio(c.m_nDistance, c.m_nSpeed, c.m_nUnit);
    EXPECT_DOUBLE_EQ(ratio, c.m_dRatio) << c.m_nDistance << "/" << c.m_nSpeed;
    // The check takes the size of the unrounded ratio and wants at least 0.1, so both 0.1 and -0.1
    // pass. 16 / 161 is about 0.0994: it is refused although the text rounds it to 0.10.
    EXPECT_EQ(MoveRatioAcceptable(c.m_nDistance, c.m_nSpeed, c.m_nUnit), c.m_bAccepted)
        << c.m_nDistance << "/" << c.m_nSpeed;
    EXPECT_EQ(MoveRatioText(ratio), c.m_pText);
  }
}

TEST_F(CmdDialogTest, TheSettingTypeDecidesTimeSpeedDistanceAndTheRatio) {
  struct cCase {
    int m_nMode;
    const char* m_pEnabled;  // time, clone, speed, clone, distance, clone, unit
    int m_bRatioShown;
  };
  // Each mode enables two of time, speed and distance together with their clone edits, and the
  // unit goes with the distance: mode 0 takes time and speed, 1 time and distance, 2 speed and
  // distance. Only mode 2 shows the ratio.
  const cCase cases[] = {{0, "1111000", 0}, {1, "1100111", 0}, {2, "0011111", 1}};
  for (const cCase& c : cases) {
    cCmdDialogModel& dialog = Open(0, kCmdStraightMove);
    ASSERT_EQ(dialog.SetValue(kIdcMoveTimeMode, c.m_nMode), 1);
    // SetValue returns 0 for a disabled control, and mode 0 disables the distance. In the other
    // modes the 2 is taken, and in mode 2 it feeds the ratio below.
    ASSERT_EQ(dialog.SetValue(kIdcMoveDistance, 2), c.m_nMode == 0 ? 0 : 1);
    const cCtrlStates& states = dialog.States();
    EXPECT_EQ(EnabledOf(states, {kIdcCmdTime, kIdcCmdTimeClone, kIdcMoveSpeed, kIdcMoveCloneSpeed, kIdcMoveDistance,
                                 kIdcMoveCloneDistance, kIdcMoveUnit}),
              c.m_pEnabled);
    EXPECT_EQ(states.Shown(kIdcMoveRatio), c.m_bRatioShown);
    EXPECT_EQ(states.Shown(kIdcMoveRatioNote), c.m_bRatioShown);
    // The ratio follows the controls, not the clone factors.
    if (c.m_bRatioShown) {
      dialog.SetValue(kIdcMoveCloneSpeed, 50);
      // Distance 2 in the default unit counts as 32, and over the default speed of 10 that is
      // 3.20. The clone speed of 50 set just before must not change it. The text is read through
      // the same reference, so states has to follow the dialog.
      EXPECT_EQ(*states.Text(kIdcMoveRatio), "距離(dot)÷速度　＝　3.20 (※分身は無視)");
    }
  }
}

TEST_F(CmdDialogTest, TheStraightMovesDirectionGroup) {
  struct cCase {
    int m_nSetType, m_nDirection, m_nTargetType, m_bUseX, m_bUseY;
    // direction, reverse, target type, use X, X, X dot, mirror X, use Y, Y, Y dot, mirror Y, until, jitter, rotate
    const char* m_pEnabled;
  };
  // Set type 0 enables direction and reverse, plus rotate unless the direction is 12. Set type 1
  // enables the target controls instead. There, clearing an axis's use flag disables its two
  // position edits and its mirror box but not the use box itself, and target types 2 and 3 turn
  // off both mirror boxes.
  const cCase cases[] = {
      {0, 0, 0, 1, 1, "11000000000001"},  {0, 12, 0, 1, 1, "11000000000000"},
      {1, 0, 0, 1, 1, "00111111111111"},  {1, 0, 1, 0, 1, "00110001111111"},
      {1, 0, 2, 1, 1, "00111101110111"},  {1, 0, 3, 1, 0, "00111101000111"},
  };
  for (const cCase& c : cases) {
    cCmdDialogModel& dialog = Open(0, kCmdStraightMove);
    // The fields are written directly because SetValue would refuse the controls that a case has
    // disabled, such as the direction under set type 1. The states are then out of date until
    // Refresh works them out again.
    cEdMove& move = *dialog.Work().m_pMove;
    move.m_cSetType = static_cast<int8_t>(c.m_nSetType);
    move.m_cDirection = static_cast<int8_t>(c.m_nDirection);
    move.m_cTargetType = static_cast<int8_t>(c.m_nTargetType);
    move.m_bUseTargetX = static_cast<int8_t>(c.m_bUseX);
    move.m_bUseTargetY = static_cast<int8_t>(c.m_bUseY);
    dialog.Refresh();
    EXPECT_EQ(EnabledOf(dialog.States(), {kIdcMoveDir, kIdcMoveTurnReverse, kIdcMoveTargetMode, kIdcMoveUseTargetX,
                                          kIdcMoveTargetX, kIdcMoveTargetDotX, kIdcMoveMirrorX, kIdcMoveUseTargetY,
                                          kIdcMoveTargetY, kIdcMoveTargetDotY, kIdcMoveMirrorY, kIdcMoveUntilTarget,
                                          kIdcMoveNoJitter, kIdcMoveMirrorRotate}),
              c.m_pEnabled)
        << c.m_nSetType << " " << c.m_nDirection << " " << c.m_nTargetType;
    // These three stay disabled in each of the cases, whatever the set type.
    EXPECT_EQ(EnabledOf(dialog.States(), {kIdcMoveMaxSpeed, kIdcMoveTurnRate, kIdcCmdAnime}), "000");
  }
}

TEST_F(CmdDialogTest, TheJumpTypeDecidesItsEdits) {
  // Types 0 and 1 leave only the high height usable; type 2 opens all four edits.
  const std::pair<int, const char*> cases[] = {{0, "0100"}, {1, "0100"}, {2, "1111"}};
  for (const auto& c : cases) {
    cCmdDialogModel& dialog = Open(0, kCmdJump);
    dialog.SetValue(kIdcJumpType, c.first);
    EXPECT_EQ(EnabledOf(dialog.States(), {kIdcJumpHighSpeed, kIdcJumpHighHeight, kIdcJumpLowSpeed, kIdcJumpLowHeight}),
              c.second)
        << c.first;
  }
  // The anime, the sound and the off-screen check are never disabled.
  EXPECT_EQ(EnabledOf(Open(0, kCmdJump).States(), {kIdcCmdAnime, kIdcCmdSound, kIdcCmdSoundInView}), "---");
}

TEST_F(CmdDialogTest, TheMessageStates) {
  struct cCase {
    int m_nDuration, m_bInstant, m_bClear, m_bHasId;
    // time, pause, follow, instant, text, window, ID
    const char* m_pEnabled;
  };
  // Duration 1 adds follow to the text and window; duration 2 adds time, pause and instant as
  // well, and instant set to 1 takes the time away again. Clear disables everything but the ID,
  // which depends on m_bHasId alone, as the fifth case shows.
  const cCase cases[] = {
      {0, 0, 0, 0, "0000110"}, {1, 0, 0, 1, "0010111"}, {2, 0, 0, 0, "1111110"},
      {2, 1, 0, 0, "0111110"}, {2, 0, 1, 1, "0000001"}, {0, 0, 1, 0, "0000000"},
  };
  for (const cCase& c : cases) {
    cCmdDialogModel& dialog = Open(0, kCmdMessage);
    // The indexed writes below rely on Open having sized the parameter list for a new message.
    cVector<int32_t>& params = dialog.Work().m_vParam;
    params[kMsgDuration] = c.m_nDuration;
    params[kMsgInstant] = c.m_bInstant;
    params[kMsgClear] = c.m_bClear;
    params[kMsgHasId] = c.m_bHasId;
    dialog.Refresh();
    std::string enabled = EnabledOf(dialog.States(), {kIdcMsgTime, kIdcMsgPause, kIdcMsgFollow, kIdcMsgInstant,
                                                      kIdcMsgText, kIdcMsgWindow, kIdcMsgId});
    EXPECT_EQ(enabled, c.m_pEnabled) << c.m_nDuration << c.m_bInstant << c.m_bClear;
  }
}

TEST_F(CmdDialogTest, ArrangeRowsFollowTheTargetAndTheVariableKind) {
  cVector<cString> kinds = CharaKindRows();
  // Kinds 1 to 39, so a kind's name is at row kind - 1.
  ASSERT_EQ(kinds.Count(), 39);
  EXPECT_EQ(kinds[0], "ウエイト");
  EXPECT_EQ(kinds[38], "ループ");
  // A kind without parameters to arrange still gives one row that says so, rather than an empty
  // list. Kind 1 is inside the table, 40 and -1 are outside it.
  EXPECT_EQ(ArrangeParamRows(1), cVector<cString>{"×　非対応"});
  EXPECT_EQ(ArrangeParamRows(40), cVector<cString>{"×　非対応"});
  EXPECT_EQ(ArrangeParamRows(-1), cVector<cString>{"×　非対応"});
  cVector<cString> sword = ArrangeParamRows(12);
  EXPECT_EQ(sword, (cVector<cString>{"勢力", "Z座標", "威力", "衝撃"}));
  g_vValInfo[7].m_strName = "鍵";
  g_StageDoc.m_vStageVarName[7].m_strName = "扉";
  // The rows start at variable 1, so variable 7 is at row 6. Scope 0 reads the common names, scope
  // 1 those of the stage, and scope 2 has eight numbered rows of its own.
  EXPECT_EQ(ArrangeVarRows(0)[6], "007 鍵");
  EXPECT_EQ(ArrangeVarRows(1)[6], "007 扉");
  EXPECT_EQ(ArrangeVarRows(2).Count(), 8);
  EXPECT_EQ(ArrangeVarRows(2)[7], "8 キャラ変数-8");
  cCmdDialogModel& dialog = Open(0, kCmdArrange);
  // A new arrange command starts with kind 2 as its target, so its parameter combo lists that
  // kind's rows.
  EXPECT_EQ(CmdCtrlRows(*FindCmdCtrl(dialog.Desc(), kIdcArrangeParam), dialog.Work()), ArrangeParamRows(2));
  dialog.SetValue(kIdcArrangeScope, 2);
  // Scope 2 keeps the variable combo usable but disables rename.
  EXPECT_EQ(EnabledOf(dialog.States(), {kIdcArrangeOperation, kIdcArrangeScope, kIdcArrangeVar, kIdcArrangeRename}),
            "1110");
  // SetValue takes the value, not the row, so 39 is the last kind. It turns off even the scope,
  // which was usable a moment before.
  dialog.SetValue(kIdcArrangeKind, 39);
  EXPECT_EQ(EnabledOf(dialog.States(), {kIdcArrangeOperation, kIdcArrangeScope, kIdcArrangeVar, kIdcArrangeRename}),
            "0000");
}

TEST_F(CmdDialogTest, TextsAreCutToTheirEdits) {
  std::string lines;
  // 31 lines are more than the 29 the message edit holds.
  for (int i = 0; i < 31; ++i) lines += "行\r\n";
  cCmdDialogModel& message = Open(0, kCmdMessage);
  ASSERT_EQ(message.SetText(kIdcMsgText, lines.c_str()), 1);
  int shown = CountLines(message.Work().m_strText.c_str());
  // The exact count is left open; this only rules out that the whole text was thrown away.
  EXPECT_GT(shown, 0);
  EXPECT_LE(shown, kMsgLines);
  std::string longLine(50, 'a');
  ASSERT_EQ(message.SetText(kIdcMsgText, longLine.c_str()), 1);
  // A line that is too long is wrapped, not shortened: 50 characters become 39, a line break and
  // the other 11.
  EXPECT_EQ(message.Work().m_strText, std::string(39, 'a') + "\r\n" + std::string(11, 'a'));
  // A code of 99 bytes and a double-byte character keeps 99 bytes, never half a character.
  std::string code(99, '1');
  code += "漢";
  cCmdDialogModel& dialog = Open(0, kCmdCode);
  // 99 + 2 = 101 bytes is one over the limit of 100, and a plain cut at 100 would leave the first
  // byte of the pair behind.
  ASSERT_EQ(dialog.SetText(kIdcCodeText, code.c_str()), 1);
  EXPECT_EQ(dialog.Work().m_strText, std::string(99, '1'));
  // A longer stored code is the user's to cut: OK keeps it as stored.
  m_Command.m_strText = "C1 = 1" + std::string(150, ' ');
  // Open would blank the command, so the stored text is set first and opened with Reopen as an
  // existing command.
  Reopen(0);
  ASSERT_EQ(m_pDialog->PressOk(), 1);
  // 6 characters of code and 150 spaces, well over the edit's 100.
  EXPECT_EQ(m_Command.m_strText.size(), 156u);
}

TEST_F(CmdDialogTest, RenamesChangeTheNamesAndOnlyTheMessageAndCodeSaveAtOnce) {
  // The common names are saved into this folder, so it has to exist before the first rename.
  ASSERT_TRUE(MakeDirectory("data"));
  struct cCase {
    int m_nKind;
    uint16_t m_nButton;
    uint16_t m_nPicker;
    int m_nScope;
    int m_bSaved;
  };
  const cCase cases[] = {
      {kCmdArrange, kIdcArrangeRename, kIdcArrangeVar, kVarScopeCommon, 0},
      {kCmdMessage, kIdcMsgStageRename, kIdcMsgStageVar, kVarScopeStage, 0},
      {kCmdCode, kIdcCodeStageRename, kIdcCodeStageVar, kVarScopeStage, 0},
      {kCmdMessage, kIdcMsgCommonRename, kIdcMsgCommonVar, kVarScopeCommon, 1},
      {kCmdCode, kIdcCodeCommonRename, kIdcCodeCommonVar, kVarScopeCommon, 1},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_nButton);
    // Without this the file written by the fourth case would still be there for the fifth, which
    // would then pass even if it saved nothing.
    std::remove("data\\GValInfo.dat");
    cCmdDialogModel& dialog = Open(0, c.m_nKind);
    ASSERT_EQ(dialog.SetValue(c.m_nPicker, 12), 1);
    if (c.m_nKind != kCmdArrange) {
      EXPECT_EQ(dialog.DialogValue(c.m_nScope), 12);  // the pickers keep their value in the dialog
    }
    EXPECT_EQ(dialog.Rename(c.m_nButton, "名前"), 1);
    EXPECT_EQ(VariableName(c.m_nScope, 12), "名前");
    EXPECT_EQ(FileThere("data\\GValInfo.dat"), c.m_bSaved == 1);
    // The name stays changed when the dialog is cancelled; the command is untouched.
    EXPECT_TRUE(m_Command.m_strText.empty());
    // Both lists are blanked at the slot, so the next case cannot find the new name left over from
    // this one.
    g_vValInfo[12].m_strName.clear();
    g_StageDoc.m_vStageVarName[12].m_strName.clear();
  }
  // None of the five renames beeped, so the single beep counted below belongs to the refused
  // RenameSlot.
  EXPECT_EQ(m_Shell.m_nBeeps, 0);
  // A character variable has no name to change.
  cCmdDialogModel& dialog = Open(0, kCmdArrange);
  dialog.SetValue(kIdcArrangeScope, 2);
  int site = 0, scope = 0;
  EXPECT_EQ(dialog.RenameSlot(kIdcArrangeRename, site, scope), nullptr);
  EXPECT_EQ(m_Shell.m_nBeeps, 1);
  EXPECT_EQ(dialog.Rename(kIdcMsgCommonRename, "x"), 0);  // not a button of this dialog
}

TEST_F(CmdDialogTest, TheFlowOperationsConditionsAreStoredOnlyByOk) {
  for (bool ok : {false, true}) {
    cCmdDialogModel& dialog = Open(0, kCmdFlowOp);
    // A new flow operation starts without the condition box ticked, and the list, its buttons and
    // the judge follow that box.
    EXPECT_EQ(EnabledOf(dialog.States(), {kIdcFlowOpCondList, kIdcFlowOpCondInsert, kIdcFlowOpCondEdit,
                                          kIdcFlowOpCondDelete, kIdcFlowOpJudge}),
              "00000");
    dialog.SetValue(kIdcFlowOpHasCond, 1);
    EXPECT_EQ(EnabledOf(dialog.States(), {kIdcFlowOpCondList, kIdcFlowOpCondInsert, kIdcFlowOpCondEdit,
                                          kIdcFlowOpCondDelete, kIdcFlowOpJudge}),
              "11111");
    cCondData distance;
    distance.m_cKind = kCondDistance;
    dialog.Work().m_pCondList->m_vCond.push_back(distance);  // a pasted distance condition is accepted here
    dialog.SetValue(kIdcFlowOpHasCond, 0);                     // unticking keeps the conditions
    if (ok) {
      ASSERT_EQ(dialog.PressOk(), 1);
    }
    // The list exists in both passes, so a missing OK shows as an empty list rather than a null
    // pointer.
    ASSERT_NE(m_Command.m_pCondList.Get(), nullptr);
    EXPECT_EQ(m_Command.m_pCondList->m_vCond.Count(), ok ? 1 : 0);
    EXPECT_EQ(m_Command.m_pCondList->m_bHasCond, 0);
  }
  cCondData cond;
  // The context points at the caller's own condition, so cond has to outlive it.
  cCondEditContext context = FlowOpCondContext(&cond, 1);
  EXPECT_EQ(context.m_pCond, &cond);
  EXPECT_EQ(context.m_bNew, 1);
  EXPECT_EQ(context.m_nListKind, 2);
}

TEST_F(CmdDialogTest, AFlowChangesNestedFlowsStayWhateverTheDialogReturns) {
  for (bool ok : {false, true}) {
    cCmdDialogModel& dialog = Open(1, kItemCmdFlowChange);
    dialog.SetValue(kIdcItemFlowOperation, 1);
    dialog.SetValue(kIdcItemFlowDeleteId, 4);
    EXPECT_EQ(EnabledOf(dialog.States(), {kIdcItemFlowDeleteId, kIdcItemFlowSetting}), "11");
    // The list handed to the flow editor is the one in m_Command itself, while the operation and
    // its ID are read from the working copy, where they wait for OK. That is why the flows survive
    // a cancel and the operation does not.
    cVector<cFlowData>* flows = BeginItemFlowSetting(m_Command, dialog.Work(), g_StageEditState);
    EXPECT_EQ(flows, &m_Command.m_vFlow);
    EXPECT_EQ(g_StageEditState.m_pEditFlows, &m_Command.m_vFlow);
    EXPECT_EQ(g_StageEditState.m_nFlowOperation, 1);
    EXPECT_EQ(g_StageEditState.m_nFlowOperationId, 4);
    ASSERT_EQ(flows->Count(), 1);  // a default flow for the editor
    (*flows)[0].m_strMemo = "編集済み";  // the flow editor's own OK
    // Clears the edit pointer, which would otherwise go on pointing into m_Command after the
    // editor is done.
    EndItemFlowSetting(g_StageEditState);
    EXPECT_EQ(g_StageEditState.m_pEditFlows, nullptr);
    if (ok) {
      ASSERT_EQ(dialog.PressOk(), 1);
    }
    // In the OK pass this also shows that storing the working copy does not replace the flows
    // edited in the meantime.
    ASSERT_EQ(m_Command.m_vFlow.Count(), 1);
    EXPECT_EQ(m_Command.m_vFlow[0].m_strMemo, "編集済み");
    // The operation chosen above is parameter 0: it is 1 after OK and still 0 without it.
    EXPECT_EQ(m_Command.m_vParam[0], ok ? 1 : 0);
  }
  // A command with flows gets none added.
  m_Command.m_vFlow.resize(3);
  // The command stands in for the working copy too, since only the number of flows matters here.
  // Three flows stay three, whereas the empty list above was given one.
  BeginItemFlowSetting(m_Command, m_Command, g_StageEditState);
  EXPECT_EQ(m_Command.m_vFlow.Count(), 3);
  EndItemFlowSetting(g_StageEditState);
}

TEST_F(CmdDialogTest, DatabaseRowsOfTheCommonCombos) {
  g_DatabaseSet.m_vAnime.resize(3);
  g_DatabaseSet.m_vAnime[2].m_strName = "走る";
  cCmdDialogModel& dialog = Open(0, kCmdTurn);
  const cCmdCtrl& anime = *FindCmdCtrl(dialog.Desc(), kIdcCmdAnime);
  EXPECT_EQ(CmdCtrlRowCount(anime, dialog.Work()), 3);
  // Animations count from 0, so row and index are the same and the row shows the index in two
  // digits.
  EXPECT_EQ(CmdCtrlRows(anime, dialog.Work())[2], "02 走る");
  EXPECT_EQ(dialog.SetValue(kIdcCmdAnime, 2), 1);
  // With three animations index 3 is one past the end. It is refused and leaves the 2 in place, as
  // the stored value below confirms.
  EXPECT_EQ(dialog.SetValue(kIdcCmdAnime, 3), 0);
  ASSERT_EQ(dialog.PressOk(), 1);
  EXPECT_EQ(m_Command.m_nAnime, 2);
  const cCmdCtrl& common = *FindCmdCtrl(kMessageDialog, kIdcMsgCommonVar);
  // Of the 1000 slots the fixture makes, slot 0 gets no row.
  EXPECT_EQ(CmdCtrlRowCount(common, m_Command), 999);
}

// A movement type outside its table shows as a row of its own, and the states read it as no
// type that disables a group: time, speed and distance are usable and no ratio is shown or
// checked. OK stores it as it is.
TEST_F(CmdDialogTest, AMovementTypeOutsideItsTableShowsAsARowOfItsOwnAndStaysStored) {
  // One value below the tables and two above them, all within the signed byte that the fields
  // hold.
  for (int8_t stored : {int8_t{13}, int8_t{-1}, int8_t{100}}) {
    m_Command = cCommandData();
    m_Command.m_cKind = kCmdStraightMove;
    // The blank command needs its move part created before the fields below can be written through
    // the pointer.
    m_Command.m_pMove.Create();
    m_Command.m_pMove->m_cTimeMode = stored;
    m_Command.m_pMove->m_cDirection = stored;
    m_Command.m_pMove->m_cTargetType = stored;
    // Under setting type 2 a speed of 0 would give a ratio of 0, which MoveRatioAcceptable
    // refuses. With it, an accepted OK proves that the ratio was not checked.
    m_Command.m_pMove->m_nSpeed = 0;
    cCmdDialogModel& dialog = Reopen(0);
    EXPECT_EQ(dialog.Value(kIdcMoveTimeMode), stored);
    for (uint16_t id : {kIdcMoveTimeMode, kIdcMoveDir, kIdcMoveTargetMode}) {
      // The unknown value gets an extra row after those of the table, and that last row is the
      // selected one, so the combo does not show some other type in its place.
      cComboChoice choice = CmdCtrlChoice(*FindCmdCtrl(dialog.Desc(), id), dialog.Work());
      EXPECT_EQ(choice.m_bUnknown, 1) << id;
      EXPECT_EQ(choice.m_nSel, choice.m_vRows.Count() - 1) << id;
    }
    EXPECT_EQ(dialog.States().Shown(kIdcMoveRatio), 0);
    EXPECT_EQ(EnabledOf(dialog.States(), {kIdcCmdTime, kIdcMoveSpeed, kIdcMoveDistance}), "111");
    ASSERT_EQ(dialog.PressOk(), 1) << "speed 0 is checked by speed and distance only";
    EXPECT_EQ(m_Command.m_pMove->m_cTimeMode, stored);
    EXPECT_EQ(m_Command.m_pMove->m_cDirection, stored);
    EXPECT_EQ(m_Command.m_pMove->m_cTargetType, stored);
  }
  // A setting type in its table stays as stored.
  m_Command.m_pMove->m_cTimeMode = 1;
  EXPECT_EQ(Reopen(0).Value(kIdcMoveTimeMode), 1);
}
