#include "app/ChosenNames.h"

#include <cstring>

#include "app/DataFile.h"
#include "app/PathUtil.h"

std::vector<std::string> TypedNames(const std::string& text) {
  std::vector<std::string> names;
  for (size_t open = text.find('"'); open != std::string::npos;) {
    size_t close = text.find('"', open + 1);
    names.push_back(text.substr(open + 1, close == std::string::npos ? close : close - open - 1));
    if (close == std::string::npos) break;
    open = text.find('"', close + 1);
  }
  if (names.empty() && !text.empty()) names.push_back(text);
  return names;
}

namespace {
// Quotes, colons, letters and wildcards are never the second byte of a double-byte character, so
// they are looked for byte by byte; only a backslash may be one.
bool EndsInSeparator(const std::string& path) {
  return !path.empty() && LastSeparator(path.c_str()) == static_cast<int>(path.size()) - 1;
}

bool IsDriveLetter(char letter) { return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'); }
}  // namespace

std::string JoinedPath(const std::string& folder, const std::string& name) {
  bool fromRoot = !name.empty() && name[0] == '\\';
  bool withDrive = name.size() > 1 && name[1] == ':';
  if (withDrive && IsDriveLetter(name[0])) return name;
  if (fromRoot || withDrive) return folder.substr(0, 2) + name;
  return folder + (folder.empty() || EndsInSeparator(folder) ? "" : "\\") + name;
}

std::string AddedExtension(const char* filter, int chosen, const char* defaultExtension) {
  if (!defaultExtension) return std::string();
  std::string extension = defaultExtension;
  // Label and pattern pairs, ended by an empty label; a pattern missing ends them too, and a list
  // with none chosen gives none.
  for (const char* label = chosen >= 0 ? filter : nullptr; label && *label; --chosen) {
    const char* pattern = label + std::strlen(label) + 1;
    if (!*pattern) break;
    if (chosen > 0) {
      label = pattern + std::strlen(pattern) + 1;
      continue;
    }
    std::string first(pattern, std::strcspn(pattern, ";"));
    size_t dot = first.find('.');
    if (dot != std::string::npos && first.find_first_of("*?", dot) == std::string::npos)
      extension = first.substr(dot + 1);
    break;
  }
  return extension.empty() ? extension : "." + extension;
}

namespace {
// As the dialog tells an extension: a dot in the last step with no space after it.
bool HasDialogExtension(const std::string& path) {
  const char* dot = nullptr;
  for (const char* at = path.c_str(); *at; at += CharBytes(at)) {
    if (*at == '\\' || *at == ' ') dot = nullptr;
    else if (*at == '.') dot = at;
  }
  return dot != nullptr;
}

// The last step of a path, a closing separator kept with it.
std::string LastStep(const std::string& path) {
  std::string steps = EndsInSeparator(path) ? path.substr(0, path.size() - 1) : path;
  return path.substr(LastSeparator(steps.c_str()) + 1);
}

// The dialog looks at a single name's last step for a wildcard, then at the path for a folder; else
// it is a choice, given the extension where it has none. An open dialog takes only a file that is
// there, adds the extension to it, and hands it back so where a file has it.
cTypedPath SinglePath(const std::string& joined, const cNameBox& box) {
  if (LastStep(joined).find_first_of("*?") != std::string::npos) return {kUseFilter, joined, std::string()};
  if (DirectoryExists(joined.c_str())) return {kUseFolder, joined, std::string()};
  std::string extended = HasDialogExtension(joined) ? joined : joined + box.m_strExtension;
  if (box.m_bForSave) return {kUseChoice, extended, extended};
  return {kUseChoice, FileExists(joined.c_str()) ? extended : joined, FileExists(extended.c_str()) ? extended : joined};
}

// The dialog's path buffer holds kMaxPath characters, the zero counted, whatever their bytes.
bool DialogHolds(const std::string& path) { return CharCount(path) < kMaxPath; }
}  // namespace

std::vector<cTypedPath> TypedPaths(const cNameBox& box) {
  std::vector<std::string> names = TypedNames(box.m_strText);
  std::vector<cTypedPath> paths;
  for (const std::string& name : names) {
    std::string joined = JoinedPath(box.m_strFolder, name);
    paths.push_back(names.size() == 1 ? SinglePath(joined, box) : cTypedPath{kUseChoice, joined, joined});
  }
  return paths;
}

cString NameBoxRefusal(const cNameBox& box) {
  for (const cTypedPath& path : TypedPaths(box)) {
    if (!path.m_strChosen.empty()) {
      cString refusal = ChosenPathRefusal(path.m_strChosen.c_str(), box.m_bForSave);
      if (!refusal.IsEmpty()) return refusal;
    }
    // A path that resolves short by its ".." steps, or a folder or wildcard of no choice.
    if (!DialogHolds(path.m_strHeld)) return UnknownChoiceRefusal("", box.m_bForSave);
  }
  return cString();
}
