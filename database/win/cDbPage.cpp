/*
 * Holds the helpers database pages share whatever their table: telling the sheet of a change,
 * storing and enabling bound controls, attaching control groups and asking for a file.
 */
#include "database/win/cDbPage.h"

#include "app/PathLimit.h"
#include "app/win/FileDialogs.h"
#include "database/win/cDatabaseWnd.h"

cDbPage::cDbPage(uint16_t templateId, cDatabaseWnd& window, int tab)
    : cDialog(templateId, window.m_lpParentClass, kKindPage, window.m_lpManager), m_Window(window), m_nTab(tab) {}

void cDbPage::TellSheetChanged() {
  // The stored sheet handle is used when set; otherwise the page's parent window is taken as the
  // sheet.
  HWND sheet = m_hWndSheet ? m_hWndSheet : GetParent(m_hWnd);
  SendMessageA(sheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void StoreControlsExceptLists(cDialog& dialog) {
  for (cCtrl* ctrl : dialog.m_vCtrl)
    if (ctrl->m_nKind != kCtrlList) ctrl->CtrlToData();
}

void cDbPage::EnableCtrl(uint16_t id, int flag) {
  if (cCtrl* ctrl = BoundCtrl(id)) ctrl->Enable(flag);
}

void cDbPage::AttachFieldGroups() {
  AttachCtrlGroups(m_vTexts);
  AttachCtrlGroups(m_vInts);
  AttachCtrlGroups(m_vChecks);
  AttachCtrlGroups(m_vCombos);
  AttachCtrlGroups(m_vButtons);
  AttachCtrlGroups(m_vStatics);
  AttachCtrlGroups(m_vBitmaps);
}

int cDbPage::ChooseFile(const cBrowseForm& browse, cString& path) {
  char buffer[kMaxPath] = {};
  if (!OpenFileDialog(m_hWnd, buffer, kMaxPath, browse.m_pFolder, browse.m_pTitle, browse.m_pFilter,
                      browse.m_pDefaultExtension, 0, nullptr))
    return 0;
  // The path is written only after the dialog succeeds, so a cancelled browse leaves the caller's
  // string as it was.
  path = buffer;
  return 1;
}
