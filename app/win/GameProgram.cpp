/*
 * Finds the game program, either at the configured path or as the first .exe in the current
 * directory whose string resources hold the game's tag. The probe lists the names, then maps each
 * file as data and tests its tag string. The caller's buffer must hold kMaxPath bytes.
 */
#include "app/win/GameProgram.h"

#include <cstring>
#include <vector>

#include "app/GameTag.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"

namespace {
// Resources of the neutral language with the default sublanguage.
constexpr WORD kNeutralLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);

int IsExistingFile(const char* path) {
  DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int CarriesGameTag(const char* name) {
  // Only the resources are read: loading the file as a program would run its libraries' code.
  HMODULE module = LoadLibraryExA(name, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return 0;
  wchar_t* text = LoadStringResource(module, kGameTagId);
  int tagged = text && IsGameTag(reinterpret_cast<const uint16_t*>(text));
  DeleteAndNull(&text);
  FreeLibrary(module);
  return tagged;
}
}  // namespace

int FindGameProgram(char* buffer, int automatic, const char* configuredPath) {
  if (automatic) {
    if (ProbeGameProgram(buffer)) return 1;
  } else {
    lstrcpynA(buffer, configuredPath, kMaxPath);
    if (IsExistingFile(buffer)) return 1;
  }
  // A configured path that failed the test is still in the buffer here, so it is emptied.
  buffer[0] = 0;
  return 0;
}

int ProbeGameProgram(char* buffer) {
  cVector<cString> names;
  if (!ListExeFiles(names)) return 0;
  for (const cString& name : names)
    if (CarriesGameTag(name.GetStr())) {
      // This is a bare file name, good only while the current directory stays the same.
      lstrcpynA(buffer, name.GetStr(), kMaxPath);
      return 1;
    }
  return 0;
}

int ListExeFiles(cVector<cString>& names) {
  char folder[kMaxPath];
  DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
  // When the buffer is too small the call returns the size it needs, so a length at or past the
  // buffer's means that no folder was written.
  if (length == 0 || length >= sizeof folder) return 0;
  cString pattern;
  pattern.Format("%s\\*.exe", folder);
  WIN32_FIND_DATAA entry;
  HANDLE search = FindFirstFileA(pattern.GetStr(), &entry);
  if (search == INVALID_HANDLE_VALUE) return 0;
  // The pattern also takes names whose short form ends in .EXE (a.exex); the extension decides.
  do {
    if (HasExtension(entry.cFileName, "exe")) names.Add(cString(entry.cFileName));
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  return 1;
}

// Returns a new zero-ended copy that the caller must free, or null when the module has no such
// string. Being a copy, it outlives the module.
wchar_t* LoadStringResource(HMODULE module, int id) {
  HRSRC found = FindResourceExA(module, RT_STRING, MAKEINTRESOURCEA(StringBlockOf(id)),
                                kNeutralLanguage);
  if (!found) return nullptr;
  HGLOBAL loaded = LoadResource(module, found);
  const void* block = loaded ? LockResource(loaded) : nullptr;
  if (!block) return nullptr;
  std::vector<uint16_t> text;
  // String resources are stored in blocks of 16, so id 35 is entry 3 of its block.
  if (!StringTableEntry(block, SizeofResource(module, found), id % 16, text)) return nullptr;
  wchar_t* copy = new wchar_t[text.size() + 1];
  std::memcpy(copy, text.data(), 2 * text.size());
  copy[text.size()] = 0;
  return copy;
}
