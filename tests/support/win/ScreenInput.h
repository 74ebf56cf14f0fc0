#pragma once
// Input through the system's input queue (SendInput) at real screen positions, shared by the window
// tests and the monkey run's driver: the editor meets it as it meets a user's, hit tests and hooks
// included. Each call returns once the system shows the event arrived.

#include <windows.h>

void SendMouse(DWORD flags, LONG x, LONG y, DWORD data = 0);
void SendKey(WORD key, WORD scan, DWORD flags);
void MoveCursorTo(POINT screen);
// VK_LBUTTON or VK_RBUTTON, where the cursor is.
void PressButton(int button);
void ReleaseButton(int button);
