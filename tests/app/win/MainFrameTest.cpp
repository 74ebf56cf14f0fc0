/*
 * Tests the editor's main frame window and the message loop with its idle tick, using real windows
 * and real messages. The fixture puts test functions into the frame's services, so that the frame
 * makes a cTestEditor in place of the real stage editor. That editor and the test database add a
 * letter to one shared log for each step of a tick, which lets a test check both the order and the
 * number of steps. The frame, the editor's counters and the activation flags are globals, so the
 * fixture sets them up before each test and clears them afterwards. Tests that run the loop need
 * something to post a quit message, either a chosen tick or a second thread.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "app/Utility.h"
#include "app/cApplication.h"
#include "app/cStateStack.h"
#include "app/win/MainLoop.h"
#include "app/win/cMainFrame.h"
#include "app/win/cShellWin.h"
#include "app/win/cWorkerThread.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/BoxAnswerer.h"
#include "tests/support/win/ProbeDialog.h"
#include "tests/support/win/ProgramMinimise.h"
#include "tools/desktop/ProgramStart.h"
#include "ui/win/cModelessList.h"

namespace {
// Stands in for the stage editor window: records what the frame and the idle tick ask of it.
class cTestEditor : public cEditorWindow {
public:
  // Proc is a static function without an object, so the instance pointer has to be set before the
  // window gets its first message.
  explicit cTestEditor(cMainFrame& frame) : cEditorWindow(104, &frame, kKindDialog, &g_ModelessList) {
    s_lpInstance = this;
    m_lpfnProc = Proc;
    ++s_nMade;
  }
  // The window is destroyed here, while the object is still a cTestEditor and messages sent during
  // the destruction reach its own overrides. The pointer is cleared only if it still names this
  // object, so an old editor cannot clear the pointer of a newer one.
  ~cTestEditor() override {
    Destroy();
    ++s_nDeleted;
    if (s_lpInstance == this) s_lpInstance = nullptr;
  }
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
  }
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    return WindowProc(window, message, wParam, lParam);
  }
  void OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDialog::OnInitDialog(wParam, lParam);
    m_bInitialized = 1;
  }
  void OnIdle() override {
    s_strLog += "I";
    // The flag is cleared before the throw, so exactly one tick fails and a loop that survives it
    // can go on normally.
    if (m_bFailIdle) {
      m_bFailIdle = false;
      throw std::bad_alloc();
    }
  }
  void OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (!AcceptCommand(wParam)) return;
    cDialog::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == 2001) ++m_nAccelerated;
  }
  void CreatePaletteWindows() override { ++m_nPalettesMade; }
  void PaintDataSheetPreviews() override {
    s_strLog += "S";
    // What the queue held when the tick ran, and the end of the loop after a given tick.
    s_vQueueAtTick.push_back(HIWORD(GetQueueStatus(QS_ALLINPUT)));
    // The count is at least 1 here, so a quit tick of 0 means that no tick ends the loop.
    if (static_cast<int>(s_vQueueAtTick.size()) == s_nQuitAtTick) PostQuitMessage(7);
  }
  void PaintPalettePreviews() override { s_strLog += "P"; }

  bool m_bFailIdle = false;
  int m_nAccelerated = 0;
  int m_nPalettesMade = 0;
  static cTestEditor* s_lpInstance;
  static int s_nMade;
  static int s_nDeleted;
  static std::string s_strLog;
  static std::vector<DWORD> s_vQueueAtTick;
  static int s_nQuitAtTick;
};
cTestEditor* cTestEditor::s_lpInstance = nullptr;
std::vector<DWORD> cTestEditor::s_vQueueAtTick;
int cTestEditor::s_nQuitAtTick = 0;
int cTestEditor::s_nMade = 0;
int cTestEditor::s_nDeleted = 0;
std::string cTestEditor::s_strLog;

// Stand in for the windows that the other editors open, owned by the stage editor as theirs are:
// the world map window with its palette, and any other editor window.
using cTestWorldMap = cProbeDialog<321>;
using cTestPalette = cProbeDialog<322>;
using cTestOtherEditor = cProbeDialog<323>;

class cTestDatabase : public cPreviewSheetLink {
public:
  // Decides how the idle tick is paced: with 0 it waits for a message, with 1 it runs by the
  // clock.
  int PreviewAnimates() override { return m_bAnimates; }
  void TickPreview(int32_t step) override {
    ++m_nTicks;
    m_nStep = step;
    cTestEditor::s_strLog += "T";
    // Reads the clock's counter directly, because a call of TickCount would itself move the clock
    // on.
    if (m_pClock) m_vTickTimes.push_back(*m_pClock);
  }
  int m_bAnimates = 1;
  int m_nTicks = 0;
  int m_nStep = 0;
  const uint32_t* m_pClock = nullptr;
  std::vector<uint32_t> m_vTickTimes;
};

// A clock that moves on by a millisecond each time it is read.
class cSteppingClock : public cFakeShell {
public:
  // Time passes only through these reads, so the tests of the pacing do not depend on the
  // machine's speed.
  uint32_t TickCount() override { return m_nTick++; }
};

int g_nResets = 0;
int g_nTestPlayEnds = 0;
bool g_bFailToMake = false;

// Put into the frame's services as the maker of editors. The throw starts inside the frame's own
// message handling, which is where the fault test wants it.
cEditorWindow* MakeTestEditor(cMainFrame& frame) {
  if (g_bFailToMake) throw std::bad_alloc();
  return new cTestEditor(frame);
}

// Gives each test a fresh frame window with counting services, a scratch folder and a log of the
// error reports.
class MainFrameTest : public ::testing::Test {
protected:
  MainFrameTest() {
    InstallShellWin();
    // A window class can be registered only once in a process, while this constructor runs for
    // each test; the static keeps the first result.
    static const int registered = RegisterMainFrameClass(GetModuleHandleA(nullptr));
    EXPECT_EQ(registered, 1);
    cTestEditor::s_nMade = cTestEditor::s_nDeleted = 0;
    cTestEditor::s_strLog.clear();
    cTestEditor::s_vQueueAtTick.clear();
    cTestEditor::s_nQuitAtTick = 0;
    g_nResets = g_nTestPlayEnds = 0;
    g_bFailToMake = false;
    g_MainFrame.m_Services.m_pfnMakeEditor = MakeTestEditor;
    g_MainFrame.m_Services.m_pfnResetEditState = [] { ++g_nResets; };
    g_MainFrame.m_Services.m_pfnEndTestPlay = [] { ++g_nTestPlayEnds; };
    g_MainFrame.m_nEditorKind = 0;
    EXPECT_EQ(CreateMainFrameWindow(GetModuleHandleA(nullptr)), 1);
  }
  // The editor goes first, while the frame that it was given as its parent still exists. The frame
  // may already be gone, as after the closing test, hence the IsWindow check.
  ~MainFrameTest() override {
    SafeDelete(g_MainFrame.m_lpStageEditor);
    if (IsWindow(g_hMainWnd)) DestroyWindow(g_hMainWnd);
    MSG message;
    // A quit message left in the queue would end the loop of the next test at once.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {}  // the quit message too
    g_hMainWnd = nullptr;
    g_MainFrame.m_Services = cStageEditorServices();
    g_bAppActive = 0;
    g_bRefocusEditor = 0;
    SetShell(nullptr);
  }
  HWND Frame() const { return g_MainFrame.m_hWnd; }
  cTestEditor* MakeEditor() {
    g_MainFrame.CreateStageEditor();
    // The cast holds because the fixture's service makes nothing but cTestEditor objects.
    return static_cast<cTestEditor*>(g_MainFrame.m_lpStageEditor);
  }

  cScratchFolder m_Folder;
  cTestReportLog m_Log;
};

// A dialog given the focus passes it on to its first control.
bool FocusIn(HWND window) { return GetFocus() == window || IsChild(window, GetFocus()); }

// Throws away the messages in front of the quit message. If there is none, the queue ends up empty
// and the code keeps the caller's value.
bool QuitPosted(WPARAM* code) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    if (message.message == WM_QUIT) {
      *code = message.wParam;
      return true;
    }
  return false;
}

struct cWaitingLoad {
  cWorkerThread* m_pWorker;
};
// A load that never finishes by itself: the thread ends only when the worker is told to stop, so a
// thread that has ended proves that the request was made.
unsigned __stdcall WaitForStop(void* param) {
  cWorkerThread* worker = static_cast<cWaitingLoad*>(param)->m_pWorker;
  while (!worker->ShouldStop()) Sleep(1);
  return 1;
}
}  // namespace

TEST_F(MainFrameTest, FrameIsARealTopLevelWindowFarOffTheScreen) {
  HWND frame = Frame();
  ASSERT_TRUE(IsWindow(frame));
  EXPECT_EQ(g_hMainWnd, frame);
  char name[32] = {};
  GetClassNameA(frame, name, sizeof name);
  EXPECT_STREQ(name, "Vontaris_Editor");
  char title[32] = {};
  GetWindowTextA(frame, title, sizeof title);
  EXPECT_STREQ(title, "ヴォンタリス");
  RECT rect;
  GetWindowRect(frame, &rect);
  // The frame counts as visible although it lies outside the usual screen area, so it can have a
  // taskbar button without being seen.
  EXPECT_EQ(rect.left, 9999);
  EXPECT_EQ(rect.top, 9999);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_EQ(g_MainFrame.m_bInitialized, 1);
  EXPECT_EQ(g_MainFrame.m_bStarted, 1);
  bool found = false;
  for (HWND window : ThreadWindows()) found = found || window == frame;
  EXPECT_TRUE(found);
  EXPECT_EQ(GetParent(frame), nullptr);
}

TEST_F(MainFrameTest, ClosingAsksFirstAndTheEndStopsTheLoaderAndQuits) {
  // The answers are used in turn: No for the close message, Yes for the question after Esc.
  cBoxAnswerer answerer({IDNO, IDYES});
  SendMessageA(Frame(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(Frame())) << "No keeps the program running";
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].m_strText, "終了しますか？\n");
  EXPECT_EQ(answerer.Seen()[0].m_strCaption, "終了確認");

  // The thread reads this local record, so the record must outlive the thread's start; the frame's
  // end stops the thread before the test returns.
  cWaitingLoad load{&g_WorkerThread};
  ASSERT_EQ(g_WorkerThread.Start(WaitForStop, &load), 1);
  SendMessageA(Frame(), WM_KEYDOWN, VK_ESCAPE, 0);  // Esc asks the same question
  MSG message;
  while (PeekMessageA(&message, Frame(), 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  EXPECT_EQ(answerer.Seen().size(), 2u);
  EXPECT_FALSE(IsWindow(g_hMainWnd));
  EXPECT_EQ(g_WorkerThread.m_hThread, nullptr) << "the loader was stopped first";
  // A value that the program does not use, so the 0 checked below must come from the quit message.
  WPARAM code = 99;
  EXPECT_TRUE(QuitPosted(&code));
  EXPECT_EQ(code, 0u);
}

TEST_F(MainFrameTest, EndOfATestPlayEndsItAndClearsTheFlag) {
  cTestEditor* editor = MakeEditor();
  ASSERT_NE(editor, nullptr);
  SetActiveWindow(Frame());
  g_bTestPlayRunning = 1;
  COPYDATASTRUCT other = {5, 0, nullptr};
  SendMessageA(Frame(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&other));
  EXPECT_EQ(g_bTestPlayRunning, 1) << "another kind of data is ignored";
  SendMessageA(Frame(), WM_COPYDATA, 0, 0);
  EXPECT_EQ(g_bTestPlayRunning, 1) << "a message without its record is ignored";
  // The first field is the kind of data, and 0 is the end of a test play. A message sent within
  // one thread goes straight to the window procedure, so the null block arrives unchanged and
  // reading its four bytes would crash.
  COPYDATASTRUCT end = {0, 4, nullptr};  // its block is never read
  EXPECT_EQ(SendMessageA(Frame(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&end)), 0);
  EXPECT_EQ(g_bTestPlayRunning, 0);
  EXPECT_EQ(g_nTestPlayEnds, 1);
}

TEST_F(MainFrameTest, TheFakeGameEndsATestPlay) {
  MakeEditor();
  std::string game = BuildTreePath("tools\\fakegame\\FakeGame.exe");
  // The program's path is quoted because it may contain spaces. The fake game writes the rest of
  // the line to FakeGame.txt, which the end of the test reads back.
  std::string line = "\"" + game + "\" data\\stg4\\ステージ.stg4_771";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  g_bTestPlayRunning = 1;
  std::string faults;
  ASSERT_TRUE(StartProgram(nullptr, line, FALSE, nullptr, startup, process, &faults)) << faults;
  DWORD start = GetTickCount();
  // A message sent by another process is handled only while this thread looks at its queue, so the
  // wait has to keep pumping. The unsigned difference stays right when the tick count wraps, and
  // the limit of a minute keeps a lost message from hanging the test.
  while (g_bTestPlayRunning && GetTickCount() - start < 60000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  EXPECT_EQ(g_bTestPlayRunning, 0);
  // Until the process has ended, its exit code reads as STILL_ACTIVE and not as the game's result.
  WaitForSingleObject(process.hProcess, 60000);
  DWORD exitCode = 99;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  EXPECT_EQ(exitCode, 0u) << "the game found the frame";
  Bytes written = ReadFileBytes("FakeGame.txt");
  EXPECT_EQ(std::string(written.begin(), written.end()), "data\\stg4\\ステージ.stg4_771");
}

TEST_F(MainFrameTest, MinimiseAndRestoreFollowTheApplicationsActivation) {
  cTestEditor* editor = MakeEditor();
  g_bAppActive = 1;
  SendMessageA(Frame(), WM_ACTIVATEAPP, 0, 0);
  EXPECT_EQ(g_bAppActive, 0);
  // The second parameter is the thread on the other side of the change. A number other than 0
  // means another program, and only then can the frame do more than set the flag.
  SendMessageA(Frame(), WM_ACTIVATEAPP, 0, 1);
  EXPECT_TRUE(IsWindowVisible(editor->m_hWnd)) << "not minimised: nothing to hide";
  EXPECT_FALSE(IsIconic(Frame()));

  ShowWindow(Frame(), SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(Frame()));
  EXPECT_EQ(editor->m_bMinimised, 1);
  EXPECT_FALSE(IsWindowVisible(editor->m_hWnd));
  // Shown again by something else while the program is minimised, it goes again when the
  // application loses the activation, and the frame stays on the taskbar.
  ShowWindow(editor->m_hWnd, SW_SHOWNA);
  SendMessageA(Frame(), WM_ACTIVATEAPP, 0, 1);
  EXPECT_FALSE(IsWindowVisible(editor->m_hWnd));
  EXPECT_TRUE(IsIconic(Frame()));
  EXPECT_EQ(editor->m_bMinimised, 1);

  SendMessageA(Frame(), WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(IsWindowVisible(editor->m_hWnd));
  EXPECT_EQ(editor->m_bMinimised, 0);
  EXPECT_EQ(g_bRefocusEditor, 1);
  EXPECT_FALSE(IsIconic(Frame()));

  SendMessageA(Frame(), WM_ACTIVATEAPP, 1, 0);  // from this thread: the flag only
  EXPECT_EQ(g_bAppActive, 1);
  // Cleared by hand, so that only the next message can have set it again.
  g_bAppActive = 0;
  WINDOWPOS position = {};
  SendMessageA(Frame(), WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
  EXPECT_EQ(g_bAppActive, 1);

  cBoxAnswerer answerer({IDNO});
  EXPECT_EQ(SendMessageA(Frame(), WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_TRUE(IsWindow(Frame())) << "Close from the taskbar asks as the frame's close does; No keeps it";
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].m_strText, "終了しますか？\n");
  // Only one answer was prepared, and the count of boxes checked below stays at 1: minimising
  // through the system command neither asks nor acts.
  EXPECT_EQ(SendMessageA(Frame(), WM_SYSCOMMAND, SC_MINIMIZE, 0), 0);
  EXPECT_FALSE(IsIconic(Frame())) << "other system commands do nothing";
  EXPECT_EQ(answerer.Seen().size(), 1u);
}

TEST_F(MainFrameTest, MinimisingTheFrameHidesTheWorkingWindowsUntilItIsRestored) {
  enum { kEditor, kOther, kWorldMap };
  const struct {
    const char* m_pName;
    int m_nEditorKind;
    bool m_bEditorShown, m_bOtherShown, m_bWorldMapShown;
    int m_nActive;  // the world map's palette lies in front of its active window
  } rows[] = {
      {"the stage editor", 0, true, false, false, kEditor},
      {"another editor over the hidden stage editor", 0, false, true, false, kOther},
      {"the world map and its palette", 1, false, false, true, kWorldMap},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    // Each row gets a newly made editor. The probe dialogs below are locals, destroyed in reverse
    // order at the end of the pass: palette, world map, then the other editor.
    cTestEditor* editor = MakeEditor();
    cTestOtherEditor other(104, editor, &g_ModelessList);
    cTestWorldMap worldMap(104, editor, &g_ModelessList);
    other.Create(0, row.m_bOtherShown);
    worldMap.Create(0, row.m_bWorldMapShown);
    cTestPalette palette(104, &worldMap, &g_ModelessList);
    palette.Create(0, row.m_bWorldMapShown);
    editor->m_pWorldMapWnd = &worldMap;
    g_MainFrame.m_nEditorKind = row.m_nEditorKind;
    editor->Show(row.m_bEditorShown);
    // The order must match the enum above, since the row's active window is used as an index:
    // kWorldMap is 2 and picks worldMap.
    HWND windows[] = {editor->m_hWnd, other.m_hWnd, worldMap.m_hWnd};
    HWND active = windows[row.m_nActive];
    SetForegroundWindow(active);
    ASSERT_EQ(GetActiveWindow(), active);
    // Kept as a list and not as a count, so the comparison after the restore also catches a window
    // that came back in another place.
    std::vector<HWND> before = ShownWindowsButFrame(Frame());

    // To the taskbar from outside, as the shell sends it.
    ShowWindow(Frame(), SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(Frame()));
    EXPECT_EQ(editor->m_bMinimised, 1);
    EXPECT_TRUE(ShownWindowsButFrame(Frame()).empty());
    // Back through the taskbar button.
    SendMessageA(Frame(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(Frame()));
    EXPECT_EQ(editor->m_bMinimised, 0);
    EXPECT_EQ(ShownWindowsButFrame(Frame()), before) << "the same windows, in the same order";
    EXPECT_EQ(GetActiveWindow(), active) << "the window that was active is active again";
    // The editor outlives this pass, so it must not keep a pointer to a dialog that is about to be
    // destroyed.
    editor->m_pWorldMapWnd = nullptr;
  }
}

TEST_F(MainFrameTest, NewStageRebuildsTheEditorWindow) {
  cTestEditor* first = MakeEditor();
  // Saved now, because the first editor object is deleted before its window is checked.
  HWND firstWindow = first->m_hWnd;
  g_StateStack.Push(1);
  SendMessageA(Frame(), WM_USER, 2, 0);
  EXPECT_EQ(g_MainFrame.m_lpStageEditor, first) << "only 1 rebuilds";
  SendMessageA(Frame(), WM_USER, 1, 0);
  cTestEditor* second = static_cast<cTestEditor*>(g_MainFrame.m_lpStageEditor);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(cTestEditor::s_nMade, 2);
  EXPECT_EQ(cTestEditor::s_nDeleted, 1);
  EXPECT_FALSE(IsWindow(firstWindow));
  EXPECT_EQ(second->m_nPalettesMade, 1);
  EXPECT_EQ(g_nResets, 1);
  EXPECT_EQ(g_StateStack.Count(), 1);
  EXPECT_TRUE(FocusIn(second->m_hWnd));
  // One entry shows that the old window left the list when it was destroyed; a stale entry would
  // make it 2.
  EXPECT_EQ(g_ModelessList.m_Windows.size(), 1u);
}

TEST_F(MainFrameTest, FaultInTheFrameIsCaughtAndAsksToClose) {
  MakeEditor();
  g_bFailToMake = true;
  cBoxAnswerer answerer({IDNO});
  SendMessageA(Frame(), WM_USER, 1, 0);
  // The old editor is deleted before the new one is made, so after a failure the pointer must be
  // null and not name the deleted object.
  EXPECT_EQ(g_MainFrame.m_lpStageEditor, nullptr);
  MSG message;
  while (PeekMessageA(&message, Frame(), 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  ASSERT_EQ(answerer.Seen().size(), 1u) << "the close request asks the user";
  EXPECT_EQ(answerer.Seen()[0].m_strCaption, "終了確認");
  EXPECT_TRUE(IsWindow(Frame()));
  std::vector<std::string> lines = m_Log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match only at the very start of the line, so this
  // checks the prefix.
  EXPECT_EQ(lines[0].rfind("err WindowProc ( ", 0), 0u) << lines[0];
}

TEST_F(MainFrameTest, IdleTickRefocusesAndRunsItsStepsInOrder) {
  cTestEditor* editor = MakeEditor();
  cTestDatabase database;
  database.m_bAnimates = 0;  // a page without animation: the tick waits for a message
  editor->m_lpDatabaseWnd = &database;
  g_bAppActive = 1;
  g_bRefocusEditor = 1;
  // Takes the focus away from all windows, so that finding it in the editor must be the tick's
  // work.
  SetFocus(nullptr);
  // Without animation the tick waits for a message; this one lets it return at once.
  PostMessageA(Frame(), WM_NULL, 0, 0);
  IdleTick();
  EXPECT_TRUE(FocusIn(editor->m_hWnd));
  EXPECT_EQ(g_bRefocusEditor, 0);
  // One letter for each step: the editor's idle work, the data sheet previews, the database
  // preview, then the palette previews.
  EXPECT_EQ(cTestEditor::s_strLog, "ISTP");
  EXPECT_EQ(database.m_nStep, 1);

  cTestWorldMap worldMap(104, editor, &g_ModelessList);
  worldMap.Create(0, 1);
  editor->m_pWorldMapWnd = &worldMap;
  g_MainFrame.m_nEditorKind = 1;
  g_bRefocusEditor = 1;
  PostMessageA(Frame(), WM_NULL, 0, 0);
  IdleTick();
  EXPECT_TRUE(FocusIn(worldMap.m_hWnd)) << "the world map is the working window";
  // Both pointers name locals of this test, while the fixture deletes the editor only after they
  // are gone.
  editor->m_lpDatabaseWnd = nullptr;
  editor->m_pWorldMapWnd = nullptr;
}

namespace {
// Runs the loop until a thread of its own posts the quit message about a second later.
void RunLoopForASecond(WPARAM* code) {
  struct cQuitter {
    static DWORD WINAPI Run(void* thread) {
      Sleep(1000);
      PostThreadMessageA(static_cast<DWORD>(reinterpret_cast<uintptr_t>(thread)), WM_QUIT, 7, 0);
      return 0;
    }
  };
  // The thread's number is passed by value inside the pointer, so nothing has to stay alive for
  // the quitter to read.
  HANDLE quitter = CreateThread(nullptr, 0, cQuitter::Run,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(GetCurrentThreadId())), 0, nullptr);
  *code = RunMessageLoop();
  WaitForSingleObject(quitter, INFINITE);
  CloseHandle(quitter);
}
}  // namespace

TEST_F(MainFrameTest, IdleEditorWaitsForMessages) {
  MakeEditor();
  g_bAppActive = 1;
  // A timer is the only source of messages: a loop that waits ticks once for each of them, and
  // always with the message that woke it in the queue; a loop that spins ticks on an empty queue.
  cTestEditor::s_nQuitAtTick = 5;
  ASSERT_NE(SetTimer(Frame(), 1, 10, nullptr), 0u);
  WPARAM code = RunMessageLoop();
  KillTimer(Frame(), 1);
  EXPECT_EQ(code, 7u);
  ASSERT_EQ(cTestEditor::s_vQueueAtTick.size(), 5u);
  for (DWORD queued : cTestEditor::s_vQueueAtTick) EXPECT_NE(queued, 0u) << "a tick without a message";
}

TEST_F(MainFrameTest, AnimatedDatabasePagePacesTheTickToSixtyASecond) {
  cSteppingClock clock;
  // Well past any time the process's pacer has seen, so its first call is due.
  clock.m_nTick = GetTickCount() + 100000;
  cTestEditor* editor = MakeEditor();
  cTestDatabase database;
  database.m_pClock = &clock.m_nTick;
  editor->m_lpDatabaseWnd = &database;
  g_bAppActive = 1;
  // The quit is posted in the data sheet step of the sixth tick. The database step still follows
  // in that tick, so six times are recorded.
  cTestEditor::s_nQuitAtTick = 6;
  EXPECT_EQ(RunMessageLoop(), 7u);
  // A tick is due every 1000 / 60 milliseconds of the clock, whatever the machine's speed.
  ASSERT_EQ(database.m_vTickTimes.size(), 6u);
  // The division is done in whole numbers and gives 16, so a tick falls on every sixteenth
  // millisecond of the clock.
  for (size_t i = 1; i < database.m_vTickTimes.size(); ++i)
    EXPECT_EQ(database.m_vTickTimes[i] - database.m_vTickTimes[i - 1], 1000u / 60) << i;
  editor->m_lpDatabaseWnd = nullptr;
}

TEST_F(MainFrameTest, InactiveApplicationRunsNoTick) {
  MakeEditor();
  g_bAppActive = 0;
  // Five messages wake the loop, so an empty log shows that the inactive flag, and not a lack of
  // messages, held the tick back.
  for (int i = 0; i < 5; ++i) PostMessageA(Frame(), WM_NULL, 0, 0);
  WPARAM code = 0;
  // No tick runs here that could post the quit message, so the quitter thread has to end the loop.
  RunLoopForASecond(&code);
  EXPECT_EQ(cTestEditor::s_strLog, "");
}

TEST_F(MainFrameTest, LoopRoutesKeysThroughTheModelessListAndSurvivesAFaultInTheIdleWork) {
  cFakeShell shell;  // counts the close request instead of asking
  cTestEditor* editor = MakeEditor();
  editor->AddAccelerators(editor->m_hWnd, 600);
  SetActiveWindow(editor->m_hWnd);
  // The key goes to a control inside the editor and not to the editor itself, so it becomes
  // command 2001 only if the loop offers it to the modeless windows' accelerators. The last value
  // holds a repeat count of 1 and the scan code 0x43 of F9.
  PostMessageA(GetDlgItem(editor->m_hWnd, 1002), WM_KEYDOWN, VK_F9, 0x00430001);
  editor->m_bFailIdle = true;
  g_bAppActive = 1;
  WPARAM code = 0;
  RunLoopForASecond(&code);
  EXPECT_EQ(code, 7u) << "the loop went on after the fault";
  EXPECT_EQ(editor->m_nAccelerated, 1);
  // One fault gives one close request, although the loop keeps running for about a second
  // afterwards.
  EXPECT_EQ(shell.m_nCloseRequests, 1);
  std::vector<std::string> lines = m_Log.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].rfind("err MainLoop ( ", 0), 0u) << lines[0];
}
