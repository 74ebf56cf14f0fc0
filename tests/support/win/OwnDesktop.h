#pragma once
// The desktop of the test program's own, made and served by its launcher (tools/desktop/DesktopRun.cpp)
// before the program starts: programs that run side by side would otherwise take the activation
// from each other's windows.

#include <string>

// The calling thread's desktop's name, as it is now.
std::string ThreadDesktopName();

// The name of the desktop the program started on: "vx_test_" and the launcher's process id.
const char* OwnDesktopName();
