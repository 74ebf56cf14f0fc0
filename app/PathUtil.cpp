/*
 * Cuts, joins and compares backslash paths, and looks up, lists, copies and moves the files they
 * name. The text functions rest on one forward scan for the last separator that counts, which also
 * decides whether a dot begins an extension. Files are compared through identities, so a list is
 * looked up on the disk once and then compared in memory. A copy takes effect at its stream's
 * Commit, and a move that has to copy deletes its source only after that.
 */
#include "app/PathUtil.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/DataFile.h"
#include "app/FileCalls.h"
#include "app/PathLimit.h"

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#else
#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#endif

namespace {

// How many numbered names a free name is looked for among.
constexpr int kMostFreeNames = 999;

// A source of 300 bytes leaves its first 259 and a zero, so a buffer of kMaxPath bytes is never
// overrun. The move allows source and dest to overlap.
void CopyBounded(char* dest, const char* source) {
  size_t length = std::strlen(source);
  if (length >= static_cast<size_t>(kMaxPath)) length = kMaxPath - 1;
  std::memmove(dest, source, length);
  dest[length] = 0;
}

// Names as Windows compares them, letter case aside. Only ASCII letters fold here, never the second
// byte of a double-byte character, which may have a letter's value (ア 83 41, ヂ 83 61) or a
// backslash's (ソ 83 5C): each double-byte character is compared whole.
bool SameNameIgnoringCase(const char* first, const char* second) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (;; ++first, ++second) {
    // The first bytes are compared before the second, so a second name that ends here is not read
    // past its zero. This step and the loop's own together pass both bytes.
    if (IsDoubleByteChar(first)) {
      if (first[0] != second[0] || first[1] != second[1]) return false;
      ++first, ++second;
    } else if (lower(*first) != lower(*second)) {
      return false;
    } else if (!*first) {
      return true;
    }
  }
}

}  // namespace

// The scan runs from the front because a byte 5C can be told from a separator only by knowing
// whether the byte before it opened a character. For the bytes 83 5C 5C 61 it skips index 1 and
// returns 2. With -1 for none, the result plus 1 is where the name starts in either case.
int LastSeparator(const char* path) {
  int last = -1;
  for (int i = 0; path && path[i]; ++i) {
    if (IsDoubleByteChar(path + i)) ++i;
    else if (path[i] == '\\') last = i;
  }
  return last;
}

int ExtensionDot(const char* path) {
  if (!path) return -1;
  // The last dot may belong to a folder: in pic.old\a it is at 3 and the separator at 7, so there
  // is no extension.
  const char* dot = std::strrchr(path, '.');
  if (!dot || dot - path < LastSeparator(path)) return -1;
  return static_cast<int>(dot - path);
}

int FileNameOfPath(char* path) {
  int separator = LastSeparator(path);
  if (separator >= 0) std::memmove(path, path + separator + 1, std::strlen(path + separator + 1) + 1);
  return 1;
}

void FileNameOfPath(cString& path) {
  int separator = LastSeparator(path.GetStr());
  if (separator >= 0) path.erase(0, separator + 1);
}

int RemoveFileName(char* path) {
  // Keeps the separator: pic\a.bmp becomes pic\, and a bare name, where the index is -1, becomes
  // empty.
  path[LastSeparator(path) + 1] = 0;
  return 1;
}

void RemoveFileName(cString& path) { path.resize(LastSeparator(path.GetStr()) + 1); }

int ChangeExtension(cString& dest, const char* source, const char* extension) {
  // The work is done on a copy, so source may point into dest itself. A null extension takes the
  // dot away too, while an empty one leaves it.
  cString result(source ? source : "");
  int dot = ExtensionDot(result.GetStr());
  if (dot < 0) {
    dest = result;
    return 0;
  }
  if (extension) result.replace(dot + 1, cString::npos, extension);
  else result.resize(dot);
  dest = result;
  return 1;
}

int ChangeExtension(char* dest, const char* source, const char* extension) {
  cString result;
  int ok = ChangeExtension(result, source, extension);
  CopyBounded(dest, result.GetStr());
  // A 0 means either no extension or a result of 260 bytes or more, of which dest holds the first
  // 259.
  return ok && result.size() < static_cast<size_t>(kMaxPath) ? 1 : 0;
}

int RemoveExtension(cString& path) {
  int dot = ExtensionDot(path.GetStr());
  if (dot < 0) return 0;
  path.resize(dot);
  return 1;
}

int RemoveExtension(char* path) {
  int dot = ExtensionDot(path);
  if (dot < 0) return 0;
  path[dot] = 0;
  return 1;
}

int GetExtension(cString& dest, const char* path) {
  int dot = ExtensionDot(path);
  if (dot < 0) return 0;
  dest.Set(path + dot + 1);
  return 1;
}

int GetExtension(char* dest, const char* path) {
  int dot = ExtensionDot(path);
  if (dot < 0) return 0;
  CopyBounded(dest, path + dot + 1);
  return 1;
}

int HasExtension(const char* path, const char* extension) {
  int dot = ExtensionDot(path);
  return dot >= 0 && SameNameIgnoringCase(path + dot + 1, extension ? extension : "") ? 1 : 0;
}

int MakeDirectory(const char* path) {
  std::string folder(path ? path : "");
  // A closing separator goes; the second byte of a double-byte character (ソ ends in 5C) stays.
  while (!folder.empty() &&
         (folder.back() == '/' || LastSeparator(folder.c_str()) + 1 == static_cast<int>(folder.size())))
    folder.pop_back();
  std::string host = HostPath(folder.c_str());
  // A folder already there counts as made. Only the last step is created, so the folder above it
  // must exist.
  if (DirectoryExists(host.c_str())) return 1;
#ifdef _WIN32
  return _mkdir(host.c_str()) == 0 ? 1 : 0;
#else
  return mkdir(host.c_str(), 0777) == 0 ? 1 : 0;
#endif
}

int DeletePath(const char* path) { return std::remove(HostPath(path).c_str()) == 0 ? 1 : 0; }

int SameFile(const char* first, const char* second) {
  return SameIdentity(FileIdentityOf(first), FileIdentityOf(second));
}

std::vector<cFileIdentity> FileIdentitiesOf(const cVector<cString>& files) {
  std::vector<cFileIdentity> identities;
  identities.reserve(files.size());
  for (const cString& file : files) identities.push_back(FileIdentityOf(file.GetStr()));
  return identities;
}

int IsOneOf(const std::vector<cFileIdentity>& files, const cFileIdentity& file) {
  for (const cFileIdentity& known : files)
    if (SameIdentity(known, file)) return 1;
  return 0;
}

int AddUniqueFiles(cVector<cString>& files, const cVector<cString>& paths) {
  std::vector<cFileIdentity> known = FileIdentitiesOf(files);
  int added = 0;
  for (const cString& path : paths) {
    cFileIdentity identity = FileIdentityOf(path.GetStr());
    if (IsOneOf(known, identity)) continue;
    known.push_back(identity);
    files.Add(path);
    added = 1;
  }
  return added;
}

int CopyFileBytes(const char* target, const char* source) {
  cReadStream in;
  if (!in.OpenFile(source)) return 0;
  cWriteStream out;
  if (!out.OpenFile(target)) return 0;
  // A file of 150,000 bytes goes in parts of 65,536, 65,536 and 18,928. A read that fails leaves
  // before Commit, which keeps the target as it was.
  std::vector<char> buffer(1 << 16);
  for (size_t left = in.Size(); left > 0;) {
    size_t part = std::min(left, buffer.size());
    if (!in.Read(buffer.data(), part)) return 0;
    out.Write(buffer.data(), part);
    left -= part;
  }
  return out.Commit();
}

int CopyNewFile(const char* source, const char* target) {
  return !PathExists(target) && CopyFileBytes(target, source) ? 1 : 0;
}

eMoved MoveFileOver(const char* target, const char* source) {
  std::string host = HostPath(target);
  // Checked before the move, which may go on as a copy through a temporary beside the target.
  if (!SavedPathFits(target) || !CanReplaceFile(host.c_str())) return kNotMoved;
  if (ReplaceFileWith(host.c_str(), HostPath(source).c_str())) return kMoved;
  // The source is deleted only once the copy is in place, so a failure at either step still leaves
  // its bytes on the disk; a failed delete is told apart as kCopiedOnly.
  if (!CopyFileBytes(target, source)) return kNotMoved;
  return DeletePath(source) ? kMoved : kCopiedOnly;
}

// On 0, name still holds the last one tried, so callers must look at the result before using it.
int FreeFileName(cString& name, cString (*nameOf)(const cString& base, int number), const cString& base) {
  for (int number = 1; number <= kMostFreeNames; ++number) {
    name = nameOf(base, number);
    if (!PathExists(name.GetStr())) return 1;
  }
  return 0;
}

namespace {
// Each name in a folder but "." and "..", the system's pattern narrowing them where it has one.
template <class Visit>
void ForEachName(const char* folder, const char* pattern, Visit visit) {
#ifdef _WIN32
  cString wildcard;
  wildcard.Format("%s\\%s", folder, pattern);
  _finddata_t data;
  // The first match is already in data when this returns, hence a loop that visits before it asks
  // for the next. At -1 there is no search to close.
  intptr_t search = _findfirst(wildcard.GetStr(), &data);
  if (search == -1) return;
  do {
    if (std::strcmp(data.name, ".") != 0 && std::strcmp(data.name, "..") != 0) visit(data.name);
  } while (_findnext(search, &data) == 0);
  _findclose(search);
#else
  (void)pattern;
  // The pattern is not applied on this side, so a visitor must check the names itself, as
  // FindFiles does.
  DIR* dir = opendir(HostPath(folder).c_str());
  if (!dir) return;
  while (dirent* item = readdir(dir))
    if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0) visit(item->d_name);
  closedir(dir);
#endif
}
}  // namespace

int FindFiles(cVector<cString>& files, const char* folder, const char* extension) {
  int found = 0;
  cString pattern, entry;
  pattern.Format("*.%s", extension);
  ForEachName(folder, pattern.GetStr(), [&](const char* name) {
    // The pattern also takes names whose short form has the extension (a.bmpx as A~1.BMP).
    if (!HasExtension(name, extension)) return;
    entry.Format("%s\\%s", folder, name);
    files.Add(entry);
    found = 1;
  });
  return found;
}

int FindFilesBelow(cVector<cString>& files, const char* folder) {
  int found = 0;
  ForEachName(folder, "*", [&](const char* name) {
    cString entry;
    entry.Format("%s\\%s", folder, name);
    if (DirectoryExists(entry.GetStr())) {
      // The or keeps a find from an earlier name when a later subfolder holds no files. Folders
      // themselves are not added.
      found |= FindFilesBelow(files, entry.GetStr());
    } else {
      files.Add(entry);
      found = 1;
    }
  });
  return found;
}

int FindNewestNumberedFile(cString& result, const cString& path, const char* extension) {
  char found[kMaxPath];
  if (!FindNewestNumberedFile(found, path.GetStr(), extension)) return 0;
  result.Set(found);
  return 1;
}

cString WithoutDotFolder(const cString& path) {
  cString plain = path;
  if (plain.compare(0, 2, ".\\") == 0) plain.erase(0, 2);
  return plain;
}

int MakeRelativePath(cString& path) {
  // A path of 259 bytes still fits with its zero; a longer one is refused here because CopyBounded
  // would cut it to the path of another file.
  if (path.size() >= static_cast<size_t>(kMaxPath)) return 0;
  char buffer[kMaxPath];
  CopyBounded(buffer, path.GetStr());
  int ok = MakeRelativePath(buffer);
  path.Set(buffer);
  return ok;
}

int AssignRelativePath(cString& target, const char* chosenPath) {
  cString path = chosenPath ? chosenPath : "";
  if (path.empty() || !MakeRelativePath(path)) return 0;
  target = path;
  return 1;
}

#ifndef _WIN32
namespace {

bool Stat(const char* path, struct stat& info) {
  return path && *path && stat(HostPath(path).c_str(), &info) == 0;
}

// A host path made whole against the working folder, without "." and ".." steps or a closing slash.
std::string FullHostPath(const char* path) {
  std::filesystem::path host = HostPath(path);
  // The error code keeps a failed lookup from throwing; the path then stays as given, perhaps
  // relative. Normalising works on the text alone, so a file that does not exist yet gets a full
  // path too: /w/pic/../a.bmp/ becomes /w/a.bmp.
  std::error_code error;
  std::filesystem::path whole = std::filesystem::absolute(host, error);
  std::string full = (error ? host : whole).lexically_normal().string();
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  return full;
}

}  // namespace

cFileIdentity FileIdentityOf(const char* path) {
  cFileIdentity identity;
  struct stat info;
  if (Stat(path, info)) {
    identity.m_bFound = 1;
    identity.m_nVolume = static_cast<uint64_t>(info.st_dev);
    identity.m_nIndex = static_cast<uint64_t>(info.st_ino);
  }
  identity.m_strPath = FullHostPath(path);
  return identity;
}

// Two found files are one only if volume and index agree, whatever their names. If either was not
// found the full paths decide, which is why an identity holds its path in both cases.
int SameIdentity(const cFileIdentity& first, const cFileIdentity& second) {
  if (first.m_bFound && second.m_bFound)
    return first.m_nVolume == second.m_nVolume && first.m_nIndex == second.m_nIndex ? 1 : 0;
  return SameNameIgnoringCase(first.m_strPath.c_str(), second.m_strPath.c_str()) ? 1 : 0;
}

int PathExists(const char* path) {
  struct stat info;
  return Stat(path, info) ? 1 : 0;
}

int FileExists(const char* path) {
  struct stat info;
  return Stat(path, info) && S_ISREG(info.st_mode) ? 1 : 0;
}

int DirectoryExists(const char* path) {
  struct stat info;
  return Stat(path, info) && S_ISDIR(info.st_mode) ? 1 : 0;
}

// The host's separators back as the editor writes them; a slash is never part of a double-byte
// character.
cString WholePath(const char* path) {
  std::string whole = FullHostPath(path);
  // FullHostPath gives a path without a leading slash when the working folder could not be read;
  // the empty result tells the callers so.
  if (whole.empty() || whole[0] != '/') return cString();
  for (char& c : whole)
    if (c == '/') c = '\\';
  return cString(whole);
}

// Off Windows a stored path is absolute when it starts at the root; paths inside the working
// folder become ".\" paths as the Windows shell gives them.
int MakeRelativePath(char* path) {
  std::string host = HostPath(path);
  if (host.empty() || host[0] != '/') return 1;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return 0;
  // The closing slash keeps /work2/a.bmp from passing as a file below /work. With /work/pic/a.bmp
  // the rest is pic/a.bmp, and the path becomes .\pic\a.bmp.
  std::string root = std::string(cwd) + "/";
  if (host.compare(0, root.size(), root) != 0) return 0;
  std::string relative = ".\\" + host.substr(root.size());
  for (char& c : relative)
    if (c == '/') c = '\\';
  CopyBounded(path, relative.c_str());
  return 1;
}

int MakeAbsolutePath(char* path) {
  std::string host = HostPath(path);
  if (!host.empty() && host[0] == '/') return 1;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return 0;
  // Without this, ./pic/a.bmp in /work would become /work/./pic/a.bmp. The result is written with
  // the host's slashes.
  if (host.compare(0, 2, "./") == 0) host.erase(0, 2);
  CopyBounded(path, (std::string(cwd) + "/" + host).c_str());
  return 1;
}
#endif
