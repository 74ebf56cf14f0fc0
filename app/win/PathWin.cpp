// Relative and absolute paths against the working folder, through the shell's path functions, and
// whether two paths name one file, as the system tells.
#include <windows.h>
#include <shlwapi.h>

#include <cstring>
#include <cwchar>
#include <string>

#include "app/PathLimit.h"
#include "app/PathUtil.h"

namespace {
// Through the system's own call: the C runtime's stat takes a name that ends in the byte 5C (ソ, 表)
// for one with a closing separator.
DWORD Attributes(const char* path) { return path && *path ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES; }
}  // namespace

int PathExists(const char* path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES ? 1 : 0; }

int FileExists(const char* path) {
  DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int DirectoryExists(const char* path) {
  DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

int MakeRelativePath(char* path) {
  if (PathIsRelativeA(path)) return 1;
  char folder[kMaxPath];
  DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder) return 0;
  char relative[kMaxPath];
  if (!PathRelativePathToA(relative, folder, FILE_ATTRIBUTE_DIRECTORY, path, FILE_ATTRIBUTE_ARCHIVE)) return 0;
  lstrcpynA(path, relative, kMaxPath);
  return 1;
}

int MakeAbsolutePath(char* path) {
  if (!PathIsRelativeA(path)) return 1;
  char folder[kMaxPath];
  DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder) return 0;
  char full[kMaxPath];
  DWORD fullLength = GetFullPathNameA(path, sizeof full, full, nullptr);
  if (fullLength == 0 || fullLength >= sizeof full) return 0;
  lstrcpynA(path, full, kMaxPath);
  return 1;
}

namespace {

// A file's (or folder's) volume and index; 0 when it cannot be looked at. No access is asked for,
// so a file that another program holds open without sharing can still be looked at.
int FileIdentity(const char* path, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  int ok = GetFileInformationByHandle(file, &info) ? 1 : 0;
  CloseHandle(file);
  return ok;
}

std::wstring Wide(const char* text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring wide(length > 0 ? length : 1, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], length);
  wide.resize(wcslen(wide.c_str()));
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  int count = static_cast<int>(wide.size());
  int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), count, nullptr, 0, nullptr, nullptr);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), count, &text[0], length, nullptr, nullptr);
  return text;
}

// The path resolved against the working folder, of any length; empty when it cannot be.
std::wstring FullPath(const char* path) {
  std::wstring wide = Wide(path);
  DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return std::wstring();
  std::wstring full(length, L'\0');
  length = GetFullPathNameW(wide.c_str(), length, &full[0], nullptr);
  if (length == 0 || length >= full.size()) return std::wstring();
  full.resize(length);
  return full;
}

// The full path in capitals, as the file system compares names: each character of the ANSI code
// page whole, whatever its bytes, and without a closing backslash.
std::wstring FoldedFullPath(const char* path) {
  std::wstring wide = FullPath(path);
  if (wide.empty()) wide = Wide(path);
  while (wide.size() > 1 && wide.back() == L'\\') wide.pop_back();
  std::wstring upper(wide.size(), L'\0');
  if (!wide.empty())
    LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, wide.c_str(), static_cast<int>(wide.size()), &upper[0],
                 static_cast<int>(upper.size()));
  return upper;
}

}  // namespace

cFileIdentity FileIdentityOf(const char* path) {
  cFileIdentity identity;
  BY_HANDLE_FILE_INFORMATION info;
  if (FileIdentity(path, info)) {
    identity.m_bFound = 1;
    identity.m_nVolume = info.dwVolumeSerialNumber;
    identity.m_nIndex = static_cast<uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
  }
  identity.m_strPath = Utf8(FoldedFullPath(path));
  return identity;
}

int SameIdentity(const cFileIdentity& first, const cFileIdentity& second) {
  if (first.m_bFound && second.m_bFound)
    return first.m_nVolume == second.m_nVolume && first.m_nIndex == second.m_nIndex ? 1 : 0;
  return first.m_strPath == second.m_strPath ? 1 : 0;
}

cString WholePath(const char* path) {
  std::wstring full = FullPath(path);
  if (full.empty()) return cString();
  int wide = static_cast<int>(full.size());
  int length = WideCharToMultiByte(CP_ACP, 0, full.c_str(), wide, nullptr, 0, nullptr, nullptr);
  std::string whole(length > 0 ? length : 0, '\0');
  if (length > 0) WideCharToMultiByte(CP_ACP, 0, full.c_str(), wide, &whole[0], length, nullptr, nullptr);
  return cString(whole);
}
