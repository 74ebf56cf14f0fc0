#pragma once
// Input as an author makes it, through the system's input queue (SendInput) at real screen
// positions: the editor meets it as it meets a user's, hit tests, hooks and dialog navigation
// included. The driver paces the steps (cEditorRun::Ping) so that the editor takes them in turn.

#include <windows.h>

#include <string>

#include "tests/support/win/ScreenInput.h"
#include "tools/monkey/MonkeyPlan.h"

// Wheel notches where the cursor is; positive turns away from the user.
void TurnWheel(int notches);
void KeyDown(WORD key);
void KeyUp(WORD key);
// The modifiers of a chord down, its key pressed and released, the modifiers up.
void PressChord(const cChord& chord);
// One character of text: a key of the keyboard where it has one, the character itself otherwise.
void TypeChar(wchar_t character);
// The text of the program's code page as characters (MultiByteToWideChar with CP_ACP).
std::wstring WideText(const std::string& text);
