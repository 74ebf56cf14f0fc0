// The stage file commands: open, save over the file or under a name with the older version's file,
// stage palettes, the name warning, and the questions before unsaved changes could be lost.
#include <algorithm>

#include "app/DataPaths.h"
#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "stage/StageFile.h"
#include "tests/stage/StageEditorTest.h"

namespace {

// The index counts cells from the top left, so x up to 19 is a column of the first row on the
// 20-wide stage. A player already placed elsewhere stays, and a test can have two of them.
void PlacePlayer(int x) { g_StageDoc.m_vCharaLayer.At(x) = PlayerRecord(1); }

// Looks for a part of the text, because a failure box may go on after its first sentence with the
// reason and the whole path.
bool BoxShown(const cFakeShell& shell, const std::string& text) {
  for (const cFakeShell::cBox& box : shell.m_vBoxes)
    if (box.m_strText.find(text) != std::string::npos) return true;
  return false;
}

// A folder where the file's temporary goes makes every write of that file fail.
void BlockWrites(const char* path) { MakeDirectory((std::string(path) + ".~tmp").c_str()); }

}  // namespace

// The fixture works on the global stage and editor state, with the host from the base class
// answering the dialogs. Its tests run against real files in the data folders below the current
// folder.
class StageFileCommands : public StageEditorTest {
protected:
  void SetUp() override {
    // Must come first: the base resets the state stack and hangs the host into the editor state
    // before a stage is opened on top of them.
    StageEditorTest::SetUp();
    MakeDirectory("data");
    // Made one level at a time, parent first; the tests write stages and palettes straight into
    // these folders.
    MakeDirectory("data\\stg4");
    MakeDirectory("data\\plt4");
    OpenStage(20, 15);
    // With one player on the map a save raises no warning, so tests that count message boxes see
    // just their own.
    PlacePlayer(0);
  }
  // Built with the fixture, before SetUp runs. The host it is given belongs to the base class and
  // therefore exists already.
  cStageEditor m_Editor{g_StageDoc, g_StageEditState, m_Host};
  cStageFileCommands& Files() { return m_Editor.Files(); }
};

TEST_F(StageFileCommands, Dialogs) {
  struct Case {
    cFileChoice m_Choice;
    int m_bSave;
    // The folders for saving end in a backslash and those for opening do not, which also makes the
    // four trace names below differ.
    const char* m_pFolder;
    const char* m_pTitle;
    // Label and pattern each end in a NUL, so every row gives its length: 21 + 1 + 8 + 1 = 31 for
    // the first. Built without the length, the string would stop after the label and the pattern
    // would go unchecked.
    std::string m_strFilter;
    // Empty for opening a stage, whose filter takes files of every version; the other three
    // dialogs have a single extension to offer.
    const char* m_pExtension;
  } cases[] = {
      {OpenStageChoice(), 0, "data\\stg4", "読み込むファイルの選択", std::string("StageFile ( *.stg4_ )\0*.stg4_*\0", 31), ""},
      {SaveStageChoice("x"), 1, "data\\stg4\\", "保存先のファイルの選択",
       std::string("StageFile ( *.stg4_771 )\0*.stg4_771\0", 36), "stg4_771"},
      {OpenStagePaletteChoice(), 0, "data\\plt4", "読み込むファイルの選択",
       std::string("StagePaletteFile ( *.plt4 )\0*.plt4\0", 35), "plt4"},
      {SaveStagePaletteChoice(), 1, "data\\plt4\\", "保存先のファイルの選択",
       std::string("StagePaletteFile ( *.plt4 )\0*.plt4\0", 35), "plt4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_pFolder);
    EXPECT_EQ(c.m_Choice.m_bSave, c.m_bSave);
    EXPECT_EQ(c.m_Choice.m_strFolder, c.m_pFolder);
    EXPECT_EQ(c.m_Choice.m_strTitle, c.m_pTitle);
    EXPECT_EQ(c.m_Choice.m_strFilter, c.m_strFilter);
    EXPECT_EQ(c.m_Choice.m_strDefaultExtension, c.m_pExtension);
  }
  EXPECT_EQ(SaveStageChoice("x").m_strInitialName, "x");
  // The save tests below spell this extension out in their paths. When it changes, those literals
  // have to change with it.
  EXPECT_EQ(CurrentStageExtension(), "stg4_771");
}

// Overwriting a stage whose file has an older extension asks for a name and writes a new file; the
// project setting then decides what becomes of the old one. All three cases use the same paths, so
// each lays out its files anew.
TEST_F(StageFileCommands, OverwriteOfAnOlderVersion) {
  struct Case {
    const char* m_pName;
    int m_nOption;
    // Where the old file is afterwards: at its old place, in old_ver, or nowhere when both are
    // false.
    bool m_bOldThere, m_bMoved;
  } cases[] = {
      {"moved to old_ver", cProjectSettings::kOldStageMove, false, true},
      {"kept", cProjectSettings::kOldStageKeep, true, false},
      {"deleted", cProjectSettings::kOldStageDelete, false, false},
  };
  const char* oldPath = "data\\stg4\\a.stg4_500";
  const char* movedPath = "data\\stg4\\old_ver\\a.stg4_500";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_pName);
    WriteFileBytes(oldPath, Hex("01 02 03"));
    // Without this the copy moved by the first case would still be there and fail the two that
    // expect none.
    DeletePath(movedPath);
    g_ProjectSettings.m_nOldStageMode = c.m_nOption;
    g_StageEditState.m_strStagePath = oldPath;
    g_StageEditState.m_bStageModified = 1;
    // The host collects choices over the whole test, while the check below wants the single one of
    // this case.
    m_Host.m_vChoices.clear();
    m_Host.m_Paths = {"data\\stg4\\a.stg4_771"};
    EXPECT_EQ(Files().SaveStage(1), 1);
    ASSERT_EQ(m_Host.m_vChoices.size(), 1u);
    // The dialog is offered the full old path with just the extension exchanged, not a bare file
    // name.
    EXPECT_EQ(m_Host.m_vChoices[0].m_strInitialName, "data\\stg4\\a.stg4_771");
    EXPECT_TRUE(FileThere("data\\stg4\\a.stg4_771"));
    EXPECT_EQ(g_StageEditState.m_strStagePath, "data\\stg4\\a.stg4_771");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    EXPECT_EQ(FileThere(oldPath), c.m_bOldThere);
    EXPECT_EQ(FileThere(movedPath), c.m_bMoved);
  }
}

// Stages from different folders share one old_ver, so equal names meet there. Each file holds a
// different byte, which shows afterwards which stage ended up under which name.
TEST_F(StageFileCommands, OldStagesMovedAsideNeverReplaceOneAnother) {
  g_ProjectSettings.m_nOldStageMode = cProjectSettings::kOldStageMove;
  const struct {
    const char* m_pOld;
    const char* m_pNew;
    Bytes m_Bytes;
  } stages[] = {
      {"data\\stg4\\w1\\boss.stg4_700", "data\\stg4\\w1\\boss.stg4_771", Hex("01")},
      {"data\\stg4\\w2\\boss.stg4_700", "data\\stg4\\w2\\boss.stg4_771", Hex("02")},
      {"data\\stg4\\boss.stg4_700", "data\\stg4\\boss.stg4_771", Hex("03")},
  };
  MakeDirectory("data\\stg4\\w1");
  MakeDirectory("data\\stg4\\w2");
  // All three old files exist before the first save, so a save that touched a neighbour's file
  // would show up.
  for (const auto& stage : stages) WriteFileBytes(stage.m_pOld, stage.m_Bytes);
  for (const auto& stage : stages) {
    g_StageEditState.m_strStagePath = stage.m_pOld;
    g_StageEditState.m_bStageModified = 1;
    m_Host.m_Paths = {stage.m_pNew};
    EXPECT_EQ(Files().SaveStage(1), 1) << stage.m_pOld;
    EXPECT_FALSE(FileThere(stage.m_pOld));
    EXPECT_TRUE(FileThere(stage.m_pNew));
  }
  // The first keeps its own name; the others take the next free one.
  EXPECT_EQ(ReadFileBytes("data\\stg4\\old_ver\\boss.stg4_700"), Hex("01"));
  // Numbering starts at 2 and goes before the extension; the third finds both boss and boss(2)
  // taken and gets boss(3).
  EXPECT_EQ(ReadFileBytes("data\\stg4\\old_ver\\boss(2).stg4_700"), Hex("02"));
  EXPECT_EQ(ReadFileBytes("data\\stg4\\old_ver\\boss(3).stg4_700"), Hex("03"));
  // Taking another name is no failure and is not reported to the user.
  EXPECT_TRUE(m_Shell.m_vBoxes.empty());
}

// The old file is moved only once the new one is written. A failed move therefore still counts as
// a successful save: the result is 1, the path and the modified flag are updated, and a box tells
// where both files are.
TEST_F(StageFileCommands, AnOldStageThatCannotBeMovedIsNamedAndTheStageStaysSaved) {
  g_ProjectSettings.m_nOldStageMode = cProjectSettings::kOldStageMove;
  WriteFileBytes("data\\stg4\\old_ver", Hex("09"));  // a file where the folder goes
  WriteFileBytes("data\\stg4\\a.stg4_500", Hex("01"));
  g_StageEditState.m_strStagePath = "data\\stg4\\a.stg4_500";
  g_StageEditState.m_bStageModified = 1;
  m_Host.m_Paths = {"data\\stg4\\a.stg4_771"};
  EXPECT_EQ(Files().SaveStage(1), 1);
  ASSERT_EQ(m_Shell.m_vBoxes.size(), 1u);
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText,
            "旧バージョンのステージファイル data\\stg4\\a.stg4_500 を「data\\stg4\\old_ver\\」へ移動できませんでした！\n"
            "旧バージョンのファイルはそのまま残っています。ステージは data\\stg4\\a.stg4_771 に保存しました。");
  EXPECT_EQ(ReadFileBytes("data\\stg4\\a.stg4_500"), Hex("01"));
  // The file in the way must survive as well; it may not be deleted to make room for the folder.
  EXPECT_EQ(ReadFileBytes("data\\stg4\\old_ver"), Hex("09"));
  EXPECT_TRUE(FileThere("data\\stg4\\a.stg4_771"));
  EXPECT_EQ(g_StageEditState.m_strStagePath, "data\\stg4\\a.stg4_771");
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
}

// Mode 0 asks for a name even though the open file already has the current extension, and suggests
// none.
TEST_F(StageFileCommands, SaveUnderAnotherName) {
  WriteFileBytes("data\\stg4\\a.stg4_771", Hex("01"));
  g_StageEditState.m_strStagePath = "data\\stg4\\a.stg4_771";
  m_Host.m_Paths = {"data\\stg4\\b.stg4_771"};
  EXPECT_EQ(Files().SaveStage(0), 1);
  EXPECT_EQ(m_Host.m_vChoices[0].m_strInitialName, "");
  // A real save would have replaced the single byte, so finding it proves that the first file was
  // left alone.
  EXPECT_EQ(ReadFileBytes("data\\stg4\\a.stg4_771"), Hex("01"));
  EXPECT_EQ(g_StageEditState.m_strStagePath, "data\\stg4\\b.stg4_771");
}

// The order matters here: were the old version moved before the new file was written, a failed
// write would leave the user with no stage at the path the editor still shows.
TEST_F(StageFileCommands, FailedSaveChangesNothing) {
  const char* oldPath = "data\\stg4\\c.stg4_500";
  WriteFileBytes(oldPath, Hex("01"));
  // The name is answered normally, so the failure comes from the write itself and not from the
  // dialog.
  BlockWrites("data\\stg4\\c.stg4_771");
  g_ProjectSettings.m_nOldStageMode = cProjectSettings::kOldStageMove;
  g_StageEditState.m_strStagePath = oldPath;
  g_StageEditState.m_bStageModified = 1;
  m_Host.m_Paths = {"data\\stg4\\c.stg4_771"};
  // Starts at a value that the command does not give, so the 0 below proves that it was written: a
  // failed save is not a cancelled one.
  int cancelled = -1;
  EXPECT_EQ(Files().SaveStage(1, &cancelled), 0);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(BoxShown(m_Shell, "ステージファイル data\\stg4\\c.stg4_771 の保存に失敗しました！"));
  EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
  EXPECT_EQ(g_StageEditState.m_strStagePath, oldPath);
  EXPECT_EQ(ReadFileBytes(oldPath), Hex("01"));
}

// An unchanged stage counts as saved, so the result is 1 without a write. The file is missing on
// purpose: its absence afterwards is the proof.
TEST_F(StageFileCommands, OverwriteWithoutChangesWritesNothing) {
  g_StageEditState.m_strStagePath = "data\\stg4\\d.stg4_771";
  g_StageEditState.m_bStageModified = 0;
  EXPECT_EQ(Files().SaveStage(1), 1);
  EXPECT_TRUE(m_Host.m_vChoices.empty());
  EXPECT_FALSE(FileThere("data\\stg4\\d.stg4_771"));
  g_StageEditState.m_bStageModified = 1;
  // The host's queue is empty and would cancel a dialog. Success shows that a path with the
  // current extension is saved without asking.
  EXPECT_EQ(Files().SaveStage(1), 1);
  EXPECT_TRUE(FileThere("data\\stg4\\d.stg4_771"));
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
}

// A stage without a player can still be saved, with a warning only. Surplus players are removed
// from the open stage itself and not just from the file.
TEST_F(StageFileCommands, PlayersAtSaving) {
  // Takes away the player that SetUp placed, since any player on the map would prevent the
  // warning.
  g_StageDoc.m_vCharaLayer.At(0) = cEdChara();
  g_StageEditState.m_bStageModified = 1;
  m_Host.m_Paths = {"data\\stg4\\e.stg4_771"};
  EXPECT_EQ(Files().SaveStage(1), 1);
  ASSERT_FALSE(m_Shell.m_vBoxes.empty());
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strText, "まだプレイヤーが配置されていないので遊ぶことはできません！");
  EXPECT_EQ(m_Shell.m_vBoxes[0].m_strCaption, "警告");
  // Two players: the last in reading order stays.
  PlacePlayer(3);
  // The players stand in columns 3 and 5. After the save column 3 is empty and column 5 keeps its
  // player, giving ".....1.." for the first eight cells.
  PlacePlayer(5);
  g_StageEditState.m_bStageModified = 1;
  EXPECT_EQ(Files().SaveStage(1), 1);
  EXPECT_EQ(LayerText(g_StageDoc.m_vCharaLayer, g_StageDoc).substr(0, 8), ".....1..");
}

// Cancelling the dialog is the moment to notice that the open stage's file is gone. No warning is
// due when the file is there or when the stage has no path yet.
TEST_F(StageFileCommands, NameWarningAfterACancelledDialog) {
  struct Case {
    const char* m_pPath;
    bool m_bFileThere;
    bool m_bWarned;
  } cases[] = {{"data\\stg4\\f.stg4_771", true, false}, {"data\\stg4\\g.stg4_771", false, true}, {"", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_pPath);
    m_Shell.m_vBoxes.clear();
    if (c.m_bFileThere) WriteFileBytes(c.m_pPath, Hex("01"));
    g_StageEditState.m_strStagePath = c.m_pPath;
    int cancelled = 0;
    // The queue of paths is empty, so the host cancels this dialog and the one of OpenStage below.
    EXPECT_EQ(Files().SaveStage(0, &cancelled), 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(BoxShown(m_Shell, "現在編集中のステージのファイル名が変更された可能性があります。"), c.m_bWarned);
    EXPECT_EQ(Files().OpenStage(), 0);
  }
}

TEST_F(StageFileCommands, OpenAStage) {
  cStageDoc other;
  other.SetSize(30, 10, 0, 0);
  other.m_vBlockLayer.At(3) = Record<cEdBlock>(4);
  ASSERT_TRUE(other.SaveFile("data\\stg4\\h.stg4_771"));
  // Damaged, though it ends with the end marker.
  WriteFileBytes("data\\stg4\\broken.stg4_771", Cat({Hex("03 03 00 00 07"), U32(kStageEndMarker)}));
  // The block, the path and the undo step mark the open stage. They must all survive the failed
  // load and all be gone after the good one.
  g_StageDoc.m_vBlockLayer.At(1) = Record<cEdBlock>(2);
  g_StageEditState.m_strStagePath = "data\\stg4\\mine.stg4_771";
  g_StageEditState.PushUndo(kLayerFlagBlock, g_StageDoc);

  // A file that fails keeps the open stage, and the editor goes on.
  m_Host.m_Paths = {"data\\stg4\\broken.stg4_771"};
  EXPECT_EQ(Files().OpenStage(), 0);
  EXPECT_TRUE(BoxShown(m_Shell, "ステージファイル data\\stg4\\broken.stg4_771 の読み込みに失敗しました！"));
  EXPECT_EQ(m_Shell.m_nDestroys, 0);
  // Still 20 wide: a load may not write into the open stage before the whole file has proved
  // readable.
  EXPECT_EQ(g_StageDoc.m_nWidth, 20);
  EXPECT_EQ(g_StageDoc.m_vBlockLayer.Get(1).m_nGraphic, 2);
  EXPECT_EQ(g_StageEditState.m_strStagePath, "data\\stg4\\mine.stg4_771");
  EXPECT_EQ(g_StageEditState.UndoCount(), 1);

  m_Host.m_Paths = {"data\\stg4\\h.stg4_771"};
  EXPECT_EQ(Files().OpenStage(), 1);
  EXPECT_EQ(g_StageDoc.m_nWidth, 30);
  EXPECT_EQ(g_StageDoc.m_vBlockLayer.Get(3).m_nGraphic, 4);
  EXPECT_EQ(g_StageEditState.m_strStagePath, "data\\stg4\\h.stg4_771");
  EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
  // Undo was allocated for the pitch and height of the old stage, and steps taken on 20 by 15
  // cells would not fit one of 30 by 10.
  EXPECT_EQ(g_StageEditState.UndoCount(), 0);
  EXPECT_EQ(g_StageEditState.UndoLevels(), 0);
}

TEST_F(StageFileCommands, StagePalettes) {
  // The size tells the outcomes apart: three blocks go into the file, the list is then cut to two,
  // and it stays at two after the bad file but returns to three after the good one.
  g_StageDoc.m_vStageBlock.resize(3);
  g_StageDoc.m_vStageBlock[2] = Record<cEdBlock>(6);
  m_Host.m_Paths = {"data\\plt4\\p.plt4"};
  EXPECT_EQ(Files().SaveStagePaletteFile(), 1);
  g_StageDoc.m_vStageBlock.resize(2);

  WriteFileBytes("data\\plt4\\bad.plt4", Hex("03 03 00 00 09"));
  m_Host.m_Paths = {"data\\plt4\\bad.plt4"};
  EXPECT_EQ(Files().LoadStagePaletteFile(), 0);
  EXPECT_TRUE(BoxShown(m_Shell, "ステージパレットファイル data\\plt4\\bad.plt4 の読み込みに失敗しました！"));
  EXPECT_EQ(m_Shell.m_nDestroys, 0);
  EXPECT_EQ(g_StageDoc.m_vStageBlock.size(), 2u);

  g_StageEditState.m_bStageModified = 1;
  m_Host.m_Paths = {"data\\plt4\\p.plt4"};
  EXPECT_EQ(Files().LoadStagePaletteFile(), 1);
  EXPECT_EQ(g_StageDoc.m_vStageBlock.size(), 3u);
  EXPECT_EQ(g_StageEditState.m_bStageModified, 0);

  BlockWrites("data\\plt4\\q.plt4");
  m_Host.m_Paths = {"data\\plt4\\q.plt4"};
  EXPECT_EQ(Files().SaveStagePaletteFile(), 0);
  EXPECT_TRUE(BoxShown(m_Shell, "ステージパレットファイル data\\plt4\\q.plt4 の保存に失敗しました！"));
}

// The stage is asked about first, then the common palette. A Cancel or a failed save ends the
// closing at once, so the second question may never be put.
TEST_F(StageFileCommands, ClosePrompts) {
  struct Case {
    const char* m_pName;
    int m_bStageModified, m_bCommonModified;
    std::vector<int> m_vAnswers;
    bool m_bStageWriteFails, m_bCommonWriteFails;
    // 1 lets the editor close, 0 keeps it open.
    int m_nResult;
    size_t m_nQuestions;
    // Only a save that worked clears a flag. After No and No the editor may close although both
    // are still set.
    int m_bStageStillModified, m_bCommonStillModified;
  } cases[] = {
      {"nothing changed", 0, 0, {}, false, false, 1, 0, 0, 0},
      {"No and No", 1, 1, {kIdNo, kIdNo}, false, false, 1, 2, 1, 1},
      {"Cancel at the stage", 1, 1, {kIdCancel}, false, false, 0, 1, 1, 1},
      {"Cancel at the common palette", 1, 1, {kIdNo, kIdCancel}, false, false, 0, 2, 1, 1},
      {"Yes and Yes", 1, 1, {kIdYes, kIdYes}, false, false, 1, 2, 0, 0},
      {"the stage's save fails", 1, 1, {kIdYes}, true, false, 0, 1, 1, 1},
      {"the common palette's save fails", 0, 1, {kIdYes}, false, true, 0, 1, 0, 1},
  };
  MakeDirectory("data\\work");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_pName);
    // Each case saves a stage file of its own; the failing common palette comes last.
    std::string path = "data\\stg4\\z" + std::to_string(n++) + ".stg4_771";
    if (c.m_bStageWriteFails) BlockWrites(path.c_str());
    if (c.m_bCommonWriteFails) BlockWrites("data\\CommonPalette.cplt4");
    m_Shell.m_vBoxes.clear();
    m_Shell.m_vAnswers = c.m_vAnswers;
    // The path has the current extension, so a Yes saves without a file dialog, for which no
    // answer is queued.
    g_StageEditState.m_strStagePath = path.c_str();
    g_StageEditState.m_bStageModified = c.m_bStageModified;
    g_StageEditState.m_bCommonModified = c.m_bCommonModified;
    EXPECT_EQ(m_Editor.HasUnsavedChanges(), c.m_bStageModified || c.m_bCommonModified) << "before";
    EXPECT_EQ(m_Editor.OnClose(), c.m_nResult);
    EXPECT_EQ(m_Editor.HasUnsavedChanges(), c.m_bStageStillModified || c.m_bCommonStillModified) << "after";
    // Counted by caption, because the box about a failed save lands in the same list as the
    // questions.
    size_t questions = 0;
    for (const cFakeShell::cBox& box : m_Shell.m_vBoxes) questions += box.m_strCaption == "保存確認";
    EXPECT_EQ(questions, c.m_nQuestions);
    EXPECT_EQ(g_StageEditState.m_bStageModified, c.m_bStageStillModified);
    EXPECT_EQ(g_StageEditState.m_bCommonModified, c.m_bCommonStillModified);
    if (c.m_nQuestions) {
      // The low four bits of a message box type hold the set of buttons; icon and default button
      // are in the bits above.
      EXPECT_EQ(m_Shell.m_vBoxes[0].m_nType & 0xF, kMbYesNoCancel);
    }
  }
}

namespace {
// The files below the working folder, without the leading ".\".
std::vector<std::string> FilesOfTheProject() {
  // Lists files but no folders, and sorts them so that the comparison does not depend on the order
  // of the search.
  cVector<cString> found;
  FindFilesBelow(found, ".");
  std::vector<std::string> files;
  for (const cString& file : found) files.push_back(file.substr(2));
  std::sort(files.begin(), files.end());
  return files;
}
}  // namespace

// Every path a stage command makes is checked to fit before its first byte is written: a save and
// its temporary, the safety copy of an overwrite, the old version's place in old_ver\ and the aside
// of a broken stage. In a project folder of 200 bytes each row lays out its files, runs its command
// and finds exactly the files it should, and the box that names the path too long.
TEST_F(StageFileCommands, EveryPathAStageCommandMakesFitsOrIsRefusedWithABox) {
  // The names are sized in pairs around the limit. For saving under a name, 200 for the folder, 1
  // for the separator, 10 for "data\stg4\", 34 for the name and 9 for the extension make 254,
  // which fits; a name of 35 makes 255 and is refused. A change of folder length, subfolder or
  // suffix has to be balanced in these names.
  cCurrentFolder project(MakeFolderOfLength(200, "a"));
  for (const char* folder : {"data", "data\\stg4", "data\\stg4\\w", "data\\stg4\\old_ver", "data\\work"}) MakeDirectory(folder);
  g_ProjectSettings.m_nOldStageMode = cProjectSettings::kOldStageMove;
  cStageDoc spare;
  // The files laid out hold another stage than the open one, so bytes left alone can be told from
  // bytes just saved.
  spare.m_strName = "控";
  const Bytes whole = StageFileAt(kDataVersion, spare);
  // Two bytes short, which cuts into the end marker, so the file is recognised as broken.
  const Bytes broken(whole.begin(), whole.end() - 2);
  const Bytes old = StageFileAt(700, spare);
  // 18 and 19 size the safety copy, whose name holds the stage's folders with "~b" for each
  // separator: 200 + 1 + 10 + 16 + 19 + 9 = 255. 26 and 27 size the place in old_ver, 27 and 28
  // the aside with its added ".broken", 34 and 35 the save itself.
  const std::string n18(18, 'g'), n19(19, 'h'), n26(26, 'i'), n27(27, 'j'), n28(28, 'k'), n34(34, 'l'), n35(35, 'm');
  // With the five bytes of ".~tmp" a path of 254 comes to 259, the longest that fits the Windows
  // limit of 260 including the terminating NUL.
  const std::string tooLong = "\nパスが長すぎます！（255 バイト。254 バイトまでです）\n";
  const std::string recovered = " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…\n破損したファイルは ";
  enum { kSaveAs, kOverwrite, kOpen, kSaveRefused };
  struct cFile {
    std::string m_strPath;
    const Bytes* m_pBytes;  // null: what the save wrote
  };
  const struct {
    const char* m_pName;
    int m_nCommand;
    std::string m_strStage;  // the open stage, or the one chosen
    std::vector<cFile> m_vBefore;
    int m_nResult;
    // The complete list of files, so a leftover fails the row too. A successful save leaves no
    // safety copy in data\work, and a restored stage has used up the copy there.
    std::vector<cFile> m_vAfter;
    std::string m_strBox;    // the box; the whole path of m_strWhole stands for %W, or is appended
    std::string m_strWhole;
  } rows[] = {
      {"save under a name of 254 bytes", kSaveAs, "data\\stg4\\" + n34 + ".stg4_771", {}, 1,
       {{"data\\stg4\\" + n34 + ".stg4_771", nullptr}}, "", ""},
      {"save under a name of 255 bytes", kSaveAs, "data\\stg4\\" + n35 + ".stg4_771", {}, 0, {},
       "ステージファイル data\\stg4\\" + n35 + ".stg4_771 の保存に失敗しました！" + tooLong,
       "data\\stg4\\" + n35 + ".stg4_771"},
      // A stage whose file has gone: a cancel would warn of it.
      {"a name the dialog refused", kSaveRefused, "data\\stg4\\gone.stg4_771", {}, 0, {}, "", ""},
      {"save over, the safety copy of 254 bytes", kOverwrite, "data\\stg4\\w\\" + n18 + ".stg4_771",
       {{"data\\stg4\\w\\" + n18 + ".stg4_771", &whole}}, 1, {{"data\\stg4\\w\\" + n18 + ".stg4_771", nullptr}}, "", ""},
      {"save over, the safety copy of 255 bytes", kOverwrite, "data\\stg4\\w\\" + n19 + ".stg4_771",
       {{"data\\stg4\\w\\" + n19 + ".stg4_771", &whole}}, 0, {{"data\\stg4\\w\\" + n19 + ".stg4_771", &whole}},
       "バックアップファイル data\\work\\~data~bstg4~bw~b" + n19 + ".stg4_771 を作成できないため、ステージファイル data\\stg4\\w\\" +
           n19 + ".stg4_771 を保存しませんでした！" + tooLong,
       "data\\work\\~data~bstg4~bw~b" + n19 + ".stg4_771"},
      {"an older version moved to 254 bytes in old_ver", kOverwrite, "data\\stg4\\" + n26 + ".stg4_700",
       {{"data\\stg4\\" + n26 + ".stg4_700", &old}}, 1,
       {{"data\\stg4\\" + n26 + ".stg4_771", nullptr}, {"data\\stg4\\old_ver\\" + n26 + ".stg4_700", &old}}, "", ""},
      {"an older version kept for 255 bytes in old_ver", kOverwrite, "data\\stg4\\" + n27 + ".stg4_700",
       {{"data\\stg4\\" + n27 + ".stg4_700", &old}}, 1,
       {{"data\\stg4\\" + n27 + ".stg4_700", &old}, {"data\\stg4\\" + n27 + ".stg4_771", nullptr}},
       "旧バージョンのステージファイル data\\stg4\\" + n27 + ".stg4_700 を「data\\stg4\\old_ver\\」へ移動できませんでした！" +
           tooLong + "%W\n旧バージョンのファイルはそのまま残っています。ステージは data\\stg4\\" + n27 +
           ".stg4_771 に保存しました。",
       "data\\stg4\\old_ver\\" + n27 + ".stg4_700"},
      {"a broken stage kept aside in 254 bytes", kOpen, "data\\stg4\\" + n27 + ".stg4_771",
       {{"data\\stg4\\" + n27 + ".stg4_771", &broken}, {"data\\work\\" + n27 + ".stg4_771", &whole}}, 1,
       {{"data\\stg4\\" + n27 + ".stg4_771", &whole}, {"data\\stg4\\" + n27 + ".stg4_771.broken", &broken}},
       "破損ファイル data\\stg4\\" + n27 + ".stg4_771" + recovered + "data\\stg4\\" + n27 +
           ".stg4_771.broken として残してあります。",
       ""},
      {"a broken stage not restored for 255 bytes aside", kOpen, "data\\stg4\\" + n28 + ".stg4_771",
       {{"data\\stg4\\" + n28 + ".stg4_771", &broken}, {"data\\work\\" + n28 + ".stg4_771", &whole}}, 0,
       {{"data\\stg4\\" + n28 + ".stg4_771", &broken}, {"data\\work\\" + n28 + ".stg4_771", &whole}},
       "破損ファイル data\\stg4\\" + n28 + ".stg4_771 を復旧できませんでした！\n破損ファイルの控え data\\stg4\\" + n28 +
           ".stg4_771.broken を作成できません。" + tooLong,
       "data\\stg4\\" + n28 + ".stg4_771.broken"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    // Removes what the last row left; the folders stay, since they are not in the list.
    for (const std::string& file : FilesOfTheProject()) DeletePath(file.c_str());
    for (const cFile& file : row.m_vBefore) WriteFileBytes(file.m_strPath, *file.m_pBytes);
    m_Shell.m_vBoxes.clear();
    // A save without a player would add its warning to the boxes compared below.
    PlacePlayer(0);
    // An overwrite needs the path of the open stage. The refused row has one whose file is
    // missing, so treating the refusal as a cancel would bring up the name warning and fail the
    // row.
    g_StageEditState.m_strStagePath = row.m_nCommand == kOverwrite || row.m_nCommand == kSaveRefused ? row.m_strStage : "";
    g_StageEditState.m_bStageModified = 1;
    m_Host.m_Paths.clear();
    int result = 0, cancelled = -1;
    if (row.m_nCommand == kOpen) {
      m_Host.m_Paths = {row.m_strStage};
      result = Files().OpenStage();
    } else {
      // An overwrite of an older version asks for the name: the same with the current extension.
      cString current;
      ChangeExtension(current, row.m_strStage.c_str(), "stg4_771");
      m_Host.m_Paths = {row.m_nCommand == kSaveRefused ? cRecordingHost::kRefusedAnswer
                        : row.m_nCommand == kSaveAs    ? row.m_strStage
                                                       : std::string(current)};
      result = Files().SaveStage(row.m_nCommand == kOverwrite, &cancelled);
      EXPECT_EQ(cancelled, 0) << "a refusal is no cancel";
    }
    EXPECT_EQ(result, row.m_nResult);
    // Taken after the command, because saving may change the open stage. The file is the version
    // number followed by the stage's bytes.
    const Bytes saved = Cat({U32(kDataVersion), SavedBytes(g_StageDoc)});
    std::vector<std::string> expected;
    for (const cFile& file : row.m_vAfter) {
      expected.push_back(file.m_strPath);
      EXPECT_EQ(ReadFileBytes(file.m_strPath), file.m_pBytes ? *file.m_pBytes : saved) << file.m_strPath;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesOfTheProject(), expected);
    std::vector<std::string> boxes;
    for (const cFakeShell::cBox& box : m_Shell.m_vBoxes) boxes.push_back(box.m_strText);
    std::string box = row.m_strBox;
    // The whole path is known only at run time, as it contains the project folder. It replaces the
    // two bytes of %W where the message goes on after it, as for old_ver, and otherwise is added
    // at the end by replacing nothing.
    if (!row.m_strWhole.empty()) {
      size_t at = box.find("%W");
      box.replace(at == std::string::npos ? box.size() : at, at == std::string::npos ? 0 : 2,
                  PathOnLines(WholePath(row.m_strWhole.c_str()).GetStr()));
    }
    // Compares the whole list, so a second box fails the row as much as a missing one, and an
    // empty text demands that no box came up.
    EXPECT_EQ(boxes, box.empty() ? std::vector<std::string>() : std::vector<std::string>{box});
  }
}
