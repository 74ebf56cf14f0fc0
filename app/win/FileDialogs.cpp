#include "app/win/FileDialogs.h"

#include <commctrl.h>
#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/ChosenNames.h"
#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "ui/win/WindowProps.h"
#include "ui/win/cCtrl.h"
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

std::string WindowTextOf(HWND window) {
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, &text[0], static_cast<int>(text.size())));
  return text;
}

// The folder a dialog shows, whole; empty where it shows none of the file system.
std::string FolderOf(HWND dialog) {
  std::vector<char> folder(2 * kMaxPath, '\0');  // a path buffer's characters, each of two bytes at most
  LRESULT length = SendMessageA(dialog, CDM_GETFOLDERPATH, folder.size(), reinterpret_cast<LPARAM>(folder.data()));
  return length > 0 ? std::string(folder.data(), strnlen(folder.data(), folder.size())) : std::string();
}

// At its OK the dialog goes into the folder its list has chosen alone, before it reads its name box:
// 1 when it has one.
int GoesIntoChosenFolder(HWND dialog, const std::string& folder) {
  HWND view = FindWindowExA(dialog, nullptr, "SHELLDLL_DefView", nullptr);
  HWND list = view ? FindWindowExA(view, nullptr, WC_LISTVIEWA, nullptr) : nullptr;
  if (!list || SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0) != 1) return 0;
  std::vector<char> name(2 * kMaxPath, '\0');
  LVITEMA item = {};
  item.pszText = name.data();
  item.cchTextMax = static_cast<int>(name.size());
  SendMessageA(list, LVM_GETITEMTEXTA, SendMessageA(list, LVM_GETNEXTITEM, -1, LVNI_SELECTED),
               reinterpret_cast<LPARAM>(&item));
  return name[0] && DirectoryExists(JoinedPath(folder, name.data()).c_str()) ? 1 : 0;
}

// The edit inside a window (the window itself, or one of its own windows); null without one.
HWND EditIn(HWND window) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (lstrcmpiA(name, "Edit") == 0) return window;
  for (HWND child = FindWindowExA(window, nullptr, nullptr, nullptr); child;
       child = FindWindowExA(window, child, nullptr, nullptr))
    if (HWND edit = EditIn(child)) return edit;
  return nullptr;
}

constexpr char kNameGuardProp[] = "cNameGuard";

// Under Wine the open and save dialogs join their folder and the name typed into a path buffer on
// the stack without a check: a name past it ends the editor, or leaves the dialog stuck. While a
// dialog runs, a text whose choices the editor would refuse after the dialog, or whose paths the
// dialog could not hold, is refused with the editor's box before the dialog reads it; the dialog stays
// open with the text. Every other text goes to the dialog as before, and its name box cuts none.
class cNameGuard {
public:
  cNameGuard(const OPENFILENAMEA& record, int forSave)
      : m_hOwner(GetAncestor(record.hwndOwner, GA_ROOT)), m_pFilter(record.lpstrFilter),
        m_pDefaultExtension(record.lpstrDefExt), m_pOuter(t_pNameGuard) {
    m_Dialog.m_bForSave = forSave;
    m_Dialog.m_bListed = (record.Flags & OFN_ALLOWMULTISELECT) ? 1 : 0;
    // The save dialog carries OFN_ALLOWMULTISELECT too, but the editor takes one file from it.
    m_Dialog.m_bSeveral = !forSave && m_Dialog.m_bListed;
    m_Dialog.m_nRoom = static_cast<int>(record.nMaxFile);
    t_pNameGuard = this;
    m_hHook = SetWindowsHookExA(WH_CBT, WatchActivation, nullptr, GetCurrentThreadId());
  }
  ~cNameGuard() {
    if (m_hHook) UnhookWindowsHookEx(m_hHook);
    if (IsWindow(m_hDialog)) Release();
    t_pNameGuard = m_pOuter;
  }
  cNameGuard(const cNameGuard&) = delete;
  cNameGuard& operator=(const cNameGuard&) = delete;

private:
  // A dialog is looked at as it is activated: its items are there, and no key has reached it yet.
  static LRESULT CALLBACK WatchActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && t_pNameGuard)
      GuardedItemMessage([&] { return t_pNameGuard->Take(reinterpret_cast<HWND>(wParam)); });
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static LRESULT CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  int Take(HWND dialog);
  void Release();
  int Refused() const;

  static thread_local cNameGuard* t_pNameGuard;
  HWND m_hOwner;
  const char* m_pFilter;
  const char* m_pDefaultExtension;
  cNameBox m_Dialog;  // what the dialog is for and what its buffer holds; its text is read at each OK
  cNameGuard* m_pOuter;
  HHOOK m_hHook = nullptr;
  HWND m_hDialog = nullptr;
  HWND m_hNameBox = nullptr;
  WNDPROC m_pfnDialogProc = nullptr;
  // The filter chosen in the dialog, from 0: the dialog starts at its first.
  int m_nFilter = 0;
};
thread_local cNameGuard* cNameGuard::t_pNameGuard = nullptr;

// The file dialog of the run: the first window of the owner with a name box (the explorer dialog's
// edit box or combo box); 1 when it is taken. A dialog of another look is left alone.
int cNameGuard::Take(HWND dialog) {
  if (m_hDialog || GetWindow(dialog, GW_OWNER) != m_hOwner) return 0;
  HWND box = GetDlgItem(dialog, edt1) ? GetDlgItem(dialog, edt1) : GetDlgItem(dialog, cmb13);
  HWND edit = box ? EditIn(box) : nullptr;
  if (!edit) return 0;
  // As long as it goes: many names pasted to be chosen at once are each a path, and the guard refuses
  // whatever the dialog could not hold.
  SendMessageA(edit, EM_LIMITTEXT, 0, 0);
  m_hDialog = dialog;
  m_hNameBox = box;
  SetOwnProp(dialog, kNameGuardProp, this);
  m_pfnDialogProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DialogProc)));
  return 1;
}

void cNameGuard::Release() {
  if (!m_pfnDialogProc) return;
  SetWindowLongPtrW(m_hDialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnDialogProc));
  RemoveOwnProp(m_hDialog, kNameGuardProp);
  m_pfnDialogProc = nullptr;
}

LRESULT CALLBACK cNameGuard::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  cNameGuard* guard = static_cast<cNameGuard*>(OwnProp(dialog, kNameGuardProp));
  WNDPROC own = guard->m_pfnDialogProc;
  // The dialog takes a filter as its list closes on it, and adds that filter's extension.
  if (message == WM_COMMAND && LOWORD(wParam) == cmb1 && HIWORD(wParam) == CBN_SELENDOK)
    guard->m_nFilter = static_cast<int>(SendDlgItemMessageA(dialog, cmb1, CB_GETCURSEL, 0, 0));
  // OK, Return and a double click on a file all come as IDOK.
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK && GuardedItemMessage([&] { return guard->Refused(); }))
    return 0;
  if (message == WM_NCDESTROY) guard->Release();
  return CallWindowProcW(own, dialog, message, wParam, lParam);
}

// 1 when the name box's text is refused, with the editor's box over the dialog.
int cNameGuard::Refused() const {
  cNameBox box = m_Dialog;
  box.m_strFolder = FolderOf(m_hDialog);
  if (GoesIntoChosenFolder(m_hDialog, box.m_strFolder)) return 0;
  box.m_strText = WindowTextOf(m_hNameBox);
  box.m_strExtension = AddedExtension(m_pFilter, m_nFilter, m_pDefaultExtension);
  cString refusal = NameBoxRefusal(box);
  if (refusal.IsEmpty()) return 0;
  ErrorBoxOwnerF(m_hDialog, "%s", refusal.GetStr());
  return 1;
}

// An open or save dialog runs with the names typed into it guarded.
template <class Run>
BOOL RunGuarded(const OPENFILENAMEA& record, int forSave, Run run) {
  cNameGuard guard(record, forSave);
  return RunHolding(record.hwndOwner, run);
}

// What a dialog wrote into its buffer: one whole path, or a folder and each name chosen at once,
// zero-separated and ended by an empty text.
struct cWritten {
  std::string m_strFirst;              // the path, or the folder of the names
  std::vector<std::string> m_vNames;   // the names written whole
  bool m_bFirstWhole = false;
  bool m_bNamesCut = false;            // the names were written as far as the buffer went
};

// The dialog tells where the first name begins: right after the folder's zero where it wrote several.
// After a single path the buffer may still hold the end of the name it offered.
cWritten ReadWritten(const std::vector<char>& buffer, size_t firstName) {
  cWritten written;
  auto end = buffer.end(), at = std::find(buffer.begin(), end, '\0');
  written.m_strFirst.assign(buffer.begin(), at);
  written.m_bFirstWhole = at != end;
  if (!written.m_bFirstWhole || firstName != written.m_strFirst.size() + 1) return written;
  // The names end in an empty text; the buffer's end before it cut them.
  written.m_bNamesCut = true;
  for (auto name = at + 1; name != end; name = at + 1) {
    if (*name == '\0' || *name == kUnwritten) {
      written.m_bNamesCut = false;
      break;
    }
    at = std::find(name, end, '\0');
    if (at == end) break;
    written.m_vNames.emplace_back(name, at);
  }
  return written;
}

// The files a dialog chose, each by its own path, into chosen: every one where the editor takes
// several, else the first. 0 with a box when the dialog wrote a path cut, or cut the names the
// editor takes: the shell writes them as far as the buffer goes, without a word.
int ChosenWhole(HWND owner, const OPENFILENAMEA& record, const std::vector<char>& buffer, int forSave, int several,
                cVector<cString>& chosen) {
  cWritten written = ReadWritten(buffer, record.nFileOffset);
  cString refusal;
  if (!written.m_bFirstWhole) {
    std::string cut = written.m_strFirst;
    cut.erase(cut.find_last_not_of(kUnwritten) + 1);
    refusal = UnknownChoiceRefusal(cut.c_str(), forSave);
  } else if (written.m_bNamesCut && (several || written.m_vNames.empty())) {
    refusal = TooManyChoicesRefusal(written.m_strFirst, written.m_vNames.size(), 0);
  }
  if (!refusal.IsEmpty()) {
    ErrorBoxOwnerF(owner, "%s", refusal.GetStr());
    return 0;
  }
  if (written.m_vNames.empty()) chosen.Add(OwnFilePath(written.m_strFirst.c_str()));
  for (const std::string& name : written.m_vNames) {
    cString path;
    path.Format("%s\\%s", written.m_strFirst.c_str(), name.c_str());
    chosen.Add(OwnFilePath(path.GetStr()));
    if (!several) break;
  }
  return 1;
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
  if (!RunGuarded(record, 0, [&] { return g_pDialogs->RunOpen(record); })) {
    SetRefused(refused, RefusedAsTooLong(owner, 0));
    return 0;
  }
  cVector<cString> chosen;
  if (!ChosenWhole(owner, record, buffer, 0, multiSelect, chosen) || !ChoicesFit(owner, chosen, 0)) {
    SetRefused(refused, 1);
    return 0;
  }
  if (!multiSelect) lstrcpynA(path, chosen[0].GetStr(), size);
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
  // OFN_ALLOWMULTISELECT as the open dialog's: several names typed come back as a list with it or
  // without it, and the editor takes one file all the same.
  record.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_NOCHANGEDIR |
                 OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  if (!RunGuarded(record, 1, [&] { return g_pDialogs->RunSave(record); })) {
    SetRefused(refused, RefusedAsTooLong(owner, 1));
    return 0;
  }
  cVector<cString> chosen;
  if (!ChosenWhole(owner, record, buffer, 1, 0, chosen) || !ChoicesFit(owner, chosen, 1)) {
    SetRefused(refused, 1);
    return 0;
  }
  lstrcpynA(path, chosen[0].GetStr(), kMaxPath);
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
