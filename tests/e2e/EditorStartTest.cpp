/*
 * Runs the built editor as a separate process in a scratch folder and checks what its start and
 * end show and leave there: message boxes, windows, exit code and files. A test lays out the
 * folder first, starts the program through the fixture, answers the boxes in the order they come
 * up, and reads what the exit saved once the process has ended. The test and the editor meet only
 * in that folder and through window messages, so the relative paths used here have to mean the
 * same place as the folder handed to the process. Settings a run should find are written with the
 * editor's own record classes before the start and read back with them afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/cApplication.h"
#include "app/cDataStream.h"
#include "app/cEditConfig.h"
#include "stage/cPalettePane.h"
#include "tests/e2e/EditorTexts.h"
#include "tests/e2e/cProgramRun.h"

#include <commctrl.h>
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {
const char* const kFrameClass = "Vontaris_Editor";
const char* const kDataQuestion = "データが存在しません！デフォルトデータを作成しますか？\n";
const char* const kExitCaption = "終了確認";
const char* const kExitQuestion = "終了しますか？\n";
const char* const kProjectFailure =
    "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";
// The tail of a message. The tests put the file's path in front of it, hence the leading space;
// kNotSavedReadOnly is used the same way.
const char* const kNewerFile =
    " は新しいバージョンのヴォンタリスで保存されたファイルです！\nこのバージョンでは読み込むことも上書きすることもできません。";
const char* const kNotSavedReadOnly =
    " の保存に失敗しました！\nファイルが読み取り専用になっています。\n保存前のファイルはそのまま残っています。";

std::string FactoryPath(const char* part) { return BuildTreePath((std::string("project\\") + part).c_str()); }

// The files below a folder, as paths relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> files;
  // Only regular files are listed, so an empty folder leaves no trace in the result. A missing
  // folder throws instead of giving an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).string());
  // The iterator's order is unspecified; without sorting, two equal trees could compare as
  // different.
  std::sort(files.begin(), files.end());
  return files;
}

// The lines of the editor's report log in the working folder.
std::vector<std::string> ReportLines() {
  Bytes bytes = ReadFileBytes("Report_Editor.txt");
  std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  // Only lines closed by CR LF count. "A\r\nB" gives the single line "A": the search goes on from
  // index 3, finds no further line end and stops, so an unfinished last line is dropped.
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The bytes of a record as a data file holds them: the version, then what Save writes. Comparing
// two such results compares everything that is saved, without naming the fields.
Bytes DataFileOf(cDataRecord& record) {
  cWriteStream stream;
  record.Save(stream);
  return Cat({U32(kDataVersion), stream.Bytes()});
}

// What the editor writes for 1,000 empty variable names.
Bytes EmptyNames() {
  // The version and the count come first, then 1000 equal entries of three 32-bit values: 8 + 1000
  // * 12 = 12008 bytes.
  Bytes bytes = Cat({U32(kDataVersion), U32(1000)});
  Bytes entry = Cat({U32(0), U32(1), U32(1)});
  for (int i = 0; i < 1000; ++i) bytes.insert(bytes.end(), entry.begin(), entry.end());
  return bytes;
}

class EditorStartTest : public ::testing::Test {
protected:
  // Records saved and loaded by the tests run in this process, so the data version has to be set
  // here as well; it does not reach the editor, which has its own memory.
  EditorStartTest() { SetDataVersion(kDataVersion, 0); }

  // The factory pictures, and the factory data when asked, as a new author's folder holds them.
  void LayOutFactory(bool withDefault) {
    // Without an overwrite option the copy throws when a file is already there, so a test calls
    // either this or LayOutProject, and only once.
    fs::copy(FactoryPath("bmp"), "bmp", fs::copy_options::recursive);
    fs::copy(FactoryPath("e_bmp"), "e_bmp", fs::copy_options::recursive);
    if (withDefault) fs::copy(FactoryPath("default"), "default", fs::copy_options::recursive);
  }
  // A project that has been started before.
  void LayOutProject() {
    LayOutFactory(true);
    fs::copy("default", "data", fs::copy_options::recursive);
  }
  // A failed start is recorded but does not stop the test, so the returned pointer is never null
  // and the later waits report their own failures.
  std::unique_ptr<cProgramRun> Start() {
    auto run = std::make_unique<cProgramRun>(BuildTreePath("tests\\VontarisQuick.exe"), m_Folder.Path());
    EXPECT_TRUE(run->Started()) << run->StartFaults();
    return run;
  }
  // Waits for a box with this caption, compares its text and answers it. A wrong text still gets
  // its answer, because otherwise the editor would stay blocked in the box. When no box comes,
  // ASSERT leaves only this helper and the calling test goes on.
  static void ExpectBox(cProgramRun& run, const char* caption, const std::string& text, int answer) {
    cSeenBox box;
    ASSERT_TRUE(run.WaitBox(caption, box, kWaitMs)) << "no box " << caption << "\n" << run.Describe();
    EXPECT_EQ(ShownTextFault(box, text), "") << box.m_strText;
    run.Answer(box, answer);
  }
  // Gives null when the window does not appear in time, so callers check the result before using
  // it. The title is part of the search: with a stage open it also holds the stage's path.
  static HWND WaitWorkingWindow(cProgramRun& run, const char* title = kTitle) {
    return run.WaitWindow(kDialogClass, title, kWaitMs);
  }
  // Closing the stage editor window with nothing to save ends the program without a question.
  static void CloseEditor(cProgramRun& run, HWND working) {
    // Posted, not sent: a sent message would hold the test until the editor had finished handling
    // it. The list of boxes must be empty afterwards even where a question was answered earlier,
    // so boxes taken by ExpectBox do not count in it.
    PostMessageA(working, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run.WaitExit(kWaitMs));
    EXPECT_EQ(run.ExitCode(), 0u);
    EXPECT_TRUE(run.m_vBoxes.empty());
  }
  // The stage editor window: its menu bar, its toolbar and its status bar.
  static void ExpectStageEditor(HWND working) {
    // The menu's items live in the editor's process; that it has one is what shows from here.
    EXPECT_NE(GetMenu(working), nullptr);
    // The child windows are found by their control ids. The button count can be asked across
    // processes because the message carries no pointer.
    HWND toolbar = GetDlgItem(working, 124);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 13) << "the standard images and both pictures";
    EXPECT_NE(GetDlgItem(working, 1), nullptr) << "the status bar";
    EXPECT_NE(GetDlgItem(working, 1006), nullptr) << "the map view";
  }
  // For runs that end by themselves or were already told to end; it closes nothing. Boxes no
  // ExpectBox has taken are reported one by one with their captions.
  static void ExpectEndsQuietly(cProgramRun& run) {
    ASSERT_TRUE(run.WaitExit(kWaitMs));
    EXPECT_EQ(run.ExitCode(), 0u);
    for (const cSeenBox& box : run.m_vBoxes) ADD_FAILURE() << "unexpected box " << box.m_strCaption;
  }
  // The report log holds the version line and the seven lines of the system report.
  static void ExpectReportHead() {
    std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "App : ver 771");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. What follows the prefix depends on the machine and is only printed on failure.
    EXPECT_EQ(lines[1].rfind("OS : ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("CPU : ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[7].rfind("HD Free : ", 0), 0u) << lines[7];
  }

  // Built before the test body and destroyed after it, so the folder outlives the runs, which are
  // locals of the tests.
  cScratchFolder m_Folder;
};

TEST_F(EditorStartTest, FirstStartMakesTheDataFromTheFactoryCopyAndSavesAtExit) {
  LayOutFactory(true);
  auto run = Start();
  ExpectBox(*run, kDataCaption, kDataQuestion, IDYES);
  HWND working = WaitWorkingWindow(*run);
  ASSERT_NE(working, nullptr) << run->Describe();
  // The frame and the stage editor window share a title; the window class tells them apart.
  HWND frame = run->FindWindowOf(kFrameClass, kTitle);
  ASSERT_NE(frame, nullptr) << "the hidden main frame";
  RECT place = {};
  GetWindowRect(frame, &place);
  EXPECT_EQ(place.left, 9999);
  EXPECT_EQ(place.top, 9999);
  EXPECT_EQ(GetWindow(working, GW_OWNER), frame);
  ExpectStageEditor(working);

  // Compared while the editor is still open, because its exit writes into the data folder again.
  ASSERT_EQ(FilesBelow("data"), FilesBelow("default"));
  for (const std::string& file : FilesBelow("default"))
    EXPECT_EQ(ReadFileBytes("data\\" + file), ReadFileBytes("default\\" + file)) << file;
  // FilesBelow does not see folders, so those the start has to make are checked by name.
  for (const char* folder :
       {"e_data", "e_bmp", "user_data\\rpl4", "data\\stg4\\old_ver", "data\\plt4", "bmp\\hbt", "wave", "bgm"})
    EXPECT_TRUE(fs::is_directory(folder)) << folder;

  RECT window = {};
  // Read before closing, since the handle is of no use afterwards; the saved position is compared
  // with it.
  GetWindowRect(working, &window);
  CloseEditor(*run, working);
  // The defaults, with the places of the stage editor, palette and group windows and the heights of
  // the bars.
  cEditConfig saved;
  ASSERT_EQ(saved.LoadFile("e_data\\EditConfig.dat"), 1);
  EXPECT_EQ(saved.m_wpStageEditor.m_bValid, 1);
  EXPECT_EQ(saved.m_wpStageEditor.m_nX, window.left);
  EXPECT_EQ(saved.m_wpStageEditor.m_nWidth, 640);
  EXPECT_EQ(saved.m_wpStageEditor.m_nHeight, 480);
  EXPECT_GT(saved.m_nToolbarRowHeight, 0);
  EXPECT_GT(saved.m_nStatusBarHeight, 0);
  // Fields that rightly differ from the defaults are checked one at a time and then set back to
  // them. The comparison of whole records further down then covers all the rest, so another saved
  // field that changes during a plain run fails there.
  cEditConfig defaults;
  // The palette windows keep their places as well.
  for (const cPaletteWndInfo& palette : kPaletteWindows) {
    EXPECT_EQ((saved.*palette.m_pPlacement).m_bValid, 1) << palette.m_pTitle;
    EXPECT_EQ((saved.*palette.m_pPlacement).m_nWidth, 256) << palette.m_pTitle;
    // The table holds pointers to members, so one loop reaches every palette's placement in both
    // records.
    saved.*palette.m_pPlacement = defaults.*palette.m_pPlacement;
  }
  // So does the character group window.
  EXPECT_EQ(saved.m_wpCharaGroup.m_bValid, 1);
  saved.m_wpCharaGroup = defaults.m_wpCharaGroup;
  saved.m_wpStageEditor = defaults.m_wpStageEditor;
  saved.m_nToolbarRowHeight = defaults.m_nToolbarRowHeight;
  saved.m_nStatusBarHeight = defaults.m_nStatusBarHeight;
  EXPECT_EQ(DataFileOf(saved), DataFileOf(defaults));
  EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), EmptyNames());
  ExpectReportHead();
}

// The report is written before the question is asked: its eight lines are there although the
// answer stops the start before any data folder is made.
TEST_F(EditorStartTest, NoToTheDataQuestionEndsWithoutData) {
  LayOutFactory(true);
  auto run = Start();
  ExpectBox(*run, kDataCaption, kDataQuestion, IDNO);
  ExpectEndsQuietly(*run);
  EXPECT_FALSE(fs::exists("data"));
  EXPECT_FALSE(fs::exists("e_data"));
  EXPECT_EQ(ReportLines().size(), 8u);
}

// With no factory copy there is nothing to make the data from, so the question is not asked
// either.
TEST_F(EditorStartTest, WithoutDataAndFactoryCopyEndsSilentlyAfterTheReport) {
  LayOutFactory(false);
  auto run = Start();
  ExpectEndsQuietly(*run);
  EXPECT_FALSE(fs::exists("data"));
  ExpectReportHead();
  EXPECT_EQ(ReportLines().size(), 8u);
}

TEST_F(EditorStartTest, AFileNamedDataIsNeverTouchedByTheFirstStart) {
  LayOutFactory(true);
  const Bytes author = Hex("41 75 74 68 6F 72");
  WriteFileBytes("data", author);
  const std::vector<std::string> factory = FilesBelow("default");
  char whole[MAX_PATH];
  // The message quotes the full path, which is worked out here from the test's current folder;
  // this has to be the folder the editor runs in.
  GetFullPathNameA("data", sizeof whole, whole, nullptr);
  auto run = Start();
  ExpectBox(*run, kErrorCaption,
            "「" + std::string(whole) +
                "」という名前のファイルがあるため、デフォルトデータを作成できません！\n"
                "このファイルの名前を変更するか、別のフォルダへ移動して下さい。",
            IDOK);
  ExpectEndsQuietly(*run);
  EXPECT_EQ(ReadFileBytes("data"), author);
  EXPECT_EQ(FilesBelow("default"), factory);
}

TEST_F(EditorStartTest, MissingTableNamesItsFileAndForgetsTheLastStage) {
  LayOutProject();
  // Only the project's copy goes; the factory copy stays, and the editor is expected to name the
  // file, not to fetch it by itself.
  fs::remove("data\\database\\Sound.dat");
  fs::create_directory("e_data");
  cEditConfig config;
  // Set to a stage that exists, so that the empty path at the end can only come from the failed
  // start.
  config.m_strLastStagePath.Set("data\\stg4\\Default.stg4_771");
  ASSERT_EQ(config.SaveFile("e_data\\EditConfig.dat"), 1);

  auto run = Start();
  ExpectBox(*run, kErrorCaption,
            "data\\database\\Sound.dat の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。",
            IDOK);
  ExpectBox(*run, kErrorCaption, kProjectFailure, IDOK);
  ExpectEndsQuietly(*run);
  cEditConfig saved;
  ASSERT_EQ(saved.LoadFile("e_data\\EditConfig.dat"), 1);
  EXPECT_STREQ(saved.m_strLastStagePath.GetStr(), "");
}

TEST_F(EditorStartTest, LastStageIsReopenedAndRememberedAtExit) {
  LayOutProject();
  fs::create_directory("e_data");
  struct cCase {
    const char* m_pLastStage;
    const char* m_pRemembered;
    const char* m_pTitle;
  };
  const cCase cases[] = {
      {"data\\stg4\\Default.stg4_771", "data\\stg4\\Default.stg4_771", "ヴォンタリス  data\\stg4\\Default.stg4_771"},
      {"data\\stg4\\Gone.stg4_771", "", kTitle},  // a stage that no longer loads is forgotten
  };
  for (const cCase& c : cases) {
    cEditConfig config;
    config.m_strLastStagePath.Set(c.m_pLastStage);
    ASSERT_EQ(config.SaveFile("e_data\\EditConfig.dat"), 1);
    auto run = Start();
    // Waiting for the exact title is the proof that the stage was opened, or for the second case
    // that none was. CloseEditor then also shows that the missing stage was dropped without a box.
    HWND working = WaitWorkingWindow(*run, c.m_pTitle);
    ASSERT_NE(working, nullptr) << run->Describe();
    CloseEditor(*run, working);
    cEditConfig saved;
    ASSERT_EQ(saved.LoadFile("e_data\\EditConfig.dat"), 1);
    EXPECT_STREQ(saved.m_strLastStagePath.GetStr(), c.m_pRemembered) << c.m_pLastStage;
  }
}

TEST_F(EditorStartTest, WindowsEndingTheSessionWritesTheFilesOfTheEndBeforeItIsLetGo) {
  LayOutProject();
  fs::create_directory("e_data");
  auto run = Start();
  ASSERT_NE(WaitWorkingWindow(*run), nullptr) << run->Describe();
  HWND frame = run->FindWindowOf(kFrameClass, nullptr);
  ASSERT_NE(frame, nullptr);
  DWORD_PTR answer = 0;
  // The call returns once the editor has answered, or after the time limit, so a hanging editor
  // cannot hang the test.
  ASSERT_TRUE(SendMessageTimeoutA(frame, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, kWaitMs, &answer));
  EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "nothing changed: the session may end";
  // Because this waits for the answer, the files must exist on return; they are checked before the
  // wait for the exit, which would hide a late save.
  ASSERT_TRUE(SendMessageTimeoutA(frame, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, kWaitMs, &answer));
  // The system may end the process as soon as the message is answered.
  EXPECT_TRUE(fs::exists("e_data\\EditConfig.dat"));
  EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), EmptyNames());
  ExpectEndsQuietly(*run);
}

TEST_F(EditorStartTest, AFileOfANewerVersionStopsTheStartAndIsLeftAsItWas) {
  LayOutProject();
  fs::create_directory("e_data");
  cEditConfig config;
  config.m_strLastStagePath.Set("data\\stg4\\Default.stg4_771");
  ASSERT_EQ(config.SaveFile("e_data\\EditConfig.dat"), 1);
  const struct {
    const char* m_pPath;
    bool m_bProject;  // a project file: the project's failure follows, and the last stage is forgotten
  } rows[] = {{"data\\GValInfo.dat", true}, {"data\\PrjOption.dat", true}, {"e_data\\EditConfig.dat", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pPath);
    // Read anew for each row: the runs before it end with the last stage forgotten, so
    // EditConfig.dat is no longer the file saved above.
    const Bytes whole = ReadFileBytes(row.m_pPath);
    Bytes newer = whole;
    // The version is stored low byte first: 771 is 03 03 00 00 and 772 is 04 03 00 00, so changing
    // one byte is enough.
    newer[0] = 0x04;  // data version 772
    WriteFileBytes(row.m_pPath, newer);
    const std::string before = FileState(row.m_pPath);
    auto run = Start();
    ExpectBox(*run, kErrorCaption, row.m_pPath + std::string(kNewerFile), IDOK);
    if (row.m_bProject) ExpectBox(*run, kErrorCaption, kProjectFailure, IDOK);
    ExpectEndsQuietly(*run);
    EXPECT_EQ(FileState(row.m_pPath), before) << "never written over";
    // Put back so that the next row meets just one newer file; otherwise the box could name the
    // wrong one.
    WriteFileBytes(row.m_pPath, whole);
  }
}

// Both rows make the path exist without being a readable stage. Unlike a failed project, this
// costs one box and the editor still opens its window.
TEST_F(EditorStartTest, ALastStageThatIsThereButDoesNotReopenIsNamed) {
  LayOutProject();
  fs::create_directory("e_data");
  const struct {
    const char* m_pName;
    bool m_bFolder;
    const char* m_pBox;
  } rows[] = {
      // Too short for its version: a broken stage, without a copy to restore it from.
      {"an empty file", false,
       "破損ファイル data\\stg4\\Last.stg4_771 を復旧できませんでした！\n「data\\work\\」にバックアップファイルがありません。"},
      {"a folder in its place", true, "ステージファイル data\\stg4\\Last.stg4_771 の読み込みに失敗しました！"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    const char* path = "data\\stg4\\Last.stg4_771";
    if (row.m_bFolder) fs::create_directory(path);
    else WriteFileBytes(path, {});
    cEditConfig config;
    config.m_strLastStagePath.Set(path);
    ASSERT_EQ(config.SaveFile("e_data\\EditConfig.dat"), 1);
    auto run = Start();
    ExpectBox(*run, kErrorCaption, row.m_pBox, IDOK);
    HWND working = WaitWorkingWindow(*run);
    ASSERT_NE(working, nullptr) << run->Describe();
    CloseEditor(*run, working);
    // Makes room for the next row, which puts a folder where the file was.
    fs::remove(path);
  }
}

TEST_F(EditorStartTest, EveryFileThatCannotBeSavedAsTheEditorClosesIsNamed) {
  LayOutProject();
  fs::create_directory("e_data");
  cEditConfig config;
  ASSERT_EQ(config.SaveFile("e_data\\EditConfig.dat"), 1);
  // In the order of shut-down: the stage editor's window goes first, then the program's exit saves.
  const char* const files[] = {"data\\PrjOption.dat", "e_data\\EditConfig.dat", "data\\GValInfo.dat"};
  std::vector<std::string> before;
  for (const char* file : files) {
    ASSERT_TRUE(SetFileAttributesA(file, FILE_ATTRIBUTE_READONLY));
    before.push_back(FileState(file));
  }
  auto run = Start();
  HWND working = WaitWorkingWindow(*run);
  ASSERT_NE(working, nullptr) << run->Describe();
  // CloseEditor does not fit here, as it demands an end without boxes.
  PostMessageA(working, WM_CLOSE, 0, 0);
  // The boxes come up during this wait and the test answers none of them; they are gathered in
  // m_vBoxes while the program goes on to its end.
  ASSERT_TRUE(run->WaitExit(kWaitMs));
  EXPECT_EQ(run->ExitCode(), 0u);
  ASSERT_EQ(run->m_vBoxes.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(run->m_vBoxes[i].m_strCaption, kErrorCaption);
    EXPECT_EQ(run->m_vBoxes[i].m_strText, files[i] + std::string(kNotSavedReadOnly));
    EXPECT_EQ(FileState(files[i]), before[i]) << files[i];
    // Windows refuses to delete a read-only file, which would get in the way of clearing the
    // scratch folder.
    SetFileAttributesA(files[i], FILE_ATTRIBUTE_NORMAL);
  }
}

TEST_F(EditorStartTest, SecondStartAsksAndNoLeavesTheFirstEditorRunning) {
  LayOutProject();
  auto first = Start();
  // The first editor must be fully up before the second starts, so that the second has something
  // to find.
  HWND working = WaitWorkingWindow(*first);
  ASSERT_NE(working, nullptr);
  auto second = Start();
  ExpectBox(*second, "二重起動", "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n", IDNO);
  ExpectEndsQuietly(*second);
  EXPECT_TRUE(first->Running());
  // The hidden frame asks before it ends the program.
  HWND frame = first->FindWindowOf(kFrameClass, kTitle);
  ASSERT_NE(frame, nullptr);
  // Posted because the editor answers with a question: a sent message would not return until the
  // box was closed, and the test could never reach the answer.
  PostMessageA(frame, WM_CLOSE, 0, 0);
  ExpectBox(*first, kExitCaption, kExitQuestion, IDYES);
  ASSERT_TRUE(first->WaitExit(kWaitMs));
  EXPECT_EQ(first->ExitCode(), 0u);
}

}  // namespace
