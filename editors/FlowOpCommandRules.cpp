/*
 * Describes one command dialog as data plus hooks: a control table bound to the command's
 * parameters and condition list, a writer of defaults, a change rule and an enabling rule, all
 * joined in the descriptor at the end. The change rule and the enabling rule share the test for a
 * target of 1 to 4. So choosing such a target stores the by-ID scope, and the refresh then locks
 * the scope box on that value.
 */
#include "editors/FlowOpCommandRules.h"

#include "model/FlowVocabulary.h"
#include "model/cCondData.h"

namespace {
constexpr int32_t kListKindFlowOp = 2;

int32_t Param(const cCommandData& command, int16_t index) { return ReadCmdSlot(command, cParamSlot{index}); }
bool IsTarget(int32_t target) { return target >= 1 && target <= 4; }

void WriteFlowOpDefaults(cCommandData& command) {
  command.m_nTime = 0;
  command.m_bParallel = 1;
}

// The "has conditions" check is left out on purpose: it must stay usable, or conditions once
// switched off could not be switched on again.
const uint16_t kCondCtrls[] = {kIdcFlowOpCondList, kIdcFlowOpJudge, kIdcFlowOpCondInsert, kIdcFlowOpCondEdit,
                               kIdcFlowOpCondDelete};
const uint16_t kFlowOpButtons[] = {kIdcFlowOpCondInsert, kIdcFlowOpCondEdit, kIdcFlowOpCondDelete};
}  // namespace

const cCmdCtrl kFlowOpCtrls[6] = {
    CheckCtrl(kIdcFlowOpHasCond, &cCondList::m_bHasCond),
    ComboCtrl(kIdcFlowOpJudge, &cCondList::m_cJudge, CondJudgeNames, 0),
    ComboCtrl(kIdcFlowOpTarget, cParamSlot{kFlowOpTargetParam}, FlowOpTargetNames, 0),
    ComboCtrl(kIdcFlowOpScope, cParamSlot{kFlowOpScopeParam}, FlowOpScopeNames, 0),
    ComboCtrl(kIdcFlowOpId, cParamSlot{kFlowOpIdParam}, FlowIdNames, 0),
    ComboCtrl(kIdcFlowOpOperation, cParamSlot{kFlowOpOperationParam}, FlowOpNames, 0),
};

void ChangeFlowOp(cCommandData& shown, const cCommandData& before) {
  int32_t target = Param(shown, kFlowOpTargetParam);
  // Only a change of target forces the scope. Going from target 0 to 3 writes scope 2; going back
  // to 0 writes nothing, so the scope stays 2 until the user picks another.
  if (target != Param(before, kFlowOpTargetParam) && IsTarget(target))
    WriteCmdSlot(shown, cParamSlot{kFlowOpScopeParam}, kFlowOpScopeById);
}

void FlowOpStates(const cCommandData& shown, cCtrlStates& states) {
  const cCondList* conditions = shown.m_pCondList.Get();
  // The list pointer may be null, so it is tested before the flag is read; a command without a
  // list disables all five controls. The 5 must match the length of kCondCtrls.
  states.EnableAll(kCondCtrls, 5, conditions && conditions->m_bHasCond != 0);
  bool target = IsTarget(Param(shown, kFlowOpTargetParam));
  states.Enable(kIdcFlowOpScope, !target);
  // The target is tested as well as the scope, because a stored command can hold a target with
  // another scope. With target 0 and scope 0 the ID box is disabled.
  states.Enable(kIdcFlowOpId, target || Param(shown, kFlowOpScopeParam) == kFlowOpScopeById);
}

cCondEditContext FlowOpCondContext(cCondData* cond, int inserted) {
  cCondEditContext context;
  context.m_pCond = cond;
  context.m_bNew = inserted;
  context.m_nListKind = kListKindFlowOp;
  return context;
}

const cCmdDialogDesc kFlowOpDialog = CmdDialog(0, kCmdFlowOp, 225, "cDlgCommandFlowOp")
                                     .Ctrls(kFlowOpCtrls)
                                     .Buttons(kFlowOpButtons)
                                     .CondList(kIdcFlowOpCondList)
                                     .Defaults(WriteFlowOpDefaults)
                                     .Change(ChangeFlowOp)
                                     .States(FlowOpStates);
