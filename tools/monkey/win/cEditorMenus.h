#pragma once
// The menu bars of the editor's windows, read from the editor's own resources: another process
// cannot read a window's menu, and a menu choice made by keys must be known by its text (a save
// may change the project's files, other choices may not).

#include <windows.h>

#include <string>
#include <vector>

#include "tools/monkey/win/cEditorSurvey.h"

struct cMenuEntry {
  std::string m_strText;  // in the program's code page
  std::vector<cMenuEntry> m_vItems;  // a submenu's items; separators are left out, as the keys skip them
};

class cEditorMenus {
public:
  // False when the program's menus cannot be read.
  bool Load(const std::string& program);
  // The top menus of a window's menu bar; null for a window whose menu is unknown.
  const std::vector<cMenuEntry>* BarOf(const cEditorWindow& window) const;

private:
  std::vector<cMenuEntry> m_vStage;
  std::vector<cMenuEntry> m_vWorldMap;
  std::vector<cMenuEntry> m_vPalette;
};
