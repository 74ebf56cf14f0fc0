/*
 * Sends the editor's test-play commands to its window and watches a real child process, the fake
 * game copied as Game.exe, through the files it leaves and the editor's globals. A test opens a
 * saved stage with a player, sets the environment for the child, sends the command and pumps
 * messages until g_bTestPlayRunning is 0 again. The environment has to be set before the command,
 * because a process gets its copy when it is created. Request times come from m_Clock, which the
 * tests move by hand, while the waiting runs on real time.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/win/MainLoop.h"
#include "app/win/cGameProcess.h"
#include "project/cProjectSettings.h"
#include "stage/StageFile.h"
#include "tests/stage/win/StageWndTest.h"
#include "tests/support/win/ThreadHook.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
const char* const kStagePath = "data\\stg4\\h.stg4_771";
const char* const kDoubleStart =
    "二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムの"
    "バージョンが合っていない可能性があります。";

std::string FileText(const char* path) {
  Bytes bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Counts finished lines, one for each start the fake game has logged, so a line still without its
// line break is not counted yet.
int Runs() {
  std::string runs = FileText("FakeGameRuns.txt");
  int count = 0;
  for (char c : runs) count += c == '\n';
  return count;
}
}  // namespace

// The window active once the frame has handled the game's end message. The game's own window goes
// after that message, and on a busy machine the system then hands the activation to whichever shown
// window of the editor lies in front: the check is of what the end itself gave.
class cActivationAfterEnd {
public:
  cActivationAfterEnd() : m_Hook(WH_CALLWNDPROCRET, this) {}
  void OnHook(int code, WPARAM, LPARAM lParam) {
    const CWPRETSTRUCT& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // This hook type is called after the window procedure has returned, so the active window read
    // here is what the handler left. The first window found is kept, and a later WM_COPYDATA does
    // not replace it.
    if (code == HC_ACTION && call.message == WM_COPYDATA && !m_hActivated) m_hActivated = GetActiveWindow();
  }
  HWND Activated() const { return m_hActivated; }

private:
  cThreadHook<cActivationAfterEnd> m_Hook;
  HWND m_hActivated = nullptr;
};

class TestPlayWndTest : public StageWndTest {
protected:
  void SetUp() override {
    StageWndTest::SetUp();
    std::string game = BuildTreePath("tools\\fakegame\\FakeGame.exe");
    // FALSE lets the copy overwrite a Game.exe already there. A failure here ends SetUp, and
    // GoogleTest then skips the test's body but still runs TearDown.
    ASSERT_TRUE(CopyFileA(game.c_str(), "Game.exe", FALSE)) << game;
    g_ProjectSettings.m_bAutoGameProgram = 1;
  }
  void TearDown() override {
    if (m_hHold) {
      // Some tests end with the game still waiting; setting the event before the handle is closed
      // lets it go on to its end.
      SetEvent(m_hHold);
      CloseHandle(m_hHold);
    }
    // A null value removes the variable. Left set, it would pass to the games that later tests in
    // this process start.
    SetEnvironmentVariableA("VX_FAKEGAME_HOLD", nullptr);
    SetEnvironmentVariableA("VX_FAKEGAME_SILENT", nullptr);
    StageWndTest::TearDown();
  }
  // The game waits for the test before it ends.
  void HoldTheGame() {
    char name[64];
    // The process ID keeps test programs that run side by side from sharing one event: process
    // 1234 uses vx_fakegame_1234.
    wsprintfA(name, "vx_fakegame_%lu", GetCurrentProcessId());
    // Manual reset and not yet signalled: once set, the event stays set, so a second game started
    // under the same name does not wait.
    m_hHold = CreateEventA(nullptr, TRUE, FALSE, name);
    SetEnvironmentVariableA("VX_FAKEGAME_HOLD", name);
  }
  // A saved stage with a player, open in the window.
  void OpenSavedStage() {
    // The player has to be there, since a launch without one is refused, and it is placed before
    // the save so that the file holds it too.
    OpenStage(4, 3, kStagePath);
    cEdChara player = PlayerRecord(1);
    g_StageDoc.PutChara(0, player);
    ASSERT_EQ(SaveStageFile(g_StageDoc, kStagePath), 1);
  }
  // Serves messages, as the main loop does, until the condition holds or a minute has passed: the
  // game is a program of its own, which a loaded machine starts in more than ten seconds.
  template <class Condition>
  bool PumpUntil(Condition condition) {
    DWORD start = GetTickCount();
    // The subtraction is unsigned, so a tick count that wraps does no harm: from 0xFFFFFFF0 to
    // 0x10 is 32 ms.
    while (!condition() && GetTickCount() - start < 60000) {
      // The 20 ms limit has the condition looked at again when no message comes, as for a line
      // added to a file.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      Pump();
    }
    return condition();
  }
  bool GameRan(int runs) {
    return PumpUntil([&] { return Runs() >= runs; });
  }

  HANDLE m_hHold = nullptr;
};

TEST_F(TestPlayWndTest, AStageTestPlaySavesLaunchesTheGameOnTheStageAndItsEndGivesTheEditorBack) {
  OpenSavedStage();
  // Changed after the save, so graphic 5 can only reach the file through the save that the command
  // makes.
  g_StageDoc.m_vBlockLayer.At(g_StageDoc.CellIndex(2, 1)) = Record<cEdBlock>(5);
  g_StageEditState.m_bStageModified = 1;
  g_StageEditState.m_bCommonModified = 1;
  g_bAppActive = 1;
  HoldTheGame();
  // Hooked before the launch, so the end message cannot come before the hook.
  cActivationAfterEnd activation;
  Command(40060);
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
  EXPECT_EQ(g_StageEditState.m_bCommonModified, 0);
  EXPECT_EQ(g_StageEditState.UndoLevels(), 0) << "no undo while the game runs";
  EXPECT_EQ(g_bAppActive, 0);
  EXPECT_EQ(g_nLastLaunchTime, m_Clock.m_nTick);
  cStageDoc saved;
  ASSERT_EQ(saved.LoadStageFile(kStagePath), 1);
  EXPECT_EQ(saved.m_vBlockLayer.Get(saved.CellIndex(2, 1)).m_nGraphic, 5);
  EXPECT_TRUE(FileThere("data\\CommonPalette.cplt4"));
  // Another window is the active one while the game runs; the game's end gives the editor back.
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  // Takes the activation away from the editor, without which the last check could pass though the
  // end did nothing.
  SetActiveWindow(other);
  ASSERT_EQ(GetActiveWindow(), other);
  SetEvent(m_hHold);
  ASSERT_TRUE(PumpUntil([] { return g_bTestPlayRunning == 0; })) << "the game's end message ends the test play";
  DestroyWindow(other);
  EXPECT_EQ(FileText("FakeGame.txt"), kStagePath);
  EXPECT_EQ(Runs(), 1);
  EXPECT_GT(g_StageEditState.UndoLevels(), 0) << "the undo buffers are back";
  EXPECT_EQ(activation.Activated(), Window());
}

TEST_F(TestPlayWndTest, ASecondRequestWithinThreeSecondsIsDroppedAndLaterRefused) {
  OpenSavedStage();
  HoldTheGame();
  Command(40081);  // the toolbar's button
  ASSERT_TRUE(GameRan(1));
  // At 2999 ms after the launch the request is dropped without a box; the 1 ms added below makes
  // it 3000, and the request then gets the box.
  m_Clock.m_nTick += 2999;
  {
    cBoxAnswerer answerer;
    Command(40006);
    EXPECT_TRUE(answerer.Seen().empty()) << "the same press seen twice";
  }
  m_Clock.m_nTick += 1;
  {
    cBoxAnswerer answerer;
    Command(40060);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].m_strText, kDoubleStart);
    EXPECT_EQ(answerer.Seen()[0].m_strCaption, "エラー");
  }
  EXPECT_EQ(g_nLastLaunchTime, m_Clock.m_nTick - 3000) << "a refused request is no launch";
  PumpFor(300);
  EXPECT_EQ(Runs(), 1);
  SetEvent(m_hHold);
  ASSERT_TRUE(PumpUntil([] { return g_bTestPlayRunning == 0; }));
  Command(40060);
  EXPECT_TRUE(GameRan(2)) << "after the end the next test play starts";
}

TEST_F(TestPlayWndTest, OnePressOfF5StartsOneTestPlay) {
  OpenSavedStage();
  HoldTheGame();
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  Editor().TakeFocus();
  // Every request comes long after the one before: a second one would meet the double-start box.
  m_Clock.m_nStep = 5000;
  cBoxAnswerer answerer;
  PressKey(VK_F5, false, &g_ModelessList);
  ASSERT_TRUE(GameRan(1));
  PumpFor(500, &g_ModelessList);
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(answerer.Seen().empty()) << "no second request reached the guard";
  EXPECT_EQ(g_bTestPlayRunning, 1);
}

TEST_F(TestPlayWndTest, AGameThatEndsWithoutItsMessageStillEndsTheTestPlay) {
  OpenSavedStage();
  // No hold is set, so the game ends by itself, and the editor has to notice the end of the
  // process.
  SetEnvironmentVariableA("VX_FAKEGAME_SILENT", "1");
  Command(40060);
  ASSERT_TRUE(GameRan(1));
  EXPECT_TRUE(PumpUntil([] { return g_bTestPlayRunning == 0; }));
  EXPECT_GT(g_StageEditState.UndoLevels(), 0);
}

TEST_F(TestPlayWndTest, NewsOfAnEarlierGameIsStale) {
  OpenSavedStage();
  HoldTheGame();
  Command(40060);
  ASSERT_TRUE(GameRan(1));
  SendMessageA(g_hMainWnd, kMsgGameEnded, 0, 0);
  EXPECT_EQ(g_bTestPlayRunning, 1) << "not the launch the editor keeps";
  EXPECT_TRUE(g_GameProcess.Running());
}

TEST_F(TestPlayWndTest, AGameKeptAcrossARebuildStillEndsTheTestPlay) {
  OpenSavedStage();
  SetEnvironmentVariableA("VX_FAKEGAME_SILENT", "1");
  HoldTheGame();
  Command(40060);
  ASSERT_TRUE(GameRan(1));
  SendMessageA(g_hMainWnd, WM_USER, 1, 0);
  // SendMessage returns after the window has handled WM_USER, so the game is let go only once that
  // is done.
  SetEvent(m_hHold);
  EXPECT_TRUE(PumpUntil([] { return g_bTestPlayRunning == 0; }));
}

TEST_F(TestPlayWndTest, TheChecksBeforeALaunch) {
  struct cRow {
    const char* m_pPath;
    bool m_bPlayer;
    bool m_bFolderInTheWay;
    const char* m_pText;
  } rows[] = {
      {"", true, false, "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！"},
      {kStagePath, false, false, "プレイヤーが配置されていません！"},
      {"data\\stg4\\folder.stg4_771", true, true, nullptr},
  };
  for (const cRow& row : rows) {
    // A folder with the stage's name makes the save fail, and the box for that must hold the path.
    if (row.m_bFolderInTheWay) CreateDirectoryA(row.m_pPath, nullptr);
    OpenStage(4, 3, row.m_pPath);
    cEdChara player = PlayerRecord(1);
    if (row.m_bPlayer) g_StageDoc.PutChara(0, player);
    g_StageEditState.m_bStageModified = 1;
    cBoxAnswerer answerer;
    Command(40060);
    ASSERT_GE(answerer.Seen().size(), 1u) << row.m_pPath;
    if (row.m_pText) {
      EXPECT_EQ(answerer.Seen().back().m_strText, row.m_pText);
    } else {
      EXPECT_NE(answerer.Seen().back().m_strText.find(row.m_pPath), std::string::npos) << "the failed save names it";
    }
    EXPECT_EQ(g_bTestPlayRunning, 0) << row.m_pPath;
    PumpFor(200);
    EXPECT_FALSE(FileThere("FakeGameRuns.txt")) << "nothing launched";
    // The editor and the document are reset so that a row's player or path does not carry over
    // into the next.
    SafeDelete(g_MainFrame.m_lpStageEditor);
    g_StageDoc.SetDefaults();
  }
}

TEST_F(TestPlayWndTest, WholeGameTestPlayWithoutAStage) {
  MakeWindow();
  // Emptied first, so that a level count of 0 at the end shows that the end of the game did not
  // refill it.
  g_StageEditState.ReleaseUndo();
  Command(40134);
  ASSERT_TRUE(GameRan(1));
  EXPECT_EQ(FileText("FakeGame.txt"), "") << "no parameters";
  EXPECT_FALSE(FileThere("data\\CommonPalette.cplt4")) << "nothing saved";
  ASSERT_TRUE(PumpUntil([] { return g_bTestPlayRunning == 0; }));
  EXPECT_EQ(g_StageEditState.UndoLevels(), 0) << "no stage, no undo buffers";
  EXPECT_EQ(GetActiveWindow(), Window());
}

TEST_F(TestPlayWndTest, WithoutAGameProgramNothingStarts) {
  // The stage itself is ready to play, so the missing program is the one reason left for the box.
  DeleteFileA("Game.exe");
  OpenSavedStage();
  cBoxAnswerer answerer;
  Key(VK_F7);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].m_strText, "ゲームプログラムが見つかりません！");
  EXPECT_EQ(g_bTestPlayRunning, 0);
}
