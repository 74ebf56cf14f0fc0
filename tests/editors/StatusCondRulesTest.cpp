// The two status condition dialogs: status lists, variable pickers, value limits, the percent
// permission, the right side by its type, and the flag and scroll statuses with their options.
#include <string>

#include "editors/CondDialogRules.h"
#include "editors/CondRowText.h"
#include "editors/StatusCondRules.h"
#include "stage/cStageDoc.h"
#include "tests/editors/EditorTest.h"
#include "tests/support/RuleBreakingConds.h"

namespace {
// Builds a record of kind 4 with only the type, subject and status fields chosen; the rest keep
// the defaults of cCondData.
cCondData Status(int leftType, int subject, int status, int rightType = 0) {
  cCondData cond;
  cond.m_cKind = 4;
  cond.m_cLeftKind = static_cast<int8_t>(leftType);
  cond.m_cSubject = static_cast<int8_t>(subject);
  cond.m_cStatus = static_cast<int8_t>(status);
  cond.m_cRightKind = static_cast<int8_t>(rightType);
  return cond;
}

class StatusCondRulesTest : public EditorTest {
protected:
  // Runs before each test of this fixture, so every one starts with the scroll status table
  // filled. The base set-up goes first.
  void SetUp() override {
    EditorTest::SetUp();
    FillScrollStatusTable(ScrollStatusTable, ScrollKindNames);
  }
};
}  // namespace

TEST_F(StatusCondRulesTest, TheStatusListFollowsTheSubject) {
  EXPECT_EQ(StatusRows(0).Count(), 15);
  EXPECT_EQ(StatusRows(4)[5], "キャラID");
  EXPECT_EQ(Joined(StatusRows(5)), "時間|横スクロール速度|縦スクロール速度|スコア|残り人数|");
  EXPECT_TRUE(StatusRows(6).empty());
  EXPECT_TRUE(StatusRows(-1).empty());
  // Each lookup is just out of range: subject 5 has statuses 0 .. 4, subject 0 has 0 .. 14, and
  // there is no subject 9. The answer is null, so callers must test it before use.
  EXPECT_EQ(StatusDescOf(5, 5), nullptr);
  EXPECT_EQ(StatusDescOf(0, 15), nullptr);
  EXPECT_EQ(StatusDescOf(9, 0), nullptr);
}

TEST_F(StatusCondRulesTest, VariablePickersByTypeSubjectStatusAndScope) {
  struct cCase {
    cCondData m_Cond;
    int m_nLeft;
    const char* m_pEnabled;  // subject, status, scope, variable, rename
  };
  cCondData commonVar = Status(1, 0, 0);
  cCondData stageVar = Status(1, 0, 0);
  stageVar.m_cLeftScope = 1;
  cCondData badScope = Status(1, 0, 0);
  badScope.m_cLeftScope = 4;
  // With left type 0 the variable picker opens only where status 0 is a character's variable, so
  // subject 5, whose status 0 is the time, keeps it off. With left type 1 the scope chooses
  // between common and stage variables. An unknown scope such as 4 turns picker and rename off but
  // leaves the scope enabled, so that the user can correct it.
  const cCase cases[] = {
      {Status(0, 0, 0), kVarPickerCharaVar, "11010"}, {Status(0, 4, 0), kVarPickerCharaVar, "11010"},
      {Status(0, 5, 0), kVarPickerOff, "11000"},      {Status(0, 0, 1), kVarPickerOff, "11000"},
      {commonVar, kVarPickerCommon, "00111"},         {stageVar, kVarPickerStage, "00111"},
      {badScope, kVarPickerOff, "00100"},             {Status(3, 0, 0), kVarPickerOff, "00000"},
  };
  for (const cCase& c : cases) {
    EXPECT_EQ(LeftVarPicker(c.m_Cond), c.m_nLeft) << c.m_pEnabled;
    cCtrlStates states;
    StatusCondStates(c.m_Cond, states);
    // EnabledOf gives one digit for each id in the order listed here, which has to match the order
    // of the digits in the table.
    EXPECT_EQ(EnabledOf(states, {kIdcStatSubject, kIdcStatStatus, kIdcStatLeftScope, kIdcStatLeftVar,
                                 kIdcStatLeftRename}),
              c.m_pEnabled);
  }
  // The first row with its separator takes 15 bytes: 2 for "1 ", 10 for the five two-byte
  // characters and 3 for "-1|".
  EXPECT_EQ(Joined(VarPickerRows(kVarPickerCharaVar)).substr(0, 15), "1 キャラ変数-1|");
  EXPECT_EQ(VarPickerRows(kVarPickerCharaVar).Count(), 8);
  EXPECT_EQ(VarPickerRows(kVarPickerStage).Count(), 999);
  EXPECT_TRUE(VarPickerRows(kVarPickerOff).empty());
}

TEST_F(StatusCondRulesTest, TheRightSideFollowsItsType) {
  struct cCase {
    int m_nType;
    const char* m_pEnabled;  // value, random min, random max, subject, status, scope, variable, rename
  };
  // Type 2 opens the variable as well, because the right status is 0 below, but neither scope nor
  // rename, which belong to type 3. An unknown type such as 9 disables everything.
  const cCase cases[] = {
      {0, "10000000"}, {1, "01100000"}, {2, "00011010"}, {3, "00000111"}, {9, "00000000"},
  };
  for (const cCase& c : cases) {
    // Left status 1 is not a variable; only the right type differs between the cases.
    cCondData cond = Status(0, 0, 1, c.m_nType);
    cond.m_cRightSubject = 0;
    cond.m_cRightStatus = 0;  // a character's variable
    cCtrlStates states;
    StatusCondStates(cond, states);
    EXPECT_EQ(EnabledOf(states, {kIdcStatValue, kIdcStatRandMin, kIdcStatRandMax, kIdcStatRightSubject,
                                 kIdcStatRightStatus, kIdcStatRightScope, kIdcStatRightVar, kIdcStatRightRename}),
              c.m_pEnabled)
        << c.m_nType;
  }
}

TEST_F(StatusCondRulesTest, TheLeftStatusSetsLimitsAndThePercentPermission) {
  struct cCase {
    int m_nSubject, m_nStatus, m_nRightType;
    uint16_t m_nEdit;  // 0: no edit takes limits
    int32_t m_nMin, m_nMax;
    int m_bPercent;
  };
  // For right type 1 both random edits take the limits, whichever of the two the row names. Right
  // type 2 has no number to type, so no edit is limited.
  const cCase cases[] = {
      {0, 5, 0, kIdcStatValue, -99, 99, 0},          {0, 1, 0, kIdcStatValue, -999999, 999999, 1},
      {0, 3, 0, kIdcStatValue, -999999, 999999, 0},  {2, 2, 1, kIdcStatRandMax, -999999, 999999, 1},
      {0, 6, 1, kIdcStatRandMin, -8, 8, 0},          {5, 0, 0, kIdcStatValue, -999, 999, 0},
      {5, 4, 1, kIdcStatRandMin, -99, 99, 0},        {0, 5, 2, 0, 0, 0, 0},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_nSubject << " " << c.m_nStatus << " " << c.m_nRightType);
    cCondData cond = Status(0, c.m_nSubject, c.m_nStatus, c.m_nRightType);
    cond.m_bPercent = 1;
    // 5000 lies outside the narrow ranges and inside the wide one, so a clamp shows as a changed
    // value: status 5 brings it to 99, while status 1 leaves it at 5000.
    cond.m_nValue = cond.m_nRandMin = cond.m_nRandMax = 5000;
    cCtrlStates states;
    cStatusValueLimits limits;
    // Deciding the states and changing the record are separate steps: this call fills limits and
    // states, and FitLeftStatus then applies the limits to the record. Merely showing a condition
    // must not alter it.
    LeftStatusStates(cond, limits, states);
    EXPECT_EQ(cond.m_bPercent, 1) << "the states alone show the record as stored";
    EXPECT_EQ(cond.m_nValue, 5000);
    FitLeftStatus(cond, limits, 1);
    int32_t min = 0, max = 0;
    for (int i = 0; i < 3; ++i) {
      // The index ties an edit to its entry in the limits: 0 is the constant, 1 and 2 are the
      // random pair.
      uint16_t edit = kStatusCondNums[i].m_nId;
      bool limited = c.m_nEdit == edit || (c.m_nEdit == kIdcStatRandMin && edit == kIdcStatRandMax) ||
                     (c.m_nEdit == kIdcStatRandMax && edit == kIdcStatRandMin);
      EXPECT_EQ(states.Range(edit, min, max), limited ? 1 : 0) << edit;
      if (limited) {
        EXPECT_EQ(min, c.m_nMin);
        EXPECT_EQ(max, c.m_nMax);
      }
      // Edits that this status does not limit keep the -999999 .. 999999 of a fresh
      // cStatusValueLimits.
      EXPECT_EQ(limits.m_anMin[i], limited ? c.m_nMin : -999999) << edit;
      EXPECT_EQ(limits.m_anMax[i], limited ? c.m_nMax : 999999) << edit;
    }
    // The constant is cut to the status's maximum only when it is the right side in use. For the
    // other types its own limits are still the wide ones, and 5000 fits.
    EXPECT_EQ(cond.m_nValue, c.m_nRightType == 0 ? std::min(5000, c.m_nMax) : 5000);
    EXPECT_EQ(states.Enabled(kIdcStatPercent), c.m_bPercent);
    EXPECT_EQ(cond.m_bPercent, c.m_bPercent);
  }
  // Without reclamp the values stay; a left variable leaves everything alone.
  cCondData cond = Status(0, 0, 5, 0);
  cond.m_nValue = 5000;
  cond.m_bPercent = 1;
  cCtrlStates states;
  cStatusValueLimits limits;
  LeftStatusStates(cond, limits, states);
  // The last argument governs only the numbers: 5000 stays although the limit is 99, but the
  // percent flag is cleared all the same, because this status does not permit it.
  FitLeftStatus(cond, limits, 0);
  EXPECT_EQ(cond.m_nValue, 5000);
  EXPECT_EQ(cond.m_bPercent, 0);
  cCondData variable = Status(1, 0, 5, 0);
  variable.m_bPercent = 1;
  cCtrlStates none;
  // The limits still hold what the status before gave them. A variable on the left has no status
  // to follow, so no state is decided and the percent flag survives even a call that asks for a
  // re-clamp.
  LeftStatusStates(variable, limits, none);
  FitLeftStatus(variable, limits, 1);
  EXPECT_TRUE(none.States().empty());
  EXPECT_EQ(variable.m_bPercent, 1);
  // What the user's change fits: the left status, its subject and the left type.
  const uint16_t follows[] = {kIdcStatStatus, kIdcStatSubject, kIdcStatLeftType};
  // Changing the comparison, the right type, the value or the percent check leaves the record
  // unfitted.
  const uint16_t others[] = {0, kIdcStatCompare, kIdcStatRightType, kIdcStatValue, kIdcStatPercent};
  for (uint16_t id : follows) EXPECT_TRUE(FollowsLeftStatus(id)) << id;
  for (uint16_t id : others) EXPECT_FALSE(FollowsLeftStatus(id)) << id;
}

// A re-clamp holds every value edit to the limits it has: those the new status gives the edits of
// the right type, and those an earlier status left on the others.
TEST_F(StatusCondRulesTest, ANewLeftStatusHoldsAllThreeValuesToTheirEditsLimits) {
  // In the first row status 1 widens the random edits, so -5000 and 5000 stay, while the
  // constant's edit keeps its old limit and cuts 5000 to 99. In the second row it is the other way
  // round: the constant stays at 5000 and the random pair becomes -8 and 8. The last row asks for
  // no re-clamp, so all three stay.
  struct cCase {
    int m_nRightType, m_nStatus, m_bReclamp;
    int32_t m_nValue, m_nRandMin, m_nRandMax;
  };
  // Status 1 "HP" compares over -999999 .. 999999, status 5 "キャラID" over -99 .. 99.
  const cCase cases[] = {
      {1, 1, 1, 99, -5000, 5000},  {0, 1, 1, 5000, -8, 8},   {2, 1, 1, 99, -8, 8},
      {3, 5, 1, 99, -8, 8},        {1, 5, 1, 99, -99, 99},  {1, 1, 0, 5000, -5000, 5000},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_nRightType << " " << c.m_nStatus << " " << c.m_bReclamp);
    // Earlier statuses left the constant's edit at -99 .. 99 and the random number's at -8 .. 8.
    cStatusValueLimits limits;
    // Entry 0 belongs to the constant, entries 1 and 2 to the random minimum and maximum.
    limits.m_anMin[0] = -99;
    limits.m_anMax[0] = 99;
    for (int i : {1, 2}) {
      limits.m_anMin[i] = -8;
      limits.m_anMax[i] = 8;
    }
    cCondData cond = Status(0, 0, c.m_nStatus, c.m_nRightType);
    cond.m_nValue = 5000;
    cond.m_nRandMin = -5000;
    cond.m_nRandMax = 5000;
    cCtrlStates states;
    // Has to come before FitLeftStatus, because it replaces the limits of the edits in use;
    // otherwise the values would be held to the leftovers alone.
    LeftStatusStates(cond, limits, states);
    FitLeftStatus(cond, limits, c.m_bReclamp);
    EXPECT_EQ(cond.m_nValue, c.m_nValue);
    EXPECT_EQ(cond.m_nRandMin, c.m_nRandMin);
    EXPECT_EQ(cond.m_nRandMax, c.m_nRandMax);
  }
}

TEST_F(StatusCondRulesTest, TheEditsReclampOnlyWhenAnotherStatusIsChosenAfterInitialisation) {
  // Keeps the last status between calls. The second argument tells whether initialisation is over;
  // the answer is 1 only when it is and the status differs from the remembered one.
  cStatusCondMemory memory;
  EXPECT_EQ(memory.NoteLeftStatus(5, 0), 0);  // initialisation remembers
  EXPECT_EQ(memory.NoteLeftStatus(5, 1), 0);
  EXPECT_EQ(memory.NoteLeftStatus(1, 1), 1);
  EXPECT_EQ(memory.NoteLeftStatus(1, 1), 0);
  // Gives 0 but still remembers status 2. The next call shows it: status 1 counts as a change
  // again, which it would not if 1 were still remembered.
  EXPECT_EQ(memory.NoteLeftStatus(2, 0), 0);
  EXPECT_EQ(memory.NoteLeftStatus(1, 1), 1);
}

TEST_F(StatusCondRulesTest, FlagAndScrollStatusesFollowTheSubject) {
  cVector<cString> rows;
  // Starts at a value that neither subject gives, so both offsets below are known to have been
  // written.
  int32_t offset = -1;
  ASSERT_EQ(Status2StatusRows(0, rows, offset), 1);
  EXPECT_EQ(Joined(rows), "透明|向き固定|飛行|無敵|巨大化|オートスクロールとシンクロ|");
  // The offset is the stored number of the first row: a character's "透明" is stored as 1, while the
  // scroll statuses of subject 5 start at 0.
  EXPECT_EQ(offset, 1);
  ASSERT_EQ(Status2StatusRows(5, rows, offset), 1);
  EXPECT_EQ(Joined(rows), "横スクロール|縦スクロール|");
  EXPECT_EQ(offset, 0);
  rows = {"kept"};
  EXPECT_EQ(Status2StatusRows(6, rows, offset), 0);

  struct cCase {
    int m_nSubject, m_nStatus;
    const char* m_pOptions;  // "" when no status
    int32_t m_nOffset;
  };
  // Status numbers here are stored ones. For a character they start at 1, so 3 is the third row,
  // "飛行", and 7 is past the last of six. For subject 5 they start at 0, so 2 is already past the
  // end. The options have an offset of their own: "巨大化" stores 1 .. 10, with 1 for its first row.
  const cCase cases[] = {
      {0, 3, "OFF|ON (ブロックをすり抜ける)|ON (ブロックに当たる)|ON (ブロックに当たると即死)|", 0},
      {2, 1, "OFF|ON|", 0},
      {1, 5, "しない|×4|×9|×16|×25|×36|×49|×64|×81|×100|", 1},
      {5, 1, "主人公の位置に合わせてスクロール|オートスクロール|", 0},
      {5, 2, "", 0},
      {0, 7, "", 0},
      {8, 1, "", 0},
  };
  for (const cCase& c : cases) {
    cVector<cString> options;
    int32_t optionOffset = 0;
    int found = Status2OptionRows(c.m_nSubject, c.m_nStatus, options, optionOffset);
    EXPECT_EQ(found, *c.m_pOptions ? 1 : 0) << c.m_nSubject << " " << c.m_nStatus;
    // Rows and offset are compared only when options were found; a failed lookup promises nothing
    // about them.
    if (found) {
      EXPECT_EQ(Joined(options), c.m_pOptions);
      EXPECT_EQ(optionOffset, c.m_nOffset);
    }
  }
}

TEST_F(StatusCondRulesTest, ChangingTheSubjectKeepsStatusAndOptionOnTheirRows) {
  // A number out of range moves to the nearest end, and the option is held to the range of the
  // status that was kept. Option 0 rises to 1 for "巨大化" and 9 falls to 3 for "飛行". Numbers already
  // in range stay even when they now name another row.
  struct cCase {
    int m_nSubject, m_nStatus, m_nOption;
    int m_nKeptStatus, m_nKeptOption;
  };
  const cCase cases[] = {
      {5, 1, 1, 1, 1},  // "透明" 1 → "縦スクロール"
      {5, 6, 1, 1, 1},  // past the two scroll statuses: the last
      {0, 0, 0, 1, 0},  // back to a character: from "透明"
      {0, 5, 0, 5, 1},  // "巨大化" stores 1 .. 10
      {0, 3, 9, 3, 3},  // "飛行" 0 .. 3
      {7, 4, 4, 4, 4},  // no rows for this subject: nothing moves
  };
  for (const cCase& c : cases) {
    cCondData cond;
    cond.m_cKind = 5;
    cond.m_cSubject = static_cast<int8_t>(c.m_nSubject);
    cond.m_cStatus = static_cast<int8_t>(c.m_nStatus);
    cond.m_nNumber = static_cast<int16_t>(c.m_nOption);
    FitStatus2(cond);
    EXPECT_EQ(cond.m_cStatus, c.m_nKeptStatus) << c.m_nSubject << " " << c.m_nStatus;
    EXPECT_EQ(cond.m_nNumber, c.m_nKeptOption) << c.m_nSubject << " " << c.m_nStatus;
  }
}

// The conditions the shown-record tables seed break the rules they are made to break: only the
// user's change of what a rule follows fits them. Showing reads every seed within bounds: its row,
// the states, the limits and the rows of its dialog.
TEST_F(StatusCondRulesTest, TheRuleBreakingSeedsAreReadSafelyAndFittedOnlyByTheUsersChange) {
  cOpenSheets sheets;
  sheets.m_bChara = 1;
  cVector<cString> subjects;
  BuildSubjectNames(subjects, 1, sheets);
  // Every routine gets every kind, including kinds that belong to another dialog, so fields with a
  // foreign meaning or out-of-range numbers go through each lookup.
  for (int kind = kCondCommonVar; kind <= kCondDistance; ++kind) {
    SCOPED_TRACE(kind);
    const cCondData seed = RuleBreakingCond(kind);
    // The routines work on a copy, so the comparison at the end of the loop reveals any field that
    // showing the record has changed.
    cCondData shown = seed;
    cString row;
    CondRowText(row, shown, subjects);
    EXPECT_FALSE(row.empty());
    cCtrlStates states;
    cStatusValueLimits limits;
    StatusCondStates(shown, states);
    LeftStatusStates(shown, limits, states);
    DistanceCondStates(shown, states);
    // The rows are not examined; what matters is that the lookup copes with whatever picker the
    // seed leads to.
    VarPickerRows(LeftVarPicker(shown));
    VarPickerRows(RightVarPicker(shown));
    cVector<cString> rows;
    int32_t offset = 0;
    Status2StatusRows(shown.m_cSubject, rows, offset);
    Status2OptionRows(shown.m_cSubject, shown.m_cStatus, rows, offset);
    EXPECT_TRUE(shown == seed) << "showing changes nothing";
  }
  cCondData status = RuleBreakingCond(kCondStatus);
  cCtrlStates states;
  cStatusValueLimits limits;
  // Fills the limits that the next call applies: this status gives -99 .. 99, which is what the
  // random pair ends at.
  LeftStatusStates(status, limits, states);
  FitLeftStatus(status, limits, 1);
  EXPECT_EQ(status.m_bPercent, 0) << "\"キャラID\" is never compared in percent";
  EXPECT_EQ(status.m_nRandMin, -99);
  EXPECT_EQ(status.m_nRandMax, 99) << "held to the range the status gives";
  // Unlike the seeds above, this record is meant to be changed: FitStatus2 stands for the user's
  // edit and lowers the option to the last one its status has.
  cCondData option = RuleBreakingCond(kCondStatus2);
  FitStatus2(option);
  EXPECT_EQ(option.m_nNumber, 3) << "\"飛行\" has the options 0 .. 3";
}
