// The dialogs of waiting, turning, jumping, the straight move and the flow of commands on their
// own templates, for what the runner rows do not show: every control of a description is on its
// template (LayoutWndTest sees that their labels fit), the ratio display of the straight move,
// movement types outside their tables kept, the renames of the message, code and arrange dialogs, the
// sound preview, the flow operation's condition list, the item command's nested flows, and a
// message text as the command row shows it.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/cMciSound.h"
#include "app/cValInfoData.h"
#include "editors/CodeArrangeLoopRules.h"
#include "editors/CommandChooser.h"
#include "editors/FlowOpCommandRules.h"
#include "editors/ItemCommandChooser.h"
#include "editors/MessageCommandRules.h"
#include "editors/MoveCommandRules.h"
#include "editors/WaitTurnJumpRules.h"
#include "editors/win/cDlgCommand.h"
#include "model/CmdParamTable.h"
#include "model/NameTable.h"
#include "model/VariableNames.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/CmdDialogRows.h"
#include "tests/support/FakeSound.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/GuiObjects.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/TestVariableNames.h"

namespace {
// The button type is a number in the low style bits, not a flag, so it is masked out before the
// comparison. A control that is not on the dialog gives style 0, which reads as a plain button.
bool IsDefaultButton(HWND dialog, int id) {
  return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// Set and kind are narrowed to the signed bytes that the command stores; everything else stays as
// a fresh cCommandData has it. A test that needs stored values fills them in itself and then opens
// the command with isNew 0.
cCommandData NewCommand(int set, int kind) {
  cCommandData command;
  command.m_cSet = static_cast<int8_t>(set);
  command.m_cKind = static_cast<int8_t>(kind);
  return command;
}

// The ids of a description's controls that its template holds, with their up-downs.
std::vector<uint16_t> DescribedIds(const cCmdDialogDesc& desc) {
  std::vector<uint16_t> ids;
  ForEachCmdCtrl(desc, [&](const cCmdCtrl& ctrl) {
    // A description can bind a control that its template does not have; CmdCtrlPresent sorts those
    // out, so only the controls that must exist are looked for.
    if (!CmdCtrlPresent(desc, ctrl.m_nId)) return;
    ids.push_back(ctrl.m_nId);
    // The second id counts as an up-down only beside a value edit, so for the other kinds of
    // control it is left out of the list.
    if (ctrl.m_nSpinId && ctrl.m_nKind == kCtrlEditVal) ids.push_back(ctrl.m_nSpinId);
  });
  // The buttons get no presence check: each one that the description lists has to be on the
  // template.
  for (int i = 0; i < desc.m_nButtons; ++i) ids.push_back(desc.m_pButtons[i]);
  return ids;
}

// Gives each test the parameter table, the test variable names and the dialog world. Run then
// plays one command dialog, nested dialogs included, from opening to closing, and hands back its
// result, which is 1 for a stored OK and 0 for a cancel or close.
class CmdDialogFlowWndTest : public EditorWndTest {
protected:
  void SetUp() override {
    EditorWndTest::SetUp();
    // A fatal failure or a skip in the base SetUp only leaves that function, so it has to be asked
    // for here, before anything is built on a world that is not there.
    if (HasFatalFailure() || IsSkipped()) return;
    BuildCmdParamTable();
    m_pNames = std::make_unique<cTestVariableNames>();
    SetUpCmdDialogWorld();
  }
  void TearDown() override {
    // The variable names are released while the base fixture is still up, in the reverse of the
    // order in SetUp.
    m_pNames.reset();
    EditorWndTest::TearDown();
  }

  // Runs the kind's dialog on the command, the actions taking each dialog as it appears.
  int Run(cCommandData& command, int isNew, std::vector<std::function<void(HWND)>> actions) {
    // The script has to exist before RunCommandDialog is called, because that call comes back only
    // when the dialog has closed. The actions are used up in order, one for each window that
    // appears, so a test lists them in the order its clicks open the windows, and some action must
    // close the command's own dialog.
    cDialogScript script(std::move(actions));
    cCmdEditContext context{&command, isNew};
    cDlgCommand* dialog = nullptr;
    int result = RunCommandDialog(dialog, command.m_cSet, command.m_cKind, DialogOwner(), &context, &g_ModelessList,
                                  nullptr);
    // The script ends with this function, so its captions are copied out for the test to compare.
    m_vCaptions = script.Captions();
    return result;
  }

  // Captions of the windows of the latest Run in order of appearance, with the command's own
  // dialog first. Each Run replaces them.
  std::vector<std::string> m_vCaptions;
  std::unique_ptr<cTestVariableNames> m_pNames;
};

// One dialog under test: the set and kind that find its description, and the template number and
// caption it must have. The set is needed because the item commands are looked up under set 1 and
// the others here under set 0.
struct cBuiltKind {
  int m_nSet;
  int m_nKind;
  uint16_t m_nTemplate;
  const char* m_pCaption;
};
// Both the control check and the handle check walk this table, so a row added here gets both.
const cBuiltKind kBuiltKinds[] = {
    {0, kCmdWait, 207, "ウエイト"},          {0, kCmdStraightMove, 208, "直線移動"}, {0, kCmdTurn, 263, "向き変更"},
    {0, kCmdJump, 243, "ジャンプ"},          {0, kCmdFlowOp, 225, "フローの操作"},  {0, kCmdMessage, 239, "メッセージ"},
    {0, kCmdCode, 252, "コードの実行"},      {0, kCmdArrange, 279, "アレンジ"},     {0, kCmdLoop, 280, "ループ"},
    {1, kItemCmdFlowChange, 217, "フローの変更"},
};
}  // namespace

TEST_F(CmdDialogFlowWndTest, EveryDialogHoldsItsControls) {
  for (const cBuiltKind& built : kBuiltKinds) {
    SCOPED_TRACE(built.m_pCaption);
    // The lookup takes the same set and kind that the command is opened with below, so the
    // description checked belongs to the dialog shown.
    const cCmdDialogDesc* desc = CmdDialogOf(built.m_nSet, built.m_nKind);
    ASSERT_NE(desc, nullptr) << "the editor has the template";
    EXPECT_EQ(desc->m_nTemplate, built.m_nTemplate);
    // The ids are collected while the dialog is open and judged after it has closed, so a missing
    // control does not keep the action from reaching its cancel.
    std::vector<uint16_t> missing;
    bool okIsDefault = false;
    cCommandData command = NewCommand(built.m_nSet, built.m_nKind);
    Run(command, 1, {[&](HWND dialog) {
          for (uint16_t id : DescribedIds(*desc))
            if (!GetDlgItem(dialog, id)) missing.push_back(id);
          okIsDefault = IsDefaultButton(dialog, kIdcOk);
          PostClick(dialog, kIdcCancel);
        }});
    EXPECT_EQ(m_vCaptions, std::vector<std::string>{built.m_pCaption});
    EXPECT_TRUE(missing.empty()) << "first missing control " << (missing.empty() ? 0 : missing[0]);
    // The message text takes Enter as a line break, so its OK is a plain button.
    EXPECT_EQ(okIsDefault, built.m_nKind != kCmdMessage);
  }
}

TEST_F(CmdDialogFlowWndTest, TheMessageTextBreaksLinesOnEnter) {
  cCommandData command = NewCommand(0, kCmdMessage);
  LONG style = 0;
  Run(command, 1, {[&](HWND dialog) {
        // The style is read inside the action because the edit is gone once Run returns.
        style = GetWindowLongA(GetDlgItem(dialog, kIdcMsgText), GWL_STYLE);
        PostClick(dialog, kIdcCancel);
      }});
  // Both bits are needed: ES_WANTRETURN works only on a multiline edit, and without it Enter in a
  // dialog presses the default button instead of breaking the line.
  EXPECT_TRUE((style & ES_MULTILINE) && (style & ES_WANTRETURN));
}

// The display must follow each edit at once, so its text is read after every step. At the end OK
// is refused with a box, which leaves the dialog open, and the second action has to close both
// windows.
TEST_F(CmdDialogFlowWndTest, TheStraightMoveShowsItsRatioOnlyForSpeedAndDistance) {
  cCommandData command = NewCommand(0, kCmdStraightMove);
  std::vector<std::string> shown;
  bool hiddenAtFirst = false, shownThen = false;
  std::string box, caption;
  HWND move = nullptr;
  int result = Run(command, 1,
                   {[&](HWND dialog) {
                      // Kept for the second action, which is handed only the message box but must
                      // also close this dialog.
                      move = dialog;
                      hiddenAtFirst = !Shown(dialog, kIdcMoveRatio) && !Shown(dialog, kIdcMoveRatioNote);
                      Choose(dialog, kIdcMoveTimeMode, kMoveSpeedAndDistance);
                      shownThen = Shown(dialog, kIdcMoveRatio) && Shown(dialog, kIdcMoveRatioNote);
                      shown.push_back(Text(dialog, kIdcMoveRatio));
                      Type(dialog, kIdcMoveSpeed, "160");
                      shown.push_back(Text(dialog, kIdcMoveRatio));
                      Type(dialog, kIdcMoveCloneSpeed, "50");  // the clone factors take no part
                      // One past 160 with the sign turned shows the rounding. The figures fit a
                      // distance of 16 dots: 16 / 160 is 0.10, and 16 / -161 is -0.0994, which
                      // rounds to -0.10 where cutting off would give -0.09.
                      Type(dialog, kIdcMoveSpeed, "-161");
                      shown.push_back(Text(dialog, kIdcMoveRatio));
                      // Only the unit changes here, and the figure drops from -0.10 to -0.01: the
                      // display counts the distance in dots, whatever unit it is given in.
                      Choose(dialog, kIdcMoveUnit, 1);
                      shown.push_back(Text(dialog, kIdcMoveRatio));
                      PostClick(dialog, kIdcOk);
                    },
                    [&](HWND message) {
                      // A Windows message box gives its text control the id 0xFFFF.
                      box = Text(message, 0xFFFF);
                      char text[64] = {};
                      GetWindowTextA(message, text, sizeof text);
                      caption = text;
                      PostClick(message, IDOK);
                      // The close is posted, not sent, because the move dialog is still busy with
                      // its OK while the box is up. Without it the refused dialog would stay open
                      // and Run would not return.
                      PostMessageA(move, WM_CLOSE, 0, 0);
                    }});
  EXPECT_TRUE(hiddenAtFirst);
  EXPECT_TRUE(shownThen);
  EXPECT_EQ(shown, (std::vector<std::string>{"距離(dot)÷速度　＝　1.60 (※分身は無視)",
                                             "距離(dot)÷速度　＝　0.10 (※分身は無視)",
                                             "距離(dot)÷速度　＝　-0.10 (※分身は無視)",
                                             "距離(dot)÷速度　＝　-0.01 (※分身は無視)"}));
  EXPECT_EQ(box, kMoveRatioRefusal);
  EXPECT_EQ(caption, "エラー");
  EXPECT_EQ(result, 0);
  // The test never creates m_pMove itself; opening the new command has to have done so for this
  // line to have something to read.
  EXPECT_EQ(command.m_pMove->m_cTimeMode, 0) << "the refused values were not stored";
}

// Each movement type outside its table shows as a "？" row of its own after its table's rows, and
// OK stores it as it was.
TEST_F(CmdDialogFlowWndTest, MovementTypesOutsideTheirTablesShowAsUnknownAndStay) {
  cCommandData command = NewCommand(0, kCmdStraightMove);
  // A fresh command has no movement data yet, so it is created before the types are written into
  // it.
  command.m_pMove.Create();
  command.m_pMove->m_cTimeMode = 7;
  command.m_pMove->m_cSetType = -2;
  command.m_pMove->m_cUnit = 9;
  command.m_pMove->m_cTargetType = 40;
  std::vector<std::string> shown, expected;
  // Opened as an existing command, so that the dialog shows the types stored above and not those
  // of a new one.
  Run(command, 0, {[&](HWND dialog) {
        for (int id : {kIdcMoveTimeMode, kIdcMoveDirMode, kIdcMoveUnit, kIdcMoveTargetMode}) {
          std::vector<std::string> rows = Rows(dialog, id);
          shown.push_back(std::to_string(Row(dialog, id)) + " of " + std::to_string(rows.size()) + " " +
                          (rows.empty() ? "" : rows.back()));
          const cString* table = FindCmdCtrl(kMoveStraightDialog, static_cast<uint16_t>(id))->m_pRows;
          // The unknown type must be the selected row and the last one. With a table of 3 names
          // the expected text is "3 of 4 ？": rows 0 to 2 are the table's, and row 3 is the added
          // one.
          expected.push_back(std::to_string(NameListCount(table)) + " of " + std::to_string(NameListCount(table) + 1) +
                             " ？");
        }
        PostClick(dialog, kIdcOk);
      }});
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(command.m_pMove->m_cTimeMode, 7);
  EXPECT_EQ(command.m_pMove->m_cSetType, -2);
  EXPECT_EQ(command.m_pMove->m_cUnit, 9);
  EXPECT_EQ(command.m_pMove->m_cTargetType, 40);
}

TEST_F(CmdDialogFlowWndTest, TheMessageRenamesACommonVariableIntoTheFileAndAStageVariableInMemory) {
  // The file is removed first, so that finding it later proves that the rename wrote it.
  DeleteFileA("data\\GValInfo.dat");
  cCommandData command = NewCommand(0, kCmdMessage);
  std::string commonRow;
  // The flags start at the value the test rejects, so an action that is never reached cannot pass.
  bool savedAtOnce = false, savedForStage = true;
  int result = Run(command, 1,
                   {[&](HWND dialog) {
                      // The picker's rows count from 0 and the variables from 1: row 4 is variable
                      // 5, shown as "005" and kept in g_vValInfo[5]. In the same way row 1 of the
                      // stage picker is m_vStageVarName[2].
                      Choose(dialog, kIdcMsgCommonVar, 4);
                      Click(dialog, kIdcMsgCommonRename);
                      // The click returns only after the name dialog has opened and closed, so the
                      // row can be read straight away.
                      commonRow = Rows(dialog, kIdcMsgCommonVar)[4];
                      savedAtOnce = FileThere("data\\GValInfo.dat");
                      // Removed again, so that the check after the stage rename does not find the
                      // file of the common one.
                      DeleteFileA("data\\GValInfo.dat");
                      Choose(dialog, kIdcMsgStageVar, 1);
                      Click(dialog, kIdcMsgStageRename);
                      savedForStage = FileThere("data\\GValInfo.dat");
                      PostClick(dialog, kIdcCancel);
                    },
                    [](HWND input) {
                      SetDlgItemTextA(input, 1003, "体力");
                      PostClick(input, kIdcOk);
                    },
                    [](HWND input) {
                      SetDlgItemTextA(input, 1003, "旗");
                      PostClick(input, kIdcOk);
                    }});
  EXPECT_EQ(result, 0);
  // Stops the test here if a name dialog did not open, since the next line indexes the captions.
  ASSERT_EQ(m_vCaptions.size(), 3u);
  EXPECT_EQ(m_vCaptions[1], "変数名の入力");
  EXPECT_EQ(commonRow, "005 体力") << "the picker shows the new name at once";
  EXPECT_TRUE(savedAtOnce);
  EXPECT_FALSE(savedForStage) << "stage variable names are saved with the stage";
  // Cancelling takes back changes to the command only; the name went into the shared list when the
  // name dialog was confirmed.
  EXPECT_EQ(g_vValInfo[5].m_strName, "体力") << "a cancelled dialog keeps the rename";
  EXPECT_EQ(g_StageDoc.m_vStageVarName[2].m_strName, "旗");
}

TEST_F(CmdDialogFlowWndTest, TheCodeDialogSavesARenameTheArrangeDialogKeepsItInMemory) {
  DeleteFileA("data\\GValInfo.dat");
  cCommandData code = NewCommand(0, kCmdCode);
  Run(code, 1, {[](HWND dialog) {
        Choose(dialog, kIdcCodeCommonVar, 5);
        Click(dialog, kIdcCodeCommonRename);
        PostClick(dialog, kIdcCancel);
      },
                [](HWND input) {
                  SetDlgItemTextA(input, 1003, "速さ");
                  PostClick(input, kIdcOk);
                }});
  EXPECT_EQ(g_vValInfo[6].m_strName, "速さ");
  EXPECT_TRUE(FileThere("data\\GValInfo.dat"));
  // The code dialog's rename has just written the file. It has to go before the arrange dialog
  // runs, or the check for its absence would fail.
  DeleteFileA("data\\GValInfo.dat");
  cCommandData arrange = NewCommand(0, kCmdArrange);
  bool renameForCharaVar = true;
  int result = Run(arrange, 1,
                   {[&](HWND dialog) {
                      Choose(dialog, kIdcArrangeVar, 2);
                      Click(dialog, kIdcArrangeRename);
                      // The scope is changed after the rename, because the rename button is
                      // disabled for a character variable.
                      Choose(dialog, kIdcArrangeScope, kArrangeScopeCharaVar);
                      renameForCharaVar = Enabled(dialog, kIdcArrangeRename);
                      // Confirmed with OK, not cancelled, to show that even storing the command
                      // does not write the names to the file.
                      PostClick(dialog, kIdcOk);
                    },
                    [](HWND input) {
                      SetDlgItemTextA(input, 1003, "鍵");
                      PostClick(input, kIdcOk);
                    }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(g_vValInfo[3].m_strName, "鍵");
  EXPECT_FALSE(FileThere("data\\GValInfo.dat")) << "the arrange dialog's renames are saved at shut-down";
  EXPECT_FALSE(renameForCharaVar);
  EXPECT_EQ(arrange.m_vParam[kArrangeScopeParam], kArrangeScopeCharaVar);
}

TEST_F(CmdDialogFlowWndTest, ChoosingASoundPlaysItAtOnce) {
  cFakeSound sound;
  ASSERT_EQ(OpenDefaultWave(g_MciSound), 1);
  // Drops the calls that opening the wave player made. Take empties the record each time, so every
  // later Take holds only what happened since the one before.
  sound.Take();
  cCommandData command = NewCommand(0, kCmdTurn);
  std::vector<std::string> chosen, none;
  Run(command, 1, {[&](HWND dialog) {
        Choose(dialog, kIdcCmdSound, 2);
        chosen = sound.Take();
        // Row 0 stands for no sound: it is stored as 0 and must reach the player with no call at
        // all.
        Choose(dialog, kIdcCmdSound, 0);
        none = sound.Take();
        PostClick(dialog, kIdcOk);
      }});
  EXPECT_TRUE(std::any_of(chosen.begin(), chosen.end(),
                          [](const std::string& call) { return call.find("wave\\bomb.wav") != std::string::npos; }))
      << (chosen.empty() ? "nothing played" : chosen[0]);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(command.m_nSound, 0);
  // The player is shut down while the fake is still alive; the fake is a local and is gone when
  // the test body ends, before TearDown.
  g_MciSound.Shutdown();
}

// Conditions are inserted through two nested dialogs, the chooser and then the condition itself.
// The two inserts therefore use four actions in the order chooser, condition, chooser, condition,
// and only the first pair is confirmed.
TEST_F(CmdDialogFlowWndTest, TheFlowOperationEditsItsOwnConditions) {
  Place(1, 1, NamedChara("歩兵"));
  ASSERT_NE(OpenPlaced(1, 1), nullptr);
  Page(3);  // the condition dialogs are placed by the flow page's list
  cCommandData command = NewCommand(0, kCmdFlowOp);
  bool listAtFirst = true, listTicked = false, distanceOffered = false, listUnticked = true;
  std::vector<std::string> afterInsert;
  int selectedAfterInsert = -1;
  size_t afterCancelledInsert = 0, afterPaste = 0;
  int result = Run(command, 1,
                   {[&](HWND dialog) {
                      // Joined with "or", so one enabled control is enough to fail the check; the
                      // ticked state below uses "and", so there every control must be enabled.
                      listAtFirst = Enabled(dialog, kIdcFlowOpCondList) || Enabled(dialog, kIdcFlowOpCondInsert);
                      Check(dialog, kIdcFlowOpHasCond, 1);
                      listTicked = Enabled(dialog, kIdcFlowOpCondList) && Enabled(dialog, kIdcFlowOpJudge) &&
                                   Enabled(dialog, kIdcFlowOpCondDelete);
                      Click(dialog, kIdcFlowOpCondInsert);
                      afterInsert = Rows(dialog, kIdcFlowOpCondList);
                      selectedAfterInsert = static_cast<int>(SendDlgItemMessageA(dialog, kIdcFlowOpCondList,
                                                                                 LB_GETCARETINDEX, 0, 0));
                      // The second insert goes through the same chooser, but its condition dialog
                      // is cancelled, so the row count must stay at 2.
                      Click(dialog, kIdcFlowOpCondInsert);
                      afterCancelledInsert = Rows(dialog, kIdcFlowOpCondList).size();
                      // Copy and paste through the list's keys while it has the focus.
                      SelectRow(dialog, kIdcFlowOpCondList, 0);
                      SetFocus(GetDlgItem(dialog, kIdcFlowOpCondList));
                      Command(dialog, 40001);
                      Command(dialog, 40007);
                      afterPaste = Rows(dialog, kIdcFlowOpCondList).size();
                      // Unticking comes last, so that OK stores the list as not in use while it
                      // still holds the inserted and the pasted condition.
                      Check(dialog, kIdcFlowOpHasCond, 0);
                      listUnticked = Enabled(dialog, kIdcFlowOpCondList) || Enabled(dialog, kIdcFlowOpCondEdit);
                      PostClick(dialog, kIdcOk);
                    },
                    [&](HWND chooser) {
                      distanceOffered = Enabled(chooser, kIdcCondDistanceButton);
                      PostClick(chooser, 1269);
                    },
                    [](HWND condition) {
                      // Row 1 is the second character variable, which is why the list text below
                      // reads "2 キャラ変数-2"; the 3 typed next is the value it is compared with.
                      Choose(condition, 1429, 1);
                      Type(condition, 1046, "3");
                      PostClick(condition, kIdcOk);
                    },
                    [](HWND chooser) { PostClick(chooser, 1269); },
                    [](HWND condition) { PostClick(condition, kIdcCancel); }});
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(listAtFirst) << "a new command has no conditions in use";
  EXPECT_TRUE(listTicked);
  EXPECT_TRUE(distanceOffered) << "every kind, the distance condition included";
  ASSERT_EQ(afterInsert.size(), 2u) << "the condition and the row after it";
  EXPECT_EQ(afterInsert[0], "キャラ変数条件 ： キャラ変数 「2 キャラ変数-2」が 3 である");
  EXPECT_EQ(selectedAfterInsert, 1) << "the row after the new condition";
  EXPECT_EQ(afterCancelledInsert, 2u) << "a cancelled insert leaves no row";
  // Two conditions, the original and its copy, and the empty row that ends the list.
  EXPECT_EQ(afterPaste, 3u);
  EXPECT_FALSE(listUnticked);
  // Both fatal checks guard what follows: the list must exist before it is read, and it must hold
  // its two conditions before the first is indexed.
  ASSERT_TRUE(command.m_pCondList);
  EXPECT_EQ(command.m_pCondList->m_bHasCond, 0);
  ASSERT_EQ(command.m_pCondList->m_vCond.Count(), 2) << "unticked, the conditions are kept";
  EXPECT_EQ(command.m_pCondList->m_vCond[0].m_nValue, 3);

  // Deleting them and cancelling leaves the command's conditions as they were.
  cCommandData kept = command;
  result = Run(command, 0, {[](HWND dialog) {
                 // The first run stored the conditions as not in use, so the list is disabled on
                 // opening and has to be ticked before anything can be deleted.
                 Check(dialog, kIdcFlowOpHasCond, 1);
                 SelectRow(dialog, kIdcFlowOpCondList, 0);
                 Click(dialog, kIdcFlowOpCondDelete);
                 Click(dialog, kIdcFlowOpCondDelete);
                 PostClick(dialog, kIdcCancel);
               }});
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(command == kept);
  // Closes the sheet that OpenPlaced opened, without storing.
  Press(PSBTN_CANCEL);
}

// The operation decides what can be edited: adding and changing open the nested flows, while
// deleting takes only an id. The flow editor is opened from inside the command dialog and both are
// cancelled.
TEST_F(CmdDialogFlowWndTest, TheItemFlowChangeEditsTheNestedFlowsAlone) {
  cCommandData command = NewCommand(1, kItemCmdFlowChange);
  bool idAtFirst = true, settingAtFirst = false, settingForDelete = true, idForDelete = false;
  std::string flowTitle;
  size_t flowRows = 0;
  int operationRead = -1;
  int result = Run(command, 1,
                   {[&](HWND dialog) {
                      idAtFirst = Enabled(dialog, kIdcItemFlowDeleteId);
                      settingAtFirst = Enabled(dialog, kIdcItemFlowSetting);
                      Choose(dialog, kIdcItemFlowOperation, kItemFlowDelete);
                      settingForDelete = Enabled(dialog, kIdcItemFlowSetting);
                      idForDelete = Enabled(dialog, kIdcItemFlowDeleteId);
                      // The operation has to leave "delete" first, because the settings button is
                      // disabled there and the click would open nothing.
                      Choose(dialog, kIdcItemFlowOperation, kItemFlowChange);
                      Click(dialog, kIdcItemFlowSetting);
                      PostClick(dialog, kIdcCancel);
                    },
                    [&](HWND flows) {
                      char text[64] = {};
                      GetWindowTextA(flows, text, sizeof text);
                      flowTitle = text;
                      flowRows = Rows(flows, kIdcFlowList).size();
                      // Read while the flow editor is open, since this shared state is how it
                      // learns the operation chosen in the dialog beneath it.
                      operationRead = g_StageEditState.m_nFlowOperation;
                      PostClick(flows, kIdcCancel);
                    }});
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(idAtFirst) << "\"追加\" deletes nothing";
  EXPECT_TRUE(settingAtFirst);
  EXPECT_FALSE(settingForDelete);
  EXPECT_TRUE(idForDelete);
  EXPECT_EQ(flowTitle, "フローデータ");
  EXPECT_EQ(flowRows, 2u) << "one default flow and the row after it";
  EXPECT_EQ(operationRead, kItemFlowChange) << "the flow editor reads the operation shown";
  // The test adds no flow itself; opening the new command put the default one in.
  EXPECT_EQ(command.m_vFlow.Count(), 1) << "the default flow stays after both cancels";
  // The shared pointer must be null again once the dialogs are closed, because the command here is
  // a local that does not outlive the test.
  EXPECT_EQ(g_StageEditState.m_pEditFlows, nullptr);
}

TEST_F(CmdDialogFlowWndTest, AMessageTextShowsInTheCommandRowAsTyped) {
  Place(1, 1, NamedChara("歩兵"));
  ASSERT_NE(OpenPlaced(1, 1), nullptr);
  HWND page = Page(3);
  // The text holds "%s" and "%n" on purpose: used as a printf format it would read arguments that
  // nobody passed, and it would not come out as typed.
  const std::string typed = "100% %s %n #C1.";
  // Set up before the click on the page, because the click opens the chooser and the message
  // dialog while it is still running.
  cDialogScript script({[](HWND chooser) { PostClick(chooser, kCmdSelectEntries[kCmdMessage].m_nCtrlId); },
                        [&](HWND dialog) {
                          Type(dialog, kIdcMsgText, typed.c_str());
                          PostClick(dialog, kIdcOk);
                        }});
  Click(page, 1068);
  // Both dialogs must have been played before the first command row is read.
  ASSERT_EQ(script.Ran(), 2);
  std::string row = Rows(page, kIdcFlowCommandList)[0];
  EXPECT_NE(row.find("メッセージ"), std::string::npos) << row;
  // Only the tail is compared, as the row begins with the command's name.
  EXPECT_EQ(row.substr(row.size() - typed.size()), typed) << "the text is appended, never read as a format";
  Press(PSBTN_CANCEL);
}

// Each part opens and closes its share of the kinds: all of them take near a minute.
using CmdDialogHandlesTest = cTablePartTest<CmdDialogFlowWndTest, 2>;

TEST_P(CmdDialogHandlesTest, OpeningAndClosingTheDialogsLeavesNoHandles) {
  // Takes this part's share of the ten kinds; the two parts together cover the table.
  const std::vector<cBuiltKind> kinds = PartOf(std::vector<cBuiltKind>(std::begin(kBuiltKinds), std::end(kBuiltKinds)));
  auto openAndClose = [this, &kinds] {
    for (const cBuiltKind& built : kinds) {
      cCommandData command = NewCommand(built.m_nSet, built.m_nKind);
      Run(command, 1, {[](HWND dialog) { PostClick(dialog, kIdcOk); }});
    }
  };
  openAndClose();  // the first run loads what the process keeps: fonts, classes, cached contexts
  cGuiObjects before = CountGuiObjects();
  // Five more rounds make even a single handle lost per opening show up as a difference of five,
  // and the comparison allows no difference.
  for (int i = 0; i < 5; ++i) openAndClose();
  EXPECT_EQ(CountGuiObjects(), before);
}

// Creates one test for each part; without it the parameterised test above would have nothing to
// run on.
INSTANTIATE_TEST_SUITE_P(InParts, CmdDialogHandlesTest, CmdDialogHandlesTest::EachPart());
