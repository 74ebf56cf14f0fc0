// The stage settings sheet's rules: control rows, enables, hidden widths, the memory estimate,
// the hit-box labels and the size change.
#include <climits>
#include <string>
#include <vector>

#include "app/cBgmManager.h"
#include "stage/StageBgmPreview.h"
#include "stage/StageSettingsRules.h"
#include "tests/support/FakeSound.h"
#include "tests/stage/StageTest.h"

namespace {

using S = cStageDoc;

// An enable decision: the id and whether it is enabled (or shown).
struct cDecision {
  uint16_t m_nId;
  int m_nOn;
};

// Uses EXPECT rather than ASSERT, so one wrong id does not hide the ones after it; the message
// carries the situation and the id.
void ExpectEnabled(const cCtrlStates& states, std::initializer_list<cDecision> decisions, const char* why) {
  for (const cDecision& d : decisions) EXPECT_EQ(states.Enabled(d.m_nId), d.m_nOn) << why << " id " << d.m_nId;
}

// The base fixture resets the global stage, edit state and database before and after each test, so
// the tests below may change them freely.
class StageSettingsRules : public StageTest {};

}  // namespace

TEST_F(StageSettingsRules, NumericFieldsHoldTheirRangesAndMembers) {
  struct cRow {
    uint16_t m_nId;
    uint16_t m_nSpin;
    int32_t S::*m_pMember;
    // The limit ranges fit the largest and smallest stages, 512 x 512 and 20 x 15: left goes up to
    // 512 - 20 = 492 and right starts at 20 - 1 = 19; top goes up to 512 - 15 = 497 and bottom
    // starts at 15 - 1 = 14.
    int32_t m_nMin;
    int32_t m_nMax;
  } rows[] = {
      {11214, 11215, &S::m_nLimitLeft, 0, 492},      {11216, 11217, &S::m_nLimitRight, 19, 511},
      {11218, 11219, &S::m_nLimitTop, 0, 497},       {11220, 11221, &S::m_nLimitBottom, 14, 511},
      {1256, 1257, &S::m_nAutoScrollX, -480, 480},   {1259, 1260, &S::m_nAutoScrollY, -480, 480},
      {1258, 1261, &S::m_nTimeLimit, 1, 999},        {1262, 1270, &S::m_nWarningTime, 0, 999},
      {1273, 1274, &S::m_nPlInvincible, 0, 9999},    {1275, 1276, &S::m_nPlInvincibleSame, 1, 9999},
      {1277, 1278, &S::m_nEnInvincible, 0, 9999},    {1279, 1280, &S::m_nEnInvincibleSame, 1, 9999},
  };
  // A field added to the table without a row here fails at once, so no range can go unchecked.
  ASSERT_EQ(std::size(rows), std::size(kStageBasicNumFields));
  for (const cRow& row : rows) {
    const cNumField<S>* field = FindField(kStageBasicNumFields, row.m_nId);
    ASSERT_NE(field, nullptr) << row.m_nId;
    EXPECT_EQ(field->m_nSpinId, row.m_nSpin) << row.m_nId;
    EXPECT_EQ(field->m_nMin, row.m_nMin) << row.m_nId;
    EXPECT_EQ(field->m_nMax, row.m_nMax) << row.m_nId;
    S& stage = g_StageDoc;
    // One value below the range, one inside and one above. For the time limit, 1 to 999, typing 0,
    // 2 and 1000 must store 1, 2 and 999. Reading the result through the row's own member pointer
    // also proves that the field is bound to the right member.
    for (int64_t typed : {int64_t{row.m_nMin} - 1, int64_t{row.m_nMin} + 1, int64_t{row.m_nMax} + 1}) {
      StoreClamped(stage, *field, typed);
      EXPECT_EQ(stage.*row.m_pMember, std::max<int64_t>(row.m_nMin, std::min<int64_t>(row.m_nMax, typed)))
          << row.m_nId << " typed " << typed;
    }
  }
  // The size field accepts 1 although the smallest stage is 20 x 15: ApplyStageSize does the
  // raising, and only for a side the user changed, so a smaller stage from a file can keep its
  // size.
  EXPECT_EQ(kStageBasicSizeFields[0].m_nMin, 1);
  EXPECT_EQ(kStageBasicSizeFields[0].m_nMax, 512);
  EXPECT_EQ(kStageBasicSizeFields[1].m_nSpinId, 11166);
  EXPECT_EQ(kStageBasicTextFields[0].m_nMaxBytes, 30);
  EXPECT_EQ(kStageBasicRealFields[0].m_dMin, 0.1);
  EXPECT_EQ(kStageBasicRealFields[0].m_dStep, 0.1);
  EXPECT_EQ(kStageAdvNumFields[0].m_nMin, 30);
  EXPECT_EQ(kStageAdvNumFields[0].m_nMax, 120);
  EXPECT_EQ(kBackgroundNumFields[0].m_nMin, 16);
  EXPECT_EQ(kBackgroundNumFields[0].m_nMax, 207);
  EXPECT_EQ(kBackgroundRealFields[0].m_dMax, 640.0);
  EXPECT_EQ(kBackgroundRealFields[1].m_dMin, -480.0);
}

TEST_F(StageSettingsRules, AutoVanishAndHitBoxIdsFollowTheirRules) {
  // Rule 4's bottom side: check 1453, edit 11242, up-down 11187.
  EXPECT_EQ(VanishCtrlId(kVanishCheckFields[3].m_nId, 4), 1453);
  EXPECT_EQ(VanishCtrlId(kVanishMarginFields[3].m_nId, 4), 11242);
  EXPECT_EQ(VanishCtrlId(kVanishMarginFields[3].m_nSpinId, 4), 11187);
  EXPECT_EQ(kVanishMarginFields[0].m_nMax, 99);
  // Label ids in binding order: rows 1, 2, 3, 4, 6, 5, 7, ...
  const uint16_t labels[] = {12862, 12863, 12860, 12861, 1287, 1290, 1326, 1327,
                             1291,  1308,  1292,  1293,  1300, 1301, 1302, 1303};
  // Maps a binding position to a zero-based table row. Only positions 4 and 5 are crossed: label
  // 1287 belongs to row 5 and label 1290 to row 4.
  const int rowOf[] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (int i = 0; i < kHitBoxRowCount; ++i) EXPECT_EQ(kHitBoxRows[rowOf[i]].m_nLabelId, labels[i]) << i;
  for (int row = 0; row < kHitBoxRowCount; ++row) {
    EXPECT_EQ(kHitBoxRows[row].m_Width.m_nMax, row < 12 ? 32 : 16) << row;
    EXPECT_EQ(kHitBoxRows[row].m_Height.m_nMin, 1) << row;
    // Rows 0 to 3 and 6 to 9 have a position control; a position id of 0 marks a row without one.
    EXPECT_EQ(kHitBoxRows[row].m_nPosId != 0, row < 4 || (row >= 6 && row < 10)) << row;
  }
  EXPECT_EQ(kHitBoxRows[9].m_Width.m_nSpinId, 1309) << "row 10's up-down skips 1308, its label";
}

TEST_F(StageSettingsRules, HitBoxLabelsEndWithTheirDefaults) {
  struct cCase {
    int m_nRow;
    const char* m_pSuffix;
  } cases[] = {{0, " (16,24,下)"}, {1, " (16,16,中)"}, {4, " (12,8)"}, {8, " (12,24,下)"}, {10, " (30,30)"}, {15, " (16,16)"}};
  // The suffix is the default width and height, followed by the position only where the row has
  // one: row 0 gives three parts, row 4 just (12,8).
  for (const cCase& c : cases) EXPECT_EQ(std::string(HitBoxLabelSuffix(kHitBoxRows[c.m_nRow]).GetStr()), c.m_pSuffix);
  // The defaults the labels show are the stage's own defaults.
  g_StageDoc.SetDefaults();
  // The suffix is checked against the table's defaults, not the stage's. Without this loop, a
  // default changed in SetDefaults alone would leave the labels showing the old number.
  for (const cHitBoxRow& row : kHitBoxRows) {
    EXPECT_EQ(g_StageDoc.*std::get<int32_t S::*>(row.m_Width.m_Member), row.m_nDefWidth) << row.m_nLabelId;
    EXPECT_EQ(g_StageDoc.*std::get<int32_t S::*>(row.m_Height.m_Member), row.m_nDefHeight) << row.m_nLabelId;
    // Rows without a position have a null member pointer, which must not be applied to the stage.
    if (row.m_pPos) {
      EXPECT_EQ(g_StageDoc.*row.m_pPos, row.m_nDefPos) << row.m_nLabelId;
    }
  }
}

TEST_F(StageSettingsRules, BasicPageEnables) {
  cCtrlStates none;
  BasicPageStates(cBasicPageChecks(), none);
  ExpectEnabled(none, {{11214, 0}, {11216, 0}, {11218, 0}, {11220, 0}, {1258, 0}, {1262, 0}, {1316, 1}, {1320, 1}},
                "nothing checked");
  // Ids 1429 to 1432 go with the left, right, top and bottom limits in that order, and each is
  // shown only while its limit is checked.
  for (int side = 0; side < 4; ++side) EXPECT_EQ(none.Shown(static_cast<uint16_t>(1429 + side)), 0);

  cBasicPageChecks checks;
  // Index 1 is the right limit, which opens edit 11216 and shows 1430; index 3 is the bottom one,
  // which opens 11220 and shows 1432.
  checks.m_abLimit[1] = 1;
  checks.m_abLimit[3] = 1;
  checks.m_bTimeLimit = 1;
  checks.m_bNoClearWait = 1;
  cCtrlStates some;
  BasicPageStates(checks, some);
  ExpectEnabled(some, {{11214, 0}, {11216, 1}, {11218, 0}, {11220, 1}, {1258, 1}, {1262, 1}},
                "right and bottom limits, time limit");
  // This check works the other way round: setting m_bNoClearWait disables the whole run from 1316
  // to 1320, which is enabled while it is clear.
  for (uint16_t id = 1316; id <= 1320; ++id) EXPECT_EQ(some.Enabled(id), 0) << id;
  EXPECT_EQ(some.Shown(1429), 0);
  EXPECT_EQ(some.Shown(1430), 1);
  EXPECT_EQ(some.Shown(1432), 1);
}

TEST_F(StageSettingsRules, AdvancedPagesAndBackgroundEnables) {
  int32_t checks[20] = {};
  checks[3] = 1;
  // Check k enables edit 11223 + k and no other. The 20 checks are five rules of four sides, with
  // rules counted from 0: index 19 = 4 * 4 + 3 is rule 4's bottom side, edit 11242, the id
  // VanishCtrlId gives for it.
  checks[19] = 1;
  cCtrlStates advanced;
  AdvancedPageStates(checks, advanced);
  for (int k = 0; k < 20; ++k) EXPECT_EQ(advanced.Enabled(static_cast<uint16_t>(11223 + k)), k == 3 || k == 19) << k;

  const int32_t shows[4] = {0, 1, 2, 0};
  cCtrlStates colours;
  Advanced2PageStates(shows, colours);
  // Row 0 disables the fields that depend on it, and both other rows used here, 1 and 2, enable
  // them.
  ExpectEnabled(colours, {{1319, 0}, {1269, 1}, {1275, 1}, {1279, 0}}, "display rows 0, 1, 2, 0");

  cCtrlStates colour, picture;
  BackgroundStates(1, colour);
  BackgroundStates(0, picture);
  // Colour and picture exclude each other: these six ids are open only without a colour, and 1251
  // only with one. Some of the numbers, such as 1256 and 1258, also name stage settings fields, so
  // the background's decisions belong in a cCtrlStates of their own.
  for (uint16_t id : {1253, 1254, 1256, 1259, 1258, 1261}) {
    EXPECT_EQ(colour.Enabled(id), 0) << id;
    EXPECT_EQ(picture.Enabled(id), 1) << id;
  }
  EXPECT_EQ(colour.Enabled(1251), 1);
  EXPECT_EQ(picture.Enabled(1251), 0);
}

TEST_F(StageSettingsRules, HiddenWidthsFromTheTypedValues) {
  struct cCase {
    int32_t w, h, l, r, t, b;
    int32_t hidden[4];
  } cases[] = {
      {100, 50, 95, 99, 0, 49, {80, 0, 0, 0}},    // the left limit is lowered to w - 20
      {100, 50, 10, 89, 5, 40, {10, 10, 5, 9}},
      {20, 15, 0, 19, 0, 14, {0, 0, 0, 0}},
      {20, 15, 492, 511, 497, 511, {0, 0, 0, 0}},  // every limit held to the map
      {512, 512, 492, 19, 497, 14, {492, 492, 497, 497}},
  };
  for (const cCase& c : cases) {
    // Left and top widths are the limits themselves; right and bottom are what lies beyond them,
    // size - 1 - limit. In the second case right is 100 - 1 - 89 = 10 and bottom 50 - 1 - 40 = 9.
    // Each side is held to the map by itself, so in the last case left 492 and right 19 both give
    // 492, though they overlap.
    cHiddenWidths hidden = HiddenWidths(c.w, c.h, c.l, c.r, c.t, c.b);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(hidden.m_anWidth[side], c.hidden[side]) << c.w << " side " << side;
  }
  EXPECT_EQ(std::string(HiddenWidthText(80).GetStr()), "隠れる幅 80(bl)");
}

TEST_F(StageSettingsRules, MemoryEstimateInSixtyFourBits) {
  const uint64_t kStep20x15 = 15ull * 32 * kSnapshotBytesPerCell;  // the pitch of 20 is 32
  struct cCase {
    int32_t newW, newH, w, h;
    uint64_t free;
    uint64_t step, need, limit;
    int32_t depth;
  } cases[] = {
      {20, 15, 20, 15, 0, kStep20x15, 2 * kStep20x15, kStep20x15, 0},  // need above limit: no step
      {20, 15, 20, 15, 11 * kStep20x15, kStep20x15, 2 * kStep20x15, 12 * kStep20x15, 10},
      {33, 15, 20, 15, 3 * kStep20x15, 2 * kStep20x15, 4 * kStep20x15, 4 * kStep20x15, 0},
      // 6 GB free: the limit and the depth no longer fit 32 bits.
      {512, 512, 20, 15, 6ull << 30, 512ull * 512 * kSnapshotBytesPerCell, 1024ull * 512 * kSnapshotBytesPerCell,
       kStep20x15 + (6ull << 30), static_cast<int32_t>((kStep20x15 + (6ull << 30) - 1024ull * 512 * kSnapshotBytesPerCell) /
                                                       (512ull * 512 * kSnapshotBytesPerCell))},
      {512, 512, 20, 15, 1ull << 40, 512ull * 512 * kSnapshotBytesPerCell, 1024ull * 512 * kSnapshotBytesPerCell,
       kStep20x15 + (1ull << 40), 1802},
  };
  for (const cCase& c : cases) {
    // A step is the new pitch times the new height times the bytes per cell, and the need is two
    // steps. The limit is one snapshot of the current size plus the free memory. The depth is
    // (limit - need) / step, or 0 when the need is not covered. In the second case that is (12 -
    // 2) / 1 = 10. In the third, 33 columns take a pitch of 64, so a step doubles, and need and
    // limit meet at 4 old steps, leaving 0.
    cMemoryEstimate estimate = EstimateSizeMemory(c.newW, c.newH, c.w, c.h, c.free);
    EXPECT_EQ(estimate.m_nStep, c.step) << c.newW;
    EXPECT_EQ(estimate.m_nNeed, c.need) << c.newW;
    EXPECT_EQ(estimate.m_nLimit, c.limit) << c.newW;
    EXPECT_EQ(estimate.m_nDepth, c.depth) << c.newW << " free " << c.free;
  }

  cMemoryEstimate small = EstimateSizeMemory(20, 15, 20, 15, 11 * kStep20x15);
  // The first line is the need, the second the limit. Kilobytes are cut, not rounded: the limit is
  // six times the need, and 2179 * 6 = 13074 falls 4 short of 13078 because of the fraction cut
  // from the need.
  EXPECT_EQ(std::string(MemoryEstimateText(small).GetStr()), "     2179 KB\r\n    13078 KB\r\n");
  // The warning compares the wanted undo depth with the estimate's 10 steps: 10 still fits and
  // gives no text, 11 is the first to warn.
  EXPECT_EQ(std::string(UndoWarningText(small, 10).GetStr()), "");
  EXPECT_EQ(std::string(UndoWarningText(small, 11).GetStr()), "※元に戻せる回数 11 → 10");
  cMemoryEstimate none = EstimateSizeMemory(20, 15, 20, 15, 0);
  EXPECT_EQ(std::string(UndoWarningText(none, 1).GetStr()), "※元に戻せる回数 1 → 0");
  cMemoryEstimate huge = EstimateSizeMemory(20, 15, 20, 15, 1ull << 62);
  EXPECT_EQ(std::string(MemoryEstimateText(huge).GetStr()), "     2179 KB\r\n4294967295 KB\r\n")
      << "a limit beyond what the format shows is shown at its largest";
  // 2^62 bytes would give far more steps than an int32_t holds, so the depth stops at the largest
  // value instead of wrapping.
  EXPECT_EQ(huge.m_nDepth, INT32_MAX);
}

namespace {
// Records the status popup a size change shows.
class cBusyRecorder : public cSizeChangeView {
public:
  void ShowBusy(const char* text, const char* caption) override { m_vShown.push_back(std::string(text) + "|" + caption); }
  void CloseBusy() override { ++m_nClosed; }
  std::vector<std::string> m_vShown;
  // Counted rather than flagged, so that a popup closed twice shows as well as one left open.
  int m_nClosed = 0;
};

// The index comes from the stage because a row can be longer in memory than the stage is wide: 20
// columns have a pitch of 32.
int Graphic(const cStageDoc& stage, int x, int y) { return stage.m_vBlockLayer.Get(stage.CellIndex(x, y)).m_nGraphic; }
}  // namespace

// A stage smaller than the user may make (from a file) keeps its size while the user leaves it;
// a width or height the user changes is raised to the smallest stage, the other side kept.
TEST_F(StageSettingsRules, ASmallerStageKeepsTheSizeTheUserLeft) {
  struct cRow {
    int32_t m_nWidth, m_nHeight;
    int m_nResult;
    int32_t m_nWidthAfter, m_nHeightAfter;
  };
  const cRow rows[] = {
      {10, 8, kSizeKept, 10, 8},
      {10, 12, kSizeChanged, 10, 15},
      {5, 8, kSizeChanged, 20, 8},
      {30, 8, kSizeChanged, 30, 8},
  };
  for (const cRow& row : rows) {
    // The trace number joins both sides, so 1012 in a failure means the 10 x 12 row.
    SCOPED_TRACE(row.m_nWidth * 100 + row.m_nHeight);
    cStageDoc& stage = g_StageDoc;
    // SetSize itself accepts a stage below 20 x 15; the raising is left to ApplyStageSize. Setting
    // 10 x 8 anew keeps the rows independent. From there 10 x 12 changes only the height, which
    // goes up to 15 while the width stays 10.
    ASSERT_EQ(stage.SetSize(10, 8, 0, 0), 1);
    cBusyRecorder view;
    cStageNewSize size{row.m_nWidth, row.m_nHeight};
    EXPECT_EQ(ApplyStageSize(stage, g_StageEditState, size, 0, 0, view), row.m_nResult);
    EXPECT_EQ(stage.m_nWidth, row.m_nWidthAfter);
    EXPECT_EQ(stage.m_nHeight, row.m_nHeightAfter);
  }
}

TEST_F(StageSettingsRules, SizeChangeRaisesToTheSmallestStageAndKeepsTheAnchoredSide) {
  cStageDoc& stage = g_StageDoc;
  stage.SetSize(30, 20, 0, 0);
  // Marks the bottom right cell, whose new place shows which part of the map was kept.
  stage.m_vBlockLayer.At(stage.CellIndex(29, 19)).m_nGraphic = 7;
  g_StageEditState.AllocateUndo(5, stage.m_nPitch, stage.m_nHeight);
  g_StageEditState.PushUndo(kLayerFlagBlock, stage);

  cBusyRecorder view;
  cStageNewSize size{30, 20};
  EXPECT_EQ(ApplyStageSize(stage, g_StageEditState, size, 0, 0, view), kSizeKept);
  EXPECT_EQ(g_StageEditState.UndoCount(), 1) << "an unchanged size keeps the history";
  EXPECT_TRUE(view.m_vShown.empty());

  size = {10, 5};
  EXPECT_EQ(ApplyStageSize(stage, g_StageEditState, size, 1, 1, view), kSizeChanged);
  // The raised size is written back into the caller's struct, so after the call it agrees with the
  // stage.
  EXPECT_EQ(size.m_nNewWidth, 20);
  EXPECT_EQ(size.m_nNewHeight, 15);
  EXPECT_EQ(stage.m_nWidth, 20);
  EXPECT_EQ(stage.m_nHeight, 15);
  // Going from 30 x 20 to 20 x 15 drops 10 columns on the left and 5 rows at the top, so the mark
  // moves from (29, 19) to (19, 14).
  EXPECT_EQ(Graphic(stage, 19, 14), 7) << "anchored left and top: the right and bottom part stays";
  EXPECT_EQ(g_StageEditState.UndoCount(), 0);
  EXPECT_EQ(g_StageEditState.UndoLevels(), 0) << "snapshots of the old size are released";
  ASSERT_EQ(view.m_vShown.size(), 1u);
  EXPECT_EQ(view.m_vShown[0], "サイズを変更しています...|ステージサイズの変更");
  EXPECT_EQ(view.m_nClosed, 1);
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
}

TEST_F(StageSettingsRules, GrowingWithoutMemoryIsRefusedAndShrinkingIsNot) {
  cStageDoc& stage = g_StageDoc;
  stage.SetSize(40, 30, 0, 0);
  g_StageEditState.AllocateUndo(3, stage.m_nPitch, stage.m_nHeight);
  g_StageEditState.PushUndo(kLayerFlagBlock, stage);
  // Growing needs room for two snapshots of the new size, and this is one byte less. The stage was
  // not painted after the step was pushed, so the history holds no picture of its own that could
  // make up the difference.
  m_Shell.m_nFreeMemory = 2 * cStageEditState::EstimateSnapshotBytes(41, 30) - 1;

  cBusyRecorder view;
  cStageNewSize grow{41, 30};
  EXPECT_EQ(ApplyStageSize(stage, g_StageEditState, grow, 0, 0, view), kSizeRefused);
  EXPECT_EQ(stage.m_nWidth, 40);
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "メモリ不足により、サイズの変更に失敗しました！");
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strCaption, "エラー");
  EXPECT_EQ(g_StageEditState.UndoLevels(), 0) << "the history was given up to make room, in vain";

  // With no free memory at all a smaller width must still go through, since the check applies to
  // growing only.
  m_Shell.m_nFreeMemory = 0;
  cStageNewSize shrink{30, 30};
  EXPECT_EQ(ApplyStageSize(stage, g_StageEditState, shrink, 0, 0, view), kSizeChanged);
  EXPECT_EQ(stage.m_nWidth, 30);
  EXPECT_EQ(m_Shell.m_vBoxes.size(), 1u);
  // A refusal leaves the program running, unlike kSizeFailed, which destroys the window.
  EXPECT_EQ(m_Shell.m_nDestroys, 0);
}

TEST_F(StageSettingsRules, MemoryTheHistoryHoldsCountsAsFreeForGrowing) {
  // 40 and 41 columns share the pitch of 64: the history holds half of what 41 x 30 needs.
  const uint64_t held = cStageEditState::EstimateSnapshotBytes(40, 30);
  const uint64_t need = 2 * cStageEditState::EstimateSnapshotBytes(41, 30);
  ASSERT_EQ(need, 2 * held);
  const struct {
    const char* m_pName;
    uint64_t m_nFree;
    int m_nResult;
    int m_nWidth;
    int32_t m_nDepth;  // the steps the estimate finds room for
  } rows[] = {
      {"fits with what the history holds", need - held, kSizeChanged, 41, 1},
      {"fits without the history", need, kSizeChanged, 41, 2},
      {"a byte short with the history", need - held - 1, kSizeRefused, 40, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    cStageDoc& stage = g_StageDoc;
    // Plenty of memory while the history is built, so that the tight figure of the previous row
    // cannot affect it.
    m_Shell.m_nFreeMemory = 1ull << 30;
    m_Shell.m_vBoxes.clear();
    MakeHistoryHoldAPicture(stage, g_StageEditState, 40, 30);
    ASSERT_EQ(g_StageEditState.UndoLevels(), 1);
    // The machine reports the memory the history holds as used until the history is released.
    m_Shell.m_nFreeMemory = row.m_nFree;
    // The fake's figure does not rise when the history is released, so the first row can be
    // accepted only if the held bytes are added to it.
    EXPECT_EQ(SizeChangeMemory(stage, g_StageEditState), row.m_nFree + held);
    // The sheet's estimate of the same moment: beside one snapshot of the current size it counts
    // the memory the change measures, so a step fits exactly when the change is accepted.
    cMemoryEstimate estimate = EstimateSizeMemory(41, 30, 40, 30, SizeChangeMemory(stage, g_StageEditState));
    EXPECT_EQ(estimate.m_nLimit, held + row.m_nFree + held);
    // A step here equals held and the need is 2 * held. The first row's limit is 3 * held, which
    // leaves 1 step; the second's is 4 * held, which leaves 2; the third is one byte short of 3 *
    // held, which leaves 0.
    EXPECT_EQ(estimate.m_nDepth, row.m_nDepth);
    cBusyRecorder view;
    cStageNewSize grow{41, 30};
    EXPECT_EQ(ApplyStageSize(stage, g_StageEditState, grow, 0, 0, view), row.m_nResult);
    EXPECT_EQ(stage.m_nWidth, row.m_nWidth);
    EXPECT_EQ(m_Shell.m_vBoxes.size(), row.m_nResult == kSizeRefused ? 1u : 0u);
    // The history is gone after a refusal as well as after a change, so the caller has to allocate
    // it again in both cases.
    EXPECT_EQ(g_StageEditState.UndoLevels(), 0);
  }
}

TEST_F(StageSettingsRules, BgmLabelsNumberTheTable) {
  g_DatabaseSet.m_vBgm[1].m_strName = "草原";
  g_DatabaseSet.m_vBgm[2].m_strName = "洞窟";
  std::vector<cString> labels;
  MakeBgmLabels(labels);
  ASSERT_EQ(labels.size(), 3u);
  // Entry 0 stands for no music and gets a fixed label without a number; the others get their
  // table index in three digits.
  EXPECT_EQ(std::string(labels[0].GetStr()), "なし");
  EXPECT_EQ(std::string(labels[1].GetStr()), "001 草原");
  EXPECT_EQ(std::string(labels[2].GetStr()), "002 洞窟");
}

TEST_F(StageSettingsRules, BgmPreviewPlaysTheRowsRecordOrSaysItFailed) {
  cFakeSound sound;
  sound.m_Playable = {"bgm\\field.ogg"};
  ASSERT_EQ(InitDefaultBgm(g_BgmManager), 1);
  g_DatabaseSet.m_vBgm[1].m_strPath = "bgm\\field.ogg";
  g_DatabaseSet.m_vBgm[2].m_strPath = "bgm\\broken.ogg";
  // Empties the log of what starting the manager recorded, so the check for silence below sees the
  // previews alone.
  sound.Take();
  // A row with nothing to play counts as success: 0 is none, 3 is just past the table of three and
  // -1 is no row. Only a file that fails to load returns 0 and shows a box.
  EXPECT_EQ(PreviewStageBgm(0), 1);
  EXPECT_EQ(PreviewStageBgm(3), 1);
  EXPECT_EQ(PreviewStageBgm(-1), 1);
  EXPECT_TRUE(sound.Take().empty()) << "none and rows past the table play nothing";
  EXPECT_EQ(PreviewStageBgm(1), 1);
  EXPECT_EQ(g_BgmManager.ChannelState(0), kBgmPlayingOgg);
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
  EXPECT_EQ(PreviewStageBgm(2), 0);
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "読み込み失敗！");
  // The manager is global and outlives the local fake sound, so it is shut down while the fake
  // still exists.
  g_BgmManager.Shutdown();
}

TEST_F(StageSettingsRules, ASizeTheStageCannotTakeEndsTheProgramAfterABox) {
  cBusyRecorder view;
  // A width below the minimum is raised, but one above the largest stage, 512, is not lowered: the
  // change fails and the stage keeps its default width of 20.
  cStageNewSize size{600, 20};
  EXPECT_EQ(ApplyStageSize(g_StageDoc, g_StageEditState, size, 0, 0, view), kSizeFailed);
  EXPECT_EQ(g_StageDoc.m_nWidth, 20);
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "サイズの変更に失敗しました！");
  EXPECT_EQ(m_Shell.m_nDestroys, 1);
  EXPECT_EQ(view.m_nClosed, 1) << "the status popup is closed before the box";
}
