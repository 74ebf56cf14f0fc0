#pragma once
// The shell's open, save and folder dialogs, and a few small user-interface operations.

#include <windows.h>
#include <commdlg.h>

#include "app/cString.h"
#include "app/cVector.h"

// Runs the shell's dialogs; tests put one here that answers without a window.
// The folder browser's room for a chosen folder: one longer than a path buffer comes back whole, to
// be named in the box that refuses it.
constexpr int kChoiceRoom = 1040;

class cFileDialogSeam {
public:
  virtual ~cFileDialogSeam() = default;
  virtual BOOL RunOpen(OPENFILENAMEA& record);
  virtual BOOL RunSave(OPENFILENAMEA& record);
  // Fills folder (kChoiceRoom bytes) with the chosen folder; FALSE on cancel.
  virtual BOOL RunFolder(HWND owner, const char* initialFolder, const char* title, char* folder);
  // Why the last open or save dialog returned FALSE: 0 for a cancel, else the shell's error.
  virtual DWORD LastError();
};
void SetFileDialogSeam(cFileDialogSeam* seam);

// The dialogs return 1 only with chosen paths that each fit a path buffer (kMaxPath bytes, the zero
// counted); a choice that does not fit is refused with a box that says so, never cut and never taken
// for a cancel: the dialog returns 0 and *refused, when given, is set. The save dialog's choice fits
// with the temporary name that a save writes first (SavedPathFits), and its box names that limit.
// Each chosen path is the file's own (OwnFilePath). A dialog without multiSelect, and the save
// dialog, give one file in path; the open dialog with it gives every file chosen at once in results,
// path (size bytes, the dialog's buffer) left empty, or a box that says how many its buffer holds.
int OpenFileDialog(HWND owner, char* path, int size, const char* initialFolder, const char* title,
                   const char* filter, const char* defaultExtension, int multiSelect, cVector<cString>* results,
                   int* refused = nullptr);
int SaveFileDialog(HWND owner, char* path, const char* initialFolder, const char* title, const char* filter,
                   const char* defaultExtension, int keepName, int* refused = nullptr);
int ChooseFolder(HWND owner, char* folder, const char* initialFolder, const char* title);

int ConfirmExit(HWND owner);
void SetWaitCursor();
void SetArrowCursor();
