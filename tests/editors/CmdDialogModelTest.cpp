// The dialog model over the kinds that create, move, pick and show: shot-block values, rows built
// by the rules (with stored values past their tables), rules that act only on a user's change,
// limits the rules narrow, stored commands that break the rules, any stored value read safely,
// renames by a side's scope, the stage file browse and the previews.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/PathUtil.h"
#include "app/cBgmManager.h"
#include "app/cMciSound.h"
#include "app/cValInfoData.h"
#include "database/cDatabaseSet.h"
#include "editors/CmdDialogDesc.h"
#include "editors/CodeArrangeLoopRules.h"
#include "editors/EffectCommandRules.h"
#include "editors/FlowOpCommandRules.h"
#include "editors/LookCommandRules.h"
#include "editors/MediaCommandRules.h"
#include "editors/MessageCommandRules.h"
#include "editors/MoveCommandRules.h"
#include "editors/ShotCommandRules.h"
#include "editors/StageCommandRules.h"
#include "editors/StatusCondRules.h"
#include "editors/StatusOpRules.h"
#include "model/CmdParamTable.h"
#include "model/VariableNames.h"
#include "stage/cMapView.h"
#include "tests/editors/EditorTest.h"
#include "tests/stage/PaintText.h"
#include "tests/support/CmdDialogRows.h"
#include "tests/support/FakeSound.h"

namespace {
using S = cEdShot;

// The fixture owns one command and at most one dialog over it. A test fills m_Command, calls Open,
// changes controls through the model and checks the working values or, after PressOk, the command.
// The variable names and the edit context are globals, so SetUp and TearDown keep one test's
// values from reaching the next.
class CmdDialogModelTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The swap leaves the global list empty and must come before the world is set up, so that
    // names written there never mix with the saved ones.
    m_vSavedNames.swap(g_vValInfo);
    SetUpCmdDialogWorld();
  }
  void TearDown() override {
    // The palette test sets this global to 1 and 2, so it goes back to 0 here for the tests that
    // follow.
    g_StageEditState.m_nEditContext = 0;
    RegisterVariableNames<cValInfoData>(kVarScopeCommon, nullptr);
    RegisterVariableNames<cValInfoData>(kVarScopeStage, nullptr);
    // The second swap puts the saved names back and leaves the test's own in the member, to be
    // destroyed with the fixture. The registrations are cleared before it, while the test's list
    // is still in place.
    m_vSavedNames.swap(g_vValInfo);
    EditorTest::TearDown();
  }

  // The dialog of a command of a kind, new or as given.
  cCmdDialogModel& Open(int kind, int isNew = 1) {
    m_Command.m_cKind = static_cast<int8_t>(kind);
    // The old model goes before the new one is built on the same command; assignment alone would
    // build the new one first. A reference returned by an earlier Open therefore dangles after
    // this line.
    m_pDialog.reset();
    m_pDialog = std::make_unique<cCmdDialogModel>(*FindCmdDialogDesc(0, kind), cCmdEditContext{&m_Command, isNew});
    return *m_pDialog;
  }
  // The rows are built from the dialog's working values and not from m_Command, so a change shows
  // here before OK is pressed.
  cComboChoice Choice(uint16_t id) { return CmdCtrlChoice(*FindCmdCtrl(m_pDialog->Desc(), id), m_pDialog->Work()); }

  cVector<cValInfoData> m_vSavedNames;
  // Declared before m_pDialog, so it is destroyed after the model that holds a pointer to it.
  cCommandData m_Command;
  std::unique_ptr<cCmdDialogModel> m_pDialog;
};
}  // namespace

TEST(CmdDialogModel, AStoredValueOutsideItsRowsShowsAsItsNumberAQuestionMarkOrNothing) {
  cVector<cString> rows = {"001 a", "002 b"};
  struct cCase {
    int32_t m_nValue;
    // The first number is the count of digits, zero filled and without the sign: 7 with 3 gives
    // "007 " and -3 gives "-003 ". With 0 the extra row is only a question mark, and with -1 there
    // is none. The second number is added before printing, so 40 with {2, 1} gives "41 ".
    cRowNumbering m_Numbering;
    // An index into the rows and not a value: 2 is the extra row behind the two real ones, and -1
    // means nothing is selected.
    int m_nSel;
    const char* m_pExtra;  // null: no extra row
  };
  const cCase cases[] = {
      {2, {3, 0}, 1, nullptr},  {7, {3, 0}, 2, "007 "}, {0, {3, 0}, 2, "000 "},    {40, {2, 1}, 2, "41 "},
      {-3, {3, 0}, 2, "-003 "}, {9, {0, 0}, 2, "？"},   {9, {-1, 0}, -1, nullptr}, {1, {-1, 0}, 0, nullptr},
      {INT32_MAX, {3, 1}, 2, "？"},  // its number past what a label holds
  };
  for (const cCase& c : cases) {
    // The argument 1 is the value of the first row, so value 2 selects index 1, while 0 and 7 fall
    // outside the two rows.
    cComboChoice choice = ComboChoice(rows, c.m_nValue, 1, c.m_Numbering);
    EXPECT_EQ(choice.m_nSel, c.m_nSel) << c.m_nValue;
    EXPECT_EQ(choice.m_vRows.Count(), c.m_pExtra ? 3 : 2) << c.m_nValue;
    if (c.m_pExtra) {
      EXPECT_EQ(choice.m_vRows[2], c.m_pExtra);
    }
    // Index 1 turns back into 1 + 1 = 2. For the extra row, or no selection at all, the last
    // argument is returned, so a value without a row of its own survives the round trip.
    EXPECT_EQ(ComboChoiceValue(choice, choice.m_nSel, 1, c.m_nValue), c.m_nValue) << "the shown row keeps the value";
  }
}

TEST(CmdDialogModel, ShotBlockValuesAreReadAndWrittenOnlyWhereTheBlockIs) {
  cCommandData command;
  // There is no shot block yet, so both writes are dropped without creating one, and the read
  // below answers 0 instead of following a null pointer.
  WriteCmdSlot(command, &S::m_nPower, 5);
  WriteCmdSlot(command, FormParamSlot(1), 5);
  EXPECT_EQ(ReadCmdSlot(command, &S::m_nPower), 0);
  command.m_pShot.Create();
  // The slot functions apply no dialog limits; the value is stored as given. Holding values to
  // limits is the model's work.
  WriteCmdSlot(command, &S::m_nPower, -999999);
  WriteCmdSlot(command, &S::m_cGiant, 10);
  WriteCmdSlot(command, MoveParamSlot(2), 359);
  // Index 3 is past the last element, so the 7 must not be stored. The reads below show that an
  // index too high and a negative one both give 0.
  WriteCmdSlot(command, cShotArraySlot{&S::m_nFormParam, 3}, 7);
  EXPECT_EQ(command.m_pShot->m_nPower, -999999);
  EXPECT_EQ(ReadCmdSlot(command, &S::m_cGiant), 10);
  EXPECT_EQ(command.m_pShot->m_nMoveParam[2], 359);
  EXPECT_EQ(ReadCmdSlot(command, cShotArraySlot{&S::m_nFormParam, 3}), 0) << "no fourth element";
  EXPECT_EQ(ReadCmdSlot(command, cShotArraySlot{&S::m_nFormParam, -1}), 0);
}

TEST_F(CmdDialogModelTest, AFormationSetsLabelsAndLimitsAndItsDefaultsOnlyWhenChosen) {
  m_Command.m_pShot.Create();
  // Formation 2 uses only the first parameter. The 77 lies within its limits, and the 500 in the
  // second slot has no meaning for this formation but must survive opening.
  m_Command.m_pShot->m_cFormation = 2;
  m_Command.m_pShot->m_nFormParam[0] = 77;
  m_Command.m_pShot->m_nFormParam[1] = 500;
  cCmdDialogModel& dialog = Open(kCmdShot, 0);
  ASSERT_NE(dialog.States().Text(1151), nullptr);
  EXPECT_EQ(*dialog.States().Text(1151), "角度");
  // One digit for each listed control, in order: only the first parameter can be edited.
  EXPECT_EQ(EnabledOf(dialog.States(), {1041, 1042, 1043}), "100");
  EXPECT_EQ(dialog.Value(1041), 77) << "opening shows the stored value within its limits";
  EXPECT_EQ(dialog.Value(1042), 500) << "an unused parameter keeps its value";
  int32_t min = 0, max = 0;
  dialog.Range(1041, min, max);
  EXPECT_EQ(max, 180);
  // A change by the user runs the formation's rule: the labels change, 77 and 500 are replaced by
  // the defaults 0 and 1, and the aim is ticked.
  ASSERT_EQ(dialog.SetValue(kIdcShotFormation, 3), 1);
  EXPECT_EQ(*dialog.States().Text(1152), "列の数");
  EXPECT_EQ(dialog.Value(1041), 0);
  EXPECT_EQ(dialog.Value(1042), 1);
  EXPECT_EQ(dialog.Value(kIdcShotAimAngle), 1);
  // The rule has to move the tick shown as well as the value behind it; checking only one would
  // miss a state that was not refreshed.
  EXPECT_EQ(dialog.States().Checked(kIdcShotAimAngle), 1);
  // 30 differs from the default 1, so the check after the next change can tell a kept parameter
  // from one that was reset.
  ASSERT_EQ(dialog.SetValue(1042, 30), 1);
  ASSERT_EQ(dialog.SetValue(kIdcShotAimSubject, 1), 1);
  EXPECT_EQ(dialog.Value(1042), 30) << "another control keeps the parameters";
  EXPECT_EQ(dialog.States().Enabled(kIdcShotTargetNo), 0);
  // The move type has a rule of its own, which brings its own label and default in the same way as
  // the formation does.
  ASSERT_EQ(dialog.SetValue(kIdcShotMoveType, 5), 1);
  EXPECT_EQ(*dialog.States().Text(1156), "対象勢力");
  EXPECT_EQ(dialog.Value(1058), 999);
}

TEST_F(CmdDialogModelTest, StoredRowsPastTheirTablesShowTheirNumberWithABlankName) {
  m_Command.m_pShot.Create();
  // The test world has two summon rows here, so 7 gets an extra third row and the selection is
  // index 2. The animation list prints two digits, hence "12 ".
  m_Command.m_pShot->m_nSummonIndex = 7;
  m_Command.m_nAnime = 12;
  cCmdDialogModel& dialog = Open(kCmdCharaSummon, 0);
  cComboChoice summon = Choice(kIdcSummonIndex);
  EXPECT_EQ(summon.m_vRows, (cVector<cString>{"001 ", "002 ", "007 "}));
  EXPECT_EQ(summon.m_nSel, 2);
  EXPECT_EQ(Choice(kIdcCmdAnime).m_vRows.back(), "12 ");
  // SetValue accepts only values of real rows, so 7 is refused although it is the value shown at
  // this moment.
  EXPECT_EQ(dialog.SetValue(kIdcSummonIndex, 7), 0) << "the extra row is not a row to choose";
  EXPECT_EQ(dialog.SetValue(kIdcSummonIndex, 2), 1);
  // The value now has a row of its own, so the extra row is gone and 7 cannot be brought back
  // through the list.
  EXPECT_EQ(Choice(kIdcSummonIndex).m_vRows.Count(), 2);
}

TEST_F(CmdDialogModelTest, TheSwordTimeFollowsItsTypeAndAnEmptyTableGivesTimeOne) {
  EXPECT_EQ(SwordTypeTime(g_DatabaseSet.m_vSwordType, 0), 7);
  EXPECT_EQ(SwordTypeTime(g_DatabaseSet.m_vSwordType, 1), 9999);
  // The table has two types, so index 2 is just past its end; there and for a negative index the
  // time is 1.
  EXPECT_EQ(SwordTypeTime(g_DatabaseSet.m_vSwordType, 2), 1);
  EXPECT_EQ(SwordTypeTime(g_DatabaseSet.m_vSwordType, -1), 1);
  // Emptied before Open, so that the new command has to find its time without a single sword type.
  g_DatabaseSet.m_vSwordType.clear();
  cCmdDialogModel& dialog = Open(kCmdSword);
  cComboChoice types = Choice(kIdcSwordType);
  EXPECT_TRUE(types.m_vRows.empty());
  EXPECT_EQ(types.m_nSel, -1);
  EXPECT_EQ(dialog.States().Enabled(kIdcCmdTime), 0);
  // OK succeeds even with nothing selected in the type list. The test never creates the shot block
  // itself, so opening a new sword and pressing OK must have done so before m_pShot is read below.
  EXPECT_EQ(dialog.PressOk(), 1);
  EXPECT_EQ(m_Command.m_nTime, 1);
  EXPECT_EQ(m_Command.m_pShot->m_cMoveType, 0);
}

TEST_F(CmdDialogModelTest, ACommonPaletteEntryOffersTheCommonPaletteOnly) {
  struct cCase {
    int m_nKind;
    uint16_t m_nId;
    int m_nRows;  // in contexts 0, 1 and 3
  };
  // The shot and the sword count one row more than the other two kinds, because value 0 of their
  // palette control stands for no palette.
  const cCase cases[] = {
      {kCmdShot, kIdcShotItemPalette, 3},
      {kCmdSword, kIdcShotItemPalette, 3},
      {kCmdCharaSummon, kIdcSummonPalette, 2},
      {kCmdTakeItem, kIdcItemGetPalette, 2},
  };
  for (const cCase& c : cases) {
    for (int context : {1, 2}) {
      // Set before Open, so that the model is built in the context under test.
      g_StageEditState.m_nEditContext = context;
      Open(c.m_nKind);
      // Context 2 loses one row: the shot offers 3 rows in context 1 and 2 in context 2, the
      // summon 2 and then 1.
      EXPECT_EQ(Choice(c.m_nId).m_vRows.Count(), c.m_nRows - (context == 2 ? 1 : 0)) << c.m_nKind;
    }
  }
}

TEST_F(CmdDialogModelTest, RowsThatFollowAPaletteKeepTheEntryOnlyWhenThePaletteChanges) {
  EXPECT_EQ(PaletteItemRows(kPaletteCommon).Count(), 3);
  EXPECT_EQ(PaletteItemRows(kPaletteStage).Count(), 1);
  EXPECT_TRUE(PaletteItemRows(kPaletteNone).empty());
  // The second argument is the palette, 0 or 1, with no value for none. The row count depends on
  // both the kind and the palette, and a palette outside the two gives an empty list instead of an
  // index error.
  EXPECT_EQ(SummonRows(kCmdBlockSummon, 0).Count(), 2);
  EXPECT_EQ(SummonRows(kCmdCharaSummon, 1).Count(), 3);
  EXPECT_EQ(SummonRows(kCmdItemSummon, 1).Count(), 1);
  EXPECT_TRUE(SummonRows(kCmdCharaSummon, 2).empty());
  EXPECT_TRUE(SummonRows(kCmdCharaSummon, -1).empty());

  m_Command.m_pShot.Create();
  // Item 3 with no palette chosen: the control is disabled, yet the number stays visible and is
  // kept.
  m_Command.m_pShot->m_nItemIndex = 3;
  cCmdDialogModel& dialog = Open(kCmdShot, 0);
  EXPECT_EQ(dialog.States().Enabled(kIdcShotItem), 0);
  EXPECT_EQ(Choice(kIdcShotItem).m_vRows.back(), "003 ") << "no palette: the number alone";
  ASSERT_EQ(dialog.SetValue(kIdcShotItemPalette, 2), 1);
  // The stage palette has one item, so changing to it moves the limits and 3 is held to 1.
  EXPECT_EQ(dialog.Value(kIdcShotItem), 1) << "held to the stage palette's one item";
  ASSERT_EQ(dialog.SetValue(kIdcShotItemPalette, 0), 1);
  // With no palette there are no limits to hold the item to. It stays at 1 and does not return to
  // the 3 it had at opening.
  EXPECT_EQ(dialog.Value(kIdcShotItem), 1) << "choosing no palette keeps the item number";
  EXPECT_EQ(dialog.States().Enabled(kIdcShotItem), 0);
}

TEST_F(CmdDialogModelTest, AStatusNarrowsTheValuesLimitsAndListsFollowTheSides) {
  cCmdDialogModel& dialog = Open(kCmdStatus);
  EXPECT_EQ(Choice(kIdcStatStatus).m_vRows.Count(), 15);
  EXPECT_EQ(Choice(kIdcStatLeftVar).m_vRows[0], "1 キャラ変数-1");
  // Status 7 lowers the upper limit of the value. SetValue still returns 1 for the 500 below,
  // since the input is accepted and then held to 119.
  ASSERT_EQ(dialog.SetValue(kIdcStatStatus, 7), 1);
  ASSERT_EQ(dialog.SetValue(kIdcStatValue, 500), 1);
  EXPECT_EQ(dialog.Value(kIdcStatValue), 119);
  // Subject 5 replaces the status list with the system's own, which does not reach 7, so the
  // chosen status is moved to 4.
  ASSERT_EQ(dialog.SetValue(kIdcStatSubject, 5), 1);
  EXPECT_EQ(Choice(kIdcStatStatus).m_vRows[0], "時間");
  EXPECT_EQ(dialog.Value(kIdcStatStatus), 4) << "kept on the system's statuses";
  // With left type 1 the list shows the 999 shared variables in place of the character's. Row 0 is
  // variable 1, whose name is entry 1 of g_vValInfo.
  ASSERT_EQ(dialog.SetValue(kIdcStatLeftType, 1), 1);
  EXPECT_EQ(Choice(kIdcStatLeftVar).m_vRows.Count(), 999);
  EXPECT_EQ(Choice(kIdcStatLeftVar).m_vRows[0], "001 所持金");
  EXPECT_EQ(EnabledOf(dialog.States(), {kIdcStatLeftVar, kIdcStatLeftRename, kIdcStatBar, kIdcStatCalcMode}), "1100");
}

TEST_F(CmdDialogModelTest, ARenameTakesTheSidesScopeAndADisabledButtonRenamesNothing) {
  m_Command.m_cKind = kCmdStatus;
  // The parameter list has to be sized before the indexed writes below.
  m_Command.SizeParams();
  // Left type 1 with scope 1 means the stage's variables, and variable 3 is the one the button
  // renames.
  m_Command.m_vParam[kOpLeftType] = 1;
  m_Command.m_vParam[kOpLeftScope] = 1;
  m_Command.m_vParam[kOpLeftVar] = 3;
  cCmdDialogModel& dialog = Open(kCmdStatus, 0);
  EXPECT_EQ(dialog.Rename(kIdcStatLeftRename, "残り時間"), 1);
  // The new name goes straight into the stage document without waiting for OK. Variable 3 is row
  // index 2, because the rows start at variable 1.
  EXPECT_EQ(g_StageDoc.m_vStageVarName[3].m_strName, "残り時間");
  EXPECT_EQ(Choice(kIdcStatLeftVar).m_vRows[2], "003 残り時間");
  EXPECT_EQ(m_Shell.m_nBeeps, 0);
  EXPECT_EQ(dialog.Rename(kIdcStatRightRename, "x"), 0) << "the right side lists no variables";
  EXPECT_EQ(m_Shell.m_nBeeps, 1);
  // The common names are untouched: the scope of the left side alone decided which list was
  // written.
  EXPECT_EQ(g_vValInfo[1].m_strName, "所持金");
}

namespace {
using C = cCommandData;
using M = cEdMove;

// A stored command of a kind that breaks one of its dialog's value rules.
struct cBrokenRule {
  const char* m_pName;
  int m_nKind;
  // Fills in the stored values. The kind is set before the call, and each function creates the
  // block or sizes the parameters it writes to.
  void (*m_pfnStored)(C& command);
  // Its value must lie within the control's limits, because the test writes it unchanged into the
  // expected command.
  cCtrlInput m_Unrelated;  // a control the rule does not follow (id 0: the dialog has none)
  // The user's change of what the rule follows, and what the rule then leaves (none: no rule
  // follows the broken values any more).
  std::vector<cCtrlInput> m_vFollowed;
  // Only these slots are compared after the user's change, so a row lists what its rule must leave
  // and nothing about the other values.
  std::vector<cStoredValue> m_vApplied;
};

// Returns the command and not the block, so that a row can create the block and go on through
// m_pShot in one expression. Move below returns the block itself.
C& Shot(C& c) {
  c.m_pShot.Create();
  return c;
}
M& Move(C& c) {
  c.m_pMove.Create();
  return *c.m_pMove;
}
// Both mirror checks ticked, with the setting type and the target type.
void Mirrored(C& c, int8_t setType, int8_t targetType) {
  M& move = Move(c);
  move.m_cSetType = setType;
  move.m_cTargetType = targetType;
  move.m_bMirrorX = move.m_bMirrorY = 1;
}
void Params(C& c, std::initializer_list<std::pair<int, int32_t>> values) {
  // Sizing comes first so that the indexes exist; parameters not listed keep what SizeParams gives
  // them.
  c.SizeParams();
  for (const auto& value : values) c.m_vParam[value.first] = value.second;
}

const std::vector<cBrokenRule>& BrokenRules() {
  // Many rows move the followed control away and back, for example formation 0 and then 3. The
  // final choice equals the stored one, but now it comes from a change by the user, so the rule
  // has to run.
  static const std::vector<cBrokenRule> rows = {
      {"落雷 with the aim off", kCmdShot,
       [](C& c) {
         Shot(c).m_pShot->m_cFormation = 3;
         // Choosing formation 3 ticks the aim, so a stored 3 with the aim off is a pair the dialog
         // would not produce by itself.
         c.m_pShot->m_bAimAngle = 0;
       },
       Set(kIdcShotPower, 5), {Set(kIdcShotFormation, 0), Set(kIdcShotFormation, 3)},
       {Stored(&cEdShot::m_bAimAngle, 1)}},
      {"a formation and a move type outside their tables", kCmdShot,
       [](C& c) {
         // Two rules are broken at once. Choosing formation 2 resets the first formation parameter
         // to its default, while the move type -4 and its parameter -7 must stay, since no move
         // type was chosen.
         Shot(c).m_pShot->m_cFormation = 9;
         c.m_pShot->m_cMoveType = -4;
         c.m_pShot->m_nFormParam[0] = 500;
         c.m_pShot->m_nMoveParam[2] = -7;
       },
       Set(kIdcShotGraphic, 7), {Set(kIdcShotFormation, 2)},
       {Stored(&cEdShot::m_cFormation, 2), Stored(FormParamSlot(0), FormationParams(2)[0].m_nDefault),
        Stored(&cEdShot::m_cMoveType, -4), Stored(MoveParamSlot(2), -7)}},
      {"a sword time unlike its type's", kCmdSword,
       [](C& c) {
         Shot(c);
         // The test world's type 0 has time 7, so 50 disagrees with it. Choosing type 1 replaces
         // it with that type's 9999.
         c.m_nTime = 50;
       },
       Set(kIdcShotPower, 5), {Set(kIdcSwordType, 1)}, {Stored(&C::m_nTime, 9999)}},
      {"an arrange parameter beyond its kind's", kCmdArrange,
       [](C& c) { Params(c, {{kArrangeKindParam, 12}, {kArrangeParamParam, 9}, {kArrangeVarParam, 1}}); },
       Set(kIdcArrangeOperation, 3), {Set(kIdcArrangeKind, 2)}, {Stored(Param(kArrangeParamParam), 5)}},
      {"an arrange variable beyond the character variables", kCmdArrange,
       [](C& c) { Params(c, {{kArrangeKindParam, 2}, {kArrangeScopeParam, 2}, {kArrangeVarParam, 500}}); },
       Set(kIdcArrangeOperation, 3), {Set(kIdcArrangeScope, 0), Set(kIdcArrangeScope, 2)},
       {Stored(Param(kArrangeVarParam), 8)}},
      {"a picture until the key without pause", kCmdPicture,
       [](C& c) {
         // Duration 0 waits for the key and needs the pause on and the parallel flag off. The row
         // stores the opposite of both, and going to duration 1 and back to 0 must set both right.
         Params(c, {{kPicRow, 1}, {kPicDuration, 0}, {kPicPause, 0}, {kPicTime, 30}, {7, 100}});
         c.m_bParallel = 1;
       },
       Set(kIdcShowScale, 50), {Set(kIdcShowDuration, 1), Set(kIdcShowDuration, 0)},
       {Stored(Param(kPicPause), 1), Stored(&C::m_bParallel, 0)}},
      {"an instant picture of time 30", kCmdPicture,
       [](C& c) { Params(c, {{kPicRow, 1}, {kPicDuration, 2}, {kPicInstant, 1}, {kPicTime, 30}, {7, 100}}); },
       Set(kIdcShowScale, 50), {Set(kIdcShowInstant, 0), Set(kIdcShowInstant, 1)}, {Stored(Param(kPicTime), 1)}},
      {"a picture whose parallel flag disagrees with its pause", kCmdPicture,
       [](C& c) { Params(c, {{kPicRow, 1}, {kPicDuration, 2}, {kPicPause, 0}, {kPicTime, 30}, {7, 100}}); },
       Set(kIdcShowScale, 50), {Set(kIdcShowPause, 1), Set(kIdcShowPause, 0)}, {Stored(&C::m_bParallel, 1)}},
      {"an effect whose parallel flag disagrees with its pause", kCmdEffect,
       [](C& c) {
         Params(c, {{kEffRow, 1}, {kEffPause, 1}, {6, 100}});
         // The parallel flag is the opposite of the pause, so pause 1 with parallel 1 is a
         // contradiction. Ticking the pause again clears the flag.
         c.m_bParallel = 1;
       },
       Set(kIdcShowScale, 50), {Set(kIdcShowPause, 0), Set(kIdcShowPause, 1)}, {Stored(&C::m_bParallel, 0)}},
      {"another character's flows not by ID", kCmdFlowOp,
       [](C& c) {
         c.m_pCondList.Create();
         // The target ends at 3 and not at the stored 2, and the scope must still become the one
         // by ID.
         Params(c, {{kFlowOpTargetParam, 2}, {kFlowOpScopeParam, 0}});
       },
       Set(kIdcFlowOpOperation, 3), {Set(kIdcFlowOpTarget, 0), Set(kIdcFlowOpTarget, 3)},
       {Stored(Param(kFlowOpScopeParam), kFlowOpScopeById)}},
      {"a restored colour at once", kCmdScreenColour, [](C& c) { Params(c, {{4, 1}, {6, 1}, {7, 5}}); },
       Set(kIdcColourTime, 50), {Set(kIdcColourRestore, 0), Set(kIdcColourRestore, 1)}, {Stored(Param(6), 0)}},
      {"a message until the key without pause", kCmdMessage,
       [](C& c) {
         Params(c, {{kMsgDuration, 0}, {kMsgPause, 0}, {kMsgTime, 30}, {kMsgInterval, 1}});
         c.m_bParallel = 1;
       },
       Set(kIdcMsgOffsetX, -5), {Set(kIdcMsgDuration, 1), Set(kIdcMsgDuration, 0)},
       {Stored(Param(kMsgPause), 1), Stored(&C::m_bParallel, 0)}},
      {"an instant message of time 40", kCmdMessage,
       [](C& c) { Params(c, {{kMsgDuration, 2}, {kMsgInstant, 1}, {kMsgTime, 40}, {kMsgPause, 1}, {kMsgInterval, 1}}); },
       Set(kIdcMsgOffsetX, -5), {Set(kIdcMsgInstant, 0), Set(kIdcMsgInstant, 1)}, {Stored(Param(kMsgTime), 1)}},
      {"a message that clears, without pause and not parallel", kCmdMessage,
       [](C& c) { Params(c, {{kMsgClear, 1}, {kMsgDuration, 0}, {kMsgPause, 0}, {kMsgTime, 30}, {kMsgInterval, 1}}); },
       Set(kIdcMsgHasId, 1), {Set(kIdcMsgClear, 0)}, {Stored(Param(kMsgPause), 1), Stored(&C::m_bParallel, 0)}},
      {"a message whose parallel flag disagrees with its pause", kCmdMessage,
       [](C& c) {
         Params(c, {{kMsgDuration, 2}, {kMsgPause, 1}, {kMsgTime, 30}, {kMsgInterval, 1}});
         c.m_bParallel = 1;
       },
       Set(kIdcMsgOffsetX, -5), {Set(kIdcMsgPause, 0), Set(kIdcMsgPause, 1)}, {Stored(&C::m_bParallel, 0)}},
      {"mirrors towards absolute coordinates", kCmdStraightMove, [](C& c) { Mirrored(c, 1, 2); },
       Set(kIdcMoveAngle, 30), {Set(kIdcMoveTargetMode, 0), Set(kIdcMoveTargetMode, 3)},
       {Stored(&M::m_bMirrorX, 0), Stored(&M::m_bMirrorY, 0)}},
      {"movement types outside their tables", kCmdStraightMove,
       [](C& c) {
         // No change is listed for this row, so it checks only that the five types outside their
         // tables survive opening and OK.
         M& move = Move(c);
         move.m_cTimeMode = 7;
         move.m_cSetType = -2;
         move.m_cUnit = 9;
         move.m_cDirection = 99;
         move.m_cTargetType = -1;
         c.m_nTime = 5;
       },
       Set(kIdcMoveAngle, 30), {}, {}},
      {"a warp mirrored towards absolute coordinates", kCmdWarp, [](C& c) { Mirrored(c, 5, 1); },
       Set(kIdcWarpTargetX, 3), {Set(kIdcWarpTargetMode, 0), Set(kIdcWarpTargetMode, 2)},
       {Stored(&M::m_bMirrorX, 0), Stored(&M::m_bMirrorY, 0)}},
      {"巨大化 below its first option", kCmdStatus2, [](C& c) { Params(c, {{0, 0}, {1, 5}, {2, 0}}); },
       Set(kIdcStat2Subject, 3), {Set(kIdcStat2Status, 0), Set(kIdcStat2Status, 5)}, {Stored(Param(2), 1)}},
      {"巨大化 past its options", kCmdStatus2, [](C& c) { Params(c, {{0, 0}, {1, 5}, {2, 12}}); },
       Set(kIdcStat2Subject, 3), {Set(kIdcStat2Status, 0)}, {Stored(Param(2), 0)}},
      {"a run type outside its table", kCmdCharaEffect, [](C& c) { Params(c, {{0, 2}, {1, 7}, {2, 1}}); },
       Set(kIdcEffectLoop, 0), {}, {}},
      {"a stop move's movement values its template has no controls for", kCmdStopMove,
       [](C& c) {
         // These fields have no control in this dialog, so OK must carry them through from the
         // stored command and not reset them.
         M& move = Move(c);
         move.m_cTimeMode = 2;
         move.m_nSpeed = 0;
         move.m_nDistance = 3;
         move.m_cDirection = 5;
         c.m_nAnime = 3;
         c.m_nTime = 12;
       },
       Set(kIdcCmdTime, 20), {}, {}},
  };
  return rows;
}
}  // namespace

// A stored command that breaks a value rule of its dialog (an older file, another tool, a change
// elsewhere) comes back as it was after opening and OK, and after a change of a control the rule
// does not follow; the user's change of what the rule follows still applies it.
TEST_F(CmdDialogModelTest, ARuleChangesAStoredCommandOnlyWhenTheUserChangesWhatItFollows) {
  // The table is built before the first row fills a command, as the rows call SizeParams.
  BuildCmdParamTable();
  for (const cBrokenRule& row : BrokenRules()) {
    SCOPED_TRACE(row.m_pName);
    C stored;
    stored.m_cKind = static_cast<int8_t>(row.m_nKind);
    row.m_pfnStored(stored);
    const cCmdDialogDesc& desc = *FindCmdDialogDesc(0, row.m_nKind);
    // The first pass only opens and presses OK; the second also changes the unrelated control.
    // Each starts again from the stored command.
    for (bool unrelated : {false, true}) {
      m_Command = stored;
      C expected = stored;
      // The 0 marks an existing command. A new one may take defaults on opening, which would hide
      // the stored values under test.
      cCmdDialogModel dialog(desc, {&m_Command, 0});
      EXPECT_TRUE(m_Command == stored) << "opening wrote into the command";
      if (unrelated && row.m_Unrelated.m_nId) {
        ASSERT_EQ(dialog.SetValue(row.m_Unrelated.m_nId, row.m_Unrelated.m_nValue), 1);
        // The expected command gets the same value through the control's own slot, so the
        // comparison covers the whole command: that one slot changed and nothing else.
        WriteCmdSlot(expected, FindCmdCtrl(desc, row.m_Unrelated.m_nId)->m_Slot, row.m_Unrelated.m_nValue);
      }
      ASSERT_EQ(dialog.PressOk(), 1);
      EXPECT_TRUE(m_Command == expected) << (unrelated ? "a change of another control, then OK" : "OK");
    }
    // The third pass starts from the broken command again, so nothing the two passes above stored
    // can help the rule along.
    m_Command = stored;
    cCmdDialogModel dialog(desc, {&m_Command, 0});
    for (const cCtrlInput& input : row.m_vFollowed) EXPECT_EQ(dialog.SetValue(input.m_nId, input.m_nValue), 1);
    ASSERT_EQ(dialog.PressOk(), 1);
    for (const cStoredValue& value : row.m_vApplied)
      EXPECT_EQ(ReadCmdSlot(m_Command, value.m_Slot), value.m_nValue) << "slot " << value.m_Slot.index();
  }
}

// Whatever a stored command holds (rows far outside every table, the extremes of each field's
// width), opening, the rows, the states, the preview, a change of every control and OK read it
// safely (the native build's sanitizers watch every read), and opening writes nothing.
TEST_F(CmdDialogModelTest, EveryDialogReadsAnyStoredValueSafely) {
  BuildCmdParamTable();
  const cSheetExtents sheets = Sheets();
  cPaintList list;
  for (const cCmdDialogDesc* desc : CmdDialogDescs()) {
    // The values sit just outside the field widths as well as at the ends: -129 is below a signed
    // byte, 200 is above one, and 40000 is above a signed 16-bit field.
    for (int32_t value : {INT32_MIN, -129, -1, 200, 40000, INT32_MAX}) {
      SCOPED_TRACE(testing::Message() << desc->m_pClass << " " << value);
      C stored;
      stored.m_cSet = desc->m_nSet;
      stored.m_cKind = desc->m_nKind;
      stored.SizeParams();
      // Needed before the writes below: without its block a slot ignores the write, and the
      // extreme value would never be stored.
      stored.CreateNeededPayload();
      // Parameters that no control shows get the value here. The loop over the controls then
      // reaches the fields outside the parameter list.
      for (int32_t& param : stored.m_vParam) param = value;
      ForEachCmdCtrl(*desc, [&](const cCmdCtrl& ctrl) { WriteCmdSlot(stored, ctrl.m_Slot, value); });
      m_Command = stored;
      cCmdDialogModel dialog(*desc, {&m_Command, 0});
      EXPECT_TRUE(m_Command == stored);
      // The results are thrown away; the point is that each combo's rows and the preview are
      // computed from the current values without a bad read.
      auto readAll = [&] {
        ForEachCmdCtrl(*desc, [&](const cCmdCtrl& ctrl) {
          if (ctrl.m_nKind == kCtrlCombo) CmdCtrlChoice(ctrl, dialog.Work());
        });
        dialog.Preview(sheets, list);
      };
      readAll();
      // The controls change one after another in the same dialog, so each later change runs on a
      // mix of values already corrected and values still extreme. Everything is read again after
      // each one.
      ForEachCmdCtrl(*desc, [&](const cCmdCtrl& ctrl) {
        int32_t min = 0, max = 0;
        dialog.Range(ctrl.m_nId, min, max);
        // A combo takes the value of its first row, a check is flipped, and other controls take
        // their lower limit. Text edits are left out.
        if (ctrl.m_nKind == kCtrlCombo)
          dialog.SetValue(ctrl.m_nId, CmdCtrlOffset(ctrl, dialog.Work()));
        else if (ctrl.m_nKind == kCtrlCheck)
          dialog.SetValue(ctrl.m_nId, dialog.Value(ctrl.m_nId) ? 0 : 1);
        else if (ctrl.m_nKind != kCtrlEditText)
          dialog.SetValue(ctrl.m_nId, min);
        readAll();
      });
      dialog.PressOk();
    }
  }
}

// Opening leaves an option below 巨大化's first as it is, even in the command itself; choosing a
// status keeps the option on that status's options.
TEST_F(CmdDialogModelTest, AFlagStatusOptionBelowItsFirstShowsAsUnknownUntilAStatusIsChosen) {
  m_Command.m_cKind = kCmdStatus2;
  // Status 5 is 巨大化, whose options start at 1, so the stored option 0 lies one below its first
  // row.
  m_Command.m_vParam = {0, 5, 0};
  {
    cCmdDialogModel& dialog = Open(kCmdStatus2, 0);
    cComboChoice option = Choice(kIdcStat2Option);
    EXPECT_EQ(option.m_vRows[0], "しない");
    EXPECT_EQ(option.m_vRows.back(), "？");
    // The unknown value is the last row and is selected, so the user sees that the stored option
    // is not one of the real choices.
    EXPECT_EQ(option.m_nSel, option.m_vRows.Count() - 1);
    EXPECT_EQ(m_Command.m_vParam, (cVector<int32_t>{0, 5, 0}));
    // Status 0 has a single option with value 0. The stored 0 is valid there, and the extra row
    // disappears.
    ASSERT_EQ(dialog.SetValue(kIdcStat2Status, 0), 1);
    EXPECT_EQ(Choice(kIdcStat2Option).m_vRows, (cVector<cString>{"ON"}));
    EXPECT_EQ(dialog.Value(kIdcStat2Option), 0) << "held to the only option";
    ASSERT_EQ(dialog.SetValue(kIdcStat2Status, 5), 1);
    EXPECT_EQ(dialog.Value(kIdcStat2Option), 1) << "raised to 巨大化's first option";
    // Destroying the model without PressOk is a cancel. The check after the block shows that the
    // two status changes stayed in the working copy.
    m_pDialog.reset();  // cancelled
  }
  EXPECT_EQ(m_Command.m_vParam, (cVector<int32_t>{0, 5, 0}));
}

TEST_F(CmdDialogModelTest, AGraphicNumberIsHeldAtOnceToTheDedicatedBitmaps) {
  cCmdDialogModel& dialog = Open(kCmdGraphic);
  ASSERT_EQ(dialog.SetValue(kIdcGraphicNumber, 118), 1);
  // Kind 4 has three bitmaps, so the change of kind itself brings 118 down to 3, with no further
  // input to the number.
  ASSERT_EQ(dialog.SetValue(kIdcGraphicKind, 4), 1);
  EXPECT_EQ(dialog.Value(kIdcGraphicNumber), 3);
  EXPECT_EQ(dialog.States().Enabled(kIdcGraphicPick), 0);
  // 239 is accepted under kind 4. Going to kind 1 narrows the shift and leaves 19.
  ASSERT_EQ(dialog.SetValue(kIdcGraphicShift, 239), 1);
  ASSERT_EQ(dialog.SetValue(kIdcGraphicKind, 1), 1);
  EXPECT_EQ(dialog.Value(kIdcGraphicShift), 19);
  Open(kCmdScreenColour);
  // Through m_pDialog, because the Open above has destroyed the model that the first reference
  // names. 400 is accepted and held to 255.
  ASSERT_EQ(m_pDialog->SetValue(kIdcColourGreen, 400), 1);
  EXPECT_EQ(m_pDialog->Value(kIdcColourGreen), 255);
  EXPECT_EQ(m_pDialog->Value(kIdcColourInstantCount), 1) << "count 0 shows, and is stored as, its minimum";
}

// A stored value outside the limits its state's rules give shows, and is stored, as it is; only a
// change that moves those limits holds it to them.
TEST_F(CmdDialogModelTest, AStoredValueKeepsItsValueUntilAChangeMovesItsLimits) {
  m_Command.m_vParam = {4, 100, 0};  // the dedicated bitmaps (3 of them), number 100
  cCmdDialogModel& dialog = Open(kCmdGraphic, 0);
  EXPECT_EQ(dialog.Value(kIdcGraphicNumber), 100);
  ASSERT_EQ(dialog.SetValue(kIdcGraphicShift, -200), 1);
  EXPECT_EQ(dialog.Value(kIdcGraphicNumber), 100) << "the shift leaves the number's limits as they were";
  ASSERT_EQ(dialog.PressOk(), 1);
  EXPECT_EQ(m_Command.m_vParam, (cVector<int32_t>{4, 100, -200}));
  // Opens the command just saved, {4, 100, -200}, so the values outside the limits have been
  // through one full OK already.
  cCmdDialogModel& again = Open(kCmdGraphic, 0);
  ASSERT_EQ(again.SetValue(kIdcGraphicKind, 1), 1);
  EXPECT_EQ(again.Value(kIdcGraphicNumber), 100) << "within the character sheet's 1 .. 119";
  // The change of kind moves both limits at once: 100 already fits and stays, while -200 is held
  // to -19.
  EXPECT_EQ(again.Value(kIdcGraphicShift), -19);
  ASSERT_EQ(again.SetValue(kIdcGraphicKind, 4), 1);
  EXPECT_EQ(again.Value(kIdcGraphicNumber), 3);
}

// The previews draw what the controls show over black: the colour of the red, green and blue
// trackbars without the strength; the chosen cell of the chosen sheet; the shot's graphic, 16 x 16;
// a cell past the sheets and a dialog without a preview draw nothing.
TEST_F(CmdDialogModelTest, ThePreviewsDrawTheShownValuesOverBlack) {
  cSheetExtents sheets;
  // Only the character sheet is given a size. At 32 x 32 a cell it holds 20 columns and 15 rows,
  // which bounds the cells the preview may draw.
  sheets.m_aSheet[kSheetChara] = {640, 480};
  // Writes the paint operations as one line of text, in drawing order, so a comparison also
  // catches an extra or missing operation. "none" means that Preview reported nothing to draw.
  auto describe = [&sheets](const cCmdDialogModel& dialog) {
    cPaintList list;
    std::string text = dialog.Preview(sheets, list) ? "" : "none";
    for (const cPaintOp& op : list.m_vOps) {
      char one[96];
      if (op.m_nKind == cPaintOp::kFill)
        std::snprintf(one, sizeof one, "fill %d,%d %dx%d %06X; ", op.m_nX, op.m_nY, op.m_nWidth, op.m_nHeight,
                      op.m_nColour);
      else
        std::snprintf(one, sizeof one, "blit %d from %d,%d; ", op.m_nCanvas, op.m_nSrcX, op.m_nSrcY);
      text += one;
    }
    return text;
  };
  cCmdDialogModel& colour = Open(kCmdScreenColour);
  ASSERT_EQ(colour.SetValue(kIdcColourRed, 255), 1);
  ASSERT_EQ(colour.SetValue(kIdcColourBlue, 60), 1);
  ASSERT_EQ(colour.SetValue(kIdcColourStrength, 100), 1);
  // Red 255 is the low byte FF and blue 60 is the high byte 3C, with green 0 between them. The
  // strength of 100 leaves no trace in the colour.
  EXPECT_EQ(describe(colour), "fill 0,0 32x32 000000; fill 0,0 32x32 3C00FF; ") << "0x00BBGGRR";

  cCmdDialogModel& graphic = Open(kCmdGraphic);
  EXPECT_EQ(describe(graphic), "fill 0,0 32x32 000000; blit 2 from 0,32; ") << "character 1, first frame";
  ASSERT_EQ(graphic.SetValue(kIdcGraphicNumber, 14), 1);
  ASSERT_EQ(graphic.SetValue(kIdcGraphicShift, 3), 1);
  // The row is the number times 32 and the column the shift times 32: 14 gives 448 and 3 gives 96.
  // Row 448 is the last of the 480-pixel sheet, so number 15 falls outside it.
  EXPECT_EQ(describe(graphic), "fill 0,0 32x32 000000; blit 2 from 96,448; ") << "the shift moves the frame";
  ASSERT_EQ(graphic.SetValue(kIdcGraphicNumber, 15), 1);
  EXPECT_EQ(describe(graphic), "fill 0,0 32x32 000000; ") << "the second character sheet is not loaded";

  cCmdDialogModel& shot = Open(kCmdShot);
  ASSERT_EQ(shot.SetValue(kIdcShotGraphic, 61), 1);
  EXPECT_EQ(describe(shot), "fill 0,0 16x16 000000; blit 20 from 64,16; ") << "graphic 61: third column, row 1";

  EXPECT_EQ(describe(Open(kCmdBgm)), "none");
}

TEST_F(CmdDialogModelTest, TheStageFileBrowseStoresARelativePathOrNothing) {
  // Starts with a known path, so that a successful browse is seen to replace it.
  cString path("keep.stg4_1");
  EXPECT_EQ(AcceptStageFile(cString((m_Folder.Path() + "\\data\\stg4\\stage-1.stg4_0").c_str()), path), 1);
  EXPECT_EQ(path, ".\\data\\stg4\\stage-1.stg4_0");
#ifdef _WIN32
  const char* elsewhere = "Q:\\elsewhere\\a.stg4_0";  // another drive
#else
  const char* elsewhere = "/elsewhere/a.stg4_0";
#endif
  // A file outside the folder and, below, an empty name both return 0 and must leave the path from
  // the first call as it is.
  EXPECT_EQ(AcceptStageFile(cString(elsewhere), path), 0);
  EXPECT_EQ(AcceptStageFile(cString(), path), 0);
  EXPECT_EQ(path, ".\\data\\stg4\\stage-1.stg4_0");
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
  EXPECT_EQ(std::string(kStageFileBrowse.m_pFolder), "data\\stg4");
  EXPECT_EQ(std::string(kStageFileBrowse.m_pFilter), "StageFile ( *.stg4_* )");
  // The filter is two strings in one buffer with a null between them. The sizeof counts the first
  // string's null, so the pointer lands on the pattern.
  EXPECT_EQ(std::string(kStageFileBrowse.m_pFilter + sizeof "StageFile ( *.stg4_* )"), "*.stg4_*");
}

// The previews play through the program's players: nothing is heard or said without a sound device;
// a file that cannot be played says so; rows without a record play nothing.
TEST_F(CmdDialogModelTest, PreviewsFailQuietlyWithoutASoundDevice) {
  // Neither player has been opened yet. The same sound row raises a box later in the test, once a
  // device is there and its file fails to play.
  PlayCmdSound(1);
  PlayCmdBgm(1);
  StopCmdBgm();
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());

  cFakeSound sound;
  sound.m_MciMissing = {"wave\\jump.wav"};
  sound.m_Playable = {"bgm\\field.ogg"};
  ASSERT_EQ(OpenDefaultWave(g_MciSound), 1);
  InitDefaultBgm(g_BgmManager);
  // Empties the log of the calls made while the players started, so that the check after the loop
  // sees only what the loop caused.
  sound.Take();
  // Row 0, a row past the records and a negative row must all return without a call to the device.
  for (int32_t row : {0, 3, -1}) {
    PlayCmdSound(row);
    PlayCmdBgm(row);
  }
  EXPECT_TRUE(sound.Take().empty());
  PlayCmdSound(2);
  PlayCmdBgm(1);
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
  // The music really started, so the stop below has a playing channel to act on.
  EXPECT_EQ(g_BgmManager.ChannelState(0), kBgmPlayingOgg);
  sound.Take();
  StopCmdBgm();
  std::vector<std::string> stopped = sound.Take();
  // Looks for the stop among all the logged calls, so other calls around it do not matter.
  EXPECT_NE(std::find(stopped.begin(), stopped.end(), "vox0 Stop"), stopped.end());
  PlayCmdSound(1);
  // Both global players shut down while the fake device still exists, and before the assertion
  // below, which would leave the test early on failure and skip them.
  g_BgmManager.Shutdown();
  g_MciSound.Shutdown();
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "読み込み失敗！");
}
