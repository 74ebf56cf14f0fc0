#pragma once
// The properties through which our window procedures find their objects, read on every message.
// Each is a real window property (others may look it up), and the process keeps its own copy:
// under the window server every GetPropA is a round trip, most of a message's cost.

#include <windows.h>

void SetOwnProp(HWND window, const char* name, void* value);
// The value this process set under the name, null without one.
void* OwnProp(HWND window, const char* name);
void RemoveOwnProp(HWND window, const char* name);
// At WM_NCDESTROY: the window's properties end with it, and its handle may come back for another.
void ForgetOwnProps(HWND window);
