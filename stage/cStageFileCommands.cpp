#include "stage/cStageFileCommands.h"

#include "app/DataFile.h"
#include "app/DataPaths.h"
#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/cApplication.h"
#include "project/cProjectSettings.h"
#include "stage/StageFile.h"
#include "stage/cPaletteDoc.h"

namespace {

const char* const kOtherDriveText =
    "ヴォンタリス本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "ヴォンタリスにおける全てのデータファイルは同一ドライブに保存することを推奨します。";

// A dialog filter of one label and one pattern.
cString Filter(const cString& label, const cString& pattern) {
  cString filter = label;
  filter.push_back('\0');
  filter.append(pattern);
  filter.push_back('\0');
  return filter;
}

cFileChoice Choice(int save, const char* folder, const char* title, const cString& filter, const char* extension) {
  cFileChoice choice;
  choice.m_bSave = save;
  choice.m_strFolder = folder;
  choice.m_strTitle = title;
  choice.m_strFilter = filter;
  choice.m_strDefaultExtension = extension;
  return choice;
}

// A stored path made relative to the working folder; a file on another drive keeps its whole path.
cString RelativeStagePath(const cString& path) {
  cString relative = path;
  if (!MakeRelativePath(relative)) {
    ErrorBox(kOtherDriveText);
    relative = path;
  }
  return relative;
}

// The same stage file whatever its version: the path without its extension.
cString StageStem(const cString& path) {
  cString stem = path;
  RemoveExtension(stem);
  return stem;
}

// The path names a file of the current extension in any letters (a.STG4_771, as files copied from
// other media are often named, is saved over).
bool HasCurrentExtension(const cString& path) { return HasExtension(path.GetStr(), CurrentStageExtension().GetStr()); }

// The file of an older version that the same stage has just been saved from: the same name but for
// the extension, and never the file just written.
bool IsOlderVersionFile(const cString& oldPath, const cString& newPath) {
  return !oldPath.IsEmpty() && FileExists(oldPath.GetStr()) &&
         SameFile(StageStem(oldPath).GetStr(), StageStem(newPath).GetStr()) &&
         !SameFile(oldPath.GetStr(), newPath.GetStr());
}

// A name in data\stg4\old_ver\ for an old stage file: its own, then with (2), (3) and on before the
// extension, so that an old file already kept there is never replaced.
cString OldVersionName(const cString& first, int number) {
  if (number == 1) return first;
  cString stem = first, extension, name;
  RemoveExtension(stem);
  if (GetExtension(extension, first.GetStr())) name.Format("%s(%d).%s", stem.GetStr(), number, extension.GetStr());
  else name.Format("%s(%d)", stem.GetStr(), number);
  return name;
}

void MoveOldVersionFile(const cString& oldPath, const cString& newPath) {
  const cString& folder = g_DataPaths[kPathOldStages];
  cString name = oldPath, target;
  FileNameOfPath(name);
  MakeDirectory(folder.GetStr());
  eMoved moved = FreeFileName(target, OldVersionName, folder + name) ? MoveFileOver(target.GetStr(), oldPath.GetStr())
                                                                     : kNotMoved;
  if (moved == kNotMoved)
    ErrorBoxF("旧バージョンのステージファイル %s を「%s」へ移動できませんでした！%s\n"
              "旧バージョンのファイルはそのまま残っています。ステージは %s に保存しました。",
              oldPath.GetStr(), folder.GetStr(), target.IsEmpty() ? "" : SavedPathReason(target.GetStr()).GetStr(),
              newPath.GetStr());
  else if (moved == kCopiedOnly)
    ErrorBoxF("旧バージョンのステージファイル %s を %s にコピーしましたが、元のファイルを削除できませんでした！\n"
              "旧バージョンのファイルは両方に残っています。ステージは %s に保存しました。",
              oldPath.GetStr(), target.GetStr(), newPath.GetStr());
}

}  // namespace

cString CurrentStageExtension() {
  cString extension;
  extension.Format("%s_%u", g_FileExtensions[kExtStage].GetStr(), static_cast<unsigned>(VersionWritten()));
  return extension;
}

cFileChoice OpenStageChoice() {
  return Choice(0, "data\\stg4", "読み込むファイルの選択", Filter("StageFile ( *.stg4_ )", "*.stg4_*"), "");
}

cFileChoice SaveStageChoice(const cString& initialName) {
  cString extension = CurrentStageExtension(), label, pattern;
  label.Format("StageFile ( *.%s )", extension.GetStr());
  pattern.Format("*.%s", extension.GetStr());
  cFileChoice choice = Choice(1, "data\\stg4\\", "保存先のファイルの選択", Filter(label, pattern), extension.GetStr());
  choice.m_strInitialName = initialName;
  return choice;
}

cFileChoice OpenStagePaletteChoice() {
  return Choice(0, "data\\plt4", "読み込むファイルの選択", Filter("StagePaletteFile ( *.plt4 )", "*.plt4"), "plt4");
}

cFileChoice SaveStagePaletteChoice() {
  return Choice(1, "data\\plt4\\", "保存先のファイルの選択", Filter("StagePaletteFile ( *.plt4 )", "*.plt4"), "plt4");
}

cFileChoice NewStageTemplateChoice() {
  return Choice(0, "data\\stg4\\", "ステージの選択", Filter("StageFile ( *.stg4_* )", "*.stg4_*"), "stg4_*");
}

cFileChoice NewStagePaletteChoice() {
  return Choice(0, "data\\plt4\\", "ステージパレットの選択", Filter("PaletteFile ( *.plt4 )", "*.plt4"), "plt4");
}

cStageFileCommands::cStageFileCommands(cStageDoc& stage, cStageEditState& state, cStageEditorHost& host, cMapEditor& map)
    : m_Stage(stage), m_State(state), m_Host(host), m_Map(map) {}

int cStageFileCommands::OpenStage() {
  cString path;
  if (int chosen = m_Host.ChooseFile(OpenStageChoice(), path); chosen != cStageEditorHost::kChosen) {
    if (chosen == cStageEditorHost::kCancelled) WarnIfStageFileMissing();
    return 0;
  }
  m_Host.ShowStatusPopup("ステージを読み込んでいます...", "ステージの読み込み");
  path = RelativeStagePath(path);
  // The file loads into a document of its own: a file that fails leaves the open stage as it was.
  int loaded = m_Host.LoadStageFile(path.GetStr());
  m_Host.CloseStatusPopup();
  if (!loaded) return 0;
  m_Map.ClearUndo();
  m_State.m_bStageOpen = 1;
  m_State.m_strStagePath = path;
  return 1;
}

int cStageFileCommands::SaveStage(int overwrite, int* cancelled) {
  if (cancelled) *cancelled = 0;
  if (!m_Stage.HasPlayer())
    ShowMessageBox(m_Host.BoxOwner(), "まだプレイヤーが配置されていないので遊ぶことはできません！", "警告", kMbOk);
  m_Stage.RemoveExtraPlayers();
  if (!overwrite || !HasCurrentExtension(m_State.m_strStagePath)) return SaveUnderName(overwrite, cancelled);
  if (!m_State.m_bStageModified) return 1;
  m_Host.ShowStatusPopup("ステージを保存しています...", "ステージの保存");
  int saved = SaveStageOver(m_Stage, m_State);
  m_Host.CloseStatusPopup();
  return saved;
}

int cStageFileCommands::SaveUnderName(int overwrite, int* cancelled) {
  cString oldPath = m_State.m_strStagePath, offered;
  if (overwrite && !oldPath.IsEmpty()) ChangeExtension(offered, oldPath.GetStr(), CurrentStageExtension().GetStr());
  cString chosen;
  // A name refused as too long has been told; only a cancel is one.
  if (int answer = m_Host.ChooseFile(SaveStageChoice(offered), chosen); answer != cStageEditorHost::kChosen) {
    if (answer != cStageEditorHost::kCancelled) return 0;
    WarnIfStageFileMissing();
    if (cancelled) *cancelled = 1;
    return 0;
  }
  m_Host.ShowStatusPopup("ステージを保存しています...", "ステージの保存");
  int saved = SaveStageFile(m_Stage, chosen.GetStr());
  if (saved) {
    m_State.m_strStagePath = RelativeStagePath(chosen);
    // The stage is saved whatever becomes of the older file.
    m_State.m_bStageModified = 0;
    if (overwrite && IsOlderVersionFile(oldPath, m_State.m_strStagePath)) HandleOldVersionFile(oldPath);
  }
  m_Host.CloseStatusPopup();
  return saved;
}

void cStageFileCommands::HandleOldVersionFile(const cString& oldPath) {
  const cString& newPath = m_State.m_strStagePath;
  switch (g_ProjectSettings.m_nOldStageMode) {
    case cProjectSettings::kOldStageMove:
      MoveOldVersionFile(oldPath, newPath);
      break;
    case cProjectSettings::kOldStageDelete:
      if (!DeletePath(oldPath.GetStr()))
        ErrorBoxF("旧バージョンのステージファイル %s を削除できませんでした！\n"
                  "旧バージョンのファイルはそのまま残っています。ステージは %s に保存しました。",
                  oldPath.GetStr(), newPath.GetStr());
      break;
  }
}

void cStageFileCommands::WarnIfStageFileMissing() {
  const cString& path = m_State.m_strStagePath;
  if (path.IsEmpty() || FileExists(path.GetStr())) return;
  ShowMessageBox(m_Host.BoxOwner(),
                 "現在編集中のステージのファイル名が変更された可能性があります。\n"
                 "ステージファイルを開き直さないとデータの上書き保存やテストプレイに失敗する可能性があります。",
                 "警告", kMbOk);
}

int cStageFileCommands::LoadStagePaletteFile() {
  cString path;
  if (m_Host.ChooseFile(OpenStagePaletteChoice(), path) != cStageEditorHost::kChosen) return 0;
  // The palette loads into lists of its own: a file that fails leaves the stage palette as it was.
  if (!m_Stage.LoadStagePalette(path.GetStr())) {
    if (!ReportNewerDataFile(path.GetStr())) ErrorBoxF("ステージパレットファイル %s の読み込みに失敗しました！", path.GetStr());
    return 0;
  }
  m_State.m_bStageModified = 0;
  return 1;
}

int cStageFileCommands::SaveStagePaletteFile() {
  cString path;
  if (m_Host.ChooseFile(SaveStagePaletteChoice(), path) != cStageEditorHost::kChosen) return 0;
  if (m_Stage.SaveStagePalette(path.GetStr())) return 1;
  return ReportSaveFailure(path.GetStr(), "ステージパレットファイル ");
}

int cStageFileCommands::SaveCommonPalette() {
  const cString& path = g_DataPaths[kPathCommonPalette];
  if (!g_CommonPalette.SaveFile(path.GetStr())) {
    ErrorBoxF("コモンパレットファイル %s の保存に失敗しました！", path.GetStr());
    return 0;
  }
  m_State.m_bCommonModified = 0;
  return 1;
}

int cStageFileCommands::ConfirmDiscardStage() {
  if (!StageUnsaved()) return 1;
  int answer = ShowMessageBox(m_Host.BoxOwner(), "ステージが変更された可能性があります。\n保存しますか？", "保存確認",
                              kMbYesNoCancel);
  if (answer == kIdCancel) return 0;
  if (answer != kIdYes) return 1;
  int saved = SaveStage(1);
  m_Host.UpdateTitle();
  return saved;
}

int cStageFileCommands::ConfirmClose() {
  if (!ConfirmDiscardStage()) return 0;
  if (!m_State.m_bCommonModified) return 1;
  int answer = ShowMessageBox(m_Host.BoxOwner(), "コモンパレットが変更された可能性があります。\n保存しますか？",
                              "保存確認", kMbYesNoCancel);
  if (answer == kIdCancel) return 0;
  return answer == kIdYes ? SaveCommonPalette() : 1;
}
