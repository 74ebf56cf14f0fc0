#pragma once
// The table pages whose records name a file: "ファイル名と同じ", the path edit, the browse button
// "参照" and the name rule by which the name follows the file.

#include "database/win/cDbPage.h"

template <class Core>
class cDbFilePage : public cDbTablePage<Core> {
  using Base = cDbTablePage<Core>;

public:
  using tRecord = typename Base::tRecord;

  // pathEdit shows the record's path and browse fills it (the left-facing ones of a sword type).
  cDbFilePage(uint16_t templateId, cDatabaseWnd& window, int tab, Core& core, const cListInstance& list,
              uint16_t pathEdit, cString tRecord::*path, uint16_t browse = kIdcBrowse)
      : Base(templateId, window, tab, core, list), m_nPathEdit(pathEdit), m_pPath(path), m_nBrowse(browse) {
    tRecord& edit = this->m_Core.m_Edit;
    AddCtrlGroup(this->m_vChecks, kIdcSameAsFileName, &edit.m_bSameAsFileName);
    AddCtrlGroup(this->m_vTexts, pathEdit, &(edit.*path), kPathLimit, 0);
    AddCtrlGroup(this->m_vButtons, browse);
  }

protected:
  // The name edit is disabled while "ファイル名と同じ" is checked.
  void UpdateDependentControls() override {
    if (cCtrlCheck<int32_t>* same = FindCtrlById(this->m_vChecks, kIdcSameAsFileName))
      this->EnableCtrl(kIdcName, NameEditEnabled(same->Value()));
  }
  // The name follows the file when the user checks "ファイル名と同じ" or changes the path; a
  // record shown or stored otherwise keeps its name.
  void StoreControls() override {
    cCtrl* same = this->BoundCtrl(kIdcSameAsFileName);
    cCtrl* path = this->BoundCtrl(m_nPathEdit);
    int follow = (same && same->ChangedByUser()) || (path && path->ChangedByUser());
    Base::StoreControls();
    if (!follow) return;
    this->m_Core.NameFromFile();
    if (cCtrlEditText* name = FindCtrlById(this->m_vTexts, kIdcName)) name->DataToCtrl();
  }
  int OwnCommand(WPARAM wParam) override {
    if (LOWORD(wParam) == m_nBrowse && HIWORD(wParam) == BN_CLICKED) return BrowseInto(m_nPathEdit, m_pPath);
    return 1;
  }

  // The browse of a file into the path edit and the record's field path; 0 for a file on another
  // drive (the command ends). The edits then show the path and the name that followed it, for the
  // command's store to take.
  int BrowseInto(uint16_t pathEdit, cString tRecord::*path) {
    cString chosen;
    if (!this->ChooseFile(this->m_Core.Browse(), chosen)) return 1;
    if (!this->m_Core.OnBrowsed(chosen, path)) return 0;
    for (uint16_t id : {pathEdit, static_cast<uint16_t>(kIdcName)})
      if (cCtrlEditText* edit = FindCtrlById(this->m_vTexts, id)) edit->DataToCtrl();
    return 1;
  }

private:
  uint16_t m_nPathEdit;
  cString tRecord::*m_pPath;
  uint16_t m_nBrowse;
};
