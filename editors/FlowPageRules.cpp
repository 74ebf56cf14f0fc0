/*
 * Holds the flow editor's field tables and the two rules that run over them. On a change of
 * trigger, ApplyTriggerRule first corrects the flow's values; FlowPageStates then derives the
 * state of the controls from the corrected flow. Both rely on TriggerHasTarget, so the value rule
 * and the enabling rule agree on which triggers take a target. An inherited flow is left unedited
 * by the first and disabled by the second.
 */
#include "editors/FlowPageRules.h"

#include "model/FlowVocabulary.h"
#include "model/cCondData.h"
#include "model/cEdMove.h"

using F = cFlowData;

const cTextField<F> kFlowTextFields[1] = {{kIdcFlowMemo, &F::m_strMemo, 200, kNoGroup}};
const cComboField<F> kFlowComboFields[5] = {
    {kIdcFlowId, &F::m_cId, FlowIdNames, 0, kNoGroup},
    {kIdcFlowGroup, &F::m_cGroup, FlowGroupNames, 0, kNoGroup},
    {kIdcFlowJudge, &F::m_cJudge, CondJudgeNames, 0, kNoGroup},
    {kIdcFlowTrigger, &F::m_cTrigger, FlowTriggerNames, 0, kNoGroup},
    {kIdcFlowTarget, &F::m_cTriggerTargetNo, TargetNoNames, 0, kNoGroup},
};
const cCheckField<F> kFlowCheckFields[4] = {
    {kIdcFlowTestPlayOnly, &F::m_bTestPlayOnly, kNoGroup},
    {kIdcFlowOnce, &F::m_bOnce, kNoGroup},
    {kIdcFlowTargetCheck, &F::m_bTriggerTarget, kNoGroup},
    {kIdcFlowHoldRepeat, &F::m_bHoldRepeat, kNoGroup},
};
const cNumField<F> kFlowNumFields[1] = {{kIdcFlowKeyEase, 1090, &F::m_cKeyEase, 0, 15, kNoGroup}};

const uint16_t kFlowEditorCtrls[26] = {
    kIdcFlowInsert,   kIdcFlowDelete,     kIdcFlowList,        kIdcFlowMemo,  kIdcFlowTrigger,
    kIdcFlowTargetCheck, kIdcFlowTarget,  kIdcFlowGroup,       kIdcFlowId,    kIdcFlowTestPlayOnly,
    1083,             1084,               1085,                kIdcFlowCondList, kIdcFlowJudge,
    kIdcFlowOnce,     1091,               1092,                1093,          kIdcFlowKeyList,
    kIdcFlowKeyEase,  kIdcFlowHoldRepeat, 1068,                1070,          1069,
    kIdcFlowCommandList,
};

const uint16_t kFlowCondInsertIds[2] = {40034, 40106};
const uint16_t kFlowKeyCondInsertIds[2] = {40036, 40111};
const uint16_t kFlowCommandInsertIds[2] = {40101, 40119};

namespace {
constexpr int kTriggerAlways = 0;
constexpr int kTriggerDeath = 3;
constexpr int kTriggerBeforeStart = 21;
constexpr int kFlowOpChange = 1;
const uint16_t kNavigationAndPreview[] = {kIdcEntryNumber, kIdcPrevEntry, kIdcNextEntry, kIdcCharaPreview,
                                          kIdcFlowInherit};
}  // namespace

cString TriggerNote(int trigger) {
  if (trigger == kTriggerDeath) return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
  if (trigger == kTriggerBeforeStart) return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
  return " ";
}

// The case list is the single place that decides this. A trigger number not listed, including an
// unknown one, counts as having no target.
int TriggerHasTarget(int trigger) {
  switch (trigger) {
    case 1: case 2: case 4: case 7: case 16: case 17: case 18: case 19: case 20: return 1;
    default: return 0;
  }
}

void ApplyTriggerRule(cFlowData& flow, bool inherited, uint16_t changed) {
  if (inherited || changed != kIdcFlowTrigger) return;
  // Example: changing the trigger to 3 resets the group and clears the target check, as 3 is not
  // in TriggerHasTarget; changing it to 4 resets the group but keeps the check. The target number
  // itself is not touched, so it is still there if the check is set again.
  if (flow.m_cTrigger != kTriggerAlways) flow.m_cGroup = 0;
  if (!TriggerHasTarget(flow.m_cTrigger)) flow.m_bTriggerTarget = 0;
}

void FlowPageStates(const cFlowData& shown, const cEdChara& chara, const cFlowPageView& view, cCtrlStates& states) {
  bool standalone = view.m_nMode == kFlowModeStandalone;
  // The count is compared before the flag is read, so a character with 36 or fewer inheritance
  // flags counts as not inheriting its flows. Standalone mode ignores the flags, since the
  // character there does not own the flows.
  bool inherited = !standalone && kFlowInheritGroup < chara.m_bbInherit.Count() &&
                   chara.m_bbInherit[kFlowInheritGroup] != 0;
  states.Show(1000, standalone);
  states.Show(1001, standalone);
  states.Show(kIdcFlowTestButton, false);
  if (standalone) {
    for (uint16_t id : kNavigationAndPreview) states.Show(id, false);
  } else {
    NavigationStates(view.m_Page, states);
    states.Enable(kIdcFlowInherit, chara.m_cInheritPalette != 0);
    states.Check(kIdcFlowInherit, inherited);
  }
  // This broad pass has to come before the single Enable calls below, which narrow it. The 26 must
  // match the size of the table.
  states.EnableAll(kFlowEditorCtrls, 26, !inherited);
  states.SetText(kIdcFlowNote, TriggerNote(shown.m_cTrigger));
  // The note is set before this return, so an inherited flow still shows it. Without the return,
  // the lines below would enable boxes again on a page that must stay locked.
  if (inherited) return;
  states.Enable(kIdcFlowGroup, shown.m_cTrigger == kTriggerAlways);
  states.Enable(kIdcFlowTargetCheck, TriggerHasTarget(shown.m_cTrigger) != 0);
  // Follows the check and not the trigger; ApplyTriggerRule has already cleared the check when the
  // user chose a trigger without a target.
  states.Enable(kIdcFlowTarget, shown.m_bTriggerTarget != 0);
  // "変更" keeps every flow's ID letter.
  if (standalone && view.m_nFlowOperation == kFlowOpChange) states.Enable(kIdcFlowId, false);
}

