/*
 * Builds one condition for each dialog kind whose fields go to or past the edge of what that
 * dialog can show. The row helpers take their limits from the name tables themselves, so a value
 * stays on the last row, or just past it, when a table grows. The switch sets only the fields a
 * kind needs and leaves the rest as cCondData constructs them.
 */
#include "tests/support/RuleBreakingConds.h"

#include "editors/CondDialogRules.h"
#include "editors/StatusCondRules.h"
#include "model/FlowVocabulary.h"
#include "model/NameTable.h"
#include "model/VariableVocabulary.h"
#include "stage/cStageDoc.h"

namespace {
int8_t LastRow(const cString* table) { return static_cast<int8_t>(NameListCount(table) - 1); }
// Rows count from 0, so the count itself is the first index without a row: a table of 6 gives 5
// from LastRow and 6 here. The cast holds for tables of up to 127 rows.
int8_t PastRows(const cString* table) { return static_cast<int8_t>(NameListCount(table)); }

constexpr int kTargetSubject = 4;         // "ターゲット4", the last subject of every list
constexpr int kCharaIdStatus = 5;         // "キャラID": compared over -99 .. 99, never in percent
constexpr int kFlyingStatus = 3;          // "飛行": options 0 .. 3
// One more than the row count lies outside the table whether numbers are counted from 0 or from 1.
constexpr int kPastVariable = kVariableRowCount + 1;
}  // namespace

cCondData RuleBreakingCond(int kind) {
  cCondData cond;
  cond.m_cKind = static_cast<int8_t>(kind);
  switch (kind) {
    case kCondCommonVar:
    case kCondStageVar:
      cond.m_nNumber = kPastVariable;
      // The two kinds share this case but differ in what they break: the common one keeps a valid
      // comparison with a large negative value, the stage one takes a comparison past the table
      // with a large positive value.
      cond.m_cCompare = kind == kCondCommonVar ? LastRow(CompareNames) : PastRows(CompareNames);
      cond.m_nValue = kind == kCondCommonVar ? -999999 : 999999;
      break;
    case kCondCharaVar:
      cond.m_nNumber = static_cast<int16_t>(NameListCount(CharaVarNames) + 1);
      cond.m_cCompare = LastRow(CompareNames);
      cond.m_nValue = -999999;
      break;
    case kCondStatus:
      cond.m_cSubject = kTargetSubject;
      cond.m_cStatus = kCharaIdStatus;
      cond.m_bPercent = 1;
      cond.m_nNumber = kPastVariable;
      cond.m_cCompare = LastRow(CompareNames);
      cond.m_cRightKind = 1;  // a random number between two bounds
      cond.m_nRandMin = -99;
      cond.m_nRandMax = 5000;
      cond.m_nValue = 5000;
      cond.m_cRightSubject = PastRows(SelfSubjectSysNames);
      cond.m_cRightStatus = kCharaStatusCount;
      cond.m_cRightScope = 1;
      cond.m_nRightNumber = kPastVariable;
      break;
    case kCondStatus2:
      cond.m_cSubject = kTargetSubject;
      cond.m_cStatus = kFlyingStatus;
      cond.m_nNumber = 9;
      cond.m_cCompare = LastRow(CompareNames);
      break;
    case kCondStatus3:
      cond.m_cSubject = kTargetSubject + 1;  // "システム", which this dialog does not offer
      cond.m_cStatus = PastRows(StateCheckNames);
      cond.m_cCompare = LastRow(NaraNames);
      break;
    case kCondDistance:
      cond.m_nValue = 40;
      cond.m_nRightNumber = -20;
      cond.m_cSubject = LastRow(DistanceSubjectNames);
      cond.m_cAxis = LastRow(DistanceAxisNames);
      cond.m_cCompare = LastRow(DistanceRangeNames);
      cond.m_cLeftKind = 0;  // the range not shown: its colour and display checks are off
      cond.m_cStatus = PastRows(HitBoxColorNames);
      cond.m_cRightKind = 2;
      cond.m_cRightSubject = 2;
      break;
    default: break;
  }
  return cond;
}
