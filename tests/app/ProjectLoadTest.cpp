/*
 * Checks how a project is opened and closed: loading its documents, providing a default stage,
 * reopening the last stage, saving at exit, making the folders and refusing a working folder that
 * is too deep. The fixture copies the factory project into data below a scratch folder, and tests
 * change or remove files there before calling the code. Documents, stage and edit state are
 * globals, so the fixture resets them before and after its tests. Message boxes land in a
 * cFakeShell, whose list shows what the user would have been told.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/DataFile.h"
#include "app/DataPaths.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/ProjectLoad.h"
#include "app/Startup.h"
#include "app/cApplication.h"
#include "app/cEditConfig.h"
#include "database/cDatabaseSet.h"
#include "model/VariableNames.h"
#include "stage/cStageDoc.h"
#include "stage/cStageEditState.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {
const char* const kLoadFailure =
    "%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";

// Puts the path in place of the first %s. The format must contain one: without it find returns
// npos and replace throws.
std::string LoadFailureText(const std::string& path, const char* format = kLoadFailure) {
  std::string text = format;
  return text.replace(text.find("%s"), 2, path);
}

// Builds a names file as the table loader reads it: version, count, then for each entry 0 numeric
// fields, 1 string and the string itself, v0, v1 and so on.
Bytes NamesFile(int count) {
  Bytes bytes = Cat({U32(kDataVersion), U32(static_cast<uint32_t>(count))});
  for (int i = 0; i < count; ++i) {
    Bytes entry = Cat({U32(0), U32(1), StoredString("v" + std::to_string(i))});
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  return bytes;
}

// A project made from the factory copy that the build writes, in a scratch working folder.
class ProjectLoadTest : public ::testing::Test {
protected:
  ProjectLoadTest() {
    SetDataVersion(kDataVersion, 0);
    fs::copy(BuildTreePath("project\\default"), "data", fs::copy_options::recursive);
    g_vValInfo.clear();
    g_StageEditState.Reset();
    g_StageDoc.SetDefaults();
  }
  // A load leaves the name tables registered and the globals filled. Both are undone here, ahead
  // of the members' own destructors, so that the next test starts without them.
  ~ProjectLoadTest() override {
    RegisterVariableNames<cValInfoData>(kVarScopeCommon, nullptr);
    RegisterVariableNames<cValInfoData>(kVarScopeStage, nullptr);
    g_vValInfo.clear();
    g_DatabaseSet.SetDefaults();
    g_StageEditState.Reset();
    g_StageEditState.ReleaseUndo();
    g_StageDoc.SetDefaults();
    EditConfig.m_strLastStagePath.Set("");
  }
  static std::string Host(const char* path) { return HostPath(path); }

  cScratchFolder m_Folder;
  cFakeShell m_Shell;
};
}  // namespace

TEST_F(ProjectLoadTest, FactoryProjectLoadsWithoutABox) {
  ASSERT_EQ(LoadProjectDocuments(), 1);
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
  EXPECT_EQ(g_vValInfo.Count(), kValInfoCount);
  EXPECT_STREQ(g_DatabaseSet.m_vAnime[0].m_strName.GetStr(), "なし");
}

TEST_F(ProjectLoadTest, VariableNamesAreFittedToTheThousandVariables) {
  // One file is shorter than kValInfoCount and one longer: 10 names are padded with empty ones
  // from index 10 on, and 1200 are cut after v999.
  for (int stored : {10, 1200}) {
    WriteFileBytes("data\\GValInfo.dat", NamesFile(stored));
    ASSERT_EQ(LoadProjectDocuments(), 1) << stored;
    ASSERT_EQ(g_vValInfo.Count(), kValInfoCount) << stored;
    EXPECT_STREQ(g_vValInfo[9].m_strName.GetStr(), "v9");
    EXPECT_STREQ(g_vValInfo[10].m_strName.GetStr(), stored > 10 ? "v10" : "");
    EXPECT_STREQ(g_vValInfo[999].m_strName.GetStr(), stored > 999 ? "v999" : "");
    EXPECT_STREQ(VariableName(kVarScopeCommon, 9).GetStr(), "v9") << "the texts name the variables so";
  }
}

TEST_F(ProjectLoadTest, TheTextsNameTheStageVariablesByTheStagesNames) {
  ASSERT_EQ(LoadProjectDocuments(), 1);
  // The stage's names change after the load and VariableName must show them at once, so the lookup
  // has to read the document's present list and not a copy from load time.
  g_StageDoc.m_vStageVarName.resize(kValInfoCount);
  g_StageDoc.m_vStageVarName[4].m_strName = "扉";
  EXPECT_STREQ(VariableName(kVarScopeStage, 4).GetStr(), "扉");
}

TEST_F(ProjectLoadTest, EachMissingFileIsNamedAndStopsTheLoad) {
  const char* const files[] = {
      "data\\GValInfo.dat",           "data\\database\\AnimeSet.dat", "data\\database\\Bgm.dat", "data\\System.dat",
      "data\\CommonPalette.cplt4", "data\\PrjOption.dat",          "data\\WorldMap.dat",
  };
  for (const char* file : files) {
    // The bytes are put back at the end of the round, so that just one file is missing each time
    // and the single box can be laid to it.
    Bytes kept = ReadFileBytes(file);
    fs::remove(Host(file));
    m_Shell.m_vBoxes.clear();
    EXPECT_EQ(LoadProjectDocuments(), 0) << file;
    ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u) << file;
    EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, LoadFailureText(file));
    EXPECT_EQ(m_Shell.m_vBoxes[0].m_strCaption, "エラー");
    WriteFileBytes(file, kept);
  }
}

TEST_F(ProjectLoadTest, DefaultStageTemplateComesFromTheFactoryCopyWhenDataHasNone) {
  fs::create_directories(Host("default\\stg4"));
  // The template is copied as bytes and need not be a whole stage, so five bytes are enough, the
  // last telling the three apart.
  const Bytes older = Hex("03 03 00 00 01"), newer = Hex("03 03 00 00 02"), own = Hex("03 03 00 00 03");
  WriteFileBytes("default\\stg4\\Default.stg4_770", older);
  WriteFileBytes("default\\stg4\\Default.stg4_771", newer);
  // The copied project brings this file along; while it is there, no template would be provided.
  fs::remove(Host("data\\stg4\\Default.stg4_771"));

  ProvideDefaultStageTemplate();
  EXPECT_EQ(ReadFileBytes("data\\stg4\\Default.stg4_771"), newer) << "the newest factory template";
  EXPECT_FALSE(FileThere("data\\stg4\\Default.stg4_770"));

  // A template of its own, of any number, keeps the factory's out.
  fs::remove(Host("data\\stg4\\Default.stg4_771"));
  WriteFileBytes("data\\stg4\\Default.stg4_765", own);
  ProvideDefaultStageTemplate();
  EXPECT_FALSE(FileThere("data\\stg4\\Default.stg4_771"));

  // Neither copy nor template stops the project load.
  fs::remove(Host("data\\stg4\\Default.stg4_765"));
  fs::remove_all(Host("default"));
  EXPECT_EQ(LoadProjectDocuments(), 1);
  EXPECT_FALSE(FileThere("data\\stg4\\Default.stg4_771"));
}

TEST_F(ProjectLoadTest, LastStageReopensOrLeavesAnEmptyStageWithoutAPathAndNamesAStageThatDidNotLoad) {
  const Bytes stage = ReadFileBytes("data\\stg4\\Default.stg4_771");
  Bytes newer = stage;
  // The version is stored lowest byte first: 03 03 00 00 is 771, and 04 in the second byte makes
  // 0x0403, which is 1027.
  newer[1] = 0x04;  // data version 1027
  WriteFileBytes("data\\stg4\\Empty.stg4_771", {});
  // Cut after 40 bytes but closed with the end marker, this file gets the plain failure text,
  // while the empty one gets the text about a missing backup.
  WriteFileBytes("data\\stg4\\Damaged.stg4_771", Cat({Bytes(stage.begin(), stage.begin() + 40), U32(kStageEndMarker)}));
  WriteFileBytes("data\\stg4\\Newer.stg4_771", newer);
  fs::create_directory(Host("data\\stg4\\Folder.stg4_771"));
  const std::string failed = "ステージファイル %s の読み込みに失敗しました！";
  const std::string notRecovered = "破損ファイル %s を復旧できませんでした！\n「data\\work\\」にバックアップファイルがありません。";
  struct cCase {
    const char* m_pPath;
    int m_nLoaded;
    std::string m_strBox;  // empty: none
  };
  const cCase cases[] = {
      {"", 0, ""},
      {"data\\stg4\\Gone.stg4_771", 0, ""},  // a stage that is gone stays quiet
      {"data\\stg4\\Default.stg4_771", 1, ""},
      {"data\\stg4\\Empty.stg4_771", 0, notRecovered},  // too short for its version: broken, and no copy
      {"data\\stg4\\Damaged.stg4_771", 0, failed},
      {"data\\stg4\\Folder.stg4_771", 0, failed},
      {"data\\stg4\\Newer.stg4_771", 0,
       "%s は新しいバージョンのヴォンタリスで保存されたファイルです！\nこのバージョンでは読み込むことも上書きすることもできません。"},
  };
  for (const cCase& c : cases) {
    SCOPED_TRACE(c.m_pPath);
    // 40 x 40 is neither the template's size nor the empty stage's 32 x 32, and the undo levels
    // are released, so the values checked below must come from OpenLastStage.
    g_StageDoc.SetSize(40, 40, 0, 0);
    g_StageEditState.ReleaseUndo();
    m_Shell.m_vBoxes.clear();
    std::string before = FileState(c.m_pPath);
    EXPECT_EQ(OpenLastStage(cString(c.m_pPath)), c.m_nLoaded);
    EXPECT_EQ(g_StageEditState.m_bStageOpen, c.m_nLoaded);
    // The path is kept for a loaded stage alone; after a failure it is empty, even though a path
    // was asked for.
    EXPECT_STREQ(g_StageEditState.m_strStagePath.GetStr(), c.m_nLoaded ? c.m_pPath : "");
    EXPECT_EQ(g_StageDoc.m_nWidth, c.m_nLoaded ? 20 : 32) << "the factory template is 20 x 15";
    EXPECT_EQ(g_StageDoc.m_nHeight, c.m_nLoaded ? 15 : 32);
    EXPECT_EQ(g_StageEditState.UndoLevels(), g_StageDoc.m_nUndoDepth) << "undo fits the stage";
    EXPECT_EQ(FileState(c.m_pPath), before);
    if (c.m_strBox.empty()) {
      EXPECT_TRUE(m_Shell.m_vBoxes.empty());
    } else {
      ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
      EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, LoadFailureText(c.m_pPath, c.m_strBox.c_str()));
    }
  }
}

TEST_F(ProjectLoadTest, ExitSavesTheConfigurationWithTheOpenStageAndTheThousandNames) {
  // The fixture left the list empty, so it is brought to its thousand entries before index 0 is
  // used.
  FitValInfo(g_vValInfo);
  g_vValInfo[0].m_strName.Set("abc");
  g_StageEditState.m_strStagePath.Set("data\\stg4\\A.stg4_771");
  ASSERT_EQ(CreateFolderTree(), 0);
  ASSERT_EQ(SaveAtExit(), 1);

  cEditConfig saved;
  ASSERT_EQ(saved.LoadFile("e_data\\EditConfig.dat"), 1);
  EXPECT_STREQ(saved.m_strLastStagePath.GetStr(), "data\\stg4\\A.stg4_771");
  Bytes names = Cat({U32(kDataVersion), U32(1000), U32(0), U32(1), StoredString("abc")});
  // An empty name takes 12 bytes: 0 numeric fields, 1 string and the length 1, which counts the
  // closing zero but is followed by no bytes.
  const Bytes empty = Cat({U32(0), U32(1), U32(1)});
  for (int i = 1; i < 1000; ++i) names.insert(names.end(), empty.begin(), empty.end());
  EXPECT_EQ(ReadFileBytes("data\\GValInfo.dat"), names);
}

TEST_F(ProjectLoadTest, ExitWithAStageLoaderThatWouldNotStopKeepsTheConfiguration) {
  cTestReportLog log;
  FitValInfo(g_vValInfo);
  g_vValInfo[0].m_strName.Set("abc");
  ASSERT_EQ(CreateFolderTree(), 0);
  WriteFileBytes("e_data\\EditConfig.dat", Hex("01 02 03"));
  g_StageEditState.m_strStagePath.Set("data\\stg4\\B.stg4_771");
  // The argument says that the loader did not stop. The configuration is then skipped, but the
  // names are still saved and the result is still 1.
  EXPECT_EQ(SaveAtExit(1), 1);
  EXPECT_EQ(ReadFileBytes("e_data\\EditConfig.dat"), Hex("01 02 03")) << "not written";
  cVector<cValInfoData> names;
  ASSERT_EQ(LoadTableFile(names, "data\\GValInfo.dat"), 1);
  EXPECT_EQ(names[0].m_strName, "abc") << "the variable names are saved all the same";
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"WorkerThread : e_data\\EditConfig.dat を保存しません"}));
}

TEST(StartupFolders, TreeIsCreatedAndAnUnmadeFolderIsCounted) {
  cScratchFolder folder;
  // It blocks the folder of that name. The result of CreateFolderTree counts the folders that
  // could not be made, and the others are made in spite of it.
  WriteFileBytes("wave", Hex("00"));  // a file where a folder belongs
  EXPECT_EQ(CreateFolderTree(), 1);
  for (const char* made : {"e_data", "e_bmp", "user_data\\rpl4", "data\\stg4\\old_ver", "data\\plt4", "bmp\\hbt", "bgm"})
    EXPECT_TRUE(DirectoryExists(made)) << made;
  EXPECT_EQ(CreateFolderTree(), 1) << "existing folders are no error";
}

// Every start checks that the working folder leaves room for the files the project saves (the
// longest, data\database\Bmp_CharaExc.dat, 30 bytes and its temporary's 5) and, before the first,
// for the copies of the factory data; a folder too deep is refused before anything is made.
TEST(StartupFolders, AFolderTooDeepForTheProjectsFilesIsRefusedBeforeAnythingIsMade) {
  cScratchFolder scratch;
  // 255 bytes in data\ after a folder of 180: too long for its temporary.
  const std::string longStage = "default\\stg4\\" + std::string(55, 's') + ".stg4_771";
  // This is 10 + 55 + 9 = 74 bytes, and after a folder of 180 and a separator 255, one above the
  // 254 that leave room for the temporary.
  const std::string longCopy = "data\\stg4\\" + std::string(55, 's') + ".stg4_771";
  // For the 30 byte path the border lies at 223: 223 + 1 + 30 = 254 fits and 224 gives 255.
  // Lengths are in bytes, so double-byte names reach it with fewer characters. The long factory
  // file matters while data is missing, and no longer once that folder exists.
  const struct {
    const char* m_pName;
    int m_nBytes;
    const char* m_pUnit;
    bool m_bData, m_bLongFactoryFile;
    const char* m_pLongest;  // the path named, or none when the folder fits
  } rows[] = {
      {"a folder of 223 characters", 223, "a", false, false, nullptr},
      {"a folder of 224 characters", 224, "c", false, false, "data\\database\\Bmp_CharaExc.dat"},
      {"223 bytes of double-byte names", 223, "ソ表能", true, false, nullptr},
      {"224 bytes of double-byte names", 224, "能表ソ", true, false, "data\\database\\Bmp_CharaExc.dat"},
      {"a longer factory file before the first start", 180, "b", false, true, longCopy.c_str()},
      {"a longer factory file after it", 180, "b", true, true, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    cCurrentFolder project(MakeFolderOfLength(row.m_nBytes, row.m_pUnit));
    for (const char* folder : {"default", "default\\database", "default\\stg4"}) MakeDirectory(folder);
    WriteFileBytes("default\\database\\Bmp_CharaExc.dat", Hex("01"));
    if (row.m_bLongFactoryFile) WriteFileBytes(longStage, Hex("02"));
    if (row.m_bData) MakeDirectory("data");
    cFakeShell shell;
    EXPECT_EQ(ProjectPathsFit(), row.m_pLongest ? 0 : 1);
    cVector<cString> files;
    FindFilesBelow(files, ".");
    EXPECT_EQ(files.size(), row.m_bLongFactoryFile ? 2u : 1u) << "nothing made";
    EXPECT_EQ(DirectoryExists("data"), row.m_bData ? 1 : 0);
    if (!row.m_pLongest) {
      EXPECT_TRUE(shell.m_vBoxes.empty());
      continue;
    }
    // In the refused rows the whole path comes to 255 bytes, the number the text must show.
    const cString whole = WholePath(row.m_pLongest);
    ASSERT_EQ(shell.m_vBoxes.size(), 1u);
    EXPECT_EQ(shell.m_vBoxes[0].m_strCaption, "エラー");
    EXPECT_EQ(shell.m_vBoxes[0].m_strText, "このフォルダではプロジェクトを開けません！\nパスが長すぎます！（" +
                                               std::to_string(whole.size()) + " バイト。254 バイトまでです）\n" +
                                               PathOnLines(whole.GetStr()) +
                                               "\nプロジェクトのフォルダを、パスのより短い場所へ移動して下さい。");
  }
}
