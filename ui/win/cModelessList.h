#pragma once
// The modeless dialogs and property sheets of the program. They run no message loop of their own:
// the main loop offers every message here first, for their accelerators and dialog navigation, and
// ends the sheets that the user has closed.
//
// It is also the one place where they are taken from the user: every modal dialog, box, file
// dialog and window that runs over the others holds them (disables those that are enabled) while
// it runs, and each hold gives back only the windows it took, so holds nest. A window made while a
// hold is in effect is held too, unless the window that runs over the others made it.

#include <windows.h>

#include "app/cVector.h"
#include "ui/cWindowHolds.h"

class cDialog;
class cPropSheet;

struct cSheetEntry {
  cPropSheet* m_lpKey = nullptr;
  cPropSheet** m_lppOwner = nullptr;  // the owner's pointer, cleared when the list deletes the sheet
};

class cModelessList {
public:
  void AddWindow(cDialog* dialog);
  // 1 when the window was registered under that pointer (and is no longer), 0 otherwise.
  int RemoveWindow(void* registered);
  void AddSheet(cPropSheet* sheet, cPropSheet** owner);
  int RemoveSheet(const cPropSheet* key);
  // 1 when the message was consumed: the loop then neither translates nor dispatches it.
  int PreTranslateMessage(MSG* message);
  void ShowAll(int flag);
  // Disables the registered top-level windows that are enabled, but the owner of the modal run
  // (the system disables and enables that one itself, and gives it back the activation); the
  // hold's number, never 0.
  int Hold(HWND owner);
  // Enables again the windows the hold took, and zeroes the number; nothing for 0.
  void Release(int& hold);
  // The window of the dialog or sheet that runs while the hold lasts: what it makes stays free.
  void SetRunner(int hold, HWND runner);
  // A top-level window just made: held (disabled) by the first hold in effect whose runner did not
  // make it; a page goes with its sheet.
  void HoldIfMadeUnder(HWND window);
  // 1 while a modal dialog, box, file dialog or window that runs over the others holds the rest.
  int Waiting() const { return m_Holds.Count() > 0 ? 1 : 0; }
  // After a window that ran over the others has gone: its opener takes the activation back, unless
  // a shown window of the editor took it already (the hidden main frame is none).
  void ActivateOpener(HWND opener);
  // Each registered window's OnIdle, in registration order.
  void IdleAll();
  int IsRegistered(const cDialog* dialog) const;

  cList<cDialog*> m_Windows;
  cList<cSheetEntry> m_Sheets;

private:
  int TranslateAccelerators(MSG* message);
  int EndFinishedSheet();
  // A registered dialog's or sheet's window, disabled (0) or enabled through its style bit.
  void Enable(HWND window, int flag);

  cWindowHolds m_Holds;
};

// A hold for as long as a modal run (a box, a file dialog) lasts. The system enables the run's
// owner as the run ends: an owner that a dialog still holds is disabled again.
class cModalHold {
public:
  cModalHold(cModelessList& list, HWND owner);
  ~cModalHold();
  cModalHold(const cModalHold&) = delete;
  cModalHold& operator=(const cModalHold&) = delete;

private:
  cModelessList& m_List;
  int m_nHold;
  HWND m_hWndHeldOwner = nullptr;  // the owner's top-level window, when it was disabled already
};

extern cModelessList g_ModelessList;
