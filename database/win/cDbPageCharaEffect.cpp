/*
 * Drives the pages whose parameters change meaning with an effect kind. The controls are bound to
 * the core's panel, not to the record: choosing a kind or record updates the panel, ShowPanel
 * brings labels, ranges and values to the controls, and StoreControls takes the values back
 * through the panel into the record.
 */
#include "database/win/cDbPageCharaEffect.h"

#include "app/ProgramPalette.h"

namespace {
// The paste key of the record list's table (Ctrl+V) and the popup menu's "貼り付け".
constexpr uint16_t kIdPasteKey = 40007;
constexpr uint16_t kIdPasteItem = 40040;
constexpr int32_t kSwatchSide = 32;
}  // namespace

template <class Core>
cDbEffectKindPage<Core>::cDbEffectKindPage(uint16_t templateId, cDatabaseWnd& window, int tab, Core& core,
                                           const cListInstance& list)
    : Base(templateId, window, tab, core, list) {
  cEffectKindPanel& panel = core.Panel();
  // The kind and the parameters are bound to the panel, which keeps what the controls show and
  // gives the record what they store.
  AddCtrlGroup(this->m_vCombos, kIdcEffectKind, &panel.ItemBinding(), panel.Family().m_pNames, 0);
  // The edit, spin and label id tables run in parallel, one entry per parameter; the ranges given
  // here are replaced whenever ShowPanel runs.
  for (int i = 0; i < kEffectParams; ++i) {
    const cParamEdit& param = panel.Param(i);
    AddCtrlGroup(this->m_vInts, static_cast<uint16_t>(kParamEditIds[i]), &panel.ValueBinding(i), param.m_nMin,
                 param.m_nMax, static_cast<uint16_t>(kParamSpinIds[i]), 1);
    AddCtrlGroup(this->m_vStatics, static_cast<uint16_t>(kParamLabelIds[i]));
  }
  AddCtrlGroup(this->m_vStatics, kIdcEffectNote);
  // A family without a swatch leaves m_vBitmaps empty, which is what the later tests for an empty
  // group rely on.
  if (panel.Family().m_bSwatch) AddCtrlGroup(this->m_vBitmaps, kIdcSwatch, kSwatchSide, kSwatchSide);
}

template <class Core>
int cDbEffectKindPage<Core>::OwnCommand(WPARAM wParam) {
  // The kind changes by the user's choice alone: a focus or a drop-down of the box clamps nothing.
  if (LOWORD(wParam) != kIdcEffectKind || HIWORD(wParam) != CBN_SELCHANGE || !this->m_bInitialized) return 1;
  if (cCtrlCombo<int32_t>* kind = FindCtrlById(this->m_vCombos, kIdcEffectKind))
    this->m_Core.OnKindChosen(kind->GetCurData());
  // OnCommand stores the controls after this, so they must show the new kind's values first;
  // otherwise the old kind's numbers would be stored under the new one.
  ShowPanel();
  return 1;
}

template <class Core>
void cDbEffectKindPage<Core>::AfterListCommand(uint16_t id) {
  // A paste replaces the edited record beneath the panel, so the record is selected again to bring
  // the panel into line.
  if (id == kIdPasteKey || id == kIdPasteItem) SelectRecord();
}

template <class Core>
void cDbEffectKindPage<Core>::StoreControls() {
  StoreControlsExceptLists(*this);
  this->m_Core.Panel().StoreRecord(this->m_Core.m_Edit);
}

template <class Core>
void cDbEffectKindPage<Core>::SelectRecord() {
  this->m_Core.OnSelectRecord();
  Refresh();
}

template <class Core>
void cDbEffectKindPage<Core>::ShowPanel() {
  const cEffectKindPanel& panel = this->m_Core.Panel();
  if (cCtrlCombo<int32_t>* kind = FindCtrlById(this->m_vCombos, kIdcEffectKind)) kind->DataToCtrl();
  for (int i = 0; i < kEffectParams; ++i) {
    const cParamEdit& param = panel.Param(i);
    if (cCtrlStatic* label = FindCtrlById(this->m_vStatics, static_cast<uint16_t>(kParamLabelIds[i])))
      label->SetText(param.m_strLabel.GetStr());
    if (cCtrlEditVal<int32_t>* edit = ParamEdit(i)) {
      // The range is set before the value, so a new value is not held against the previous kind's
      // limits.
      edit->SetRange(param.m_nMin, param.m_nMax);
      edit->DataToCtrl();
      edit->Enable(param.m_bEnabled);
    }
  }
  if (cCtrlStatic* note = FindCtrlById(this->m_vStatics, kIdcEffectNote)) note->SetText(panel.Note().GetStr());
  if (!this->m_vBitmaps.empty()) this->m_vBitmaps[0].m_Ctrl.Show(panel.SwatchShown());
  OnPaint();
}

template <class Core>
void cDbEffectKindPage<Core>::OnPaint() {
  const cEffectKindPanel& panel = this->m_Core.Panel();
  if (this->m_vBitmaps.empty() || !panel.SwatchShown()) return;
  cCtrlBitmap& swatch = this->m_vBitmaps[0].m_Ctrl;
  if (!swatch.m_Back.Dc()) return;
  // The colour is looked up at each paint, so the swatch follows the panel's present palette
  // index.
  swatch.m_Back.FillRgb(g_ProgramPalette.m_Pal[panel.SwatchColour()]);
  swatch.Present();
}

template class cDbEffectKindPage<cDbPageCharaEffectCore>;
template class cDbEffectKindPage<cDbPageScrEffectCore>;
