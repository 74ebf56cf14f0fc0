/*
 * Walks the scratch folder in two ways: HashProject maps each project file's relative path to a
 * hash of its content, and ScratchFiles lists the file names of the few folders offered to
 * dialogs. Both pass over the files IsLeftOut names. HashProject needs the hashes of the previous
 * round to stand in for files it cannot open.
 */
#include "tools/monkey/win/ProjectFiles.h"

#include <windows.h>

#include <algorithm>

namespace {

bool EndsWith(const std::string& text, const char* tail) {
  std::string end(tail);
  return text.size() >= end.size() && lstrcmpiA(text.c_str() + text.size() - end.size(), tail) == 0;
}

// Not the project's: what the editor keeps for itself and what runs it.
bool IsLeftOut(const std::string& path) {
  return lstrcmpiA(path.c_str(), "e_data") == 0 || lstrcmpiA(path.c_str(), "Report_Editor.txt") == 0 ||
         lstrcmpiA(path.c_str(), "FakeGame.txt") == 0 || lstrcmpiA(path.c_str(), "FakeGameRuns.txt") == 0 ||
         EndsWith(path, ".exe") || EndsWith(path, ".dll");
}

// False for a file that cannot be read now.
bool HashFile(const std::string& path, uint64_t& hash) {
  // Shares reading, writing and deleting, so the open succeeds beside a program that is writing
  // the file and does not block that program meanwhile.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  hash = HashBytes(nullptr, 0);
  // Static to keep 64 KB off the stack, so only one thread may hash at a time.
  static char buffer[1 << 16];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) hash = HashBytes(buffer, read, hash);
  CloseHandle(file);
  return true;
}

void HashTree(const std::string& root, const std::string& below, const cFileHashes& before, cFileHashes& hashes) {
  WIN32_FIND_DATAA entry;
  std::string pattern = root + "\\" + (below.empty() ? "" : below + "\\") + "*";
  HANDLE search = FindFirstFileA(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = entry.cFileName;
    // Following these two entries would make the recursion endless.
    if (name == "." || name == "..") continue;
    std::string path = below.empty() ? name : below + "\\" + name;
    // Tested at the top level only; a program in a subfolder is hashed like any other file.
    if (below.empty() && IsLeftOut(path)) continue;
    uint64_t hash = 0;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      HashTree(root, path, before, hashes);
    } else if (HashFile(root + "\\" + path, hash)) {
      hashes[path] = hash;
    } else {
      auto known = before.find(path);
      // An unreadable file keeps its last hash and so does not look changed; one not seen before
      // gets 0.
      hashes[path] = known != before.end() ? known->second : 0;
    }
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}

}  // namespace

cFileHashes HashProject(const std::string& folder, const cFileHashes& before) {
  cFileHashes hashes;
  HashTree(folder, "", before, hashes);
  return hashes;
}

std::vector<std::vector<std::string>> ScratchFiles(const std::string& folder) {
  std::vector<std::vector<std::string>> names;
  for (const char* below : kScratchFolders) {
    // Added before the search, so a missing folder keeps an empty list and later indexes still
    // match kScratchFolders.
    names.emplace_back();
    WIN32_FIND_DATAA entry;
    std::string pattern = folder + "\\" + below + (*below ? "\\*" : "*");
    HANDLE search = FindFirstFileA(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) continue;
    do
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !IsLeftOut(entry.cFileName))
        names.back().push_back(entry.cFileName);
    while (FindNextFileA(search, &entry));
    FindClose(search);
    // ScratchFileName picks by index, so the order must not depend on the file system.
    std::sort(names.back().begin(), names.back().end());
  }
  return names;
}
