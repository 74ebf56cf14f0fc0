#pragma once
// Path functions. Stored paths are relative to the working folder and use backslashes; a backslash
// that is the second byte of a double-byte character belongs to that character, and an extension
// is a dot after the last backslash that counts.

#include <cstdint>
#include <string>
#include <vector>

#include "app/cString.h"
#include "app/cVector.h"

// Index of the last backslash that separates folders, or -1.
int LastSeparator(const char* path);
// Index of the dot that begins the extension, or -1.
int ExtensionDot(const char* path);

int FileNameOfPath(char* path);
void FileNameOfPath(cString& path);
int RemoveFileName(char* path);
void RemoveFileName(cString& path);
// dest receives at most 259 bytes; 0 when the source has no extension (dest gets the copy).
int ChangeExtension(char* dest, const char* source, const char* extension);
int ChangeExtension(cString& dest, const char* source, const char* extension);
int RemoveExtension(char* path);
int RemoveExtension(cString& path);
int GetExtension(char* dest, const char* path);
int GetExtension(cString& dest, const char* path);
// 1 when the path's extension is the given one, letter case aside as Windows names go ("BMP",
// "Bmp" and "bmp" alike); double-byte characters compare whole. Every choice the editor makes by
// an extension asks this.
int HasExtension(const char* path, const char* extension);

int PathExists(const char* path);
int FileExists(const char* path);
int DirectoryExists(const char* path);
int MakeDirectory(const char* path);
int DeletePath(const char* path);
// 1 when the two paths name one file as Windows decides: by the file itself where both exist,
// otherwise by their full paths with letter case ignored (never inside a double-byte character).
int SameFile(const char* first, const char* second);
// What SameFile tells files apart by, looked up once for a path compared with many: looking at a
// file costs far more than comparing.
struct cFileIdentity {
  int32_t m_bFound = 0;  // the file (or folder) could be looked at: its volume and index count
  uint64_t m_nVolume = 0;
  uint64_t m_nIndex = 0;
  std::string m_strPath;  // the whole path, as the file system compares names
};
cFileIdentity FileIdentityOf(const char* path);
int SameIdentity(const cFileIdentity& first, const cFileIdentity& second);
// The identities of a list of files, in its order; and whether a file is one of them.
std::vector<cFileIdentity> FileIdentitiesOf(const cVector<cString>& files);
int IsOneOf(const std::vector<cFileIdentity>& files, const cFileIdentity& file);
// Appends each path to a list of files unless the list already holds that file (SameFile:
// pic\a.bmp and PIC\A.BMP are one), a path appended before it included; 1 when one was appended.
int AddUniqueFiles(cVector<cString>& files, const cVector<cString>& paths);
// Copies a file through a temporary beside the target, which it replaces; 1 when the whole copy
// is in place, 0 with the target as it was.
int CopyFileBytes(const char* target, const char* source);
// Copies a file to a path where no file is yet; 0 when the target exists or anything fails.
int CopyNewFile(const char* source, const char* target);
// What a move left on the disk.
enum eMoved {
  kNotMoved,   // neither file was changed
  kMoved,      // the target holds the source's bytes; the source is gone
  kCopiedOnly  // the target holds the source's bytes; the source could not be deleted and stays
};
// Puts source in the place of target, copying when it cannot be moved (another volume, or a
// program holds it open). A read-only target or a folder is never replaced.
eMoved MoveFileOver(const char* target, const char* source);
// The first of nameOf(1), nameOf(2), ... nameOf(999) at which nothing lies; 0 when all are taken.
int FreeFileName(cString& name, cString (*nameOf)(const cString& base, int number), const cString& base);
// Appends folder\name for each entry matching folder\*.extension; 0 when none matches.
int FindFiles(cVector<cString>& files, const char* folder, const char* extension);
// Appends folder\...\name for each file below the folder, in its subfolders too; 0 when there is none.
int FindFilesBelow(cVector<cString>& files, const char* folder);
int FindNewestNumberedFile(cString& result, const cString& path, const char* extension);

// A relative path without its leading ".\", which the shell's relative paths have: the same file.
cString WithoutDotFolder(const cString& path);
// The path as the system resolves it against the working folder, in the code page's bytes, of any
// length; empty when the working folder cannot be read. Each system has its own.
cString WholePath(const char* path);

// Relative to and absolute against the working folder (the Windows shell has its own versions).
// The cString form refuses (0, the path as it was) a path longer than a path buffer: never cut.
int MakeRelativePath(char* path);
int MakeRelativePath(cString& path);
// A chosen file's path, relative to the working folder, into target; 0 and target unchanged when
// the path is empty or cannot be made relative (another drive).
int AssignRelativePath(cString& target, const char* chosenPath);
int MakeAbsolutePath(char* path);
