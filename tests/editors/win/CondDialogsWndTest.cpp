// The condition kind chooser and the condition dialogs, run from the condition lists of the
// character sheet: the kinds offered, the defaults of a new row, the subjects, the status lists,
// and renaming a variable.

#include <algorithm>
#include <string>
#include <vector>

#include "app/DataPaths.h"
#include "app/cValInfoData.h"
#include "editors/CondDialogRules.h"
#include "editors/StatusCondRules.h"
#include "model/VariableNames.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/win/DialogItems.h"

namespace {
// The text of the static whose middle lies between two controls on their line; empty without one.
std::string TextBetween(HWND dialog, int leftId, int rightId) {
  // All rectangles are in screen coordinates, so the controls and the statics compare without
  // conversion. If the left control is missing, its rectangle stays zero, the y test cannot hold,
  // and the result is empty.
  RECT left = {}, right = {};
  GetWindowRect(GetDlgItem(dialog, leftId), &left);
  GetWindowRect(GetDlgItem(dialog, rightId), &right);
  for (HWND item = GetWindow(dialog, GW_CHILD); item; item = GetWindow(item, GW_HWNDNEXT)) {
    char name[16] = {}, text[64] = {};
    GetClassNameA(item, name, sizeof name);
    GetWindowTextA(item, text, sizeof text);
    RECT at = {};
    GetWindowRect(item, &at);
    LONG x = (at.left + at.right) / 2, y = (at.top + at.bottom) / 2;
    // The centre decides, not the edges: with the left control ending at x 100 and the right one
    // starting at 130, a static from 104 to 126 has its middle at 115 and counts. The height is
    // checked against the left control alone. The first match among the siblings wins.
    if (lstrcmpiA(name, "Static") == 0 && x > left.right && x < right.left && y > left.top && y < left.bottom)
      return text;
  }
  return "";
}

// The texts of a dialog's statics that show one, in byte order.
std::vector<std::string> StaticTexts(HWND dialog) {
  std::vector<std::string> texts;
  for (HWND item = GetWindow(dialog, GW_CHILD); item; item = GetWindow(item, GW_HWNDNEXT)) {
    char name[16] = {}, text[64] = {};
    GetClassNameA(item, name, sizeof name);
    GetWindowTextA(item, text, sizeof text);
    // Repeated texts are kept, so a caller can also check how often a word appears.
    if (lstrcmpiA(name, "Static") == 0 && text[0]) texts.push_back(text);
  }
  // Sorting frees the expectations from the order in which the dialog creates its controls.
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Gives each test one named common variable (number 5), an empty set of stage variable names and a
// computer character at cell (1, 1). Tests open its sheet through BasicPage and read the stored
// result back through Placed.
class CondDialogsWndTest : public EditorWndTest {
protected:
  void SetUp() override {
    EditorWndTest::SetUp();
    // A fatal failure or a skip in the base SetUp leaves just that function, so it has to be asked
    // for here before the documents are touched.
    if (HasFatalFailure() || IsSkipped()) return;
    g_vValInfo.Reset(1000);
    g_vValInfo[5].m_strName = "鍵";
    g_StageDoc.m_vStageVarName.Reset(1000);
    // The tables are registered by address, and TearDown withdraws both with a null pointer before
    // the base class cleans up.
    RegisterVariableNames(kVarScopeCommon, &g_vValInfo);
    RegisterVariableNames(kVarScopeStage, &g_StageDoc.m_vStageVarName);
    cEdChara chara = NamedChara("歩兵");
    chara.m_cControl = 1;
    Place(1, 1, chara);
  }
  void TearDown() override {
    // The template argument is spelled out because nullptr gives the compiler no type to deduce it
    // from.
    RegisterVariableNames<cValInfoData>(kVarScopeCommon, nullptr);
    RegisterVariableNames<cValInfoData>(kVarScopeStage, nullptr);
    EditorWndTest::TearDown();
  }
  // Looks the character up in the stage document on each call, so it shows what the sheet has
  // stored so far. Copy the result before changing it, then put the copy back with Place.
  const cEdChara& Placed() { return g_StageDoc.m_vCharaLayer.Get(g_StageDoc.CellIndex(1, 1)); }
  // The basic page of a computer character, its appearance conditions open.
  HWND BasicPage() {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_NE(OpenPlaced(1, 1), nullptr);
    return Page(0);
  }
};
}  // namespace

TEST_F(CondDialogsWndTest, TheChooserNamesTheKindsAndOffersDistanceOnlyWhereItCounts) {
  HWND basic = BasicPage();
  std::vector<std::string> names;
  // Both flags start as the opposite of what is expected, so a step that never runs fails the
  // test.
  bool distanceOnBasicPage = true, distanceOnFlowPage = false;
  // The script must exist before the click that opens the dialog. Its steps take the dialogs in
  // the order they open and fill the locals that are checked after Click returns.
  cDialogScript script({[&](HWND chooser) {
    for (int id = 1267; id <= 1273; ++id) names.push_back(Text(chooser, id));
    distanceOnBasicPage = Enabled(chooser, 1273);
    // Posted rather than sent, so the step finishes before the chooser handles its close.
    PostMessageA(chooser, WM_CLOSE, 0, 0);
  }});
  // As if the stage editor showed the block layer.
  g_StageEditState.m_nLayer = 0;
  Click(basic, 1041);
  EXPECT_EQ(names, (std::vector<std::string>{"コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件",
                                             "ステータス条件2", "ステータス条件3", "距離条件"}));
  EXPECT_FALSE(distanceOnBasicPage) << "the basic page's list offers it only on the character layer";
  EXPECT_EQ(Placed().m_vAppearCond.Count(), 0);
  // Layer 0 is still set here, so an enabled distance button shows that the layer does not matter
  // for the flow page's list.
  HWND flow = Page(3);
  cDialogScript onFlow({[&](HWND chooser) {
    distanceOnFlowPage = Enabled(chooser, 1273);
    PostMessageA(chooser, WM_CLOSE, 0, 0);
  }});
  Click(flow, 1083);
  EXPECT_TRUE(distanceOnFlowPage);
  // The layer is global state and is put back last. The checks above are EXPECTs, which do not
  // leave the test, so a failed one still reaches this line.
  g_StageEditState.m_nLayer = 1;
}

TEST_F(CondDialogsWndTest, ANewDistanceConditionOpensWithItsDefaults) {
  HWND basic = BasicPage();
  std::string blocks, dots;
  bool shown1 = false, shown2 = false, colourEnabled = true, colourAfter = false;
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1273); },
                        [&](HWND dialog) {
                          // The defaults have to be read before Choose changes the colour row
                          // below.
                          blocks = Text(dialog, 1183);
                          dots = Text(dialog, 1185);
                          shown1 = Checked(dialog, 1474);
                          shown2 = Checked(dialog, 1477);
                          // Joined with "or", so a single enabled control already fails the check;
                          // the later one uses "and", so both controls must have come on.
                          colourEnabled = Enabled(dialog, 1476) || Enabled(dialog, 1474);
                          Choose(dialog, 1475, 1);
                          colourAfter = Enabled(dialog, 1476) && Enabled(dialog, 1477);
                          PostClick(dialog, kIdcOk);
                        }});
  Click(basic, 1041);
  EXPECT_EQ(script.Captions(), (std::vector<std::string>{"条件", "距離条件"}));
  EXPECT_EQ(blocks, "10");
  EXPECT_EQ(dots, "0");
  EXPECT_TRUE(shown1);
  EXPECT_TRUE(shown2);
  EXPECT_FALSE(colourEnabled) << "\"表示しない\" leaves the colour and the checks off";
  EXPECT_TRUE(colourAfter);
  EXPECT_EQ(Rows(basic, 1044)[0], "距離条件 ： 主人公 が 横 10 以内");
  // The list row above comes from the open sheet; the stage's character is checked after the
  // sheet's own OK.
  Press(PSBTN_OK);
  // Fatal, because the next lines index the first condition.
  ASSERT_EQ(Placed().m_vAppearCond.Count(), 1);
  // The stored kind follows the chooser's button order: button 1273 gives 1273 - 1266 = 7, as 1270
  // gives 4 in the status test.
  EXPECT_EQ(Placed().m_vAppearCond[0].m_cKind, 7);
  EXPECT_EQ(Placed().m_vAppearCond[0].m_cLeftKind, 1);
}

TEST_F(CondDialogsWndTest, AnExistingConditionOpensItsKindAndCancelLeavesIt) {
  cEdChara chara = Placed();
  cCondData cond;
  cond.m_cKind = 1;
  cond.m_nNumber = 5;
  cond.m_nValue = 3;
  chara.m_vAppearCond.push_back(cond);
  // The changed copy goes back to the same cell before the sheet opens, so the sheet starts with
  // the condition in its list.
  Place(1, 1, chara);
  HWND basic = BasicPage();
  std::string variable, value;
  cDialogScript script({[&](HWND dialog) {
    variable = Rows(dialog, 1045)[static_cast<size_t>(Row(dialog, 1045))];
    value = Text(dialog, 1046);
    // Gives Cancel something to discard: the sheet is closed with OK afterwards, and the value
    // must still be 3.
    Type(dialog, 1046, "99");
    PostClick(dialog, kIdcCancel);
  }});
  DoubleClick(basic, 1044);
  // A single caption shows that a double click on a row skips the chooser.
  EXPECT_EQ(script.Captions(), (std::vector<std::string>{"コモン変数条件"}));
  EXPECT_EQ(variable, "005 鍵");
  EXPECT_EQ(value, "3");
  Press(PSBTN_OK);
  EXPECT_EQ(Placed().m_vAppearCond[0].m_nValue, 3);
}

TEST_F(CondDialogsWndTest, TheStatusDialogsNameTheCharacterItselfAndFollowTheirSubjects) {
  BasicPage();
  HWND flow = Page(3);
  std::vector<std::string> subjects, systemStatuses;
  std::string idLimit;
  bool percentForHp = false, percentForMaxHp = true;
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1270); },
                        [&](HWND dialog) {
                          subjects = Rows(dialog, kIdcStatSubject);
                          // Row 5 is the system, which has its own status list. The list is read
                          // here, before row 0 brings back the character's statuses.
                          Choose(dialog, kIdcStatSubject, 5);
                          systemStatuses = Rows(dialog, kIdcStatStatus);
                          Choose(dialog, kIdcStatSubject, 0);
                          Choose(dialog, kIdcStatStatus, 1);
                          percentForHp = Enabled(dialog, kIdcStatPercent);
                          // Ticked while HP allows it, so that the change to row 3 has to clear
                          // the tick as well as disable the box.
                          Check(dialog, kIdcStatPercent, 1);
                          Choose(dialog, kIdcStatStatus, 3);
                          percentForMaxHp = Enabled(dialog, kIdcStatPercent) || Checked(dialog, kIdcStatPercent);
                          int charaId = -1;
                          std::vector<std::string> rows = Rows(dialog, kIdcStatStatus);
                          // The row is searched by its text, so the test does not depend on where
                          // the list places it.
                          for (size_t i = 0; i < rows.size(); ++i)
                            if (rows[i] == "キャラID") charaId = static_cast<int>(i);
                          Choose(dialog, kIdcStatStatus, charaId);
                          Type(dialog, kIdcStatValue, "500");
                          // Read before OK: the typed 500 must already have become 99 in the
                          // field, not just in the stored condition.
                          idLimit = Text(dialog, kIdcStatValue);
                          PostClick(dialog, kIdcOk);
                        }});
  Click(flow, 1083);
  ASSERT_EQ(subjects.size(), 6u);
  EXPECT_EQ(subjects[0], "自分");
  EXPECT_EQ(subjects[5], "システム");
  EXPECT_EQ(systemStatuses,
            (std::vector<std::string>{"時間", "横スクロール速度", "縦スクロール速度", "スコア", "残り人数"}));
  EXPECT_TRUE(percentForHp);
  EXPECT_FALSE(percentForMaxHp) << "\"最大HP\" cannot be compared in percent";
  EXPECT_EQ(idLimit, "99") << "the character ID compares within -99 .. 99";
  // This reads the open sheet's own data, since the sheet has not been closed with OK.
  const cCondData& stored = Sheet()->FlowPage()->ShownFlow().m_vCond[0];
  EXPECT_EQ(stored.m_cKind, 4);
  EXPECT_EQ(stored.m_nValue, 99);
  EXPECT_EQ(stored.m_bPercent, 0);
}

// Each side reads as a sentence: "ステータス が 自分 の HP", "変数 が コモン変数 の 001", "～" between
// the random number's bounds.
TEST_F(CondDialogsWndTest, TheStatusConditionsTextsJoinItsControls) {
  HWND basic = BasicPage();
  std::vector<std::string> texts, between;
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1270); },
                        [&](HWND dialog) {
                          texts = StaticTexts(dialog);
                          // Six pairs for seven texts: one of the two "が" joins controls that are
                          // not listed here, and the sorted list above accounts for it.
                          const int pairs[][2] = {{kIdcStatLeftType, kIdcStatSubject},
                                                  {kIdcStatSubject, kIdcStatStatus},
                                                  {kIdcStatLeftScope, kIdcStatLeftVar},
                                                  {kIdcStatRandMin, kIdcStatRandMax},
                                                  {kIdcStatRightSubject, kIdcStatRightStatus},
                                                  {kIdcStatRightScope, kIdcStatRightVar}};
                          for (const auto& pair : pairs) between.push_back(TextBetween(dialog, pair[0], pair[1]));
                          PostClick(dialog, kIdcCancel);
                        }});
  Click(basic, 1041);
  EXPECT_EQ(script.Captions(), (std::vector<std::string>{"条件", "ステータス条件"}));
  // In Shift-JIS byte order "～" (81 60) comes before "が" (82 AA) and "の" (82 CC).
  EXPECT_EQ(texts, (std::vector<std::string>{"～", "が", "が", "の", "の", "の", "の"}));
  EXPECT_EQ(between, (std::vector<std::string>{"が", "の", "の", "～", "の", "の"}));
}

TEST_F(CondDialogsWndTest, TheSecondStatusDialogListsFlagsOrScrollModes) {
  HWND basic = BasicPage();
  std::vector<std::string> flags, scrolls, flight;
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1271); },
                        [&](HWND dialog) {
                          flags = Rows(dialog, kIdcStat2Status);
                          Choose(dialog, kIdcStat2Status, 2);
                          flight = Rows(dialog, kIdcStat2Option);
                          // The subject changes while status row 2 is chosen, but the scroll list
                          // has just two rows. The stored status therefore has to come back into 0
                          // to 1, and 1 is expected.
                          Choose(dialog, kIdcStat2Subject, 5);
                          scrolls = Rows(dialog, kIdcStat2Status);
                          PostClick(dialog, kIdcOk);
                        }});
  Click(basic, 1041);
  EXPECT_EQ(flags.front(), "透明");
  EXPECT_EQ(flags.size(), 6u) << "\"消滅\" is never offered";
  EXPECT_EQ(flight, (std::vector<std::string>{"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                                              "ON (ブロックに当たると即死)"}));
  EXPECT_EQ(scrolls, (std::vector<std::string>{"横スクロール", "縦スクロール"}));
  const cCondData& stored = Sheet()->Basic()->Chara().m_vAppearCond[0];
  EXPECT_EQ(stored.m_cSubject, 5);
  EXPECT_EQ(stored.m_cStatus, 1) << "the scroll rows store 0 and 1";
}

TEST_F(CondDialogsWndTest, RenamingACommonVariableSavesTheNamesAStageVariableDoesNot) {
  HWND basic = BasicPage();
  // Kept outside the steps because the third step receives the input box's window but must also
  // close the condition dialog beneath it.
  HWND condition = nullptr;
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1267); },
                        [&](HWND dialog) {
                          condition = dialog;
                          // Rows count from 0 and variables from 1, so row 4 is variable 5, the
                          // one named in SetUp.
                          Choose(dialog, 1045, 4);
                          PostClick(dialog, kIdcCondRename);
                        },
                        [&](HWND input) {
                          SetDlgItemTextA(input, 1003, "扉");
                          // The input box gets its OK first, so the new name is taken before the
                          // condition dialog closes.
                          PostClick(input, kIdcOk);
                          PostClick(condition, kIdcOk);
                        }});
  Click(basic, 1041);
  // Fatal, because the next line indexes the third caption.
  ASSERT_EQ(script.Captions().size(), 3u);
  EXPECT_EQ(script.Captions()[2], "変数名の入力");
  EXPECT_EQ(g_vValInfo[5].m_strName, "扉");
  EXPECT_EQ(Rows(basic, 1044)[0], "コモン変数条件 ： 「005 扉」 が 0 である") << "the row shows the new name";
  EXPECT_TRUE(FileThere("data\\GValInfo.dat"));
  // Removed so that a file found at the end could come from the stage rename alone.
  DeleteFileA("data\\GValInfo.dat");
  cDialogScript stage({[](HWND chooser) { PostClick(chooser, 1268); },
                       [&](HWND dialog) {
                         condition = dialog;
                         Choose(dialog, 1049, 1);
                         PostClick(dialog, kIdcCondRename);
                       },
                       [&](HWND input) {
                         SetDlgItemTextA(input, 1003, "旗");
                         PostClick(input, kIdcOk);
                         // The condition is cancelled here, yet the name entered before must stay:
                         // renaming does not depend on the condition's OK.
                         PostClick(condition, kIdcCancel);
                       }});
  Click(basic, 1041);
  EXPECT_EQ(g_StageDoc.m_vStageVarName[2].m_strName, "旗");
  EXPECT_FALSE(FileThere("data\\GValInfo.dat")) << "stage variable names are saved with the stage";
}

TEST_F(CondDialogsWndTest, AFailedSaveOfTheVariableNamesNamesTheFile) {
  CreateDirectoryA("data\\GValInfo.dat", nullptr);  // a folder where the file should go
  HWND basic = BasicPage();
  HWND condition = nullptr;
  std::string message;
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1267); },
                        [&](HWND dialog) {
                          condition = dialog;
                          Choose(dialog, 1045, 0);
                          PostClick(dialog, kIdcCondRename);
                        },
                        [&](HWND input) {
                          SetDlgItemTextA(input, 1003, "扉");
                          PostClick(input, kIdcOk);
                        },
                        [&](HWND box) {
                          // 0xFFFF is the control ID a Windows message box gives its text.
                          message = Text(box, 0xFFFF);
                          PostClick(box, IDOK);
                          PostClick(condition, kIdcCancel);
                        }});
  Click(basic, 1041);
  // Chooser, condition, input box and error box make four; with fewer, the message would be empty
  // and tell nothing.
  ASSERT_EQ(script.Ran(), 4);
  EXPECT_NE(message.find("data\\GValInfo.dat"), std::string::npos) << message;
  // A folder left here would make later saves of the names fail too, and DeleteFile does not
  // remove folders.
  RemoveDirectoryA("data\\GValInfo.dat");
}

TEST_F(CondDialogsWndTest, CtrlIInsertsAConditionAndOpensTheChooser) {
  HWND basic = BasicPage();
  cDialogScript script({[](HWND chooser) { PostClick(chooser, 1269); },
                        [](HWND dialog) {
                          Choose(dialog, 1429, 1);
                          Type(dialog, 1046, "0");
                          PostClick(dialog, kIdcOk);
                        }});
  // The list takes the focus first, as it would have it when the author presses the key; the test
  // then sends the command itself instead of the keystroke.
  SetFocus(GetDlgItem(basic, 1044));
  Command(basic, 40033);
  EXPECT_EQ(script.Ran(), 2);
  // Row 1 of the variable list is variable 2, which has no name of its own here and shows as
  // "キャラ変数-2".
  EXPECT_EQ(Rows(basic, 1044)[0], "キャラ変数条件 ： キャラ変数 「2 キャラ変数-2」が 0 である");
}
