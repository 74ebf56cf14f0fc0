// Paths near the limit of a path buffer (259 bytes of the code page and the zero) through the real
// editor: project folders and stage names just inside and just outside each limit, in ASCII and in
// double-byte names (ソ, 表 and 能 end in the byte of a backslash), for the first start, the save
// under a name in the shell's own dialog, the save over a file, an older version moved to the
// old_ver folder and a broken stage restored. Each row finds every file below the folder around the project as it
// was but for what the row changes, and the box that names a path too long.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/PathLimit.h"
#include "app/cApplication.h"
#include "app/cDataStream.h"
#include "stage/cStageDoc.h"
#include "tests/e2e/EditorTexts.h"
#include "tests/e2e/cProgramRun.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/DialogItems.h"

namespace fs = std::filesystem;

namespace {
const char* const kSaveTitle = "保存先のファイルの選択";
const char* const kOpenTitle = "読み込むファイルの選択";
// Menu commands of the stage editor window: open, save under a name, save over, undo (which
// counts as a change).
constexpr int kOpenStage = 40074, kSaveAs = 40076, kSave = 40077, kUndo = 40052;

std::wstring Wide(const std::string& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, &wide[0], length);
  wide.resize(length - 1);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(length, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &text[0], length, nullptr, nullptr);
  text.resize(length - 1);
  return text;
}

// A whole path for the wide file calls, past the limit of a path buffer as well.
fs::path Long(const std::string& path) { return fs::path(L"\\\\?\\" + Wide(path)); }

std::string Contents(const fs::path& file) {
  std::string bytes;
  if (FILE* in = _wfopen(file.wstring().c_str(), L"rb")) {
    char chunk[65536];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, got);
    std::fclose(in);
  }
  return bytes;
}

// Every entry below a folder, a folder before what it holds: its path relative to the folder and
// whether it is a folder. (The wide calls' own walk: a path past a path buffer is walked as any.)
struct cEntry {
  std::wstring m_strPath;
  bool m_bFolder;
};
void AddEntriesBelow(const std::wstring& folder, const std::wstring& relative, std::vector<cEntry>& entries) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + relative + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const std::wstring path = relative + L"\\" + name;
    entries.push_back({path, isFolder});
    if (isFolder) AddEntriesBelow(folder, path, entries);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}
std::vector<cEntry> EntriesBelow(const std::wstring& folder) {
  std::vector<cEntry> entries;
  AddEntriesBelow(folder, L"", entries);
  return entries;
}

// Every file and folder below a folder: its path relative to it in the code page, and the bytes of
// a file or "<folder>".
using cFiles = std::map<std::string, std::string>;
cFiles FilesBelow(const std::string& folder) {
  cFiles files;
  const std::wstring root = Long(folder).wstring();
  for (const cEntry& entry : EntriesBelow(root))
    files[Narrow(entry.m_strPath.substr(1))] = entry.m_bFolder ? std::string("<folder>") : Contents(root + entry.m_strPath);
  return files;
}

std::string Repeated(const std::string& unit, size_t bytes) {
  std::string text;
  while (text.size() + unit.size() <= bytes) text += unit;
  return text.append(bytes - text.size(), 'a');
}

// From the build tree (a short path with ".." in it) into a folder of any depth.
void CopyTree(const std::string& from, const std::string& to) {
  const std::wstring source = Wide(from), target = Long(to).wstring();
  CreateDirectoryW(target.c_str(), nullptr);
  for (const cEntry& entry : EntriesBelow(source)) {
    if (entry.m_bFolder) CreateDirectoryW((target + entry.m_strPath).c_str(), nullptr);
    else CopyFileW((source + entry.m_strPath).c_str(), (target + entry.m_strPath).c_str(), TRUE);
  }
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* out = _wfopen(Long(path).wstring().c_str(), L"wb");
  ASSERT_NE(out, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

std::string StageBytes(uint32_t version, const char* name) {
  cStageDoc stage;
  stage.m_strName = name;
  cWriteStream stream;
  stage.Save(stream);
  Bytes body = stream.Bytes();
  Bytes file = Cat({U32(version), body});
  return std::string(file.begin(), file.end());
}

class LongPathTest : public ::testing::Test {
protected:
  LongPathTest() { SetDataVersion(kDataVersion, 0); }
  // Folders too deep for the scratch folder's own clean-up, which follows.
  ~LongPathTest() override { RemoveBelow(Long(m_Folder.Path()).wstring()); }
  static void RemoveBelow(const std::wstring& folder) {
    std::vector<cEntry> entries = EntriesBelow(folder);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      std::wstring path = folder + entry->m_strPath;
      if (entry->m_bFolder) RemoveDirectoryW(path.c_str());
      else DeleteFileW(path.c_str());
    }
  }

  // A project folder of exactly `bytes` bytes below the scratch folder, with the factory pictures and
  // data, and the data folder of a project started before when asked. Its whole path.
  std::string LayOutProject(int bytes, const std::string& unit, bool started) {
    std::string folder = m_Folder.Path() + "\\" + MakeFolderOfLength(bytes, unit);
    EXPECT_EQ(static_cast<int>(folder.size()), bytes);
    for (const char* part : {"bmp", "e_bmp", "default"})
      CopyTree(BuildTreePath((std::string("project\\") + part).c_str()), folder + "\\" + part);
    if (started) CopyTree(folder + "\\default", folder + "\\data");
    return folder;
  }
  std::unique_ptr<cProgramRun> Start(const std::string& folder) {
    auto run = std::make_unique<cProgramRun>(BuildTreePath("tests\\VontarisQuick.exe"), folder);
    EXPECT_TRUE(run->Started()) << run->StartFaults();
    return run;
  }
  // The files below the scratch folder are those before, with the changes given: a path with its
  // bytes, or with "" for one gone; "<any>" for a file of any bytes.
  void ExpectFiles(const cFiles& before, const cFiles& changes) {
    cFiles expected = before;
    for (const auto& change : changes) {
      if (change.second.empty()) expected.erase(change.first);
      else expected[change.first] = change.second;
    }
    cFiles found = FilesBelow(m_Folder.Path());
    for (auto& file : found)
      if (expected.count(file.first) && expected[file.first] == "<any>") expected[file.first] = file.second;
    for (const auto& file : expected)
      EXPECT_TRUE(found.count(file.first) && found[file.first] == file.second) << "changed or gone: " << file.first;
    for (const auto& file : found) EXPECT_TRUE(expected.count(file.first)) << "made: " << file.first;
  }
  static void ExpectBox(cProgramRun& run, const char* caption, const std::string& text, int answer = IDOK) {
    cSeenBox box;
    ASSERT_TRUE(run.WaitBox(caption, box, kWaitMs)) << "no box " << caption << "\n" << run.Describe();
    EXPECT_EQ(ShownTextFault(box, text), "") << box.m_strText;
    run.Answer(box, answer);
  }
  // No box is waiting once the editor has gone on from the answers and taken its messages.
  static void ExpectNoBox(cProgramRun& run, HWND working) {
    EXPECT_TRUE(run.WaitAnswered(kWaitMs)) << run.Describe();
    DWORD_PTR result;
    SendMessageTimeoutA(working, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &result);
    cSeenBox box;
    EXPECT_FALSE(run.WaitBox(nullptr, box, 0)) << box.m_strText;
  }

  cScratchFolder m_Folder;
};

// The shell's file dialog of the editor: the name typed into its name box, then OK; the dialog, once
// it has closed or a box shows over it.
HWND AnswerFileDialog(cProgramRun& run, const char* title, const std::string& name) {
  HWND dialog = run.WaitWindow(kDialogClass, title, kWaitMs);
  HWND box = dialog ? FileNameEdit(dialog) : nullptr;
  EXPECT_NE(box, nullptr) << "no dialog " << title << "\n" << run.Describe();
  if (!box) return dialog;
  SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
  PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  auto boxOver = [&] {
    for (HWND window : run.WindowsOf("#32770", nullptr))
      if (GetWindow(window, GW_OWNER) == dialog) return true;
    return false;
  };
  for (DWORD start = GetTickCount(); IsWindow(dialog) && IsWindowVisible(dialog) && !boxOver() &&
                                     GetTickCount() - start < kWaitMs;)
    Sleep(5);
  return dialog;
}

std::string TooLong(const std::string& whole, int most) {
  return "パスが長すぎます！（" + std::to_string(whole.size()) + " バイト。" + std::to_string(most) + " バイトまでです）\n" +
         PathOnLines(whole.c_str());
}

}  // namespace

// The first start copies the factory data into data\ only where every file the project saves fits
// with its temporary (the longest, data\database\Bmp_CharaExc.dat, needs a folder of 223 bytes at
// most); in a folder deeper than that it says so before it asks, and makes nothing. So does every
// later start, where a save would otherwise fall back to a path cut into the folder around.
TEST_F(LongPathTest, AStartMakesTheProjectOnlyInAFolderThatLeavesRoomForItsPaths) {
  const struct {
    const char* m_pName;
    int m_nBytes;
    const char* m_pUnit;
    bool m_bStarted;
  } rows[] = {
      {"223 characters", 223, "a", false},
      {"224 characters", 224, "b", false},
      {"223 bytes of double-byte names", 223, "ソ表能", false},
      {"224 bytes of double-byte names", 224, "能表ソ", false},
      // Deeper still, where the shell's copy of the factory data fails, or the start could not even
      // read its folder.
      {"250 characters", 250, "c", false},
      {"251 characters", 251, "d", false},
      {"279 bytes of double-byte names, started before", 279, "表ソ能", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    const std::string project = LayOutProject(row.m_nBytes, row.m_pUnit, row.m_bStarted);
    const cFiles before = FilesBelow(m_Folder.Path());
    const std::string inside = project.substr(m_Folder.Path().size() + 1) + "\\";
    auto run = Start(project);
    if (row.m_nBytes > 223) {
      const std::string whole = project + "\\data\\database\\Bmp_CharaExc.dat";
      ExpectBox(*run, kErrorCaption,
                "このフォルダではプロジェクトを開けません！\n" + TooLong(whole, 254) +
                    "\nプロジェクトのフォルダを、パスのより短い場所へ移動して下さい。");
      EXPECT_FALSE(run->WaitWindow(kDialogClass, kTitle, 0)) << "the editor started";
      EXPECT_TRUE(run->WaitExit(kWaitMs));
      EXPECT_TRUE(run->m_vBoxes.empty()) << run->m_vBoxes[0].m_strText;
      ExpectFiles(before, {{inside + "Report_Editor.txt", "<any>"}});
      continue;
    }
    ExpectBox(*run, kDataCaption, "データが存在しません！デフォルトデータを作成しますか？\n", IDYES);
    HWND working = run->WaitWindow(kDialogClass, kTitle, kWaitMs);
    ASSERT_NE(working, nullptr) << run->Describe();
    // The whole factory copy, and nothing of it outside the project.
    cFiles made = FilesBelow(project + "\\data"), factory = FilesBelow(project + "\\default");
    for (const auto& file : factory) EXPECT_EQ(made[file.first], file.second) << file.first;
    PostMessageA(working, WM_CLOSE, 0, 0);
    ASSERT_TRUE(run->WaitExit(kWaitMs));
    EXPECT_TRUE(run->m_vBoxes.empty());
    cFiles found = FilesBelow(m_Folder.Path());
    for (const auto& file : found) {
      if (before.count(file.first)) continue;
      EXPECT_EQ(file.first.rfind(inside, 0), 0u) << "outside the project: " << file.first;
      EXPECT_EQ(file.first.find(".~tmp"), std::string::npos) << file.first;
    }
    EXPECT_EQ(found.count(inside + "data\\database\\Bmp_CharaExc.dat"), 1u);
    EXPECT_EQ(found.count(inside + "e_data\\EditConfig.dat"), 1u);
  }
}

// In a project folder of 200 characters: a stage file of data\stg4\ fits a path buffer with its
// temporary up to a name of 34 bytes, its place in old_ver\ up to 26 and the aside of a broken one
// up to 27. Each name, in the shell's own dialog, just inside and just outside.
TEST_F(LongPathTest, EveryStageSaveFitsOrIsRefusedWithABoxAndLeavesNoFileBehind) {
  const std::string project = LayOutProject(200, "a", true);
  const std::string inside = project.substr(m_Folder.Path().size() + 1) + "\\";
  const std::string stg4 = project + "\\data\\stg4\\";
  const std::string n35 = std::string(35, 'e'), n26 = std::string(26, 'o'), n27 = std::string(27, 'p');
  const std::string broken27 = std::string(27, 'r'), broken28 = std::string(28, 's');
  const std::string whole = StageBytes(kDataVersion, "控"), old = StageBytes(700, "旧");
  const std::string cut = whole.substr(0, whole.size() - 2);
  WriteBytes(stg4 + n35 + ".stg4_771", whole);
  WriteBytes(stg4 + n26 + ".stg4_700", old);
  WriteBytes(stg4 + n27 + ".stg4_700", old);
  fs::create_directory(Long(project + "\\data\\work"));
  for (const std::string& name : {broken27, broken28}) {
    WriteBytes(stg4 + name + ".stg4_771", cut);
    WriteBytes(project + "\\data\\work\\" + name + ".stg4_771", whole);
  }
  auto run = Start(project);

  const std::string saveFailed = " の保存に失敗しました！\n";
  enum { kSaveUnder, kSaveOver, kOpen };
  struct cBox {
    const char* m_pCaption;
    std::string m_strText;
    int m_nAnswer;
  };
  struct cRow {
    const char* m_pName;
    int m_nHow;
    std::string m_strTyped;  // into the dialog (the save over of an older version asks too)
    cFiles m_Changes;        // below the project folder
    std::string m_strOpen;   // the stage file the title names after the row
    std::vector<cBox> m_vBoxes;  // after the dialog; before it, a question to No
    bool m_bAsks = false;
  };
  auto refused = [&](const std::string& path, const std::string& whole) {
    return std::vector<cBox>{{kErrorCaption, "ステージファイル " + path + saveFailed + TooLong(whole, 254), IDOK}};
  };
  // The save dialog takes no name that the save would refuse: its box names the save's limit.
  const std::string unusable = "選択されたファイルを使えません！\n";
  auto untaken = [&](const std::string& whole) {
    return std::vector<cBox>{{kErrorCaption, unusable + TooLong(whole, 254), IDOK}};
  };
  const std::string l34 = std::string(34, 'l') + ".stg4_771", m35 = std::string(35, 'm') + ".stg4_771",
                    n38 = std::string(38, 'n') + ".stg4_771", q39 = std::string(39, 'q') + ".stg4_771",
                    d34 = Repeated("ソ表能", 34) + ".stg4_771",
                    d36 = Repeated("能ソ表", 36) + ".stg4_771", d50 = Repeated("表能ソ", 50) + ".stg4_771";
  const std::string over35 = ".\\data\\stg4\\" + n35 + ".stg4_771";
  const cRow rows[] = {
      {"a name of 254 bytes", kSaveUnder, l34, {{"data\\stg4\\" + l34, "<any>"}}, l34, {}},
      // The temporary would have 260 bytes or more: the dialog does not take the name, and stays.
      {"a name of 255 bytes", kSaveUnder, m35, {}, l34, untaken(stg4 + m35)},
      {"a name of 258 bytes", kSaveUnder, n38, {}, l34, untaken(stg4 + n38)},
      {"a name of 259 bytes", kSaveUnder, q39, {}, l34, untaken(stg4 + q39)},
      {"a double-byte name of 254 bytes", kSaveUnder, d34, {{"data\\stg4\\" + d34, "<any>"}}, d34, {}},
      {"a double-byte name of 256 bytes", kSaveUnder, d36, {}, d34, untaken(stg4 + d36)},
      // 246 characters but 270 bytes: counted in bytes, as the save counts.
      {"a double-byte name of 270 bytes", kSaveUnder, d50, {}, d34, untaken(stg4 + d50)},
      // The stage opened, changed and saved over through its safety copy in data\work\.
      {"a stage of 254 bytes opened", kOpen, d34, {}, d34, {}},
      {"saved over", kSaveOver, "", {{"data\\stg4\\" + d34, "<any>"}}, d34, {}},
      {"a stage of 255 bytes opened", kOpen, n35 + ".stg4_771", {}, n35 + ".stg4_771", {}},
      {"saved over, refused", kSaveOver, "", {}, n35 + ".stg4_771", refused(over35, stg4 + n35 + ".stg4_771")},
      {"an older version opened", kOpen, n26 + ".stg4_700", {}, n26 + ".stg4_700", {}, true},
      {"its place in old_ver of 254 bytes", kSaveOver, n26 + ".stg4_771",
       {{"data\\stg4\\" + n26 + ".stg4_771", "<any>"},
        {"data\\stg4\\" + n26 + ".stg4_700", ""},
        {"data\\stg4\\old_ver\\" + n26 + ".stg4_700", old}},
       n26 + ".stg4_771", {}},
      {"another older version opened", kOpen, n27 + ".stg4_700", {}, n27 + ".stg4_700", {}},
      {"its place in old_ver of 255 bytes", kSaveOver, n27 + ".stg4_771", {{"data\\stg4\\" + n27 + ".stg4_771", "<any>"}},
       n27 + ".stg4_771",
       {{kErrorCaption,
         "旧バージョンのステージファイル .\\data\\stg4\\" + n27 + ".stg4_700 を「data\\stg4\\old_ver\\」へ移動できませんでした！\n" +
             TooLong(stg4 + "old_ver\\" + n27 + ".stg4_700", 254) +
             "\n旧バージョンのファイルはそのまま残っています。ステージは .\\data\\stg4\\" + n27 + ".stg4_771 に保存しました。",
         IDOK}}},
      {"a broken stage whose aside has 254 bytes", kOpen, broken27 + ".stg4_771",
       {{"data\\stg4\\" + broken27 + ".stg4_771", whole},
        {"data\\stg4\\" + broken27 + ".stg4_771.broken", cut},
        {"data\\work\\" + broken27 + ".stg4_771", ""}},
       broken27 + ".stg4_771",
       {{"ファイルの復旧",
         "破損ファイル .\\data\\stg4\\" + broken27 +
             ".stg4_771 を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…\n破損したファイルは .\\data\\stg4\\" +
             broken27 + ".stg4_771.broken として残してあります。",
         IDOK}}},
      {"a broken stage whose aside would have 255", kOpen, broken28 + ".stg4_771", {}, broken27 + ".stg4_771",
       {{kErrorCaption,
         "破損ファイル .\\data\\stg4\\" + broken28 + ".stg4_771 を復旧できませんでした！\n破損ファイルの控え .\\data\\stg4\\" +
             broken28 + ".stg4_771.broken を作成できません。\n" + TooLong(stg4 + broken28 + ".stg4_771.broken", 254),
         IDOK}}},
  };
  HWND working = run->WaitWindow(kDialogClass, kTitle, kWaitMs);
  ASSERT_NE(working, nullptr) << run->Describe();
  for (const cRow& row : rows) {
    SCOPED_TRACE(row.m_pName);
    const cFiles before = FilesBelow(m_Folder.Path());
    if (row.m_nHow == kSaveOver) PostMessageA(working, WM_COMMAND, kUndo, 0);
    PostMessageA(working, WM_COMMAND, row.m_nHow == kOpen ? kOpenStage : row.m_nHow == kSaveUnder ? kSaveAs : kSave, 0);
    if (row.m_bAsks) ExpectBox(*run, "保存確認", "ステージが変更された可能性があります。\n保存しますか？", IDNO);
    // The stage has no player: every save says so first, and goes on.
    if (row.m_nHow != kOpen)
      ExpectBox(*run, "警告", "まだプレイヤーが配置されていないので遊ぶことはできません！", IDOK);
    HWND dialog = row.m_strTyped.empty() ? nullptr
                                         : AnswerFileDialog(*run, row.m_nHow == kOpen ? kOpenTitle : kSaveTitle, row.m_strTyped);
    for (const cBox& box : row.m_vBoxes) ExpectBox(*run, box.m_pCaption, box.m_strText, box.m_nAnswer);
    // A name the dialog does not take is refused while the dialog stays with it: Cancel closes it.
    const bool untakenName = !row.m_vBoxes.empty() && row.m_vBoxes[0].m_strText.rfind(unusable, 0) == 0;
    EXPECT_EQ(dialog && IsWindowVisible(dialog), untakenName);
    if (dialog && IsWindowVisible(dialog)) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    for (DWORD start = GetTickCount(); dialog && IsWindowVisible(dialog) && GetTickCount() - start < kWaitMs;) Sleep(5);
    // A stage opened rebuilds the window: the next command goes to the new one.
    bool opened = row.m_nHow == kOpen && (row.m_vBoxes.empty() || row.m_vBoxes[0].m_pCaption != kErrorCaption);
    for (DWORD start = GetTickCount(); opened && IsWindow(working) && GetTickCount() - start < kWaitMs;) Sleep(5);
    // The window of the stage open now, named in its title.
    const std::string title = std::string(kTitle) + "  .\\data\\stg4\\" + row.m_strOpen;
    HWND named = run->WaitWindow(kDialogClass, title.c_str(), kWaitMs);
    EXPECT_NE(named, nullptr) << title << "\n" << run->Describe();
    if (named) working = named;
    for (DWORD start = GetTickCount(); !IsWindow(working) && GetTickCount() - start < kWaitMs; Sleep(5))
      for (HWND window : run->WindowsOf(kDialogClass, nullptr))
        if (!FirstButton(window)) working = window;
    ASSERT_TRUE(IsWindow(working)) << run->Describe();
    ExpectNoBox(*run, working);
    cFiles changes;
    for (const auto& change : row.m_Changes) changes[inside + change.first] = change.second;
    // Every save writes the common palette as well, a rebuilt window the places of the windows.
    changes[inside + (row.m_nHow == kOpen ? "e_data\\EditConfig.dat" : "data\\CommonPalette.cplt4")] = "<any>";
    ExpectFiles(before, changes);
  }
  PostMessageA(working, WM_CLOSE, 0, 0);
  ASSERT_TRUE(run->WaitExit(kWaitMs));
  EXPECT_TRUE(run->m_vBoxes.empty());
}
