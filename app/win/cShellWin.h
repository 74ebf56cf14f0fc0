#pragma once
// The Windows shell behind the portable seam: real message boxes, the process's main window,
// memory status, the multimedia clock, the screen metrics and the beep.

#include <windows.h>

#include <string>

#include "app/cShellSeam.h"

// The process's main window: the window that bad indices destroy and close requests go to.
extern HWND g_hMainWnd;
extern DWORD g_nUiThreadId;
// Posted to the main window when it or another window the author cannot see took the activation,
// or the active window was hidden: the activation goes on to a shown window.
constexpr UINT kMsgPassActivation = WM_APP + 2;

class cShellWin : public cShellSeam {
public:
  int ShowBox(void* owner, const char* text, const char* caption, unsigned type) override;
  void* ActiveWindow() override { return GetActiveWindow(); }
  void DestroyMainWindow() override;
  void PostCloseRequest() override;
  uint64_t FreePhysicalMemory() override;
  uint32_t TickCount() override;
  void FullScreenSize(int32_t& width, int32_t& height) override;
  void Beep() override;
};

// How wide a line a box shows on the screen of its owner: a box widens itself to its longest line,
// past the screen if need be, so a line wider than the screen leaves room for, in the box's own font,
// is broken between whole characters (BrokenLine) into the longest pieces that fit.
class cBoxLineMeasure {
public:
  explicit cBoxLineMeasure(HWND owner);
  ~cBoxLineMeasure();
  cBoxLineMeasure(const cBoxLineMeasure&) = delete;
  cBoxLineMeasure& operator=(const cBoxLineMeasure&) = delete;
  // 1 when the line fits; every line does where the screen or the font could not be looked at.
  bool Fits(const std::string& line) const;

private:
  HDC m_hScreen = nullptr;
  HFONT m_hFont = nullptr;
  HGDIOBJ m_hPrevious = nullptr;
  int m_nRoom = 0;
};

// Installs the Windows shell seam; the user-interface thread is the caller's.
void InstallShellWin();
