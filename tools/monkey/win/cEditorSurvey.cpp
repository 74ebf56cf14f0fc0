/*
 * Takes a snapshot of a process's visible top-level windows and answers questions from it. Take
 * enumerates the windows; AddWindow filters and classifies them and puts each in two lists, one
 * left in z-order and one sorted afterwards. IndexOf joins the lists by handle, and Front also
 * asks the system for the thread's active window. The free functions at the end fetch texts,
 * classes and controls, and the classification leans on them too.
 */
#include "tools/monkey/win/cEditorSurvey.h"

#include <algorithm>
#include <cstdio>

namespace {

// Control ids of the system's dialogs: a message box's text, a file dialog's name box (a combo box
// or an edit) and folder list.
constexpr int kBoxTextId = 0xFFFF;
constexpr int kFileNameComboId = 0x47C;
constexpr int kFileNameEditId = 0x480;
constexpr int kLookInComboId = 0x471;

struct cSearch {
  DWORD m_nProcessId;
  cEditorSurvey* m_pSurvey;
};

// A null class or a negative id matches anything. Hidden controls do not count, as ControlsOf
// leaves them out.
bool HasChild(HWND window, const char* className, int id = -1) {
  for (HWND child : ControlsOf(window))
    if ((!className || ClassOf(child) == className) && (id < 0 || GetDlgCtrlID(child) == id)) return true;
  return false;
}

// Looks at direct children only, hidden ones included, so a tab control deeper inside makes no
// sheet.
bool IsPropertySheet(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (ClassOf(child) == "SysTabControl32") return true;
  return false;
}

eWaitKind WaitKindOf(HWND window) {
  // The order matters: a file dialog has buttons and texts of its own, so the narrower tests come
  // before those for a box and a modal frame.
  if (FileNameBox(window)) return eWaitKind::kFileDialog;
  if (HasChild(window, "SysTreeView32") && !IsPropertySheet(window)) return eWaitKind::kFolderDialog;
  if (HasChild(window, "Static", kBoxTextId) && HasChild(window, "Button")) return eWaitKind::kBox;
  // The editor's modal dialogs have modal frames; its own windows and sheets, which stay while the
  // author works elsewhere, have none, or are property sheets.
  bool modalFrame = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME) != 0;
  return modalFrame && !IsPropertySheet(window) ? eWaitKind::kModalDialog : eWaitKind::kNone;
}

// A window without any visible control counts as inputless too.
bool IsInputless(HWND window) {
  for (HWND child : ControlsOf(window))
    if (ClassOf(child) != "Static") return false;
  return true;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM param) {
  cSearch& search = *reinterpret_cast<cSearch*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // TRUE goes on to the next window; FALSE would end the whole enumeration.
  if (process != search.m_nProcessId || !IsWindowVisible(window)) return TRUE;
  cEditorWindow seen;
  seen.m_hWnd = window;
  GetWindowRect(window, &seen.m_rcWindow);
  if (!IsOnScreen(seen.m_rcWindow)) return TRUE;
  std::string className = ClassOf(window);
  // #32768 is the system's class for menus and #32770 for dialogs. Windows of other classes, such
  // as the main frame, never enter the survey.
  if (className == "#32768") seen.m_eSurface = eSurfaceKind::kMenu;
  else if (className == "ComboLBox") seen.m_eSurface = eSurfaceKind::kDropList;
  else if (className != "#32770") return TRUE;
  seen.m_hOwner = GetWindow(window, GW_OWNER);
  seen.m_bEnabled = IsWindowEnabled(window) != 0;
  // A menu or a list has no caption: its class names it in the log.
  seen.m_strCaption = seen.m_eSurface == eSurfaceKind::kDialog ? CaptionOf(window) : "(" + className + ")";
  if (seen.m_eSurface == eSurfaceKind::kDialog) {
    seen.m_eWait = WaitKindOf(window);
    seen.m_bInputless = IsInputless(window);
  }
  // Both lists must get the same handles: Front uses IndexOf on each z-order handle without
  // testing for -1.
  search.m_pSurvey->m_vWindows.push_back(seen);
  search.m_pSurvey->m_vZOrder.push_back(window);
  return TRUE;
}

BOOL CALLBACK AddControl(HWND child, LPARAM param) {
  RECT rect = {};
  GetWindowRect(child, &rect);
  if (IsWindowVisible(child) && rect.right > rect.left && rect.bottom > rect.top)
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(child);
  return TRUE;
}

}  // namespace

// Touching an edge is not enough: a rectangle whose right side is 0 lies outside, and an empty one
// is never on the screen.
bool IsOnScreen(const RECT& rect) {
  return rect.right > 0 && rect.bottom > 0 && rect.left < GetSystemMetrics(SM_CXSCREEN) &&
         rect.top < GetSystemMetrics(SM_CYSCREEN) && rect.right > rect.left && rect.bottom > rect.top;
}

cEditorSurvey cEditorSurvey::Take(DWORD processId) {
  cEditorSurvey survey;
  cSearch search{processId, &survey};
  EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&search));
  // Windows equal in caption, left and top keep their z-order, as the sort is stable.
  std::stable_sort(survey.m_vWindows.begin(), survey.m_vWindows.end(),
                   [](const cEditorWindow& a, const cEditorWindow& b) {
                     if (a.m_strCaption != b.m_strCaption) return a.m_strCaption < b.m_strCaption;
                     if (a.m_rcWindow.left != b.m_rcWindow.left) return a.m_rcWindow.left < b.m_rcWindow.left;
                     return a.m_rcWindow.top < b.m_rcWindow.top;
                   });
  return survey;
}

int cEditorSurvey::IndexOf(HWND window) const {
  for (size_t i = 0; i < m_vWindows.size(); ++i)
    if (m_vWindows[i].m_hWnd == window) return static_cast<int>(i);
  return -1;
}

int cEditorSurvey::Front(DWORD threadId) const {
  for (HWND window : m_vZOrder) {
    const cEditorWindow& seen = m_vWindows[static_cast<size_t>(IndexOf(window))];
    if (seen.m_eSurface != eSurfaceKind::kDialog) return IndexOf(window);
  }
  // A disabled waiting window is passed over: when a box disables the modal dialog below it, the
  // box is the one chosen.
  for (HWND window : m_vZOrder) {
    const cEditorWindow& seen = m_vWindows[static_cast<size_t>(IndexOf(window))];
    if (seen.m_eWait != eWaitKind::kNone && seen.m_bEnabled) return IndexOf(window);
  }
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(threadId, &info) || !info.hwndActive) return -1;
  // The active window may be missing from the survey, as the hidden frame is, and the result is
  // then -1.
  return IndexOf(GetAncestor(info.hwndActive, GA_ROOT));
}

std::vector<cWindowFacts> cEditorSurvey::Facts() const {
  std::vector<cWindowFacts> facts;
  for (const cEditorWindow& seen : m_vWindows) {
    if (seen.m_eSurface != eSurfaceKind::kDialog || seen.m_bInputless) continue;
    cWindowFacts window;
    // The handle serves as the id, so a caller can turn a fact back into its window with IndexOf.
    window.m_nId = reinterpret_cast<uintptr_t>(seen.m_hWnd);
    window.m_nOwner = reinterpret_cast<uintptr_t>(seen.m_hOwner);
    window.m_eWait = seen.m_eWait;
    window.m_bEnabled = seen.m_bEnabled;
    window.m_strCaption = seen.m_strCaption;
    facts.push_back(window);
  }
  return facts;
}

std::string cEditorSurvey::Signature() const {
  std::string signature;
  for (const cEditorWindow& seen : m_vWindows) {
    char line[96];
    std::snprintf(line, sizeof line, "%p %d %ld,%ld,%ld,%ld|", static_cast<void*>(seen.m_hWnd), seen.m_bEnabled ? 1 : 0,
                  seen.m_rcWindow.left, seen.m_rcWindow.top, seen.m_rcWindow.right, seen.m_rcWindow.bottom);
    // The caption is added outside the fixed buffer, so a long one cannot push out the numbers.
    signature += line + seen.m_strCaption + "\n";
  }
  return signature;
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  // The first call only measures. As the length is passed in, no closing null is counted, and the
  // string gets its exact size.
  int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &utf8[0], length, nullptr, nullptr);
  return utf8;
}

std::string Utf8FromAnsi(const std::string& text) {
  if (text.empty()) return std::string();
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return Utf8(wide);
}

// Goes by way of UTF-16, since Windows has no direct conversion. A character that the code page
// lacks comes out as a substitute, so the way back need not give the same text.
std::string AnsiFromUtf8(const std::string& text) {
  if (text.empty()) return std::string();
  int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), length, &ansi[0], bytes, nullptr, nullptr);
  return ansi;
}

std::string CaptionOf(HWND window) {
  // Another process's window: its text as the system keeps it, without a message to the window,
  // which may not answer.
  wchar_t text[256] = {};
  InternalGetWindowText(window, text, 256);
  return Utf8(text);
}

std::string ClassOf(HWND window) {
  // A longer class name is cut to 63 characters, and a window that is gone gives an empty one.
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<HWND> ControlsOf(HWND window) {
  std::vector<HWND> controls;
  EnumChildWindows(window, AddControl, reinterpret_cast<LPARAM>(&controls));
  return controls;
}

// Asks for both the name box and the folder list, as one id alone could belong to some other
// dialog. The first match is kept. WaitKindOf relies on the null to tell other windows from file
// dialogs.
HWND FileNameBox(HWND dialog) {
  HWND box = nullptr;
  bool lookIn = false;
  for (HWND child : ControlsOf(dialog)) {
    int id = GetDlgCtrlID(child);
    if (id == kLookInComboId) lookIn = true;
    if ((id == kFileNameComboId || id == kFileNameEditId) && !box) box = child;
  }
  if (!box || !lookIn) return nullptr;
  // The combo box's own edit takes the typing.
  HWND edit = FindWindowExA(box, nullptr, "Edit", nullptr);
  return edit ? edit : box;
}
