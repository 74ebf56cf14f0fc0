/*
 * Reads the name of the desktop that the calling thread is on.
 */
#include "tests/support/win/OwnDesktop.h"

#include <windows.h>

#include <string>

std::string ThreadDesktopName() {
  char text[64] = {};
  GetUserObjectInformationA(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, text, sizeof text - 1, nullptr);
  return text;
}

const char* OwnDesktopName() {
  // Read once, at the first call; the static keeps the returned pointer valid afterwards.
  static const std::string name = ThreadDesktopName();
  return name.c_str();
}
