/*
 * Edits a set of flows: a list of them, and the fields, conditions, key conditions and commands of
 * the selected one. The fields and the three inner lists work on m_EditFlow, a copy that
 * StoreEdited puts back into the flow's row. Commands are offered to the flow list first, then to
 * the inner lists. The page runs inside a character sheet or, without a sheet, as a dialog of its
 * own on the flows g_StageEditState points to.
 */
#include "editors/win/cFlowEditPage.h"

#include <new>

#include "editors/ElementRowLabels.h"
#include "editors/win/PageSupport.h"
#include "editors/win/cDlgCommandSelect.h"
#include "editors/win/cDlgCond.h"
#include "editors/win/cDlgKeyCond.h"
#include "stage/cStageEditState.h"

cFlowEditPage* cFlowEditPage::s_lpInstance = nullptr;

namespace {
// The page's own ids of paste (menu item, key).
const uint16_t kFlowPasteIds[2] = {40040, 40007};
const uint16_t kCommandPasteIds[2] = {40117, 40096};
constexpr int kCondListKindFlow = 1;

bool IsOneOf(uint16_t id, const uint16_t (&ids)[2]) { return id == ids[0] || id == ids[1]; }

bool FlowsInherited(const cEdChara& chara) {
  // An inherit array too short to hold the flow group counts as not inherited.
  return kFlowInheritGroup < chara.m_bbInherit.Count() && chara.m_bbInherit[kFlowInheritGroup] != 0;
}
}  // namespace

cFlowEditPage::cFlowEditPage(cWindow* parent, cModelessList* list, cCharaDataSheet* sheet)
    : cCharaPage(kIddFlowEdit, parent, list, sheet, kCharaPageFlow) {
  s_lpInstance = this;
  m_lpfnProc = Proc;
  m_nMode = sheet ? kFlowModeSheet : kFlowModeStandalone;
  // The dialog without a sheet edits a copy, so a cancel leaves the source flows unchanged.
  if (!sheet && g_StageEditState.m_pEditFlows) Chara().m_vFlow = *g_StageEditState.m_pEditFlows;
  // Has to follow the copy above, which would replace anything it put into the list.
  EnsureFlow(Chara());
  AddFields(m_Ctrls, kFlowTextFields, m_EditFlow);
  AddFields(m_Ctrls, kFlowComboFields, m_EditFlow);
  AddFields(m_Ctrls, kFlowCheckFields, m_EditFlow);
  AddFields(m_Ctrls, kFlowNumFields, m_EditFlow);
  AddCtrlGroup(m_Ctrls.m_vChecks, kIdcFlowInherit, MemoryRef(&Chara().m_bbInherit[kFlowInheritGroup], 1));
  m_cgFlowList.m_Param.Set(kIdcFlowList, nullptr, &Chara().m_vFlow, &m_EditFlow, FlowRowLabel, kListFlows.m_Shape);
  // The inner lists point at vectors inside m_EditFlow, so when another flow is loaded there they
  // keep their binding but need a reload.
  m_cgCondList.m_Param.Set(kIdcFlowCondList, nullptr, &m_EditFlow.m_vCond, nullptr, SelfCondRowLabel,
                           kListFlowConditions.m_Shape);
  m_cgKeyCondList.m_Param.Set(kIdcFlowKeyList, nullptr, &m_EditFlow.m_vKeyCond, nullptr, KeyCondRowLabel,
                              kListKeyConditions.m_Shape);
  m_cgCommandList.m_Param.Set(kIdcFlowCommandList, nullptr, &m_EditFlow.m_vCommand, nullptr, CommandRowLabel,
                              kListFlowCommands.m_Shape);
  // The condition chooser reads this entry as the kind of list that calls it.
  m_CondContext.m_anPage[0] = kCondListKindFlow;
}

cFlowEditPage::~cFlowEditPage() {
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cFlowEditPage::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

cFlowEditPage* cFlowEditPage::Standalone() {
  return s_lpInstance && s_lpInstance->m_nMode == kFlowModeStandalone ? s_lpInstance : nullptr;
}

void cFlowEditPage::InitPage() {
  if (m_nMode == kFlowModeStandalone) SetWindowTextA(m_hWnd, kFlowDataTitle);
  AttachCtrlGroup(m_cgFlowList);
  AttachCtrlGroup(m_cgCondList);
  AttachCtrlGroup(m_cgKeyCondList);
  AttachCtrlGroup(m_cgCommandList);
  FlowList().SetInstanceIds(kListFlows);
  CondList().SetInstanceIds(kListFlowConditions);
  KeyCondList().SetInstanceIds(kListKeyConditions);
  CommandList().SetInstanceIds(kListFlowCommands);
  // The copy buffers are taken from the shared state and given back by StoreBuffers, so copied
  // rows outlive the page.
  FlowList().m_vCopyBuf = g_StageEditState.m_vFlowClipboard;
  CondList().m_vCopyBuf = g_StageEditState.m_vFlowCondClipboard;
  KeyCondList().m_vCopyBuf = g_StageEditState.m_vKeyCondClipboard;
  CommandList().m_vCopyBuf = g_StageEditState.m_vCommandClipboard;
  // The flow list goes first, because the inner lists show the parts of its selected flow.
  ReloadList(FlowList());
  ShowSelectedFlow();
}

void cFlowEditPage::StoreBuffers() {
  g_StageEditState.m_vFlowClipboard = FlowList().m_vCopyBuf;
  g_StageEditState.m_vFlowCondClipboard = CondList().m_vCopyBuf;
  g_StageEditState.m_vKeyCondClipboard = KeyCondList().m_vCopyBuf;
  g_StageEditState.m_vCommandClipboard = CommandList().m_vCopyBuf;
}

void cFlowEditPage::ShowSelectedFlow() {
  ReloadList(CondList());
  ReloadList(KeyCondList());
  ReloadList(CommandList());
}

void cFlowEditPage::ValueRules(uint16_t id) {
  bool inherited = m_nMode == kFlowModeSheet && FlowsInherited(Chara());
  // Only switching inheritance on takes this branch; switching it off falls through to the trigger
  // rule and keeps the present flows.
  if (id == kIdcFlowInherit && inherited) {
    // The source's flows replace the character's.
    Chara().ApplyInheritance();
    ReloadList(FlowList());
    ShowSelectedFlow();
    return;
  }
  ApplyTriggerRule(m_EditFlow, inherited, id);
  // Only a change of the user's goes back into the flow's row.
  if (id) FlowList().StoreEdited();
}

void cFlowEditPage::PageStates(cCtrlStates& states) {
  cFlowPageView view;
  view.m_nMode = m_nMode;
  view.m_nFlowOperation = g_StageEditState.m_nFlowOperation;
  view.m_Page = View();
  FlowPageStates(m_EditFlow, Chara(), view, states);
}

int cFlowEditPage::RouteFlowList(WPARAM wParam) {
  int done = RouteListCommand(*this, FlowList(), kListFlows, nullptr, wParam, m_pNoDialog, nullptr, 0);
  if (done == kListUntouched) return 0;
  // Pasted flows may refer to palette entries that do not fit here. The rows and m_EditFlow are
  // separate copies, so both are validated before the list is refilled.
  if (done == kListChanged && IsOneOf(LOWORD(wParam), kFlowPasteIds)) {
    for (cFlowData& flow : Chara().m_vFlow) flow.ValidatePaletteRefs();
    m_EditFlow.ValidatePaletteRefs();
    RefillList(FlowList());
  }
  // Any command the flow list took may have changed the selection, so the inner lists are reloaded
  // even when no row changed.
  ShowSelectedFlow();
  Refresh(0, nullptr);
  return 1;
}

int cFlowEditPage::RouteInnerLists(WPARAM wParam) {
  int done = RouteListCommand(*this, CondList(), kListFlowConditions, kFlowCondInsertIds, wParam, m_pCondChooser,
                              &m_CondContext, 0);
  // Each list is tried only if the one before left the command untouched, so one command never
  // acts on two lists.
  if (done == kListUntouched)
    done = RouteListCommand(*this, KeyCondList(), kListKeyConditions, kFlowKeyCondInsertIds, wParam, m_pKeyCondDialog,
                            &m_KeyCondContext, 0);
  if (done == kListUntouched) {
    done = RouteListCommand(*this, CommandList(), kListFlowCommands, kFlowCommandInsertIds, wParam, m_pCommandChooser,
                            &m_CommandContext, 1);
    if (done == kListChanged && IsOneOf(LOWORD(wParam), kCommandPasteIds)) {
      for (cCommandData& command : m_EditFlow.m_vCommand) command.ValidatePaletteRefs();
      m_EditFlow.ValidatePaletteRefs();
      RefillList(CommandList());
    }
  }
  // An inner list changes m_EditFlow only; without this the flow's row would keep its old content.
  if (done == kListChanged) FlowList().StoreEdited();
  // A command that was taken but changed nothing still counts as handled.
  return done != kListUntouched;
}

int cFlowEditPage::PageCommand(WPARAM wParam) {
  uint16_t id = LOWORD(wParam);
  if (m_nMode == kFlowModeStandalone && (id == kIdcOk || id == kIdcCancel)) {
    if (id == kIdcOk) {
      // The order matters: the controls go into m_EditFlow, that into its row, and then the whole
      // list into the source flows. Leaving out a step would lose the last edits.
      StoreControls();
      FlowList().StoreEdited();
      if (g_StageEditState.m_pEditFlows) *g_StageEditState.m_pEditFlows = Chara().m_vFlow;
    }
    Close(id == kIdcOk ? 1 : 0);
    return 1;
  }
  return RouteFlowList(wParam) || RouteInnerLists(wParam);
}

void cFlowEditPage::OnSheetNotify(UINT code) {
  if (code != static_cast<UINT>(PSN_SETACTIVE)) return;
  // On activation the rows are refilled and the selected flow is loaded again before the inner
  // lists are drawn from it.
  RefillList(FlowList());
  FlowList().LoadSelected();
  ShowSelectedFlow();
}

void cFlowEditPage::AfterStep() {
  ReloadList(FlowList());
  ShowSelectedFlow();
}

LRESULT cFlowEditPage::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Done before the base handles the destruction, while the lists are still there. The flag keeps
  // a page that was never set up from overwriting the shared buffers with empty ones.
  if (message == WM_DESTROY && m_bInitialized) StoreBuffers();
  LRESULT result = cCharaPage::OnMessage(window, message, wParam, lParam);
  // The lists are tried in order; the first with a row under the cursor shows its menu.
  if (m_bInitialized && IsRightClicked()) {
    POINT at = m_ptCursorScreen;
    if (!FlowList().PopupAt(at) && !CondList().PopupAt(at) && !KeyCondList().PopupAt(at)) CommandList().PopupAt(at);
  }
  return result;
}

int RunFlowDataDialog(cWindow* parent, cModelessList* list) {
  // The null sheet is what puts the page into its standalone mode.
  cFlowEditPage* page = new (std::nothrow) cFlowEditPage(parent, list, nullptr);
  if (!page) {
    OutOfMemory();
    return 0;
  }
  INT_PTR result = page->DoModal(0);
  delete page;
  // Only 1, the result of OK, reports a change; every other result becomes 0.
  return result == 1 ? 1 : 0;
}
