/*
 * Exercises the Windows shell layer against the real system: message boxes, path conversion, file
 * search, file and folder dialogs, and the system report. The fixture installs the shell before a
 * test body and removes it afterwards. cBoxAnswerer presses the buttons of the boxes and keeps
 * what they showed. For the dialogs a test hands a cFakeDialogs to SetFileDialogSeam, sets its
 * answer, calls the wrapper, then compares buffer, results and boxes. That seam outlives a single
 * call, so each test that sets it puts back null at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/ReportLog.h"
#include "app/cVector.h"
#include "app/win/FileDialogs.h"
#include "app/win/SystemReport.h"
#include "app/win/cShellWin.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/BoxAnswerer.h"

namespace {
class ShellWinTest : public ::testing::Test {
protected:
  // The folder and the log are members, so both exist before this body installs the shell, and the
  // destructor body detaches the shell before either is destroyed.
  ShellWinTest() { InstallShellWin(); }
  ~ShellWinTest() override { SetShell(nullptr); }
  cScratchFolder m_Folder;
  cTestReportLog m_Log;
};
}  // namespace

// The byte counts and Japanese names below hold only in this code page. In it ソ and 表 are two
// bytes each, and the second byte equals a backslash, so path code that scans byte by byte would
// split such a name.
TEST_F(ShellWinTest, AnsiCodePageIs932) { EXPECT_EQ(GetACP(), 932u); }

TEST_F(ShellWinTest, MessageBoxesShowTheirBytesAndReturnTheButton) {
  // Answers are used up in the order the boxes appear: No for the restart question, Yes for the
  // exit question, OK for the error.
  cBoxAnswerer answerer({IDNO, IDYES, IDOK});
  EXPECT_EQ(MessageBoxActive("既に起動しています。\n二重起動しますか？", "二重起動", kMbYesNo), kIdNo);
  cTestMainWindow main;
  // Yes, the second answer, is what turns into 1 here.
  EXPECT_EQ(ConfirmExit(main.Handle()), 1);
  // The name starts with two characters whose second byte is a backslash; it has to come through
  // the formatting with its bytes unchanged.
  ErrorBoxF("%s の読み込みに失敗しました！", "ソ表.dat");
  ASSERT_EQ(answerer.Seen().size(), 3u);
  EXPECT_EQ(answerer.Seen()[0].m_strCaption, "二重起動");
  EXPECT_EQ(answerer.Seen()[0].m_strText, "既に起動しています。\n二重起動しますか？");
  EXPECT_EQ(answerer.Seen()[1].m_strCaption, "終了確認");
  EXPECT_EQ(answerer.Seen()[2].m_strCaption, "エラー");
  EXPECT_EQ(answerer.Seen()[2].m_strText, "ソ表.dat の読み込みに失敗しました！");
}

TEST_F(ShellWinTest, BoxWithoutOwnerBelongsToNoWindowWhileAnotherIsActive) {
  HWND active = CreateWindowExA(0, "STATIC", "active", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                nullptr, nullptr);
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 60, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
  // The active window is set again before each box, because showing and closing a box can move the
  // activation, and the owner checks depend on it.
  SetActiveWindow(active);
  ASSERT_EQ(GetActiveWindow(), active);
  cBoxAnswerer answerer;
  // A null owner has to stay null. Were it replaced by the active window, this box would look the
  // same as the next one.
  ShowMessageBox(nullptr, "none", "c", kMbOk);
  SetActiveWindow(active);
  MessageBoxActive("active", "c", kMbOk);
  SetActiveWindow(active);
  ErrorBoxOwnerF(other, "%s", "other");
  ASSERT_EQ(answerer.Seen().size(), 3u);
  EXPECT_EQ(answerer.Seen()[0].m_hOwner, nullptr) << "not the active window";
  EXPECT_EQ(answerer.Seen()[1].m_hOwner, active);
  EXPECT_EQ(answerer.Seen()[2].m_hOwner, other);
  DestroyWindow(other);
  DestroyWindow(active);
}

TEST_F(ShellWinTest, OutOfMemoryShowsTheBoxThenAsksTheMainWindowToClose) {
  cTestMainWindow main;
  cBoxAnswerer answerer;
  // The call receives no window, so the close request shows that it finds the main window by
  // itself.
  OutOfMemory();
  ASSERT_EQ(answerer.Seen().size(), 1u);
  EXPECT_EQ(answerer.Seen()[0].m_strText, "メモリが不足しています！");
  EXPECT_TRUE(main.CloseRequested());
}

TEST_F(ShellWinTest, BadIndexDestroysTheMainWindowOrAsksItToClose) {
  cTestMainWindow main;
  // Both containers log a bad index, but cCoreVector only asks the window to close while cVector
  // destroys it. The gentler one goes first: after the destruction its check for a window still
  // alive could not hold.
  cCoreVector<int> core(1);
  core.At(4);
  EXPECT_FALSE(main.Destroyed());
  EXPECT_TRUE(main.CloseRequested());
  cVector<int> plain(1);
  plain.At(-3);
  EXPECT_TRUE(main.Destroyed());
  // The index is logged as it was passed, sign included, so -3 stays readable as -3.
  EXPECT_EQ(m_Log.Lines(), (std::vector<std::string>{"err V[4] ( 1 , 4 )", "err V[-3] ( 1 , 4 )"}));
}

TEST_F(ShellWinTest, RelativeAndAbsolutePaths) {
  char path[260] = "bmp\\a.bmp";
  EXPECT_EQ(MakeRelativePath(path), 1);
  EXPECT_STREQ(path, "bmp\\a.bmp");
  char absolute[260];
  GetCurrentDirectoryA(sizeof absolute, absolute);
  // The file name's first character ends in a backslash byte, so cutting at the last backslash
  // byte would split the name.
  lstrcatA(absolute, "\\bgm\\ソ.mid");
  char copy[260];
  lstrcpyA(copy, absolute);
  EXPECT_EQ(MakeRelativePath(copy), 1);
  EXPECT_STREQ(copy, ".\\bgm\\ソ.mid");
  // A path outside the current directory gives 0 and keeps its text, so a caller may go on using
  // the buffer after the failure.
  char other[260] = "Q:\\elsewhere\\a.stg4_771";
  EXPECT_EQ(MakeRelativePath(other), 0);
  EXPECT_STREQ(other, "Q:\\elsewhere\\a.stg4_771");
  // The way back: joined to the current directory, the relative name must equal the absolute path
  // built above, byte for byte.
  char relative[260] = "bgm\\ソ.mid";
  EXPECT_EQ(MakeAbsolutePath(relative), 1);
  EXPECT_STREQ(relative, absolute);
  // The cString overload has to agree with the one for character buffers.
  cString s(absolute);
  EXPECT_EQ(MakeRelativePath(s), 1);
  EXPECT_EQ(s, ".\\bgm\\ソ.mid");
}

TEST_F(ShellWinTest, JapaneseFileNamesReachTheFileSystem) {
  WriteFileBytes("ソ表.dat", Hex("01"));
  EXPECT_EQ(FileExists("ソ表.dat"), 1);
  cVector<cString> files;
  // The names found carry the searched folder in front, here .\, and the return value matches the
  // one matching file in the scratch folder.
  EXPECT_EQ(FindFiles(files, ".", "dat"), 1);
  EXPECT_EQ(files.Contains(".\\ソ表.dat"), 1);
}

namespace {
// Answers the shell dialogs as the shell would fill their buffers.
class cFakeDialogs : public cFileDialogSeam {
public:
  std::string m_strAnswer;  // zero-separated, as the shell writes it
  bool m_bCancel = false;
  // Copied on entry, before the answer is written, so it shows the request and not the outcome.
  // Its pointers still refer to the caller's memory; the tests read only the flags and the size
  // from it.
  OPENFILENAMEA m_Record{};
  std::string m_strOffered;  // the name in the buffer as the dialog opened
  std::string m_strInitialFolder;
  BOOL RunOpen(OPENFILENAMEA& record) override { return Answer(record); }
  BOOL RunSave(OPENFILENAMEA& record) override { return Answer(record); }
  // The folder dialog has no record and no buffer size, so this fake applies no length limit: a
  // path that is too long reaches the wrapper complete, and the wrapper has to refuse it.
  BOOL RunFolder(HWND, const char* initialFolder, const char*, char* folder) override {
    m_strInitialFolder = initialFolder;
    if (m_bCancel) return FALSE;
    lstrcpyA(folder, m_strAnswer.c_str());
    return TRUE;
  }
  DWORD LastError() override { return m_nError; }
  DWORD m_nError = 0;  // with a cancel: why the dialog returned FALSE

private:
  // As the shell does: a path of as many characters as the buffer has bytes is refused, a shorter
  // one written as far as its bytes go.
  BOOL Answer(OPENFILENAMEA& record) {
    // The request and the offered name are taken before the cancel check, so they are known for a
    // cancelled dialog too.
    m_Record = record;
    m_strOffered = record.lpstrFile;
    if (m_bCancel) return FALSE;
    // Counts characters up to the first zero; the -1 takes off the terminator that the conversion
    // includes. For a list of several names only the folder is measured.
    int characters = MultiByteToWideChar(CP_ACP, 0, m_strAnswer.c_str(), -1, nullptr, 0) - 1;
    // The comparison sets characters against bytes. With 260 bytes, 260 one-byte characters are
    // refused here, while 132 characters that take 260 bytes pass and are copied below without
    // room for a zero.
    if (characters >= static_cast<int>(record.nMaxFile)) {
      m_nError = FNERR_BUFFERTOOSMALL;
      return FALSE;
    }
    std::memcpy(record.lpstrFile, m_strAnswer.data(), std::min<size_t>(m_strAnswer.size(), record.nMaxFile));
    // Where the first name begins: after the folder's zero where several names follow it.
    size_t first = m_strAnswer.find('\0');
    // A second zero right after the first ends the list, so only another byte there means that
    // names follow the folder.
    bool several = first != std::string::npos && first + 1 < m_strAnswer.size() && m_strAnswer[first + 1] != '\0';
    // For C:\bgm, zero, a.mid the offset is 7, just past the zero. For C:\bgm\one.mid it is also
    // 7, just past the last backslash before the zero; the two cases differ in the byte at offset
    // 6.
    record.nFileOffset = static_cast<WORD>(several ? first + 1 : m_strAnswer.rfind('\\', first) + 1);
    return TRUE;
  }
};
}  // namespace

TEST_F(ShellWinTest, OpenDialogCollectsOneOrManyChoices) {
  cFakeDialogs dialogs;
  SetFileDialogSeam(&dialogs);
  // Filled with x so that the count of zeros below proves the wrapper cleared every byte, not just
  // the first.
  std::vector<char> buffer(260000, 'x');
  cVector<cString> results;
  // The explicit length is needed because the text contains zeros: 7 bytes for the folder, 6 each
  // for a.mid and b.ogg, 7 for the name with a two-byte character, and 1 to close the list make
  // 27.
  dialogs.m_strAnswer = std::string("C:\\bgm\0a.mid\0b.ogg\0ソ.mid\0\0", 27);
  ASSERT_EQ(OpenFileDialog(nullptr, buffer.data(), 260000, "bgm", "BGM", "Bgm\0*.mid\0", "mid", 1, &results), 1);
  EXPECT_EQ(results, (cVector<cString>{cString("C:\\bgm\\a.mid"), cString("C:\\bgm\\b.ogg"), cString("C:\\bgm\\ソ.mid")}));
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), '\0'), 260000) << "the files come in results alone";
  EXPECT_TRUE(dialogs.m_Record.Flags & OFN_ALLOWMULTISELECT);
  // Without this flag browsing could move the process's current directory, against which relative
  // paths are resolved.
  EXPECT_TRUE(dialogs.m_Record.Flags & OFN_NOCHANGEDIR);
  EXPECT_EQ(dialogs.m_Record.lStructSize, OPENFILENAME_SIZE_VERSION_400A);

  results.clear();
  // One file chosen in a multiple-choice dialog comes as a full path and not as folder plus name,
  // so it must not be split.
  dialogs.m_strAnswer = std::string("C:\\bgm\\one.mid\0\0", 16);
  ASSERT_EQ(OpenFileDialog(nullptr, buffer.data(), 260000, "bgm", "BGM", "Bgm\0*.mid\0", "mid", 1, &results), 1);
  EXPECT_EQ(results, (cVector<cString>{cString("C:\\bgm\\one.mid")}));

  dialogs.m_bCancel = true;
  char single[260] = "old";
  // Single choice, with no results list passed: null is accepted there.
  EXPECT_EQ(OpenFileDialog(nullptr, single, 260, "bgm", "BGM", "Bgm\0*.mid\0", "mid", 0, nullptr), 0);
  EXPECT_EQ(single[0], 0) << "the buffer starts empty";
  SetFileDialogSeam(nullptr);
}

TEST_F(ShellWinTest, SaveDialogAndFolderChoice) {
  cFakeDialogs dialogs;
  SetFileDialogSeam(&dialogs);
  char path[260] = "proposed.stg4_771";
  // The count of 14 keeps the closing zero in the answer. The offered name is longer, so 13 bytes
  // written over it without a zero would read as C:\a.stg4_771_771.
  dialogs.m_strAnswer = std::string("C:\\a.stg4_771\0", 14);
  EXPECT_EQ(SaveFileDialog(nullptr, path, "data\\stg4", "save", "Stage\0*.*\0", "stg4_771", 1), 1);
  // Unlike the open dialog, which starts with an empty buffer, the save dialog offers the name the
  // caller put there.
  EXPECT_EQ(dialogs.m_strOffered, "proposed.stg4_771");
  EXPECT_STREQ(path, "C:\\a.stg4_771");
  EXPECT_TRUE(dialogs.m_Record.Flags & OFN_OVERWRITEPROMPT);

  char folder[260];
  // The folder answer is copied as a C string, so it needs no zero of its own.
  dialogs.m_strAnswer = "C:\\bmp";
  EXPECT_EQ(ChooseFolder(nullptr, folder, "bmp", "folder"), 1);
  EXPECT_STREQ(folder, "C:\\bmp");
  EXPECT_NE(dialogs.m_strInitialFolder.find("\\bmp"), std::string::npos);
  EXPECT_EQ(dialogs.m_strInitialFolder[1], ':') << "the initial folder is made absolute";
  dialogs.m_bCancel = true;
  // The buffer still holds C:\bmp from the call before; a cancel has to empty it so that the old
  // folder cannot pass for a new choice.
  EXPECT_EQ(ChooseFolder(nullptr, folder, "bmp", "folder"), 0);
  EXPECT_STREQ(folder, "");
  SetFileDialogSeam(nullptr);
}

// A chosen path that does not fit a path buffer, in bytes of the code page and with its zero, is
// refused with a box, whatever the dialog: never cut, never taken for a cancel. A save dialog takes
// only what the save holds with its temporary name, and names that limit.
TEST_F(ShellWinTest, AChosenPathTooLongForAPathBufferIsRefusedWithABox) {
  cFakeDialogs dialogs;
  SetFileDialogSeam(&dialogs);
  // Three bytes for the drive and 256 letters; with its zero this fills a buffer of 260 bytes
  // exactly, the longest path that an open or folder dialog may return.
  const std::string fits = "C:\\" + std::string(256, 'a');  // 259 bytes
  const std::string saved = "C:\\" + std::string(251, 's');  // 254 bytes: 259 with the save's temporary
  // Four bytes, then 128 characters of two bytes each: 260 bytes but only 132 characters, which
  // the shell's count in characters lets through.
  std::string doubleByte = "C:\\a";
  while (doubleByte.size() < 260) doubleByte += "表";  // 260 bytes in 132 characters
  // The opening shared by all refusals. What follows depends on what is known: the length and the
  // path if the path arrived whole, the path with … if it was cut, and only the limit if the shell
  // wrote nothing.
  const std::string refused = "選択されたファイルを使えません！\nパスが長すぎます！（";
  enum { kSave, kOpen, kOpenMany, kFolder };
  // One case per row. An empty m_strChosen expects the return value 0 and an empty buffer, an
  // empty m_strBox expects no box; a cancel has both empty, a refusal only the first.
  const struct {
    const char* m_pName;
    int m_nDialog;
    std::string m_strAnswer;
    bool m_bCancel;
    std::string m_strChosen;  // the path taken; empty: none
    std::string m_strBox;
  } rows[] = {
      {"saved, 254 bytes", kSave, saved + std::string(1, '\0'), false, saved, ""},
      {"saved, 255 bytes", kSave, saved + "x" + std::string(1, '\0'), false, "",
       refused + "255 バイト。254 バイトまでです）\n" + PathOnLines((saved + "x").c_str())},
      {"saved, 259 bytes", kSave, fits + std::string(1, '\0'), false, "",
       refused + "259 バイト。254 バイトまでです）\n" + PathOnLines(fits.c_str())},
      // The shell refuses it as too long for the buffer: no cancel.
      {"saved, 260 characters", kSave, fits + "x" + std::string(1, '\0'), false, "", refused + "254 バイトまでです）"},
      // The shell writes it as far as the buffer goes, without its zero: never cut.
      {"saved, 260 bytes in 132 characters", kSave, doubleByte + std::string(1, '\0'), false, "",
       refused + "254 バイトまでです）\n" + PathOnLines(doubleByte.c_str()) + "…"},
      {"a cancel", kSave, "", true, "", ""},
      {"opened, 259 bytes", kOpen, fits + std::string(1, '\0'), false, fits, ""},
      {"opened, 260 characters", kOpen, fits + "x" + std::string(1, '\0'), false, "", refused + "259 バイトまでです）"},
      {"opened, 260 bytes in 132 characters", kOpen, doubleByte + std::string(1, '\0'), false, "",
       refused + "259 バイトまでです）\n" + PathOnLines(doubleByte.c_str()) + "…"},
      {"one of many too long", kOpenMany, std::string("C:\\bgm\0a.mid\0", 13) + std::string(253, 'c') + std::string(2, '\0'),
       false, "", refused + "260 バイト。259 バイトまでです）\n" + PathOnLines(("C:\\bgm\\" + std::string(253, 'c')).c_str())},
      {"a folder of 260 bytes", kFolder, fits + "x", false, "",
       refused + "260 バイト。259 バイトまでです）\n" + PathOnLines((fits + "x").c_str())},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    dialogs.m_strAnswer = row.m_strAnswer;
    dialogs.m_bCancel = row.m_bCancel;
    // The fake keeps its last error. Without this reset the cancel row would inherit the error of
    // an earlier row that was too long, and would be taken for a refusal.
    dialogs.m_nError = 0;
    cBoxAnswerer answerer;
    // The save dialog gets a name to offer; for the others this is leftover text that must be gone
    // after a refusal.
    char path[kMaxPath] = "proposed";
    std::vector<char> many(2048, 'x');
    // Starts at neither 0 nor 1, so a wrapper that leaves the flag unset fails the check.
    int refusedFlag = -1;
    cVector<cString> results;
    int chosen = row.m_nDialog == kSave     ? SaveFileDialog(nullptr, path, "data", "save", "S\0*.*\0", "x", 1, &refusedFlag)
                 : row.m_nDialog == kFolder ? ChooseFolder(nullptr, path, "bmp", "folder")
                 : row.m_nDialog == kOpen   ? OpenFileDialog(nullptr, path, kMaxPath, "bgm", "open", "B\0*.*\0", "mid", 0,
                                                             &results, &refusedFlag)
                                            : OpenFileDialog(nullptr, many.data(), 2048, "bgm", "open", "B\0*.*\0", "mid", 1,
                                                             &results, &refusedFlag);
    EXPECT_EQ(chosen, row.m_strChosen.empty() ? 0 : 1);
    // ChooseFolder takes no such flag. For the others it separates the two reasons for a 0:
    // refused, with a box already shown, or cancelled.
    if (row.m_nDialog != kFolder) {
      EXPECT_EQ(refusedFlag, row.m_strBox.empty() ? 0 : 1);
    }
    // After a refusal or a cancel the buffer is an empty string, never the part of the path that
    // did fit.
    EXPECT_STREQ(row.m_nDialog == kOpenMany ? many.data() : path, row.m_strChosen.c_str()) << "never cut";
    // The save and folder calls pass no list, and the row with many names is refused as a whole:
    // its a.mid would fit, but the second path has 7 + 253 = 260 bytes, so neither is handed out.
    EXPECT_EQ(results.size(), row.m_nDialog == kOpen && chosen ? 1u : 0u);
    std::vector<std::string> boxes;
    for (const cBoxAnswerer::cSeen& seen : answerer.Seen()) boxes.push_back(seen.m_strText);
    EXPECT_EQ(boxes, row.m_strBox.empty() ? std::vector<std::string>() : std::vector<std::string>{row.m_strBox});
  }
  SetFileDialogSeam(nullptr);
}

// What the dialog wrote reaches the editor whole or not at all: a dialog of one file gives the first
// of several names the shell handed back, never their folder; names cut at the buffer's end give a
// box that says how many it holds, and none of them. Each file by its own path.
TEST_F(ShellWinTest, ADialogGivesItsChoicesWholeByTheFilesOwnPaths) {
  cFakeDialogs dialogs;
  SetFileDialogSeam(&dialogs);
  // As the shell writes them: each | a zero.
  auto zeroed = [](std::string text) {
    std::replace(text.begin(), text.end(), '|', '\0');
    return text;
  };
  // 200 names of 12 bytes with their zeros after the folder's 7: a buffer of 2,048 bytes holds 170.
  std::string cutList = "C:\\bgm|";
  // Numbering from 100 to 299 keeps each name at 12 bytes with its zero. In 2,048 bytes, 7 go to
  // the folder and 170 × 12 = 2,040 to whole names; the last byte is the first letter of name 171.
  for (int name = 0; name < 200; ++name) cutList += "pic_" + std::to_string(100 + name) + ".bmp|";
  enum { kSave, kOpen, kOpenMany };
  // In these rows an empty m_vChosen means that the selection was refused. The rows with dots and
  // spaces expect them gone from the end, as Windows drops them from a file name.
  const struct {
    const char* m_pName;
    int m_nDialog;
    std::string m_strAnswer;
    std::vector<std::string> m_vChosen;  // the paths taken, the first in the buffer
    std::string m_strBox;
  } rows[] = {
      {"saved, two names", kSave, zeroed("C:\\data|x|y||"), {"C:\\data\\x"}, ""},
      {"opened, two names", kOpen, zeroed("C:\\bgm|a.mid|b.mid||"), {"C:\\bgm\\a.mid"}, ""},
      {"saved, dots and a space after the name", kSave, zeroed("C:\\a.stg4_771. .|"), {"C:\\a.stg4_771"}, ""},
      {"opened, many, each by its own path", kOpenMany, zeroed("C:\\bgm|a..|b ||"),
       {"C:\\bgm\\a", "C:\\bgm\\b"}, ""},
      {"opened, many, cut at the buffer's end", kOpenMany, zeroed(cutList), {},
       "選択されたファイルを使えません！\n一度に選べるのは先頭から 170 個までです\nC:\\bgm"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    dialogs.m_strAnswer = row.m_strAnswer;
    cBoxAnswerer answerer;
    char path[kMaxPath] = "proposed";
    std::vector<char> many(2048, 'x');
    cVector<cString> results;
    int chosen = row.m_nDialog == kSave   ? SaveFileDialog(nullptr, path, "data", "save", "S\0*.*\0", "x", 1)
                 : row.m_nDialog == kOpen ? OpenFileDialog(nullptr, path, kMaxPath, "bgm", "open", "B\0*.*\0", "mid", 0,
                                                           &results)
                                          : OpenFileDialog(nullptr, many.data(), 2048, "bgm", "open", "B\0*.*\0", "mid", 1,
                                                           &results);
    EXPECT_EQ(chosen, row.m_vChosen.empty() ? 0 : 1);
    if (row.m_nDialog != kOpenMany) {
      // Also for the dialog of one file the buffer holds folder and name joined, not the folder
      // that the shell wrote first.
      EXPECT_STREQ(path, row.m_vChosen.empty() ? "" : row.m_vChosen[0].c_str());
    }
    std::vector<std::string> taken(results.begin(), results.end());
    // A save passes no results list, so it stays empty even when a path was taken.
    EXPECT_EQ(taken, row.m_nDialog == kSave ? std::vector<std::string>() : row.m_vChosen);
    std::vector<std::string> boxes;
    for (const cBoxAnswerer::cSeen& seen : answerer.Seen()) boxes.push_back(seen.m_strText);
    EXPECT_EQ(boxes, row.m_strBox.empty() ? std::vector<std::string>() : std::vector<std::string>{row.m_strBox});
  }
  SetFileDialogSeam(nullptr);
}

TEST_F(ShellWinTest, SystemReportUnderWine) {
  // A fixed measurement makes the clock line predictable: 1,500,000,500 per second has to show as
  // 1500.
  SetCpuClockMeasure([] { return 1.5000005e9; });
  ASSERT_EQ(SystemReport(), 1);
  std::vector<std::string> lines = m_Log.Lines();
  // The checks below use fixed positions, so a line added to the report or dropped from it stops
  // the test here.
  ASSERT_EQ(lines.size(), 7u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix; the
  // rest of the line depends on the machine.
  EXPECT_EQ(lines[0].rfind("OS : Windows", 0), 0u);
  EXPECT_NE(lines[1].find(" 1500"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[6].rfind("HD Free : ", 0), 0u);
  // Puts the measurement back, which would otherwise stay in force for later tests.
  SetCpuClockMeasure(nullptr);
}
