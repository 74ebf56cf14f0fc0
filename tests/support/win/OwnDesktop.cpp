#include "tests/support/win/OwnDesktop.h"

#include <windows.h>

#include <string>

const char* OwnDesktopName() {
  static const std::string name = [] {
    char text[64] = {};
    GetUserObjectInformationA(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, text, sizeof text - 1, nullptr);
    return std::string(text);
  }();
  return name.c_str();
}
