// The ways out of the editor, with the author's own clicks and keys: a window, sheet, dialog or box
// that closes gives the activation back to the window that opened it (never to the hidden main
// frame), so that Escape and Alt+F4 afterwards neither end the editor nor skip a question; every
// way the editor ends asks about the changed stage and common palette, Cancel keeps everything, and
// no end is taken while a dialog, box or sheet waits or, for Windows' end of the session, while a
// question would be asked.

#include <functional>
#include <string>
#include <vector>

#include "app/cApplication.h"
#include "app/cEditConfig.h"
#include "app/win/cMainFrame.h"
#include "project/ProjectOptionsPages.h"
#include "project/win/cPrjPages.h"
#include "project/win/cProjectOptionSheet.h"
#include "project/win/cWorldMapWnd.h"
#include "stage/cStageEditor.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/win/ShownRecordInput.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
const char* const kAskEnd = "終了しますか？\n";
const char* const kAskStage = "ステージが変更された可能性があります。\n保存しますか？";
const char* const kAskCommon = "コモンパレットが変更された可能性があります。\n保存しますか？";

// A window as a failure names it.
std::string Describe(HWND window) {
  if (!window) return "none";
  if (window == g_hMainWnd) return "the hidden main frame";
  char caption[128] = {}, name[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  GetClassNameA(window, name, sizeof name);
  return std::string("\"") + caption + "\" (" + name + (IsWindowVisible(window) ? ", shown)" : ", hidden)");
}

// How the author closes a window.
enum eWay { kOk, kCancel, kEscape, kReturn, kCloseBox, kAltF4, kNo };
const char* const kWayNames[] = {"OK", "Cancel", "Escape", "Return", "its close box", "Alt+F4", "No"};

class EditorEndTest : public EditorWndTest {
public:
  void SetUp() override {
    EditorWndTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // The database window saves its tables there at OK.
    CreateDirectoryA("data\\database", nullptr);
    g_StageDoc.m_vStageBlock.Reset(3);
    g_StageDoc.m_vStageBlock[1] = Named<cEdBlock>("sblock");
    g_CommonPalette.m_vBlock.Reset(3);
    g_CommonPalette.m_vBlock[1] = Named<cEdBlock>("cblock");
  }

  static bool Running() { return IsWindow(g_hMainWnd) != 0; }
  HWND EditorWindow() { return g_pStageEditorWnd ? g_pStageEditorWnd->m_hWnd : nullptr; }

  // A fresh editor for the next case: rebuilt as after a new stage, or made again after an end.
  void Renew() {
    // The palette windows shown as at the start.
    EditConfig.SetDefaults();
    EditConfig.m_wpCharaGroup.m_bShown = 1;
    if (Running()) {
      SendMessageA(g_hMainWnd, WM_USER, 1, 0);
    } else {
      SafeDelete(g_MainFrame.m_lpStageEditor);
      ASSERT_EQ(CreateMainFrameWindow(GetModuleHandleA(nullptr)), 1);
      g_MainFrame.CreateStageEditor();
      g_MainFrame.m_lpStageEditor->CreatePaletteWindows();
    }
    Serve();
    g_StageEditState.m_bStageOpen = 1;
    g_StageEditState.m_bStageModified = 0;
    g_StageEditState.m_bCommonModified = 0;
    SetForegroundWindow(EditorWindow());
    Serve();
  }

  cProjectOptionSheet* Options() { return static_cast<cProjectOptionSheet*>(Editor().m_pProjectOptionsSheet); }
  HWND OptionsWindow() { return Options() ? Options()->m_hWndSheet : nullptr; }
  HWND OpenOptions() {
    SendMessageA(EditorWindow(), WM_COMMAND, kIdmProjectOptions, 0);
    Serve();
    return OptionsWindow();
  }
  // A default-record button of the project options' first page, clicked.
  HWND OpenDefaultSheet(int button) {
    if (!OpenOptions()) return nullptr;
    ClickItem(Options()->m_apPages[cProjectOptionSheet::kPageGeneral]->m_hWnd, button, &g_ModelessList);
    cPropSheet* sheet = button == kIdcDefBlock ? static_cast<cPropSheet*>(BlockSheet())
                        : button == kIdcDefChara ? static_cast<cPropSheet*>(Sheet())
                                                 : ItemSheet();
    return sheet ? sheet->m_hWndSheet : nullptr;
  }
  HWND OpenFromMenu(int id, cPropSheet* cStageEditorWnd::*slot) {
    SendMessageA(EditorWindow(), WM_COMMAND, id, 0);
    Serve();
    cPropSheet* sheet = Editor().*slot;
    return sheet ? sheet->m_hWndSheet : nullptr;
  }
  HWND OpenPlacedBlock() {
    Place(1, 1, Named<cEdBlock>("placed"));
    g_StageEditState.SetLayer(0);
    ClickCell(1, 1);
    return BlockSheet() ? BlockSheet()->m_hWndSheet : nullptr;
  }
  HWND OpenEntry(int stagePalette) {
    OpenPaletteEntry(stagePalette ? 1 : 2, 0, 1);
    return BlockSheet() ? BlockSheet()->m_hWndSheet : nullptr;
  }
  HWND PaletteWindow(int stagePalette) { return Editor().PaletteWnd(PaletteWndIndex(stagePalette, 0))->m_hWnd; }
  HWND OpenMapWindow() {
    cWindow* map = OpenWorldMap();
    return map ? map->m_hWnd : nullptr;
  }

  // The author's way of closing the window in front, with the mouse and the keyboard.
  static void CloseBy(HWND window, eWay way) {
    SetForegroundWindow(window);
    switch (way) {
      case kOk: return ClickItem(window, GetDlgItem(window, 1000) ? 1000 : IDOK, &g_ModelessList);
      case kCancel: return ClickItem(window, GetDlgItem(window, 1001) ? 1001 : IDCANCEL, &g_ModelessList);
      case kNo: return ClickItem(window, IDNO, &g_ModelessList);
      case kEscape: return PressKey(VK_ESCAPE, false, &g_ModelessList);
      case kReturn: return PressKey(VK_RETURN, false, &g_ModelessList);
      case kCloseBox: return ClickCloseBox(window, &g_ModelessList);
      case kAltF4: return PressKeyWith(VK_MENU, VK_F4, &g_ModelessList);
    }
  }

  // Escape, then Alt+F4, as an author presses them to whatever window is active. With a changed
  // stage whose save question is cancelled, the editor goes on; the frame never asks to end.
  void ExpectEscapeAndAltF4KeepTheEditor() {
    cBoxAnswerer answerer({IDCANCEL, IDCANCEL, IDCANCEL});
    PressKey(VK_ESCAPE, false, &g_ModelessList);
    Serve();
    PressKeyWith(VK_MENU, VK_F4, &g_ModelessList);
    Serve();
    EXPECT_TRUE(Running()) << "the editor ended";
    for (const cBoxAnswerer::cSeen& box : answerer.Seen())
      EXPECT_EQ(box.m_strText, kAskStage) << "a question other than the stage's save question";
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
  }
};

// A window an author opens, the one that opened it, and the ways that close it; a modal one runs
// within its command, closed from inside its run.
struct cOpenedRow {
  const char* m_pName;
  std::function<HWND(EditorEndTest&)> m_fnOpen;     // modeless: opens it, its window
  std::function<void(EditorEndTest&)> m_fnRun;      // modal: runs it (the way closes it meanwhile)
  std::function<HWND(EditorEndTest&)> m_fnOpener;
  std::vector<eWay> m_vWays;
};

std::vector<cOpenedRow> OpenedRows() {
  const std::vector<eWay> sheetWays = {kOk, kCancel, kEscape, kReturn, kCloseBox};
  auto editor = [](EditorEndTest& test) { return test.EditorWindow(); };
  auto options = [](EditorEndTest& test) { return test.OptionsWindow(); };
  auto command = [](int id) {
    return [id](EditorEndTest& test) { SendMessageA(test.EditorWindow(), WM_COMMAND, id, 0); };
  };
  return {
      {"the project options' block sheet", [](EditorEndTest& t) { return t.OpenDefaultSheet(kIdcDefBlock); }, {},
       options, sheetWays},
      {"the project options' character sheet", [](EditorEndTest& t) { return t.OpenDefaultSheet(kIdcDefChara); },
       {}, options, {kEscape, kOk, kCloseBox}},
      {"the project options' item sheet", [](EditorEndTest& t) { return t.OpenDefaultSheet(kIdcDefItem); }, {},
       options, {kEscape, kCancel}},
      {"the project options", [](EditorEndTest& t) { return t.OpenOptions(); }, {}, editor, sheetWays},
      {"the sheet of a placed block", [](EditorEndTest& t) { return t.OpenPlacedBlock(); }, {}, editor, sheetWays},
      {"the sheet of a stage palette entry", [](EditorEndTest& t) { return t.OpenEntry(1); }, {},
       [](EditorEndTest& t) { return t.PaletteWindow(1); }, sheetWays},
      {"the sheet of a common palette entry", [](EditorEndTest& t) { return t.OpenEntry(0); }, {},
       [](EditorEndTest& t) { return t.PaletteWindow(0); }, {kEscape, kOk}},
      {"the stage settings",
       [](EditorEndTest& t) { return t.OpenFromMenu(kIdmStageSettings, &cStageEditorWnd::m_pStageSettingsSheet); },
       {}, editor, sheetWays},
      {"the system settings",
       [](EditorEndTest& t) { return t.OpenFromMenu(kIdmSystemSettings, &cStageEditorWnd::m_pSystemSheet); }, {},
       editor, {kOk, kCancel, kEscape, kCloseBox}},  // Return presses the browse button that has the focus
      {"the database", [](EditorEndTest& t) { return t.OpenFromMenu(kIdmDatabase, &cStageEditorWnd::m_pDatabaseWnd); },
       {}, editor, {kOk, kCancel, kEscape, kCloseBox}},
      {"the world map", [](EditorEndTest& t) { return t.OpenMapWindow(); }, {}, editor, {kCloseBox, kAltF4}},
      // Escape closes none of the editor's own modal dialogs.
      {"the stage options", {}, command(kIdmStageOptions), editor, {kOk, kCancel, kReturn, kCloseBox}},
      {"the bitmap conversion tool", {}, command(kIdmBitmapTool), editor, {kCloseBox}},
      {"the new-stage dialog", {}, command(kIdmNewStage), editor, {kCancel, kCloseBox}},
      {"the question before clearing the blocks", {}, command(kIdmClearBlocks), editor, {kNo, kReturn}},
  };
}

struct cOpenedCase {
  size_t m_nRow;
  eWay m_eWay;
};

std::vector<cOpenedCase> OpenedCases() {
  std::vector<cOpenedCase> cases;
  std::vector<cOpenedRow> rows = OpenedRows();
  for (size_t row = 0; row < rows.size(); ++row)
    for (eWay way : rows[row].m_vWays) cases.push_back({row, way});
  return cases;
}

class EditorEndWndTest : public cTablePartTest<EditorEndTest> {};

}  // namespace

TEST_P(EditorEndWndTest, AClosedWindowGivesTheActivationBackToItsOpener) {
  std::vector<cOpenedRow> rows = OpenedRows();
  for (const cOpenedCase& at : PartOf(OpenedCases())) {
    const cOpenedRow& row = rows[at.m_nRow];
    SCOPED_TRACE(std::string(row.m_pName) + ", closed by " + kWayNames[at.m_eWay]);
    Renew();
    g_StageEditState.m_bStageModified = 1;
    if (row.m_fnOpen) {
      HWND window = row.m_fnOpen(*this);
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(ServeUntil([window] { return GetActiveWindow() == window; }, &g_ModelessList)) << "opened in front";
      cBoxAnswerer answerer;  // none is expected; one would wait for ever
      CloseBy(window, at.m_eWay);
      for (const cBoxAnswerer::cSeen& box : answerer.Seen()) ADD_FAILURE() << "a box: " << box.m_strText;
    } else {
      eWay way = at.m_eWay;
      cModalDriver driver([way](HWND dialog) { CloseBy(dialog, way); });
      row.m_fnRun(*this);
      EXPECT_TRUE(driver.Ran());
      EXPECT_FALSE(driver.TimedOut()) << "the way did not close it";
    }
    HWND opener = row.m_fnOpener(*this);
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(ServeUntil([opener] { return GetActiveWindow() == opener; }, &g_ModelessList))
        << "the active window is " << Describe(GetActiveWindow());
    ExpectEscapeAndAltF4KeepTheEditor();
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, EditorEndWndTest, EditorEndWndTest::EachPart());

namespace {
// A way the editor may be asked to end: the author's on the stage editor, or a request that reaches
// the hidden frame (its close request from the system or an out-of-memory box, Escape, Close from
// the taskbar), which asks first whether to end.
struct cWayOut {
  const char* m_pName;
  std::function<void(EditorEndTest&)> m_fnAsk;
  bool m_bAsksToEnd;
};

std::vector<cWayOut> WaysOut() {
  auto toFrame = [](UINT message, WPARAM wParam) {
    return [message, wParam](EditorEndTest&) { PostMessageA(g_hMainWnd, message, wParam, 0); };
  };
  return {
      {"the stage editor's close box", [](EditorEndTest& t) { ClickCloseBox(t.EditorWindow(), &g_ModelessList); },
       false},
      {"Alt+F4 on the stage editor",
       [](EditorEndTest& t) {
         SetForegroundWindow(t.EditorWindow());
         PressKeyWith(VK_MENU, VK_F4, &g_ModelessList);
       },
       false},
      {"the frame's close request", toFrame(WM_CLOSE, 0), true},
      {"Escape on the frame", toFrame(WM_KEYDOWN, VK_ESCAPE), true},
      {"Close from the frame's taskbar menu", toFrame(WM_SYSCOMMAND, SC_CLOSE), true},
  };
}

// The documents changed when the author asks to end, and the answers to the questions that come.
struct cEndAnswers {
  const char* m_pName;
  int m_bStage, m_bCommon;
  std::vector<int> m_vAnswers;  // after Yes to whether to end
  std::vector<std::string> m_vQuestions;
  bool m_bEnds;
};

struct cEndCase {
  cWayOut m_Way;
  cEndAnswers m_Answers;
};

// Every way out with every answer.
std::vector<cEndCase> EndCases() {
  const cEndAnswers answers[] = {
      {"a changed stage, Cancel", 1, 0, {IDCANCEL}, {kAskStage}, false},
      {"a changed common palette, Cancel", 0, 1, {IDCANCEL}, {kAskCommon}, false},
      {"both changed, No to the stage and Cancel", 1, 1, {IDNO, IDCANCEL}, {kAskStage, kAskCommon}, false},
      {"both changed, No to both", 1, 1, {IDNO, IDNO}, {kAskStage, kAskCommon}, true},
  };
  std::vector<cEndCase> cases;
  for (const cWayOut& way : WaysOut())
    for (const cEndAnswers& at : answers) cases.push_back({way, at});
  return cases;
}

class EditorEndWaysTest : public cTablePartTest<EditorEndTest, 5> {};
}  // namespace

TEST_P(EditorEndWaysTest, EveryWayOutAsksAboutTheChangedDocumentsAndCancelKeepsThem) {
  for (const cEndCase& end : PartOf(EndCases())) {
    const cWayOut& way = end.m_Way;
    const cEndAnswers& at = end.m_Answers;
    SCOPED_TRACE(std::string(way.m_pName) + ": " + at.m_pName);
    Renew();
    g_StageEditState.m_bStageModified = at.m_bStage;
    g_StageEditState.m_bCommonModified = at.m_bCommon;
    std::vector<int> answers = at.m_vAnswers;
    std::vector<std::string> questions = at.m_vQuestions;
    if (way.m_bAsksToEnd) {
      answers.insert(answers.begin(), IDYES);
      questions.insert(questions.begin(), kAskEnd);
    }
    cBoxAnswerer answerer(answers);
    way.m_fnAsk(*this);
    Serve();
    std::vector<std::string> seen;
    for (const cBoxAnswerer::cSeen& box : answerer.Seen()) seen.push_back(box.m_strText);
    EXPECT_EQ(seen, questions);
    EXPECT_EQ(Running(), !at.m_bEnds);
    if (at.m_bEnds) continue;
    EXPECT_EQ(g_StageEditState.m_bStageModified, at.m_bStage);
    EXPECT_EQ(g_StageEditState.m_bCommonModified, at.m_bCommon);
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, EditorEndWaysTest, EditorEndWaysTest::EachPart());

TEST_F(EditorEndTest, NoEndIsTakenWhileADialogABoxOrASheetWaits) {
  // Each way out that reaches the frame tried from within the wait, with the boxes that come
  // answered Yes to end and No to save; then the wait closed.
  std::vector<std::string> asked;
  auto tryEveryWay = [&] {
    cBoxAnswerer answerer({IDYES, IDNO, IDNO});
    for (const cWayOut& way : WaysOut())
      if (way.m_bAsksToEnd) way.m_fnAsk(*this);
    PumpFor(100, &g_ModelessList);
    for (const cBoxAnswerer::cSeen& box : answerer.Seen()) asked.push_back(box.m_strText);
  };
  auto inModal = [&](int command, eWay close) {
    cModalDriver driver([&](HWND dialog) {
      tryEveryWay();
      CloseBy(dialog, close);
    });
    SendMessageA(EditorWindow(), WM_COMMAND, command, 0);
    EXPECT_TRUE(driver.Ran());
  };
  auto inSheet = [&](HWND sheet) {
    ASSERT_NE(sheet, nullptr);
    tryEveryWay();
    if (Running()) CloseBy(sheet, kCancel);
  };
  const struct {
    const char* m_pName;
    std::function<void()> m_fnWait;
  } waits[] = {
      {"the stage settings", [&] { inSheet(OpenFromMenu(kIdmStageSettings, &cStageEditorWnd::m_pStageSettingsSheet)); }},
      {"the project options' block sheet", [&] { inSheet(OpenDefaultSheet(kIdcDefBlock)); }},
      {"the stage options", [&] { inModal(kIdmStageOptions, kCancel); }},
      {"the question before clearing the blocks", [&] { inModal(kIdmClearBlocks, kNo); }},
  };
  for (const auto& wait : waits) {
    SCOPED_TRACE(wait.m_pName);
    Renew();
    g_StageEditState.m_bStageModified = 1;
    asked.clear();
    wait.m_fnWait();
    Serve();
    EXPECT_TRUE(Running());
    EXPECT_EQ(asked, std::vector<std::string>());
    if (Running()) {
      EXPECT_EQ(SendMessageA(g_hMainWnd, WM_QUERYENDSESSION, 0, 0), FALSE) << "the stage is still changed";
    }
  }
}

TEST_F(EditorEndTest, WindowsEndsTheSessionOnlyWhenNothingWouldBeAsked) {
  const struct {
    const char* m_pName;
    int m_bStage, m_bCommon;
    bool m_bSheet;
    LRESULT m_nMayEnd;
  } cases[] = {
      {"nothing changed", 0, 0, false, TRUE},
      {"a changed stage", 1, 0, false, FALSE},
      {"a changed common palette", 0, 1, false, FALSE},
      {"a sheet open", 0, 0, true, FALSE},
  };
  for (const auto& at : cases) {
    SCOPED_TRACE(at.m_pName);
    Renew();
    g_StageEditState.m_bStageModified = at.m_bStage;
    g_StageEditState.m_bCommonModified = at.m_bCommon;
    if (at.m_bSheet) {
      ASSERT_NE(OpenOptions(), nullptr);
    }
    cBoxAnswerer answerer;
    EXPECT_EQ(SendMessageA(g_hMainWnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), at.m_nMayEnd);
    Serve();
    EXPECT_TRUE(Running());
    EXPECT_TRUE(answerer.Seen().empty());
    EXPECT_EQ(g_StageEditState.m_bStageModified, at.m_bStage);
    EXPECT_EQ(g_StageEditState.m_bCommonModified, at.m_bCommon);
  }
}

TEST_F(EditorEndTest, AnActiveWindowThatIsHiddenGivesTheActivationToTheWorkingWindow) {
  const struct {
    const char* m_pName;
    int m_nCommand;
  } rows[] = {
      {"the stage palettes hidden from the view menu", 40149},
      {"the character layer chosen from the menu", 40055},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    Renew();
    HWND palette = PaletteWindow(1);
    ASSERT_TRUE(IsWindowVisible(palette));
    RECT rect = {};
    GetWindowRect(palette, &rect);
    // A click on its caption: the author works in the palette window.
    MoveCursorTo(POINT{(rect.left + rect.right) / 2, rect.top + GetSystemMetrics(SM_CYFRAME) + 4});
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
    ASSERT_TRUE(ServeUntil([palette] { return GetActiveWindow() == palette; }, &g_ModelessList));
    SendMessageA(EditorWindow(), WM_COMMAND, row.m_nCommand, 0);
    HWND editor = EditorWindow();
    EXPECT_TRUE(ServeUntil([editor] { return GetActiveWindow() == editor; }, &g_ModelessList))
        << "the active window is " << Describe(GetActiveWindow());
    EXPECT_FALSE(IsWindowVisible(palette));
  }
}
