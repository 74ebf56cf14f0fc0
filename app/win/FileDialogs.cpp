#include "app/win/FileDialogs.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/DataFile.h"
#include "app/MessageBox.h"
#include "app/PathUtil.h"
#include "ui/win/cModelessList.h"

namespace {

cFileDialogSeam g_DefaultDialogs;
cFileDialogSeam* g_pDialogs = &g_DefaultDialogs;

// Every window of the editor waits while a file or folder dialog runs, not only its owner.
template <class Run>
BOOL RunHolding(HWND owner, Run run) {
  cModalHold hold(g_ModelessList, owner);
  return run();
}

int CALLBACK SelectInitialFolder(HWND window, UINT message, LPARAM, LPARAM data) {
  if (message == BFFM_INITIALIZED) SendMessageA(window, BFFM_SETSELECTIONA, TRUE, data);
  return 0;
}

void FillRecord(OPENFILENAMEA& record, HWND owner, char* path, int size, const char* initialFolder,
                const char* title, const char* filter, const char* defaultExtension) {
  std::memset(&record, 0, sizeof record);
  record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  record.hwndOwner = owner;
  record.lpstrFilter = filter;
  record.lpstrFile = path;
  record.nMaxFile = static_cast<DWORD>(size);
  record.lpstrInitialDir = initialFolder;
  record.lpstrTitle = title;
  record.lpstrDefExt = defaultExtension;
}

// The buffer holds the folder and then each chosen name, zero-separated, ended by an empty text;
// a single choice is one whole path.
void CollectChoices(const char* buffer, int size, cVector<cString>& results) {
  int at = static_cast<int>(strnlen(buffer, size)) + 1;
  cString first(std::string(buffer, at - 1));
  while (at < size && buffer[at]) {
    int length = static_cast<int>(strnlen(buffer + at, size - at));
    results.Add(cString(std::string(buffer + at, length)));
    at += length + 1;
  }
  if (results.empty()) {
    results.Add(first);
    return;
  }
  for (cString& name : results) {
    cString full;
    full.Format("%s\\%s", first.GetStr(), name.GetStr());
    name = full;
  }
}

// The shell checks a chosen path against the buffer in characters, then writes its bytes as far as
// they go: a double-byte path may come back cut, without its closing zero. The buffer is filled
// beforehand with a byte that no path holds, so that a cut shows as a zero missing.
constexpr char kUnwritten = '\xFF';

// A buffer of size bytes for a dialog, holding the name it offers.
std::vector<char> DialogBuffer(int size, const char* offered) {
  std::vector<char> buffer(size, kUnwritten);
  lstrcpynA(buffer.data(), offered ? offered : "", std::min(size, kMaxPath));
  return buffer;
}

// 1 when each chosen path fits; else a box names the first that does not and the most bytes it may
// have: a save dialog counts the temporary name the save writes first, so that a name it takes is
// one the save holds.
int ChoicesFit(HWND owner, const cVector<cString>& paths, int forSave) {
  for (const cString& path : paths) {
    cString refusal = ChosenPathRefusal(path.GetStr(), forSave);
    if (refusal.IsEmpty()) continue;
    ErrorBoxOwnerF(owner, "%s", refusal.GetStr());
    return 0;
  }
  return 1;
}

// 1 when the dialog wrote its choice whole into the buffer; else the box shows what came.
int WrittenWhole(HWND owner, const std::vector<char>& buffer, int forSave) {
  if (std::find(buffer.begin(), buffer.end(), '\0') != buffer.end()) return 1;
  std::string cut(buffer.begin(), buffer.end());
  cut.erase(cut.find_last_not_of(kUnwritten) + 1);
  ErrorBoxOwnerF(owner, "%s", UnknownChoiceRefusal(cut.c_str(), forSave).GetStr());
  return 0;
}

// A dialog that returned FALSE: a choice too long for the buffer is refused with a box; 1 then, 0
// for a cancel.
int RefusedAsTooLong(HWND owner, int forSave) {
  if (g_pDialogs->LastError() != FNERR_BUFFERTOOSMALL) return 0;
  ErrorBoxOwnerF(owner, "%s", UnknownChoiceRefusal("", forSave).GetStr());
  return 1;
}

void SetRefused(int* refused, int value) {
  if (refused) *refused = value;
}

}  // namespace

BOOL cFileDialogSeam::RunOpen(OPENFILENAMEA& record) { return GetOpenFileNameA(&record); }

BOOL cFileDialogSeam::RunSave(OPENFILENAMEA& record) { return GetSaveFileNameA(&record); }

DWORD cFileDialogSeam::LastError() { return CommDlgExtendedError(); }

BOOL cFileDialogSeam::RunFolder(HWND owner, const char* initialFolder, const char* title, char* folder) {
  BROWSEINFOA info;
  std::memset(&info, 0, sizeof info);
  info.hwndOwner = owner;
  info.lpszTitle = title;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  info.lpfn = SelectInitialFolder;
  info.lParam = reinterpret_cast<LPARAM>(initialFolder);
  LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
  if (!chosen) return FALSE;
  // Through the wide form, which holds a folder whose bytes do not fit a path buffer.
  WCHAR wide[MAX_PATH] = {};
  BOOL ok = SHGetPathFromIDListW(chosen, wide) &&
            WideCharToMultiByte(CP_ACP, 0, wide, -1, folder, kChoiceRoom, nullptr, nullptr) > 0;
  CoTaskMemFree(chosen);
  return ok;
}

void SetFileDialogSeam(cFileDialogSeam* seam) { g_pDialogs = seam ? seam : &g_DefaultDialogs; }

int OpenFileDialog(HWND owner, char* path, int size, const char* initialFolder, const char* title,
                   const char* filter, const char* defaultExtension, int multiSelect, cVector<cString>* results,
                   int* refused) {
  SetRefused(refused, 0);
  std::memset(path, 0, size);
  std::vector<char> buffer = DialogBuffer(size, "");
  OPENFILENAMEA record;
  FillRecord(record, owner, buffer.data(), size, initialFolder, title, filter, defaultExtension);
  record.hInstance = reinterpret_cast<HINSTANCE>(GetModuleHandleA(nullptr));
  record.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (multiSelect) record.Flags |= OFN_ALLOWMULTISELECT;
  if (!RunHolding(owner, [&] { return g_pDialogs->RunOpen(record); })) {
    SetRefused(refused, RefusedAsTooLong(owner, 0));
    return 0;
  }
  cVector<cString> chosen;
  if (WrittenWhole(owner, buffer, 0)) {
    // What follows the choice is an empty buffer again, as the list of choices ends.
    std::replace(buffer.begin(), buffer.end(), kUnwritten, '\0');
    CollectChoices(buffer.data(), size, chosen);
  }
  if (chosen.empty() || !ChoicesFit(owner, chosen, 0)) {
    SetRefused(refused, 1);
    return 0;
  }
  std::memcpy(path, buffer.data(), size);
  if (results)
    for (const cString& each : chosen) results->Add(each);
  return 1;
}

int SaveFileDialog(HWND owner, char* path, const char* initialFolder, const char* title, const char* filter,
                   const char* defaultExtension, int keepName, int* refused) {
  SetRefused(refused, 0);
  std::vector<char> buffer = DialogBuffer(kMaxPath, keepName ? path : "");
  std::memset(path, 0, kMaxPath);
  OPENFILENAMEA record;
  FillRecord(record, owner, buffer.data(), kMaxPath, initialFolder, title, filter, defaultExtension);
  record.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_NOCHANGEDIR |
                 OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (!RunHolding(owner, [&] { return g_pDialogs->RunSave(record); })) {
    SetRefused(refused, RefusedAsTooLong(owner, 1));
    return 0;
  }
  if (!WrittenWhole(owner, buffer, 1) ||
      !ChoicesFit(owner, cVector<cString>{cString(buffer.data())}, 1)) {
    SetRefused(refused, 1);
    return 0;
  }
  lstrcpynA(path, buffer.data(), kMaxPath);
  return 1;
}

int ChooseFolder(HWND owner, char* folder, const char* initialFolder, const char* title) {
  std::memset(folder, 0, kMaxPath);
  char initial[kMaxPath];
  lstrcpynA(initial, initialFolder ? initialFolder : "", kMaxPath);
  MakeAbsolutePath(initial);
  std::vector<char> room(kChoiceRoom, 0);
  if (!RunHolding(owner, [&] { return g_pDialogs->RunFolder(owner, initial, title, room.data()); }) ||
      !ChoicesFit(owner, cVector<cString>{cString(room.data())}, 0))
    return 0;
  lstrcpynA(folder, room.data(), kMaxPath);
  return 1;
}

int ConfirmExit(HWND owner) {
  return ShowMessageBox(owner, "終了しますか？\n", "終了確認", kMbYesNo) == kIdYes ? 1 : 0;
}

void SetWaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }

void SetArrowCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
