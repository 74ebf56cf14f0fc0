// Part of every Windows test program: its tests activate and focus windows, click, type and answer
// boxes, so the program runs on a desktop of its own, served before it started; where the desktop
// cannot make windows the program fails once, before any test, and Wine's messages above tell why.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/support/win/OwnDesktop.h"
#include "tools/desktop/DesktopFault.h"

namespace {
class cDesktopCheck : public ::testing::Environment {
public:
  void SetUp() override { ASSERT_EQ(DesktopFault(), "") << "on the desktop " << OwnDesktopName(); }
};

::testing::Environment* const g_pDesktopCheck = ::testing::AddGlobalTestEnvironment(new cDesktopCheck);

// A thread that the process managing the desktop runs and ends, as its own short-lived threads do.
int RunAThreadOfTheDesktopsManager() {
  DWORD manager = 0;
  GetWindowThreadProcessId(GetDesktopWindow(), &manager);
  HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, manager);
  if (!process) return 0;
  // kernel32 lies at the same address in every process of a session.
  auto sleep = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "Sleep")));
  HANDLE thread = CreateRemoteThread(process, nullptr, 0, sleep, nullptr, 0, nullptr);
  int ended = thread && WaitForSingleObject(thread, 60000) == WAIT_OBJECT_0;
  if (thread) CloseHandle(thread);
  CloseHandle(process);
  return ended;
}
}  // namespace

TEST(TestProgram, RunsOnADesktopOfItsOwn) {
  EXPECT_EQ(std::string(OwnDesktopName()).rfind("vx_test_", 0), 0u) << OwnDesktopName();
  EXPECT_EQ(DesktopFault(), "");
}

TEST(TestProgram, KeepsItsDesktopWhenAThreadOfTheDesktopsManagerEnds) {
  const std::string desktop = OwnDesktopName();
  ASSERT_EQ(RunAThreadOfTheDesktopsManager(), 1);
  // The desktop would be closed a second after the thread's end.
  Sleep(1500);
  EXPECT_EQ(ThreadDesktopName(), desktop);
  EXPECT_EQ(DesktopFault(), "");
}
