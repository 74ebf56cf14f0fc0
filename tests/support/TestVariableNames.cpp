/*
 * Swaps the common names aside and registers fresh lists for both scopes; the destructor
 * unregisters both before swapping the common names back. The stage names are not saved, so they
 * stay reset.
 */
#include "tests/support/TestVariableNames.h"

#include "model/VariableNames.h"
#include "stage/cStageDoc.h"

namespace {
constexpr int kVariableNames = 1000;
}  // namespace

cTestVariableNames::cTestVariableNames() {
  m_vSaved.swap(g_vValInfo);
  g_vValInfo.Reset(kVariableNames);
  g_StageDoc.m_vStageVarName.Reset(kVariableNames);
  RegisterVariableNames(kVarScopeCommon, &g_vValInfo);
  RegisterVariableNames(kVarScopeStage, &g_StageDoc.m_vStageVarName);
}

cTestVariableNames::~cTestVariableNames() {
  RegisterVariableNames<cValInfoData>(kVarScopeCommon, nullptr);
  RegisterVariableNames<cValInfoData>(kVarScopeStage, nullptr);
  m_vSaved.swap(g_vValInfo);
}
