#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProjectLoad.h"
#include "app/win/FileDialogs.h"
#include "app/win/cWorkerThread.h"
#include "project/cProjectSettings.h"
#include "stage/StageFile.h"
#include "tests/stage/win/StageWndTest.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"
#include "ui/win/cValueInputDlg.h"

namespace {

// Answers the file dialogs with queued paths (made absolute, as the shell's dialogs give them); an
// empty one cancels. Keeps what each dialog was opened with.
class cAnsweringDialogs : public cFileDialogSeam {
public:
  // The object stands in for the system's dialogs from here until its destructor, so one at a time
  // may live. As a member of the fixture it covers the whole of a test, and no real dialog can
  // stop the run.
  cAnsweringDialogs() { SetFileDialogSeam(this); }
  ~cAnsweringDialogs() override { SetFileDialogSeam(nullptr); }
  BOOL RunOpen(OPENFILENAMEA& record) override { return Answer(record); }
  BOOL RunSave(OPENFILENAMEA& record) override { return Answer(record); }

  // One path is taken from the front for each dialog. When the queue is empty the dialog counts as
  // cancelled, so a test that expects no dialog needs to queue nothing.
  std::deque<std::string> m_Paths;
  std::vector<std::string> m_vTitles;
  std::vector<std::string> m_vOffered;

private:
  // The title and the offered name are kept before the answer is looked at, so a cancelled dialog
  // is recorded as well. The order also matters for lpstrFile: it holds the offered name on entry
  // and is overwritten with the chosen path.
  BOOL Answer(OPENFILENAMEA& record) {
    m_vTitles.push_back(record.lpstrTitle ? record.lpstrTitle : "");
    m_vOffered.push_back(record.lpstrFile);
    std::string path = m_Paths.empty() ? "" : m_Paths.front();
    if (!m_Paths.empty()) m_Paths.pop_front();
    if (path.empty()) return FALSE;
    char full[MAX_PATH];
    GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    // Copies at most nMaxFile characters including the end mark, so a long path is cut instead of
    // running past the caller's buffer.
    lstrcpynA(record.lpstrFile, full, record.nMaxFile);
    return TRUE;
  }
};

// Remembers every text this thread gives a window, the status popup's caption and line among them.
class cTextWatch {
public:
  cTextWatch() {
    // A hook procedure gets no pointer of its own to the object, hence the static one. It is set
    // before the hook exists and cleared after the hook is gone, and it allows one watch at a
    // time.
    s_pWatch = this;
    m_hHook = SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
  }
  ~cTextWatch() {
    UnhookWindowsHookEx(m_hHook);
    s_pWatch = nullptr;
  }
  bool Saw(const std::string& text) const {
    for (const std::string& seen : m_vSeen)
      if (seen == text) return true;
    return false;
  }
  std::vector<std::string> m_vSeen;

private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The hook runs before the window handles the message. The text is copied here because the
    // pointer need not hold after the call. Only messages that are sent, and only on this thread,
    // come through this kind of hook.
    if (code == HC_ACTION && s_pWatch && call->message == WM_SETTEXT && call->lParam)
      s_pWatch->m_vSeen.push_back(reinterpret_cast<const char*>(call->lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  HHOOK m_hHook;
  static cTextWatch* s_pWatch;
};
cTextWatch* cTextWatch::s_pWatch = nullptr;

bool EndsWith(const std::string& text, const std::string& end) {
  // The length is compared first: with a shorter text the unsigned subtraction would wrap round.
  // Tests use this because the dialogs give absolute paths while the rows name them from the data
  // folder on.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A stage file of 4 x 3 with one block of that graphic at (1, 1), and a player at (0, 0).
void WriteStage(const char* path, int graphic) {
  cStageDoc stage;
  stage.SetSize(4, 3, 0, 0);
  stage.m_vBlockLayer.At(stage.CellIndex(1, 1)) = Record<cEdBlock>(graphic);
  cEdChara player = PlayerRecord(1);
  stage.PutChara(0, player);
  // A failed assertion leaves this helper only, not the test that called it; the failure is still
  // reported with the path.
  ASSERT_EQ(SaveStageFile(stage, path), 1) << path;
}

// Holds a file open as a backup tool or a virus scanner may: reading, sharing reading only, so that
// it can be neither deleted nor moved while it is held.
class cHeldOpen {
public:
  // A null path opens nothing, so a table row without a held file can go through the same code.
  // Leaving out FILE_SHARE_DELETE is what makes deleting and moving fail for as long as the handle
  // is open.
  explicit cHeldOpen(const char* path)
      : m_hFile(path ? CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)
                     : INVALID_HANDLE_VALUE) {}
  ~cHeldOpen() {
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
  }
  // A copy would close the same handle a second time.
  cHeldOpen(const cHeldOpen&) = delete;
  cHeldOpen& operator=(const cHeldOpen&) = delete;
  // False both for a null path and for a file that could not be opened; the caller compares it
  // with what it asked for.
  bool Held() const { return m_hFile != INVALID_HANDLE_VALUE; }

private:
  HANDLE m_hFile;
};

// The files below a folder, as lower-case paths relative to the working folder: Windows tells
// names apart by their letters only.
std::string Lower(std::string text) {
  // The character goes in as unsigned char because tolower is undefined for negative values, which
  // a plain char may have.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::vector<std::string> FilesBelow(const char* folder) {
  std::vector<std::string> files;
  // Folders are walked into but not listed, so empty ones do not show. The iterator throws if the
  // folder is missing, and its order is not fixed: callers create the folder first and sort the
  // result.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(Lower(entry.path().string()));
  return files;
}

}  // namespace

class StageFilesWndTest : public StageWndTest {
protected:
  int BlockAt(int x, int y) { return g_StageDoc.m_vBlockLayer.Get(g_StageDoc.CellIndex(x, y)).m_nGraphic; }
  cAnsweringDialogs m_Dialogs;
};

// Opening replaces the document, releases the undo steps and posts a rebuild of the window. The
// test stops before that message is handled, so it sees the state that the load itself left.
TEST_F(StageFilesWndTest, OpenLoadsOnTheWorkerBehindThePopupAndRebuilds) {
  WriteStage("data\\stg4\\b.stg4_771", 6);
  OpenStage(20, 15, "data\\stg4\\a.stg4_771");
  g_StageEditState.m_vBrushBlock[0] = Record<cEdBlock>(1);
  // Painting one cell leaves an undo step of the old stage, which gives the later check for 0
  // steps something to prove.
  MouseAtCell(WM_LBUTTONDOWN, 0, 0, MK_LBUTTON);
  MouseAtCell(WM_LBUTTONUP, 0, 0, 0);
  // Painting marked the stage as modified; without this reset the open command would first ask
  // about saving.
  g_StageEditState.m_bStageModified = 0;
  m_Dialogs.m_Paths = {"data\\stg4\\b.stg4_771"};
  cTextWatch watch;
  Command(40004);  // Ctrl+O
  // One title in the list also says that just one dialog was shown.
  EXPECT_EQ(m_Dialogs.m_vTitles, std::vector<std::string>{"読み込むファイルの選択"});
  EXPECT_EQ(g_StageDoc.m_nWidth, 4);
  EXPECT_EQ(BlockAt(1, 1), 6);
  EXPECT_TRUE(EndsWith(g_StageEditState.m_strStagePath, "data\\stg4\\b.stg4_771")) << g_StageEditState.m_strStagePath;
  EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
  EXPECT_EQ(g_StageEditState.UndoCount(), 0);
  EXPECT_EQ(g_WorkerThread.m_hThread, nullptr) << "the worker is done with";
  EXPECT_EQ(CurrentStatusPopup(), nullptr);
  EXPECT_TRUE(watch.Saw("ステージの読み込み")) << "the status popup's caption";
  EXPECT_TRUE(watch.Saw("ステージを読み込んでいます...")) << "and its line";
  EXPECT_TRUE(RebuildPosted());
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
}

TEST_F(StageFilesWndTest, AFileThatFailsToLoadKeepsTheOpenStage) {
  // Of a version before the end marker: the check passes it, the load fails.
  WriteFileBytes("data\\stg4\\bad.stg4_150", Hex("96 00 00 00 01 02"));
  OpenStage(20, 15, "data\\stg4\\a.stg4_771");
  // A mark in the open stage. It would be gone if the failed load had written into the document
  // before giving up.
  g_StageDoc.m_vBlockLayer.At(0) = Record<cEdBlock>(2);
  m_Dialogs.m_Paths = {"data\\stg4\\bad.stg4_150"};
  cBoxAnswerer answerer;
  Command(40074);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_TRUE(answerer.Seen()[0].m_strText.find("の読み込みに失敗しました！") != std::string::npos);
  EXPECT_TRUE(answerer.Seen()[0].m_strText.find("bad.stg4_150") != std::string::npos);
  EXPECT_EQ(g_StageDoc.m_nWidth, 20);
  EXPECT_EQ(BlockAt(0, 0), 2);
  EXPECT_EQ(g_StageEditState.m_strStagePath, "data\\stg4\\a.stg4_771");
  // No rebuild may be waiting, as the window still shows the stage it was made for.
  EXPECT_FALSE(RebuildPosted());
  EXPECT_TRUE(IsWindow(g_hMainWnd)) << "the editor goes on";
  EXPECT_EQ(CurrentStatusPopup(), nullptr);
}

TEST_F(StageFilesWndTest, AStageOfANewerVersionIsRefusedAndLeftAsItWas) {
  WriteStage("data\\stg4\\n.stg4_771", 6);
  Bytes newer = ReadFileBytes("data\\stg4\\n.stg4_771");
  // The version 771 is 0303 hexadecimal and stored lowest byte first, so raising the first byte by
  // one makes it 772 and leaves the rest of the file well formed.
  newer[0] = 0x04;  // data version 772
  WriteFileBytes("data\\stg4\\n.stg4_771", newer);
  OpenStage(20, 15, "data\\stg4\\a.stg4_771");
  g_StageDoc.m_vBlockLayer.At(0) = Record<cEdBlock>(2);
  m_Dialogs.m_Paths = {"data\\stg4\\n.stg4_771"};
  cBoxAnswerer answerer;
  Command(40074);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  // The path as the open dialog gives it, made relative.
  EXPECT_TRUE(EndsWith(answerer.Seen()[0].m_strText,
                       "data\\stg4\\n.stg4_771 は新しいバージョンのヴォンタリスで保存されたファイルです！\n"
                       "このバージョンでは読み込むことも上書きすることもできません。"))
      << answerer.Seen()[0].m_strText;
  // A refused file must not be taken for a broken one and replaced: every byte is as it was.
  EXPECT_EQ(ReadFileBytes("data\\stg4\\n.stg4_771"), newer);
  EXPECT_EQ(BlockAt(0, 0), 2);
  EXPECT_EQ(g_StageEditState.m_strStagePath, "data\\stg4\\a.stg4_771");
  EXPECT_FALSE(RebuildPosted());
}

TEST_F(StageFilesWndTest, ABrokenFileIsRepairedFromItsSafetyCopyWhenOpened) {
  WriteStage("data\\work\\c.stg4_771", 7);
  Bytes broken = ReadFileBytes("data\\work\\c.stg4_771");
  broken.resize(broken.size() - 4);
  WriteFileBytes("data\\stg4\\c.stg4_771", broken);
  MakeWindow();
  m_Dialogs.m_Paths = {"data\\stg4\\c.stg4_771"};
  cBoxAnswerer answerer;
  Command(40074);
  ASSERT_GE(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].m_strCaption, "ファイルの復旧");
  const std::string& text = answerer.Seen()[0].m_strText;
  // rfind with position 0 can match at the start only, so this checks how the text begins.
  EXPECT_EQ(text.rfind("破損ファイル ", 0), 0u);
  EXPECT_NE(text.find("data\\stg4\\c.stg4_771 を復旧しました！"), std::string::npos) << text;
  EXPECT_NE(text.find("data\\stg4\\c.stg4_771.broken として残してあります。"), std::string::npos) << text;
  EXPECT_EQ(BlockAt(1, 1), 7);
  // A safety copy that has been used is taken away again.
  EXPECT_FALSE(FileThere("data\\work\\c.stg4_771"));
  EXPECT_EQ(ReadFileBytes("data\\stg4\\c.stg4_771.broken"), broken);
}

// Opening, closing and making a new stage share one question. Cancel has to stop each of them
// before anything happens: no file dialog, no closed stage, no rebuild.
TEST_F(StageFilesWndTest, ReplacingAChangedStageAsksFirst) {
  OpenStage(20, 15, "data\\stg4\\a.stg4_771");
  g_StageEditState.m_bStageModified = 1;
  for (int id : {40074, 40130, 40079}) {
    cBoxAnswerer answerer({IDCANCEL});
    Command(id);
    ASSERT_EQ(answerer.Seen().size(), 1u) << id;
    EXPECT_EQ(answerer.Seen()[0].m_strText, "ステージが変更された可能性があります。\n保存しますか？");
    EXPECT_EQ(answerer.Seen()[0].m_strCaption, "保存確認");
    EXPECT_TRUE(m_Dialogs.m_vTitles.empty()) << id;
    EXPECT_EQ(g_StageEditState.m_bStageOpen, 1) << id;
    EXPECT_FALSE(RebuildPosted());
  }
  // No gives the changes up on purpose, so the stage closes and the modified flag goes with it;
  // left at 1 it would ask again about a stage that is no longer there.
  cBoxAnswerer answerer({IDNO});
  Command(40130);
  EXPECT_EQ(g_StageEditState.m_bStageOpen, 0);
  EXPECT_EQ(g_StageEditState.m_strStagePath, "");
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
  EXPECT_TRUE(RebuildPosted());
}

// One save command writes both the common palette and the stage, and clears both flags. The stage
// has a path of the current version, so no dialog may ask for a name.
TEST_F(StageFilesWndTest, SaveOverTheFileThroughASafetyCopy) {
  WriteStage("data\\stg4\\d.stg4_771", 3);
  OpenStage(4, 3, "data\\stg4\\d.stg4_771");
  cEdChara player = PlayerRecord(1);
  g_StageDoc.PutChara(0, player);
  g_StageDoc.m_vBlockLayer.At(g_StageDoc.CellIndex(2, 2)) = Record<cEdBlock>(9);
  g_StageEditState.m_bStageModified = 1;
  g_StageEditState.m_bCommonModified = 1;
  Command(40005);  // Ctrl+S
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
  EXPECT_EQ(g_StageEditState.m_bCommonModified, 0);
  EXPECT_TRUE(FileThere("data\\CommonPalette.cplt4"));
  EXPECT_FALSE(FileThere("data\\work\\d.stg4_771")) << "the safety copy goes once the file is whole";
  // The file is read into a document of its own, so the check rests on the bytes written and not
  // on what is still in memory.
  cStageDoc saved;
  ASSERT_EQ(saved.LoadStageFile("data\\stg4\\d.stg4_771"), 1);
  EXPECT_EQ(saved.m_vBlockLayer.Get(saved.CellIndex(2, 2)).m_nGraphic, 9);
  EXPECT_TRUE(m_Dialogs.m_vTitles.empty());
  EXPECT_EQ(Title(), "ヴォンタリス  data\\stg4\\d.stg4_771");
}

TEST_F(StageFilesWndTest, AFailedSaveIsReportedWithItsPathAndKeepsTheFlags) {
  // No file can be created under the name of an existing folder, which makes the save fail in a
  // way the test controls.
  CreateDirectoryA("data\\stg4\\e.stg4_771", nullptr);  // a folder where the file should be
  OpenStage(4, 3, "data\\stg4\\e.stg4_771");
  cEdChara player = PlayerRecord(1);
  g_StageDoc.PutChara(0, player);
  g_StageEditState.m_bStageModified = 1;
  cBoxAnswerer answerer;
  Command(40077);
  // Other boxes may come up as well, so it is enough that one of them names the path.
  bool named = false;
  for (const cBoxAnswerer::cSeen& seen : answerer.Seen())
    named = named || seen.m_strText.find("data\\stg4\\e.stg4_771") != std::string::npos;
  EXPECT_TRUE(named);
  // The changes are still unsaved, and the flag is what makes a later close ask about them.
  EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
}

// Saving a stage whose file has an older version in its extension asks for a name first. What
// becomes of the old file depends on the project setting: moved to old_ver, kept where it is, or
// deleted. In all three the new file exists and becomes the path of the stage.
TEST_F(StageFilesWndTest, SavingAnOlderVersionAsksForTheNameAndHandlesTheOldFile) {
  struct cRow {
    int m_nMode;
    bool m_bOldStays, m_bMoved;
  } rows[] = {{cProjectSettings::kOldStageMove, false, true},
              {cProjectSettings::kOldStageKeep, true, false},
              {cProjectSettings::kOldStageDelete, false, false}};
  for (const cRow& row : rows) {
    // The four bytes are the version 700, lowest byte first. They are enough here, since the
    // document is set up by OpenStage and the row asks only where this file ends up.
    WriteFileBytes("data\\stg4\\f.stg4_700", Hex("bc 02 00 00"));
    // Leftovers of the row before would otherwise pass for results of this one.
    DeleteFileA("data\\stg4\\f.stg4_771");
    DeleteFileA("data\\stg4\\old_ver\\f.stg4_700");
    g_ProjectSettings.m_nOldStageMode = row.m_nMode;
    OpenStage(4, 3, "data\\stg4\\f.stg4_700");
    cEdChara player = PlayerRecord(1);
    g_StageDoc.PutChara(0, player);
    m_Dialogs.m_Paths = {"data\\stg4\\f.stg4_771"};
    m_Dialogs.m_vOffered.clear();
    m_Dialogs.m_vTitles.clear();
    Command(40077);
    ASSERT_EQ(m_Dialogs.m_vTitles.size(), 1u);
    EXPECT_EQ(m_Dialogs.m_vTitles[0], "保存先のファイルの選択");
    EXPECT_EQ(m_Dialogs.m_vOffered[0], "data\\stg4\\f.stg4_771") << "the same name with the current extension";
    EXPECT_TRUE(FileThere("data\\stg4\\f.stg4_771"));
    EXPECT_EQ(FileThere("data\\stg4\\f.stg4_700"), row.m_bOldStays) << row.m_nMode;
    EXPECT_EQ(FileThere("data\\stg4\\old_ver\\f.stg4_700"), row.m_bMoved) << row.m_nMode;
    EXPECT_TRUE(EndsWith(g_StageEditState.m_strStagePath, "data\\stg4\\f.stg4_771"));
    SafeDelete(g_MainFrame.m_lpStageEditor);
  }
}

// Nothing wrote gone.stg4_771, so the path of the open stage points at no file. The queue of
// answers is empty, which cancels the dialog, and the cancelled open still has to notice the
// missing file.
TEST_F(StageFilesWndTest, ACancelledDialogWarnsWhenTheStageFileHasGone) {
  OpenStage(4, 3, "data\\stg4\\gone.stg4_771");
  cBoxAnswerer answerer;
  Command(40074);
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].m_strCaption, "警告");
  EXPECT_EQ(answerer.Seen()[0].m_strText,
            "現在編集中のステージのファイル名が変更された可能性があります。\n"
            "ステージファイルを開き直さないとデータの上書き保存やテストプレイに失敗する可能性があります。");
}

// The questions come in a fixed order, the stage first and then the common palette. Cancel at
// either one keeps the program running, even after the first was answered with No.
TEST_F(StageFilesWndTest, ClosingAsksForBothSavesAndCancelKeepsTheEditorOpen) {
  WriteStage("data\\stg4\\g.stg4_771", 3);
  OpenStage(4, 3, "data\\stg4\\g.stg4_771");
  cEdChara player = PlayerRecord(1);
  g_StageDoc.PutChara(0, player);
  struct cRow {
    std::vector<int> m_vAnswers;
    size_t m_nQuestions;
    bool m_bEnds;
  } rows[] = {
      {{IDCANCEL}, 1, false},
      {{IDNO, IDCANCEL}, 2, false},
      {{IDYES, IDYES}, 2, true},
  };
  // The row that ends the program has to be last, because its close request destroys the main
  // window that the others still need.
  for (const cRow& row : rows) {
    // Both flags are set anew for each row, so that no answer of an earlier row decides how many
    // questions this one sees.
    g_StageEditState.m_bStageModified = 1;
    g_StageEditState.m_bCommonModified = 1;
    cBoxAnswerer answerer(row.m_vAnswers);
    SendMessageA(Window(), WM_CLOSE, 0, 0);
    ASSERT_EQ(answerer.Seen().size(), row.m_nQuestions);
    EXPECT_EQ(answerer.Seen()[0].m_strText, "ステージが変更された可能性があります。\n保存しますか？");
    if (row.m_nQuestions > 1) {
      EXPECT_EQ(answerer.Seen()[1].m_strText, "コモンパレットが変更された可能性があります。\n保存しますか？");
    }
    EXPECT_EQ(!IsWindow(g_hMainWnd), row.m_bEnds);
  }
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
  EXPECT_EQ(g_StageEditState.m_bCommonModified, 0);
  EXPECT_TRUE(FileThere("data\\CommonPalette.cplt4"));
}

namespace {
// A row of the stage file paths where Windows file names decide: the files it lays out, the steps
// that open, change and save its stages as the user does, and every file of data\stg4\ and
// data\work\ afterwards with the bytes it should hold, and the boxes that say so.
struct cFileNameRow {
  // What a file holds: one of these stages, or what a save of the row wrote.
  enum eContent { kWhole, kOldA, kOldB, kBroken, kCopy, kCut0, kCut3, kSaved1, kSaved2 };
  // How a step reaches the stage: the open command, the open command then a change and Ctrl+S
  // (the save dialog, when it asks, answered with the name), or the start-up's reopening.
  enum eHow { kOpen, kSave, kLastStage };
  struct cStep {
    // One of eHow.
    int m_nHow;
    const char* m_pPath;
    // Queued for the save dialog and used by a kSave step only; the other kinds leave it null.
    const char* m_pAnswer = nullptr;
    // Whether the save is expected to ask for a name. If not, the stage must keep m_pPath, letters
    // included, even though m_pAnswer spells it differently.
    bool m_bAsked = false;
  };
  struct cFile {
    const char* m_pPath;
    // An eContent value, used as index into Contents().
    int m_nContent;
  };

  static std::vector<Bytes> Contents();
  // Names that differ in letter case only, old stages of one name, and files that another program
  // holds open.
  static std::vector<cFileNameRow> All();

  const char* m_pName;
  int m_nMode;
  std::vector<cFile> m_vBefore;
  // Null when no file is held.
  const char* m_pHeld;  // held open by another program through the row
  std::vector<cStep> m_vSteps;
  // The list is complete: a file found in the two folders but missing here fails the row just as a
  // missing file does.
  std::vector<cFile> m_vAfter;  // every file of data\stg4\ and data\work\ afterwards
  std::vector<std::string> m_vBoxes;
};

// Gives the bytes for each eContent value by index. The stages differ in their names, so a file
// that ended up in the wrong place is told apart by its content. kCut0 stays empty on purpose, and
// kSaved1 and kSaved2 stay empty until the test has run the saves of a row.
std::vector<Bytes> cFileNameRow::Contents() {
  std::vector<Bytes> contents(kSaved2 + 1);
  cStageDoc stage;
  stage.m_strName = "壱";
  contents[kWhole] = StageFileAt(kDataVersion, stage);
  stage.m_strName = "甲";
  contents[kOldA] = StageFileAt(700, stage);
  stage.m_strName = "乙";
  contents[kOldB] = StageFileAt(700, stage);
  stage.m_strName = "新";
  contents[kBroken] = StageFileAt(kDataVersion, stage);
  // The end of the file is missing, so the version at its start can still be read while the file
  // as a whole is broken.
  contents[kBroken].resize(contents[kBroken].size() - 2);
  stage.m_strName = "控";
  contents[kCopy] = StageFileAt(kDataVersion, stage);
  // One byte short of the four that hold the version, so not even that can be read in full.
  contents[kCut3] = Hex("03 03 00");
  return contents;
}

std::vector<cFileNameRow> cFileNameRow::All() {
  // The part of the recovery box between the name of the repaired file and the name under which
  // the broken one was kept.
  const std::string recovered = " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…\n破損したファイルは ";
  // Boxes name a file opened through the dialog as .\data\..., while the last stage keeps the path
  // and letters it was remembered with. When two old stages of one name go to old_ver, the second
  // becomes boss(2), so the first is not overwritten. An old stage that is held open can still be
  // copied but not deleted, so under the move setting it ends up in both places.
  return {
      // The file in other letters is the stage's own file: saved over, never moved or deleted.
      {"saved over itself in other letters, old stages moved",
       cProjectSettings::kOldStageMove,
       {{"data\\stg4\\a.STG4_771", kWhole}},
       nullptr,
       {{kSave, "data\\stg4\\a.STG4_771", "data\\stg4\\a.stg4_771", false}},
       {{"data\\stg4\\a.STG4_771", kSaved1}},
       {}},
      {"saved over itself in other letters, old stages deleted",
       cProjectSettings::kOldStageDelete,
       {{"data\\stg4\\a.STG4_771", kWhole}},
       nullptr,
       {{kSave, "data\\stg4\\a.STG4_771", "data\\stg4\\a.stg4_771", false}},
       {{"data\\stg4\\a.STG4_771", kSaved1}},
       {}},
      // An older stage saved under its own name in other letters: the file just written stays.
      {"an older stage saved as itself in other letters, old stages moved",
       cProjectSettings::kOldStageMove,
       {{"data\\stg4\\f.stg4_700", kOldA}},
       nullptr,
       {{kSave, "data\\stg4\\f.stg4_700", "data\\stg4\\f.STG4_700", true}},
       {{"data\\stg4\\f.stg4_700", kSaved1}},
       {}},
      {"an older stage saved as itself in other letters, old stages deleted",
       cProjectSettings::kOldStageDelete,
       {{"data\\stg4\\f.stg4_700", kOldA}},
       nullptr,
       {{kSave, "data\\stg4\\f.stg4_700", "data\\stg4\\f.STG4_700", true}},
       {{"data\\stg4\\f.stg4_700", kSaved1}},
       {}},
      {"two old stages of one name in two folders",
       cProjectSettings::kOldStageMove,
       {{"data\\stg4\\w1\\boss.stg4_700", kOldA}, {"data\\stg4\\w2\\boss.stg4_700", kOldB}},
       nullptr,
       {{kSave, "data\\stg4\\w1\\boss.stg4_700", "data\\stg4\\w1\\boss.stg4_771", true},
        {kSave, "data\\stg4\\w2\\boss.stg4_700", "data\\stg4\\w2\\boss.stg4_771", true}},
       {{"data\\stg4\\w1\\boss.stg4_771", kSaved1},
        {"data\\stg4\\w2\\boss.stg4_771", kSaved2},
        {"data\\stg4\\old_ver\\boss.stg4_700", kOldA},
        {"data\\stg4\\old_ver\\boss(2).stg4_700", kOldB}},
       {}},
      {"an old stage held open, old stages moved",
       cProjectSettings::kOldStageMove,
       {{"data\\stg4\\h.stg4_700", kOldA}},
       "data\\stg4\\h.stg4_700",
       {{kSave, "data\\stg4\\h.stg4_700", "data\\stg4\\h.stg4_771", true}},
       {{"data\\stg4\\h.stg4_700", kOldA}, {"data\\stg4\\h.stg4_771", kSaved1}, {"data\\stg4\\old_ver\\h.stg4_700", kOldA}},
       {"旧バージョンのステージファイル .\\data\\stg4\\h.stg4_700 を data\\stg4\\old_ver\\h.stg4_700 "
        "にコピーしましたが、元のファイルを削除できませんでした！\n"
        "旧バージョンのファイルは両方に残っています。ステージは .\\data\\stg4\\h.stg4_771 に保存しました。"}},
      {"an old stage held open, old stages deleted",
       cProjectSettings::kOldStageDelete,
       {{"data\\stg4\\h.stg4_700", kOldA}},
       "data\\stg4\\h.stg4_700",
       {{kSave, "data\\stg4\\h.stg4_700", "data\\stg4\\h.stg4_771", true}},
       {{"data\\stg4\\h.stg4_700", kOldA}, {"data\\stg4\\h.stg4_771", kSaved1}},
       {"旧バージョンのステージファイル .\\data\\stg4\\h.stg4_700 を削除できませんでした！\n"
        "旧バージョンのファイルはそのまま残っています。ステージは .\\data\\stg4\\h.stg4_771 に保存しました。"}},
      // The copy takes the broken file's place though it cannot be deleted; the broken file stays.
      {"a broken stage whose safety copy is held open",
       cProjectSettings::kOldStageKeep,
       {{"data\\stg4\\c.stg4_771", kBroken}, {"data\\work\\c.stg4_771", kCopy}},
       "data\\work\\c.stg4_771",
       {{kOpen, "data\\stg4\\c.stg4_771"}},
       {{"data\\stg4\\c.stg4_771", kCopy}, {"data\\stg4\\c.stg4_771.broken", kBroken}, {"data\\work\\c.stg4_771", kCopy}},
       {"破損ファイル .\\data\\stg4\\c.stg4_771" + recovered + ".\\data\\stg4\\c.stg4_771.broken として残してあります。\n"
        "バックアップファイル data\\work\\c.stg4_771 は削除できなかったため、そのまま残っています。"}},
      {"a stage of 0 bytes with its own copy",
       cProjectSettings::kOldStageKeep,
       {{"data\\stg4\\s.stg4_771", kCut0}, {"data\\work\\s.stg4_771", kCopy}},
       nullptr,
       {{kOpen, "data\\stg4\\s.stg4_771"}},
       {{"data\\stg4\\s.stg4_771", kCopy}, {"data\\stg4\\s.stg4_771.broken", kCut0}},
       {"破損ファイル .\\data\\stg4\\s.stg4_771" + recovered + ".\\data\\stg4\\s.stg4_771.broken として残してあります。"}},
      {"a stage of 3 bytes with its own copy",
       cProjectSettings::kOldStageKeep,
       {{"data\\stg4\\s.stg4_771", kCut3}, {"data\\work\\s.stg4_771", kCopy}},
       nullptr,
       {{kOpen, "data\\stg4\\s.stg4_771"}},
       {{"data\\stg4\\s.stg4_771", kCopy}, {"data\\stg4\\s.stg4_771.broken", kCut3}},
       {"破損ファイル .\\data\\stg4\\s.stg4_771" + recovered + ".\\data\\stg4\\s.stg4_771.broken として残してあります。"}},
      // The last stage, remembered in other letters, finds the copy that its saves made.
      {"the last stage in other letters, broken, with its copy",
       cProjectSettings::kOldStageKeep,
       {{"data\\stg4\\L.stg4_771", kBroken}, {"data\\work\\L.stg4_771", kCopy}},
       nullptr,
       {{kLastStage, "DATA\\STG4\\l.STG4_771"}},
       {{"data\\stg4\\L.stg4_771", kCopy}, {"data\\stg4\\l.STG4_771.broken", kBroken}},
       {"破損ファイル DATA\\STG4\\l.STG4_771" + recovered + "DATA\\STG4\\l.STG4_771.broken として残してあります。"}},
  };
}
}  // namespace

using StageFileNamesTest = cTablePartTest<StageFilesWndTest, 4>;

// A row lays out its files, runs its steps with real commands and then compares the two folders as
// a whole. The table is split into parts, so each run of the test starts from a clean state for
// every row of its share and must not depend on rows before it.
TEST_P(StageFileNamesTest, StageFilesKeepEveryByteUnderWindowsFileNames) {
  using cRow = cFileNameRow;
  std::vector<Bytes> contents = cRow::Contents();
  // Exactly these files lie in data\stg4\ and data\work\, with these bytes.
  auto expectFiles = [&contents](const std::vector<cRow::cFile>& files) {
    // Both sides are put in lower case and sorted, so neither the letters Windows kept for a name
    // nor the order of the listing matters. The bytes are read under the name in the row, which
    // Windows finds in other letters too.
    std::vector<std::string> expected, found = FilesBelow("data\\stg4"), work = FilesBelow("data\\work");
    found.insert(found.end(), work.begin(), work.end());
    for (const cRow::cFile& file : files) {
      expected.push_back(Lower(file.m_pPath));
      EXPECT_EQ(ReadFileBytes(file.m_pPath), contents[file.m_nContent]) << file.m_pPath;
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
  };
  for (const cRow& row : PartOf(cRow::All())) {
    SCOPED_TRACE(row.m_pName);
    Clean();
    g_ProjectSettings.m_nOldStageMode = row.m_nMode;
    // The folders go completely, then come back empty, since files of another row would count as
    // unexpected ones.
    std::filesystem::remove_all("data\\stg4");
    std::filesystem::remove_all("data\\work");
    for (const char* folder : {"data\\stg4\\old_ver", "data\\stg4\\w1", "data\\stg4\\w2", "data\\work"})
      std::filesystem::create_directories(folder);
    for (const cRow::cFile& file : row.m_vBefore) WriteFileBytes(file.m_pPath, contents[file.m_nContent]);
    // The same check before the steps shows that the layout itself is right, so a later difference
    // comes from the steps.
    expectFiles(row.m_vBefore);
    MakeWindow();
    std::vector<Bytes> saved;
    cBoxAnswerer answerer;
    {
      // The inner block limits how long the file is held. It has to be released before the next
      // row, whose clearing of the folders would fail on a file that cannot be deleted.
      cHeldOpen held(row.m_pHeld);
      // Without this a file that could not be opened would let the row pass or fail for the wrong
      // reason.
      ASSERT_EQ(held.Held(), row.m_pHeld != nullptr);
      for (const cRow::cStep& step : row.m_vSteps) {
        if (step.m_nHow == cRow::kLastStage) {
          // The way of the start-up: the path goes in directly, and no dialog or save follows.
          EXPECT_EQ(OpenLastStage(cString(step.m_pPath)), 1);
          continue;
        }
        m_Dialogs.m_Paths = {step.m_pPath};
        Command(40074);
        // The program's loop rebuilds the editor on the opened stage before the author's next key;
        // left queued, a box of the save would serve it and take the editor from under the save.
        PumpUntilIdle(&g_ModelessList);
        EXPECT_TRUE(EndsWith(g_StageEditState.m_strStagePath, step.m_pPath)) << g_StageEditState.m_strStagePath;
        if (step.m_nHow != cRow::kSave) continue;
        cEdChara player = PlayerRecord(1);
        g_StageDoc.PutChara(0, player);
        g_StageDoc.m_vBlockLayer.At(g_StageDoc.CellIndex(2, 2)) = Record<cEdBlock>(9);
        g_StageEditState.m_bStageModified = 1;
        m_Dialogs.m_Paths = {step.m_pAnswer};
        // Drops the title of the open dialog, so that what is counted after the save is the save
        // dialog alone.
        m_Dialogs.m_vTitles.clear();
        Command(40005);  // Ctrl+S
        EXPECT_EQ(m_Dialogs.m_vTitles.size(), step.m_bAsked ? 1u : 0u) << step.m_pPath;
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0) << "the stage is saved";
        EXPECT_TRUE(EndsWith(g_StageEditState.m_strStagePath, step.m_bAsked ? step.m_pAnswer : step.m_pPath))
            << g_StageEditState.m_strStagePath;
        // Taken right after the save, because the next step loads another stage into the same
        // document. The expected file is the version followed by the bytes of the document as it
        // now stands.
        saved.push_back(Cat({U32(kDataVersion), SavedBytes(g_StageDoc)}));
      }
    }
    // The contents of the saves are known only now. expectFiles holds the table by reference, so
    // filling these two entries is enough for the check that follows; a row without a save leaves
    // them empty.
    contents[cRow::kSaved1] = saved.size() > 0 ? saved[0] : Bytes();
    contents[cRow::kSaved2] = saved.size() > 1 ? saved[1] : Bytes();
    expectFiles(row.m_vAfter);
    std::vector<std::string> boxes;
    for (const cBoxAnswerer::cSeen& seen : answerer.Seen()) boxes.push_back(seen.m_strText);
    // Compares the number, order and full text of the boxes; an empty list means that the row must
    // run without any.
    EXPECT_EQ(boxes, row.m_vBoxes);
    SafeDelete(g_MainFrame.m_lpStageEditor);
  }
}
INSTANTIATE_TEST_SUITE_P(InParts, StageFileNamesTest, StageFileNamesTest::EachPart());
