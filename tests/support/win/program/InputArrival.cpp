// Part of every Windows test program that sends input: an event that the system never shows
// arrived (tests/support/win/ScreenInput.h) fails the test that sent it, naming the event, rather
// than letting it go on as if the event had come.
#include <gtest/gtest.h>

#include "tests/support/win/ScreenInput.h"

namespace {
const bool g_bLostInputFails = [] {
  ReportLostInputTo([](const char* what) { ADD_FAILURE() << what; });
  return true;
}();
}  // namespace
