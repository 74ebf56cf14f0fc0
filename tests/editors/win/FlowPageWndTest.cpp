// The flow editor page in the character sheet and alone as "フローデータ": its four lists, the
// inner lists' editors (key condition dialog, command chooser and the command dialogs played from
// their descriptions), the trigger rules, the copy buffers.

#include "editors/CommandChooser.h"
#include "editors/ElementRowLabels.h"
#include "editors/WaitTurnJumpRules.h"
#include "editors/win/cDlgCommand.h"
#include "model/cKeyCondData.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/win/UserInput.h"

namespace {
// "ウエイト" and "ジャンプ" on test templates; every other kind on the editor's own.
cCmdDialogDesc TestDesc(const cCmdDialogDesc& desc, uint16_t templateId) {
  cCmdDialogDesc test = desc;
  test.m_nTemplate = templateId;
  return test;
}
const cCmdDialogDesc* FlowPageLookup(int set, int kind) {
  // The two changed descriptions are static because the lookup hands out their addresses, which
  // have to stay valid after it returns. They are copied once, at the first call.
  static const cCmdDialogDesc wait = TestDesc(kWaitDialog, 941);
  static const cCmdDialogDesc jump = TestDesc(kJumpDialog, 942);
  if (set == 0 && kind == kCmdWait) return &wait;
  if (set == 0 && kind == kCmdJump) return &jump;
  return FindCmdDialogDesc(set, kind);
}

cCommandData MakeCommand(int kind, int time) {
  cCommandData command;
  // The kind is stored before SizeParams so that the parameters are sized for it. The casts narrow
  // to the record's fields, so kind must fit 8 bits and time 16.
  command.m_cKind = static_cast<int8_t>(kind);
  command.m_nTime = static_cast<int16_t>(time);
  command.SizeParams();
  return command;
}

// Labels a command through CommandRowLabel, so that an expectation can say which command a row
// shows without spelling out its wording.
std::string CommandRow(const cCommandData& command) {
  cString text;
  CommandRowLabel(&text, 0, &command);
  return text.GetStr();
}

class FlowPageWndTest : public EditorWndTest {
protected:
  // Leaves one character in cell (1, 1) with two flows: the first has ID 1 and one entry in each
  // inner list, the second is a default flow with empty lists. The tests count on exactly this,
  // for example on three rows in the flow list.
  void SetUp() override {
    EditorWndTest::SetUp();
    // A fatal failure or a skip in the base's SetUp returns from that function alone, so it has to
    // be asked for here before anything is built on it.
    if (HasFatalFailure() || IsSkipped()) return;
    SetCmdDialogLookup(FlowPageLookup);
    cEdChara chara = NamedChara("歩兵");
    cFlowData flow;
    flow.m_cId = 1;
    flow.m_vCommand.push_back(MakeCommand(kCmdWait, 5));
    cCondData cond;
    cond.m_cKind = 3;
    cond.m_nNumber = 2;
    flow.m_vCond.push_back(cond);
    cKeyCondData key;
    // Entries 11 and 12 are the keys that the list's row names "Z + X"; entry 13 is "C". The open
    // end makes the row's time run to "∞".
    key.m_vKeyState[11] = 1;
    key.m_vKeyState[12] = 1;
    key.m_bOpenEnd = 1;
    flow.m_vKeyCond.push_back(key);
    chara.m_vFlow.push_back(flow);
    chara.m_vFlow.push_back(cFlowData());
    Place(1, 1, chara);
  }
  // Runs even when SetUp stopped early. The lookup is a global setting, so it is taken back here
  // and does not reach the next test.
  void TearDown() override {
    SetCmdDialogLookup(nullptr);
    EditorWndTest::TearDown();
  }
  HWND OpenFlowPage() {
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. A sheet that did not open is reported, and the test runs on.
    EXPECT_NE(OpenPlaced(1, 1), nullptr);
    return Page(3);
  }
  // The character as the document holds it, which the page's edits reach with the sheet's OK. What
  // the page holds before that is read through FlowPage().ShownFlow(). The result is a reference
  // into the layer, so a test that needs the old state copies it.
  const cEdChara& Placed() { return g_StageDoc.m_vCharaLayer.Get(g_StageDoc.CellIndex(1, 1)); }
  // The sheet must be open: its pointer is followed without a check.
  cFlowEditPage& FlowPage() { return *Sheet()->FlowPage(); }
};
}  // namespace

TEST_F(FlowPageWndTest, TheFourListsShowTheRowsOfTheShownFlow) {
  HWND page = OpenFlowPage();
  std::vector<std::string> flows = Rows(page, kIdcFlowList);
  ASSERT_EQ(flows.size(), 3u) << "two flows and the row after them";
  // The leading number is the row's place counted from 1, not the flow's ID: the second flow has
  // ID 0 and its row still begins with 2. The number after "×" counts the commands.
  EXPECT_EQ(flows[0], "1 ×1 A -");
  EXPECT_EQ(flows[1], "2 ×0 - -");
  EXPECT_EQ(Rows(page, kIdcFlowCondList)[0], "キャラ変数条件 ： キャラ変数 「2 キャラ変数-2」が 0 である");
  EXPECT_EQ(Rows(page, kIdcFlowKeyList)[0], "1～∞ ： Z + X ");
  EXPECT_EQ(Rows(page, kIdcFlowCommandList)[0], CommandRow(Placed().m_vFlow[0].m_vCommand[0]));
  EXPECT_FALSE(Shown(page, kIdcOk)) << "the sheet's own buttons serve the page";
  EXPECT_FALSE(Shown(page, kIdcFlowTestButton));
  EXPECT_EQ(cFlowEditPage::Standalone(), nullptr) << "the sheet's page is in sheet mode";
  // Choosing the second flow shows its fields and empty inner lists.
  SelectRow(page, kIdcFlowList, 1);
  EXPECT_EQ(Row(page, kIdcFlowId), 0);
  // The one row left is the empty one after the last command, where a new command can go.
  EXPECT_EQ(Rows(page, kIdcFlowCommandList).size(), 1u);
  Type(page, kIdcFlowMemo, "二番目");
  Press(PSBTN_OK);
  EXPECT_EQ(Placed().m_vFlow[1].m_strMemo, "二番目");
  // Showing the second flow emptied the command list on the page; the first flow must still have
  // its command.
  EXPECT_EQ(Placed().m_vFlow[0].m_vCommand.Count(), 1);
}

// A right click on another flow whose popup menu is dismissed shows that flow: OK keeps both
// flows as they were, none written with the controls of the other.
TEST_F(FlowPageWndTest, ADismissedPopupMenuLeavesTheRightClickedFlowShownAndKept) {
  HWND page = OpenFlowPage();
  // Typed before the right click, so the page has to store the first flow's controls before it
  // loads the second's. Otherwise this memo would be lost or would land in the second flow.
  Type(page, kIdcFlowMemo, "一番目");
  int menus = 0;
  {
    // The menu runs its own message loop, so Escape is typed from the watch's callback. The watch
    // has to outlive the pumping below, or a menu that came late would stay open.
    cPopupMenuWatch watch([&](HWND) {
      ++menus;
      TypeKey(VK_ESCAPE);
    });
    ClickListBoxRow(GetDlgItem(page, kIdcFlowList), 1, VK_RBUTTON);
    PumpFor(50);
  }
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(Row(page, kIdcFlowId), 0) << "the second flow is shown";
  EXPECT_EQ(Text(page, kIdcFlowMemo), "");
  Press(PSBTN_OK);
  ASSERT_EQ(Placed().m_vFlow.Count(), 2);
  EXPECT_EQ(Placed().m_vFlow[0].m_cId, 1);
  EXPECT_EQ(Placed().m_vFlow[0].m_strMemo, "一番目");
  EXPECT_EQ(Placed().m_vFlow[0].m_vCommand.Count(), 1);
  EXPECT_EQ(Placed().m_vFlow[1].m_cId, 0);
  EXPECT_EQ(Placed().m_vFlow[1].m_strMemo, "");
}

// Follows the rules through two triggers. Choice 3 turns off both the group and the target box;
// choice 1 turns the target box on, and the target itself becomes available once that box is
// ticked.
TEST_F(FlowPageWndTest, TheTriggerDecidesTheNoteTheGroupAndTheTarget) {
  HWND page = OpenFlowPage();
  EXPECT_TRUE(Enabled(page, kIdcFlowGroup));
  // Chosen while the group is still enabled: starting from group 0, the reset checked below could
  // not be told from no change.
  Choose(page, kIdcFlowGroup, 2);
  Choose(page, kIdcFlowTrigger, 3);
  EXPECT_EQ(Text(page, kIdcFlowNote), "※実行時間0の並列実行コマンド（P-0）のみ実行可");
  EXPECT_FALSE(Enabled(page, kIdcFlowGroup));
  EXPECT_EQ(Row(page, kIdcFlowGroup), 0) << "a trigger other than 常時 resets the group";
  EXPECT_FALSE(Enabled(page, kIdcFlowTargetCheck));
  Choose(page, kIdcFlowTrigger, 1);
  EXPECT_EQ(Text(page, kIdcFlowNote), " ");
  EXPECT_TRUE(Enabled(page, kIdcFlowTargetCheck));
  EXPECT_FALSE(Enabled(page, kIdcFlowTarget));
  Check(page, kIdcFlowTargetCheck, 1);
  EXPECT_TRUE(Enabled(page, kIdcFlowTarget));
  Press(PSBTN_OK);
  EXPECT_EQ(Placed().m_vFlow[0].m_cTrigger, 1);
  EXPECT_EQ(Placed().m_vFlow[0].m_bTriggerTarget, 1);
  // The group 2 chosen at first does not come back when the trigger changes from 3 to 1.
  EXPECT_EQ(Placed().m_vFlow[0].m_cGroup, 0);
}

// A flow stored with a group and a target its trigger does not use ("死亡時", group 5, the target box
// ticked) and a key condition whose longest time is below the shortest come back as stored from the
// sheet's OK and the key condition dialog's OK; the user's choice of the trigger and a time typed
// run their rules.
TEST_F(FlowPageWndTest, RecordsTheRulesWouldNotProduceStayUntilTheUserChangesWhatTheRulesFollow) {
  cEdChara chara = Placed();
  // A reference into the local copy, not into the document, so the record stays as prepared and
  // serves as the expected value after OK.
  cFlowData& flow = chara.m_vFlow[0];
  flow.m_cTrigger = 3;
  flow.m_cGroup = 5;
  flow.m_bTriggerTarget = 1;
  flow.m_vKeyCond[0].m_nPressMin = 20;
  flow.m_vKeyCond[0].m_nPressMax = 3;
  Place(1, 1, chara);
  // The script is set up before the double click because the dialog has to be answered while it is
  // open. The steps post their closing click, so a step returns before the dialog goes.
  auto openKeyCond = [](HWND page, std::function<void(HWND)> action) {
    cDialogScript script({action});
    SelectRow(page, kIdcFlowKeyList, 0);
    DoubleClick(page, kIdcFlowKeyList);
    EXPECT_EQ(script.Ran(), 1);
  };
  HWND page = OpenFlowPage();
  EXPECT_EQ(Row(page, kIdcFlowGroup), 5);
  EXPECT_FALSE(Enabled(page, kIdcFlowGroup));
  EXPECT_TRUE(Checked(page, kIdcFlowTargetCheck));
  std::string longestShown;
  openKeyCond(page, [&](HWND dialog) {
    longestShown = Text(dialog, 1109);
    PostClick(dialog, kIdcOk);
  });
  // With a shortest time of 20 and a longest of 3, the edit shows 20, the nearest value in its
  // range, while the record keeps 3 as long as no time is typed.
  EXPECT_EQ(longestShown, "20") << "the longest edit shows its value within its range";
  Press(PSBTN_OK);
  cFlowData kept = Placed().m_vFlow[0];
  EXPECT_EQ(kept.m_vKeyCond[0].m_nPressMax, 3) << "the key condition dialog's OK";
  // Comparing the bytes of the whole record also catches a change in a field that this test does
  // not name.
  EXPECT_EQ(ToHex(RecordBytes(kept)), ToHex(RecordBytes(flow)));

  page = OpenFlowPage();
  openKeyCond(page, [](HWND dialog) {
    // The open end disables both time edits, so it is unticked before a time is typed. Typing the
    // shortest time 20 then runs the rule and raises the stored longest time from 3 to 20.
    Check(dialog, 1111, 0);
    Type(dialog, 1038, "20");
    PostClick(dialog, kIdcOk);
  });
  // The trigger is already 3: choosing the same entry again still counts as the user's choice and
  // resets group 5 and the target tick to 0.
  Choose(page, kIdcFlowTrigger, 3);
  Press(PSBTN_OK);
  EXPECT_EQ(Placed().m_vFlow[0].m_cGroup, 0);
  EXPECT_EQ(Placed().m_vFlow[0].m_bTriggerTarget, 0);
  EXPECT_EQ(Placed().m_vFlow[0].m_vKeyCond[0].m_nPressMax, 20);
}

// A new command passes through two dialogs, the chooser and then the dialog of its kind, and each
// script has one step for each of them. A cancel in the second dialog has to undo the insert that
// the chooser began.
TEST_F(FlowPageWndTest, AnInsertedCommandStaysOnOkMovesOnAndGoesOnCancel) {
  HWND page = OpenFlowPage();
  {
    cDialogScript script({[](HWND chooser) { PostClick(chooser, 1267); },
                          [](HWND dialog) {
                            Type(dialog, kIdcCmdTime, "25");
                            PostClick(dialog, kIdcOk);
                          }});
    Click(page, 1068);
    ASSERT_EQ(script.Ran(), 2);
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"コマンド", "ウエイト"}));
  }
  const cFlowData& shown = FlowPage().ShownFlow();
  ASSERT_EQ(shown.m_vCommand.Count(), 2);
  // The new command goes in before the selected row: the one with time 25 is now at 0, and the one
  // with time 5 has moved to 1, where the selection follows it.
  EXPECT_EQ(shown.m_vCommand[0].m_cKind, kCmdWait);
  EXPECT_EQ(shown.m_vCommand[0].m_nTime, 25);
  EXPECT_EQ(FlowPage().CommandList().GetCurSel(), 1) << "the row after the new one is selected";
  {
    cDialogScript script({[](HWND chooser) { PostClick(chooser, 1267); },
                          [](HWND dialog) { PostClick(dialog, kIdcCancel); }});
    Click(page, 1068);
    EXPECT_EQ(script.Ran(), 2);
  }
  EXPECT_EQ(FlowPage().ShownFlow().m_vCommand.Count(), 2) << "a cancelled new command leaves no row";
  {
    // "ショット" opens its own dialog; its Cancel inserts nothing either.
    cDialogScript script({[](HWND chooser) { PostClick(chooser, 1277); },
                          [](HWND dialog) { PostClick(dialog, kIdcCancel); }});
    Click(page, 1068);
    EXPECT_EQ(script.Ran(), 2);
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"コマンド", "ショット"}));
  }
  EXPECT_EQ(m_Beeps.m_nBeeps, 0);
  EXPECT_EQ(FlowPage().ShownFlow().m_vCommand.Count(), 2);
  EXPECT_EQ(Rows(page, kIdcFlowList)[0], "1 ×2 A -") << "the flow's row follows its commands";
  Press(PSBTN_OK);
  EXPECT_EQ(Placed().m_vFlow[0].m_vCommand.Count(), 2);
}

TEST_F(FlowPageWndTest, AnExistingCommandOpensItsDialogWithoutTheChooser) {
  g_StageDoc.m_vCharaLayer.At(g_StageDoc.CellIndex(1, 1)).m_vFlow[0].m_vCommand[0] = MakeCommand(kCmdJump, 1);
  // Without parameters the record is shorter than its kind needs, so the dialog has to size it
  // before its controls can be filled.
  g_StageDoc.m_vCharaLayer.At(g_StageDoc.CellIndex(1, 1)).m_vFlow[0].m_vCommand[0].m_vParam.clear();
  HWND page = OpenFlowPage();
  {
    cDialogScript script({[](HWND dialog) {
      Type(dialog, 1309, "150");
      PostClick(dialog, kIdcCancel);
    }});
    DoubleClick(page, kIdcFlowCommandList);
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"ジャンプ"}));
  }
  const cCommandData& command = FlowPage().ShownFlow().m_vCommand[0];
  EXPECT_EQ(command.m_vParam.Count(), 5) << "opening sized the parameters, and cancel keeps that";
  EXPECT_EQ(command.m_vParam[1], 0) << "cancel stores nothing";
  {
    cDialogScript script({[](HWND dialog) {
      Type(dialog, 1309, "150");
      PostClick(dialog, kIdcOk);
    }});
    DoubleClick(page, kIdcFlowCommandList);
    EXPECT_EQ(script.Ran(), 1);
  }
  // Edit 1309 belongs to parameter 1: the same 150 that Cancel dropped above is stored by OK.
  EXPECT_EQ(FlowPage().ShownFlow().m_vCommand[0].m_vParam[1], 150);
}

TEST_F(FlowPageWndTest, ANewCommandTakesItsKindsDefaultsAndOpensOverTheList) {
  HWND page = OpenFlowPage();
  RECT dialogRect = {}, listRect = {};
  // Measured before the dialog opens, as the place it is expected to be centred on.
  GetWindowRect(GetDlgItem(page, kIdcFlowCommandList), &listRect);
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1276); },
                        [&](HWND dialog) {
                          // Taken inside the step, because the dialog's window is gone once the
                          // click on the button returns.
                          GetWindowRect(dialog, &dialogRect);
                          EXPECT_EQ(Text(dialog, 1309), "100");
                          EXPECT_EQ(Text(dialog, 1305), "7");
                          EXPECT_EQ(Text(dialog, 1311), "0");
                          EXPECT_EQ(Text(dialog, 1307), "4");
                          PostClick(dialog, kIdcOk);
                        }});
  Click(page, 1068);
  ASSERT_EQ(script.Ran(), 2);
  const cCommandData& jump = FlowPage().ShownFlow().m_vCommand[0];
  EXPECT_EQ(jump.m_cKind, kCmdJump);
  EXPECT_EQ(jump.m_bParallel, 1);
  EXPECT_EQ(jump.m_vParam.Count(), 5);
  RECT area = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  EXPECT_GE(dialogRect.left, area.left);
  EXPECT_LE(dialogRect.right, area.right);
  EXPECT_GE(dialogRect.top, area.top);
  EXPECT_LE(dialogRect.bottom, area.bottom);
  // Centred over the command list unless the work area moved it.
  int listCentre = (listRect.left + listRect.right) / 2;
  int dialogCentre = (dialogRect.left + dialogRect.right) / 2;
  // A dialog that touches the left or right edge of the work area may have been pushed there, so
  // its centre is compared only when it is clear of both. The 12 pixels allow for small
  // differences in placing; the vertical place is checked against the work area alone.
  if (dialogRect.left > area.left && dialogRect.right < area.right) {
    EXPECT_NEAR(dialogCentre, listCentre, 12);
  }
}

TEST_F(FlowPageWndTest, TheChooserShowsTheKindsOfTheCharacterSetAndItsCloseBoxCancels) {
  HWND page = OpenFlowPage();
  // The starting values are ones the checks refuse, so a chooser that never opened cannot pass for
  // a right one.
  int shownButtons = -1;
  std::string first, last;
  bool spareShown = true;
  cDialogScript script({[&](HWND chooser) {
    shownButtons = 0;
    // Entry 0 is passed over; the count covers the entries from 1 on whose buttons are shown.
    for (int kind = 1; kind < kCmdSelectEntryCount; ++kind)
      if (Shown(chooser, kCmdSelectEntries[kind].m_nCtrlId)) ++shownButtons;
    first = Text(chooser, 1267);
    last = Text(chooser, 1306);
    spareShown = Shown(chooser, 1307) || Shown(chooser, 1312);
    PostMessageA(chooser, WM_CLOSE, 0, 0);
  }});
  Click(page, 1068);
  EXPECT_EQ(shownButtons, 39);
  EXPECT_EQ(first, "ウエイト");
  EXPECT_EQ(last, "ループ");
  EXPECT_FALSE(spareShown);
  EXPECT_EQ(FlowPage().ShownFlow().m_vCommand.Count(), 1) << "closing the chooser cancels the insert";
}

TEST_F(FlowPageWndTest, TheKeyConditionDialogKeepsTheLongestTimeAboveTheShortest) {
  HWND page = OpenFlowPage();
  std::string maxShown;
  bool timesEnabled = true;
  cDialogScript script({[&](HWND dialog) {
    Type(dialog, 1109, "20");
    // The shortest time 50 passes the longest time 20 typed before it, which must follow to 50.
    // The order matters: typed the other way round, this rule would not be what is tested.
    Type(dialog, 1038, "50");
    maxShown = Text(dialog, 1109);
    Choose(dialog, 1101, 1);
    Check(dialog, 1111, 1);
    timesEnabled = Enabled(dialog, 1038) || Enabled(dialog, 1109);
    PostClick(dialog, kIdcOk);
  }});
  Click(page, 1091);
  EXPECT_EQ(maxShown, "50");
  EXPECT_FALSE(timesEnabled);
  const cKeyCondData& key = FlowPage().ShownFlow().m_vKeyCond[0];
  EXPECT_EQ(key.m_nPressMin, 50);
  EXPECT_EQ(key.m_nPressMax, 50);
  EXPECT_EQ(key.m_vKeyState[13], 1);
  // An open end shows as "1～∞" whatever times are stored: here both are 50, and the row still
  // starts at 1.
  EXPECT_EQ(Rows(page, kIdcFlowKeyList)[0], "1～∞ ： C ");
  // An existing key condition opens at once; cancel leaves it as it was.
  cDialogScript cancel({[](HWND dialog) {
    Choose(dialog, 1099, 2);
    PostClick(dialog, kIdcCancel);
  }});
  SelectRow(page, kIdcFlowKeyList, 0);
  DoubleClick(page, kIdcFlowKeyList);
  EXPECT_EQ(cancel.Ran(), 1);
  // The key chosen before Cancel would have set entry 11, which the new condition has at 0.
  EXPECT_EQ(FlowPage().ShownFlow().m_vKeyCond[0].m_vKeyState[11], 0);
}

TEST_F(FlowPageWndTest, TheCopyBuffersOutliveTheSheet) {
  HWND page = OpenFlowPage();
  // The copy and paste commands are sent to the page, so the focus is put on the list they are
  // meant for first.
  SetFocus(GetDlgItem(page, kIdcFlowList));
  Command(page, 40001);  // Ctrl+C on the flow list
  SetFocus(GetDlgItem(page, kIdcFlowCommandList));
  Command(page, 40091);  // Ctrl+C on the command list
  Press(PSBTN_CANCEL);
  EXPECT_EQ(g_StageEditState.m_vFlowClipboard.Count(), 1);
  EXPECT_EQ(g_StageEditState.m_vCommandClipboard.Count(), 1);
  page = OpenFlowPage();
  SetFocus(GetDlgItem(page, kIdcFlowList));
  Command(page, 40007);  // Ctrl+V
  // Three flows and the row after them.
  EXPECT_EQ(Rows(page, kIdcFlowList).size(), 4u);
  Press(PSBTN_OK);
  EXPECT_EQ(Placed().m_vFlow.Count(), 3);
  EXPECT_EQ(Placed().m_vFlow[0].m_cId, 1);
  // The pasted flow keeps the ID of the one it was copied from, so two flows now share ID 1.
  EXPECT_EQ(Placed().m_vFlow[1].m_cId, 1);
}

TEST_F(FlowPageWndTest, InheritedFlowsFollowTheSourceWithTheEditorDisabled) {
  cFlowData sourceFlow;
  sourceFlow.m_strMemo = "元";
  g_StageDoc.m_vStageChara[2].m_vFlow.push_back(sourceFlow);
  cEdChara follower = Follower("従", 2, 2, {});
  // The follower's own flow has an empty memo, so the "元" shown once the box is ticked can come
  // only from the source.
  follower.m_vFlow.push_back(cFlowData());
  Place(1, 1, follower);
  HWND page = OpenFlowPage();
  EXPECT_TRUE(Enabled(page, kIdcFlowInherit));
  Check(page, kIdcFlowInherit, 1);
  EXPECT_EQ(Text(page, kIdcFlowMemo), "元");
  EXPECT_FALSE(Enabled(page, kIdcFlowMemo));
  EXPECT_FALSE(Enabled(page, kIdcFlowCommandList));
  Press(PSBTN_OK);
  // OK writes the source's flows into the placed character along with the inherit flag, in place
  // of its own.
  EXPECT_EQ(Placed().m_vFlow[0].m_strMemo, "元");
  EXPECT_EQ(Placed().m_bbInherit[kFlowInheritGroup], 1);
}

TEST_F(FlowPageWndTest, AloneThePageEditsTheNestedFlowsOfAnItemCommand) {
  cVector<cFlowData> nested(1);
  nested[0].m_cId = 3;
  // The dialog finds the flows to edit through this global pointer. It points at a local vector,
  // so it has to be cleared before the test ends.
  g_StageEditState.m_pEditFlows = &nested;
  g_StageEditState.m_nFlowOperation = 1;
  std::string title;
  // Each flag starts at the opposite of what is expected, so a step that did not run fails the
  // checks.
  bool standalone = false, okShown = false, navigationShown = true, idEnabled = true;
  cDialogScript script({[&](HWND dialog) {
    char text[64] = {};
    GetWindowTextA(dialog, text, sizeof text);
    title = text;
    standalone = cFlowEditPage::Standalone() && cFlowEditPage::Standalone()->m_hWnd == dialog;
    okShown = Shown(dialog, kIdcOk);
    navigationShown = Shown(dialog, 1021) || Shown(dialog, kIdcFlowInherit);
    idEnabled = Enabled(dialog, kIdcFlowId);
    Type(dialog, kIdcFlowMemo, "入れ子");
    PostClick(dialog, kIdcOk);
  }});
  // Returns once the dialog has closed, with 1 for OK and 0 for Cancel; the script therefore has
  // to exist before the call.
  EXPECT_EQ(RunFlowDataDialog(&Editor(), &g_ModelessList), 1);
  EXPECT_EQ(title, "フローデータ");
  EXPECT_TRUE(standalone);
  EXPECT_TRUE(okShown);
  EXPECT_FALSE(navigationShown);
  EXPECT_FALSE(idEnabled) << "\"変更\" keeps every flow's ID";
  EXPECT_EQ(nested[0].m_strMemo, "入れ子");
  EXPECT_EQ(nested[0].m_cId, 3);
  cDialogScript cancel({[](HWND dialog) {
    Type(dialog, kIdcFlowMemo, "捨てる");
    PostClick(dialog, kIdcCancel);
  }});
  EXPECT_EQ(RunFlowDataDialog(&Editor(), &g_ModelessList), 0);
  EXPECT_EQ(nested[0].m_strMemo, "入れ子");
  g_StageEditState.m_pEditFlows = nullptr;
}
