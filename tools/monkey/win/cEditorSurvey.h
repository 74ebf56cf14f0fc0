#pragma once
// What the editor shows at one moment, seen from outside its process: its visible top-level
// windows that an author can aim at (dialogs, property sheets, boxes, the system's file dialogs,
// open menus and drop-down lists), each with what makes it wait for the author.

#include <windows.h>

#include <string>
#include <vector>

#include "tools/monkey/MonkeyJudge.h"

enum class eSurfaceKind { kDialog, kMenu, kDropList };

struct cEditorWindow {
  HWND m_hWnd = nullptr;
  HWND m_hOwner = nullptr;
  eSurfaceKind m_eSurface = eSurfaceKind::kDialog;
  eWaitKind m_eWait = eWaitKind::kNone;
  bool m_bEnabled = true;
  bool m_bInputless = false;  // nothing in it takes input (a status popup of static texts)
  std::string m_strCaption;   // UTF-8
  RECT m_rcWindow = {};
};

class cEditorSurvey {
public:
  // The windows of the process, in a stable order: by caption, then place (the same windows in the
  // same places give the same order, whichever was made first).
  static cEditorSurvey Take(DWORD processId);

  // The index of the window an author works in now: an open menu or drop-down list, else the
  // topmost waiting window that takes input, else the active one; -1 with none.
  int Front(DWORD threadId) const;
  int IndexOf(HWND window) const;
  // The dialogs as the rules see them (menus, lists and windows without input left out).
  std::vector<cWindowFacts> Facts() const;
  // A summary that changes with any window shown, hidden, moved, enabled or renamed.
  std::string Signature() const;

  std::vector<cEditorWindow> m_vWindows;
  std::vector<HWND> m_vZOrder;  // the same windows, topmost first
};

// Whether some of a window's rectangle lies on the screen.
bool IsOnScreen(const RECT& rect);

// UTF-8 texts of windows, for the log.
std::string CaptionOf(HWND window);
std::string ClassOf(HWND window);
std::string Utf8(const std::wstring& text);
// The program's code page to UTF-8.
std::string Utf8FromAnsi(const std::string& text);
std::string AnsiFromUtf8(const std::string& text);
// The visible descendants of a window with an area, in the order the system lists them.
std::vector<HWND> ControlsOf(HWND window);
// The file name box of a system file dialog; null for another window.
HWND FileNameBox(HWND dialog);
