/*
 * Ties the giant check and its size combo box to the page core's edit record on top of the shared
 * file page, and enables the size by the value the check holds.
 */
#include "database/win/cDbPageCharaExc.h"

#include "model/cEdChara.h"

cDbPageCharaExc::cDbPageCharaExc(uint16_t templateId, cDatabaseWnd& window, cDbPageCharaExcCore& core)
    : cDbFilePage(templateId, window, kTabCharaExc, core, kListCharaExcTable, kIdcPath, &cCharaExcData::m_strPath) {
  AddCtrlGroup(m_vChecks, kIdcGiant, &m_Core.m_Edit.m_bGiant);
  AddCtrlGroup(m_vCombos, kIdcGiantSize, &m_Core.m_Edit.m_nGiantSize, GiantSizeNames, kGiantSizeItemOffset);
}

void cDbPageCharaExc::UpdateDependentControls() {
  cDbFilePage::UpdateDependentControls();
  if (cCtrlCheck<int32_t>* giant = FindCtrlById(m_vChecks, kIdcGiant))
    EnableCtrl(kIdcGiantSize, GiantSizeEnabled(giant->Value()));
}
