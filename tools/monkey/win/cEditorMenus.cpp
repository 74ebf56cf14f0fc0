/*
 * Reads three menus out of a program file into plain trees of texts and picks the tree that
 * belongs to a window. Load maps the file as data, copies each menu through the two helpers and
 * lets the module go, so the trees stand on their own. BarOf hands out pointers to this object's
 * lists, good until the next Load or the object's end.
 */
#include "tools/monkey/win/cEditorMenus.h"

namespace {

// The menu resources of the stage editor, the world map and the palette windows.
constexpr int kStageMenuId = 128;
constexpr int kWorldMapMenuId = 155;
constexpr int kPaletteMenuId = 168;

// An index here counts Down presses, not menu positions: of Open, separator, Exit, the last is
// entry 1.
std::vector<cMenuEntry> ReadMenu(HMENU menu) {
  std::vector<cMenuEntry> entries;
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) continue;
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    cMenuEntry entry;
    entry.m_strText = text;
    if (HMENU sub = GetSubMenu(menu, i)) entry.m_vItems = ReadMenu(sub);
    entries.push_back(entry);
  }
  return entries;
}

bool ReadMenuResource(HMODULE module, int id, std::vector<cMenuEntry>& entries) {
  HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(id));
  if (!menu) return false;
  entries = ReadMenu(menu);
  DestroyMenu(menu);
  return !entries.empty();
}

}  // namespace

bool cEditorMenus::Load(const std::string& program) {
  HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return false;
  // The chain stops at the first menu that is missing or empty; the module is freed either way.
  bool read = ReadMenuResource(module, kStageMenuId, m_vStage) && ReadMenuResource(module, kWorldMapMenuId, m_vWorldMap) &&
              ReadMenuResource(module, kPaletteMenuId, m_vPalette);
  FreeLibrary(module);
  return read;
}

const std::vector<cMenuEntry>* cEditorMenus::BarOf(const cEditorWindow& window) const {
  if (window.m_eSurface != eSurfaceKind::kDialog || !GetMenu(window.m_hWnd)) return nullptr;
  // By their captions: the world map's and the palettes' name them; the stage editor is the
  // window of the hidden main frame.
  static const std::string worldMap = Utf8FromAnsi("ワールドマップ");
  static const std::string palette = Utf8FromAnsi("パレット");
  if (window.m_strCaption.find(worldMap) != std::string::npos) return &m_vWorldMap;
  if (window.m_strCaption.find(palette) != std::string::npos) return &m_vPalette;
  if (window.m_hOwner && ClassOf(window.m_hOwner) == "Vontaris_Editor") return &m_vStage;
  return nullptr;
}
