#pragma once
// Input through the system's input queue (SendInput) at real screen positions, shared by the window
// tests and the monkey run's driver: the editor meets it as it meets a user's, hit tests and hooks
// included. Each call returns once the system shows the event arrived, a minute at most.

#include <windows.h>

#include <vector>

// A move of the pointer to a point of the screen; a press or release of VK_LBUTTON or VK_RBUTTON
// with the move to its point in the one event, so that the system places it there whatever moved the
// pointer just before (time: the event's time stamp, 0 for the moment it is sent); a press or release
// of a key.
INPUT PointerTo(POINT screen);
INPUT ButtonAt(int button, bool up, POINT screen, DWORD time = 0);
INPUT KeyInput(WORD key, bool up);
// Events sent in one call, queued right after one another with no wait between: what another
// program reads late from its display (a pointer crossing) comes between them only by the chance of a
// moment, as Wine queues each event on its own. Whether all were taken; where not, the report given to
// ReportLostInputTo hears of it.
bool SendTogether(std::vector<INPUT> inputs);
void SendMouse(DWORD flags, LONG x, LONG y, DWORD data = 0, DWORD time = 0);
void SendKey(WORD key, WORD scan, DWORD flags);
// Each false when the system has not shown the event arrived within the minute; the report given
// to ReportLostInputTo then hears what was waited for.
bool MoveCursorTo(POINT screen);
// VK_LBUTTON or VK_RBUTTON, where the cursor is.
bool PressButton(int button, DWORD time = 0);
bool ReleaseButton(int button, DWORD time = 0);
// Two clicks of the left button where the cursor is, one double click however long the events take
// to arrive on a loaded machine: all four carry the first press's time, as a quick hand's would.
bool DoubleClickButton();
// Who hears, in a whole sentence, of input that never arrived or was not taken: the test programs
// fail the test that sent it (tests/support/win/program/InputArrival.cpp); none by default.
void ReportLostInputTo(void (*report)(const char* what));
