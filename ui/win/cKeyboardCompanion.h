#pragma once
// The editor's companion on an X display with a window manager: vontaris-keyboard, a program of the
// display's own beside the editor, which sees the author's input to every program and the manager's
// active window, and keeps the keyboard with the program the author works in. The editor tells it
// which of its windows has the keyboard; it asks the manager to show that window active where the
// author works in the editor, and never where they chose another program. It brings each window of
// the editor's that the manager stacked below its owner up above it again. Where it cannot start (on
// Windows, or without the program), the editor asks the manager itself.

#include <windows.h>

#include <cstdint>

class cKeyboardCompanion {
public:
  cKeyboardCompanion() = default;
  cKeyboardCompanion(const cKeyboardCompanion&) = delete;
  cKeyboardCompanion& operator=(const cKeyboardCompanion&) = delete;
  // The stream closes with the editor, and the companion ends with it.
  ~cKeyboardCompanion();
  bool Runs() const { return m_nOurs != kNoSocket; }
  // The window that has the keyboard by the editor's rules (none for nullptr), told where it changed.
  // The companion starts as the first window of the editor's shows on an X display.
  void TellHolder(HWND window);

private:
  // Starts the companion beside the editor's program; whether it runs.
  bool Start();
  void Close();

  // The two ends of the stream to the companion, sockets of the system's (its SOCKET handles).
  static constexpr uintptr_t kNoSocket = ~static_cast<uintptr_t>(0);
  uintptr_t m_nOurs = kNoSocket;
  uintptr_t m_nTheirs = kNoSocket;
  bool m_bStarted = false;
  HWND m_hTold = nullptr;
};
