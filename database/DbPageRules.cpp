/*
 * Holds the database pages' rules as data and small functions: browse settings, field ranges,
 * graphic limits and sound previews. The field tables tie control ids to record members and their
 * ranges. GraphicRuleOf gives the limits of a graphic kind and ApplyGraphicKind brings a record
 * within them. The previews go through the shared g_BgmManager and g_MciSound and report a failure
 * in a box.
 */
#include "database/DbPageRules.h"

#include <algorithm>
#include <cstdio>

#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/cBgmManager.h"
#include "app/cMciSound.h"
#include "app/cVector.h"

// Each filter is a description and a pattern, both ended by a NUL; the literal's own terminator
// adds the second NUL that closes the list.
const cBrowseForm kCharaExcBrowse = {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const cBrowseForm kSwordBrowse = {"bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const cBrowseForm kEffectBrowse = {"bmp\\effect\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const cBrowseForm kPictureBrowse = {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const cBrowseForm kSoundBrowse = {"wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"};
const cBrowseForm kBgmBrowse = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0", "mid;ogg"};

// The conversion runs on a copy, so a failure leaves the caller's path as it was.
int AcceptBrowsedFile(cString& path) {
  cString relative = path;
  if (!MakeRelativePath(relative)) return 0;
  path = relative;
  return 1;
}

// The result depends on the flag alone: it is 0 even when the file name has no extension and the
// name stays unchanged.
int FollowFileName(int32_t sameAsFileName, const cString& path, cString& name) {
  if (NameEditEnabled(sameAsFileName)) return 1;
  cString fileName = path;
  FileNameOfPath(fileName);
  if (RemoveExtension(fileName)) name = fileName;
  return 0;
}

// Kinds other than the two named ones keep the defaults: numbers 1 to 119, picker enabled, no
// start cell. For the dedicated kind a table of 5 entries allows numbers 1 to 4.
cGraphicRule GraphicRuleOf(int kind, int charaExcCount) {
  const int32_t kSheetCells = 119;
  cGraphicRule rule;
  rule.m_nNumberMax = kSheetCells;
  rule.m_bPickerEnabled = 1;
  if (kind == kGraphicKindChara) {
    rule.m_bStartCellEnabled = 1;
    rule.m_nStartCellMax = 19;
  } else if (kind == kGraphicKindDedicated) {
    rule.m_bStartCellEnabled = 1;
    rule.m_nStartCellMax = 239;
    // Entry 0 of the dedicated bitmaps stands for none; a table of one still allows number 1.
    rule.m_nNumberMax = std::max(charaExcCount - 1, 1);
    rule.m_bPickerEnabled = 0;
  }
  return rule;
}

void ApplyGraphicKind(cAnimeData& anime, int charaExcCount) {
  cGraphicRule rule = GraphicRuleOf(anime.m_cGraphicSheet, charaExcCount);
  // The rule's last number is at least 1, which std::clamp needs, since its upper bound may not
  // lie below the lower one. Going from the dedicated kind to the character kind, start cell 200
  // becomes 19.
  anime.m_nGraphic = static_cast<int16_t>(std::clamp<int32_t>(anime.m_nGraphic, 1, rule.m_nNumberMax));
  if (rule.m_bStartCellEnabled)
    anime.m_nStartCell = static_cast<int16_t>(std::clamp<int32_t>(anime.m_nStartCell, 0, rule.m_nStartCellMax));
}

// A row gives two control ids, the member, its lowest and highest value and its group. Offsets may
// be negative; sizes, source position and time start at 0.
const cNumField<cSwordPosData> kSwordPosFields[kSwordPosFieldCount] = {
    {1040, 1045, &cSwordPosData::m_nOffsetX, -320, 320, kNoGroup},
    {1048, 1049, &cSwordPosData::m_nOffsetY, -240, 240, kNoGroup},
    {11210, 11212, &cSwordPosData::m_nWidth, 0, 640, kNoGroup},
    {11211, 11166, &cSwordPosData::m_nHeight, 0, 480, kNoGroup},
    {1216, 1217, &cSwordPosData::m_nSrcX, 0, 639, kNoGroup},
    {1218, 1219, &cSwordPosData::m_nSrcY, 0, 479, kNoGroup},
    {1113, 1114, &cSwordPosData::m_nTime, 0, 999, kNoGroup},
};
// "右向きなら反転" beside each offset.
const cCheckField<cSwordPosData, int32_t> kSwordPosChecks[2] = {
    {1053, &cSwordPosData::m_bFlipX, kNoGroup},
    {1055, &cSwordPosData::m_bFlipY, kNoGroup},
};
const cComboField<cSwordPosData> kSwordPosCombos[1] = {
    {kIdcSwordDirection, &cSwordPosData::m_nDirection, SwordDirNames, 0, kNoGroup},
};

// These ids recur in the anime frame table below. The two tables serve different dialog templates,
// so each must be bound to its own dialog.
const cNumField<cEffectFrameData> kEffectFrameFields[2] = {
    {1202, 1203, &cEffectFrameData::m_nCell, 0, 640, kNoGroup},
    {1204, 1205, &cEffectFrameData::m_nTime, 0, 999, kNoGroup},
};

// The time starts at 1 here, while an effect frame may have 0. The largest, 9999 tenths, makes
// 59994 ticks in the preview schedule.
const cNumField<cAnimeFrameData> kAnimeFrameFields[2] = {
    {1202, 1203, &cAnimeFrameData::m_nCell, 0, 299, kNoGroup},
    {1204, 1205, &cAnimeFrameData::m_nTime, 1, 9999, kNoGroup},
};
// "コマンドを実行する"
const cCheckField<cAnimeFrameData, int32_t> kAnimeFrameRunCheck[1] = {
    {1201, &cAnimeFrameData::m_bRunCommand, kNoGroup},
};

// The smallest size is 1, so an edited cell cannot have an empty side.
const cNumField<cEffectData> kEffectCellFields[2] = {
    {11210, 11212, &cEffectData::m_nCellWidth, 1, 640, kNoGroup},
    {11211, 11166, &cEffectData::m_nCellHeight, 1, 480, kNoGroup},
};
// "巨大化を許可"
const cCheckField<cEffectData, int32_t> kEffectChecks[1] = {
    {1225, &cEffectData::m_bAllowGiant, kNoGroup},
};

// "飛行時のコマのズレ", "無敵時のコマのズレ", "ブロック時のコマのズレ"
const cNumField<cAnimeSetData> kAnimeSetShiftFields[3] = {
    {1201, 1202, &cAnimeSetData::m_nShiftFly, 0, 999, kNoGroup},
    {1199, 1200, &cAnimeSetData::m_nShiftInvincible, 0, 999, kNoGroup},
    {1263, 1264, &cAnimeSetData::m_nShiftBlock, 0, 999, kNoGroup},
};

// An empty path counts as success and leaves the current music alone. Otherwise slot 0 takes the
// new file first, because Play is not given a path.
int PlayBgmPreview(const cString& path) {
  if (path.IsEmpty()) return 1;
  g_BgmManager.SetSlotFile(0, path.GetStr());
  if (g_BgmManager.Play(0, 0, 1, 1)) return 1;
  ErrorBox("読み込み失敗！");
  return 0;
}

void PlaySoundPreview(const cString& path) {
  if (path.IsEmpty()) return;
  // The player may change the extension of the path it is given: it gets a copy.
  char file[kMaxPath];
  // snprintf ends the copy with a NUL and cuts a path that does not fit the buffer.
  std::snprintf(file, sizeof file, "%s", path.GetStr());
  if (!PlaySoundFile(g_MciSound, 0, file, 0)) ErrorBox("読み込み失敗！");
}
