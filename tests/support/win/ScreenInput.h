#pragma once
// Input through the system's input queue (SendInput) at real screen positions, shared by the window
// tests and the monkey run's driver: the editor meets it as it meets a user's, hit tests and hooks
// included. Each call returns once the system shows the event arrived, a minute at most.

#include <windows.h>

void SendMouse(DWORD flags, LONG x, LONG y, DWORD data = 0);
void SendKey(WORD key, WORD scan, DWORD flags);
// Each false when the system has not shown the event arrived within the minute; the report given
// to ReportLostInputTo is then called with what was waited for.
bool MoveCursorTo(POINT screen);
// VK_LBUTTON or VK_RBUTTON, where the cursor is.
bool PressButton(int button);
bool ReleaseButton(int button);
// Who hears of an event that never arrived: the test programs fail the test that sent it, by the
// event's name (tests/support/win/program/InputArrival.cpp); none by default.
void ReportLostInputTo(void (*report)(const char* what));
