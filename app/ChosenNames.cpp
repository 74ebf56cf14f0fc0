#include "app/ChosenNames.h"

#include <algorithm>
#include <cstring>

#include "app/PathLimit.h"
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
// Quotes, colons, dots, spaces and wildcards are never the second byte of a double-byte character,
// so they are looked for byte by byte. A backslash (ソ is 83 5C) and a letter (ア is 83 41) may be
// one: separators are found by whole characters, and a drive letter only before a colon, where it
// is a character of its own.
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
  if (box.m_bForSave) return {kUseChoice, extended, OwnFilePath(extended.c_str())};
  return {kUseChoice, FileExists(joined.c_str()) ? extended : joined,
          OwnFilePath((FileExists(extended.c_str()) ? extended : joined).c_str())};
}

// The most lines a box that lists names gives them: as many as a path's, so that the first name is
// always listed, and the box lies well inside the screen.
constexpr int kListedNameLines = kPathLines;

int LineCount(const cString& lines) { return 1 + static_cast<int>(std::count(lines.begin(), lines.end(), '\n')); }

// Where the editor takes one file: how many names were chosen, and the first ones, each on lines of
// its own as a path is, as many as the box lists.
cString OneChoiceRefusal(const std::vector<std::string>& names) {
  cString why;
  why.Format("ここで選べるファイルは 1 個だけです（%d 個選ばれています）", static_cast<int>(names.size()));
  size_t listed = 0;
  for (int lines = 0; listed < names.size(); ++listed) {
    cString name = PathOnLines(names[listed].c_str());
    if ((lines += LineCount(name)) > kListedNameLines) break;
    why.append("\n").append(name);
  }
  if (listed < names.size()) why.AppendFormat("\nほか %d 個", static_cast<int>(names.size() - listed));
  return ChoiceRefusal(why);
}

// The box of the first path that the editor would refuse after the dialog, or that the dialog could
// not hold (one resolved short by its ".." steps, a folder or a wildcard); empty when there is none.
cString PathRefusal(const std::vector<cTypedPath>& paths, const cNameBox& box) {
  for (const cTypedPath& path : paths) {
    cString refusal =
        path.m_strChosen.empty() ? cString() : ChosenPathRefusal(path.m_strChosen.c_str(), box.m_bForSave);
    if (refusal.IsEmpty()) refusal = DialogPathRefusal(path.m_strHeld, MostHeldCharacters(box));
    if (!refusal.IsEmpty()) return refusal;
  }
  return cString();
}
}  // namespace

std::vector<cTypedPath> TypedPaths(const cNameBox& box) {
  std::vector<std::string> names = TypedNames(box.m_strText);
  std::vector<cTypedPath> paths;
  for (const std::string& name : names) {
    std::string joined = JoinedPath(box.m_strFolder, name);
    paths.push_back(names.size() == 1 ? SinglePath(joined, box)
                                      : cTypedPath{kUseChoice, joined, OwnFilePath(joined.c_str())});
  }
  return paths;
}

cString NameBoxRefusal(const cNameBox& box) {
  std::vector<std::string> names = TypedNames(box.m_strText);
  if (names.size() > 1) {
    if (!box.m_bSeveral) return OneChoiceRefusal(names);
    size_t held = ChoicesHeld(box.m_strFolder, names, box.m_nRoom);
    if (held < names.size()) return TooManyChoicesRefusal(box.m_strFolder, held, names.size());
  }
  return PathRefusal(TypedPaths(box), box);
}

int MostHeldCharacters(const cNameBox& box) { return std::min(kMaxPath, box.m_nRoom - (box.m_bListed ? 1 : 0)) - 1; }

size_t ChoicesHeld(const std::string& folder, const std::vector<std::string>& names, int room) {
  size_t used = folder.size() + 2, held = 0;  // with the folder's zero and the empty text's
  while (held < names.size() && (used += names[held].size() + 1) <= static_cast<size_t>(room)) ++held;
  return held;
}

cString TooManyChoicesRefusal(const std::string& folder, size_t held, size_t chosen) {
  cString why;
  why.Format("一度に選べるのは先頭から %d 個までです", static_cast<int>(held));
  if (chosen) why.AppendFormat("（%d 個選ばれています）", static_cast<int>(chosen));
  why.append("\n").append(PathOnLines(folder.c_str()));
  return ChoiceRefusal(why);
}
