/*
 * Builds the rules behind five command dialogs that all edit one shot block: the shot, the sword
 * and the block, character and item summons. Each dialog ends up as a descriptor that joins a
 * control table, a defaults writer, a change rule and a states rule. A change rule compares the
 * shown command with the one before the edit and corrects the values that depend on the edited
 * one. A states rule derives enables, labels and limits from the shown values and leaves the
 * command alone. Several members serve two purposes, such as m_cMoveType, which is also the sword
 * type, so a shared helper suits only the dialogs that read the member the same way.
 */
#include "editors/ShotCommandRules.h"

#include <algorithm>

#include "database/cDatabaseSet.h"
#include "editors/CharaPageRules.h"
#include "editors/DatabaseRows.h"
#include "model/FlowVocabulary.h"
#include "model/cEdBlock.h"
#include "model/cEdChara.h"
#include "model/cEdItem.h"
#include "model/cEdMove.h"
#include "model/cPaletteLists.h"
#include "stage/cMapView.h"
#include "stage/cStageEditState.h"

using C = cCommandData;
using S = cEdShot;

// The order counts: edit i belongs to label i, to entry i of a parameter row and to
// FormParamSlot(i) or MoveParamSlot(i) in the control tables. Those tables repeat the edit numbers
// as literals, so a changed number has to change in both places.
const uint16_t kFormParamEdits[3] = {1041, 1042, 1043};
const uint16_t kFormParamLabels[3] = {1151, 1152, 1153};
const uint16_t kMoveParamEdits[3] = {1044, 1058, 1060};
const uint16_t kMoveParamLabels[3] = {1154, 1155, 1156};

namespace {
// These bound the lookups below. With three entries to a row, the formation table must hold at
// least 18 entries and the move type table at least 30.
constexpr int kFormationCount = 6;
constexpr int kMoveTypeCount = 10;
// Rows of the formation table and at once the values stored in m_cFormation. Lightning must stay
// the lowest of the three, because ShotFormationStates takes everything below it as a formation
// with a free aim.
enum : int { kFormLightning = 3, kFormBlast = 4, kFormSurround = 5 };
enum : int { kMoveAimTarget = 3, kMoveHomeTarget = 6 };
// The value of m_cFactionMode with which a character summon takes its faction from the number
// edit.
enum : int { kFactionByNumber = 2 };
enum : int { kBlockSummonRemove = 1 };

// The formations placed around a subject, which therefore need one chosen; the shot and the
// summons share this test.
bool AsksSubject(int formation) { return formation == kFormLightning || formation == kFormSurround; }
}  // namespace

int ShotFormationRow(int formation) { return formation >= 0 && formation < kFormationCount ? formation : 0; }
int ShotMoveRow(int moveType) { return moveType >= 0 && moveType < kMoveTypeCount ? moveType : 0; }
// Rows are three entries wide, so formation 4 starts at entry 12. The row is bounded first: a
// stored 9 reads from entry 0 instead of past the table. The pointer leads into the table itself
// and covers three entries.
const cEffectParam* FormationParams(int formation) { return &FormationParamTable[3 * ShotFormationRow(formation)]; }
const cEffectParam* MoveTypeParams(int moveType) { return &ShotMoveParamTable[3 * ShotMoveRow(moveType)]; }

// Works for formations and move types alike; the caller must pass three entries of each array, and
// edits and labels that belong to the same group as the parameters.
void ShotParamStates(const cEffectParam* params, const uint16_t* edits, const uint16_t* labels, cCtrlStates& states) {
  for (int i = 0; i < 3; ++i) {
    // Written even when empty, so that the label of the formation or move type shown before does
    // not stay on screen.
    states.SetText(labels[i], params[i].m_strLabel);
    bool used = !params[i].m_strLabel.empty();
    states.Enable(edits[i], used);
    // An unused parameter has no meaningful limits, so its edit is only disabled and no range is
    // set.
    if (used) states.SetRange(edits[i], params[i].m_nMin, params[i].m_nMax);
  }
}

// A value outside the table falls through to the last line and keeps its aim, just as formation 0
// does, so the result agrees with the row that ShotFormationRow picks.
int32_t FormationAim(int formation, int32_t aim) {
  if (formation == kFormBlast) return 0;
  return AsksSubject(formation) ? 1 : aim;
}

// Expects a formation already bounded by ShotFormationRow, since a negative one would count as
// free here.
void ShotFormationStates(int formation, int32_t aim, int32_t subject, cCtrlStates& states) {
  bool free = formation < kFormLightning;
  states.Enable(kIdcShotAimAngle, free);
  // For the fixed formations the box shows what the formation decides, even if the stored aim
  // differs. Only the display changes; the stored value is corrected by ChangeParams when the
  // formation is newly chosen.
  if (!free) states.Check(kIdcShotAimAngle, FormationAim(formation, aim) != 0);
  // Formation 1 with aim 0 leaves the target number disabled, and aim 1 enables it. Formation 3
  // ignores the aim and enables it for subject 0. Formation 4 asks no subject, so it stays
  // disabled whatever the two values are.
  bool targetNo = free ? aim != 0 : AsksSubject(formation) && subject == 0;
  states.Enable(kIdcShotTargetNo, targetNo);
  states.Enable(kIdcShotAngleOffset, formation == 0 || formation == 2);
  states.Enable(kIdcShotAimSubject, AsksSubject(formation));
}

void ShotMoveTypeStates(int moveType, cCtrlStates& states) {
  states.Enable(kIdcShotMoveTargetNo, moveType == kMoveAimTarget || moveType == kMoveHomeTarget);
}

// Covers only the controls that hang on a check or on the palette; the formation, the move type
// and their parameters have their own functions, and ShotDialogStates calls them all.
void ShotStates(const cEdShot& shown, cCtrlStates& states) {
  states.Enable(kIdcShotFaction, !shown.m_bUserFaction);
  states.Enable(kIdcShotAccel, shown.m_bUseAccel != 0);
  states.Enable(kIdcShotAccelClone, shown.m_bUseAccel != 0);
  // The limit, its clone step and the keep check mean something only while a range is in use, so
  // one check governs all three.
  for (uint16_t id : {kIdcShotRange, kIdcShotRangeClone, kIdcShotKeepAtEnd}) states.Enable(id, shown.m_bUseRange != 0);
  states.Enable(kIdcShotLife, shown.m_bUseLife != 0);
  states.Enable(kIdcShotLifeClone, shown.m_bUseLife != 0);
  states.Enable(kIdcShotVanishValue, shown.m_bVanishByShot != 0);
  states.Enable(kIdcShotFlowId, shown.m_bAttack != 0);
  // The other palette values name no item list, so there would be no rows to choose from.
  states.Enable(kIdcShotItem, shown.m_cItemPalette == kPaletteCommon || shown.m_cItemPalette == kPaletteStage);
}

// Differs from the shot's rule in that the aim plays no part. With formation 3 and subject 1, a
// block or item summon still enables the target number, while a character summon enables it only
// for subject 0.
void SummonFormationStates(int kind, int formation, int32_t subject, cCtrlStates& states) {
  bool asks = AsksSubject(formation);
  states.Enable(kIdcShotAimSubject, asks);
  states.Enable(kIdcShotTargetNo, asks && (kind != kCmdCharaSummon || subject == 0));
}

// Narrows step by step: a block summon is done after its own controls, an item summon after the
// life time, and only the character summon goes on to faction and flow ID.
void SummonStates(int kind, const cEdShot& shown, cCtrlStates& states) {
  if (kind == kCmdBlockSummon) {
    // Removing blocks needs neither an entry to place nor a check for who stands in the way.
    bool summons = shown.m_cBlockMode != kBlockSummonRemove;
    for (uint16_t id : {kIdcSummonPalette, kIdcSummonIndex, kIdcSummonFailOnPlayer, kIdcSummonFailOnEnemy})
      states.Enable(id, summons);
    // Leaving here keeps the life and faction rules from touching a dialog whose tables hold no
    // such controls.
    return;
  }
  // The summons keep their life in the range members, hence m_bUseRange and not m_bUseLife.
  states.Enable(kIdcSummonLife, shown.m_bUseRange != 0);
  if (kind != kCmdCharaSummon) return;
  states.Enable(kIdcShotFaction, shown.m_cFactionMode == kFactionByNumber);
  states.Enable(kIdcShotFlowId, shown.m_bAttack != 0);
}

// Both the palette's lists and its item list may be null, and either case gives no rows. Callers
// that count the rows then see 0 and leave the stored item number alone.
cVector<cString> PaletteItemRows(int palette) {
  cPaletteLists* lists = PaletteLists(palette);
  return lists && lists->m_pvItem ? PaletteRows(*lists->m_pvItem) : cVector<cString>();
}

cVector<cString> SummonRows(int kind, int summonPalette) {
  // Summon palettes count from 0 and palette kinds from kPaletteCommon, so 0 becomes the common
  // one and 1 the next, the stage one. This relies on the two kinds being neighbours; other values
  // find no lists.
  cPaletteLists* lists =
      summonPalette == 0 || summonPalette == 1 ? PaletteLists(summonPalette + kPaletteCommon) : nullptr;
  if (!lists) return cVector<cString>();
  if (kind == kCmdBlockSummon) return lists->m_pvBlock ? PaletteRows(*lists->m_pvBlock) : cVector<cString>();
  if (kind == kCmdCharaSummon) return lists->m_pvChara ? PaletteRows(*lists->m_pvChara) : cVector<cString>();
  // Reached by whatever is neither a block nor a character summon, so a new summon kind would
  // offer items until it gets its own line.
  return lists->m_pvItem ? PaletteRows(*lists->m_pvItem) : cVector<cString>();
}

// The bounds test comes before the table is read, so a stored type left over from a longer table
// gives 1 instead of reading past the end.
int32_t SwordTypeTime(const cVector<cSwordTypeData>& types, int type) {
  return type >= 0 && type < types.Count() ? SwordTypeTotalTime(types[type]) : 1;
}

// The sheet is filled downwards, 30 graphics to a column, with columns 32 pixels apart and rows
// 16. Graphic 1 lies at (0, 16), graphic 31 at (32, 16) and graphic 120, the highest the edit
// allows, at (128, 0).
void ShotPreviewOrigin(int32_t n, int32_t& x, int32_t& y) {
  x = 32 * (n / 30);
  y = 16 * (n % 30);
}

void ShotPreview(const cCommandData& shown, const cSheetExtents&, cPaintList& list) {
  // A command without a shot block adds nothing to the list, so nothing is drawn for it.
  if (!shown.m_pShot) return;
  int32_t x = 0, y = 0;
  ShotPreviewOrigin(shown.m_pShot->m_nGraphic, x, y);
  list.AddBlit(kSheetShot, 0, 0, 0, kShotPreviewPixels, kShotPreviewPixels, x, y, kShotPreviewPixels,
               kShotPreviewPixels);
}

namespace {
constexpr cRowNumbering kDatabaseNumbers{2, 0};
constexpr cRowNumbering kPaletteNumbers{3, 0};

// The shown shot block; a default one for a command that lacks it, so that the rules read values.
const S& ShotOf(const C& shown) {
  // Static because a reference is returned: a local default would be gone by the time the caller
  // reads it. It is const, so the one instance shared by all callers keeps its values.
  static const S kNone;
  return shown.m_pShot ? *shown.m_pShot : kNone;
}

// The stage palette can be named only while the edited record is not an entry of the common one.
bool CommonPaletteOnly() { return g_StageEditState.m_nEditContext == kEditCommonPalette; }

void EffectRowsOf(const C&, cCmdRows& rows) {
  rows.m_vRows = EffectRows(g_DatabaseSet);
  rows.m_Numbering = kDatabaseNumbers;
}
void ItemSourceRows(const C&, cCmdRows& rows) {
  rows.m_vRows = NameList(CommonPaletteOnly() ? ItemPaletteNamesCommon : ItemPaletteNames);
}
void ShotItemRows(const C& shown, cCmdRows& rows) {
  rows.m_vRows = PaletteItemRows(ShotOf(shown).m_cItemPalette);
  // Entries are numbered from 1, so row 0 stands for item 1 and row 4 for item 5. The same offset
  // of 1 goes to KeepOnRows when the palette changes.
  rows.m_nOffset = 1;
  rows.m_Numbering = kPaletteNumbers;
}
// Without sword types the combo stays empty rather than naming one.
void SwordTypeRows(const C&, cCmdRows& rows) {
  const cVector<cSwordTypeData>& types = g_DatabaseSet.m_vSwordType;
  rows.m_vRows = DatabaseRows(types, 2, 0, nullptr);
  // An empty table needs its own numbering, which is what keeps the combo blank.
  rows.m_Numbering = types.empty() ? cRowNumbering{-1, 0} : kDatabaseNumbers;
}
void SummonPaletteRows(const C&, cCmdRows& rows) {
  rows.m_vRows = NameList(CommonPaletteOnly() ? SummonPaletteNamesCommon : SummonPaletteNames);
}
// The rows depend on two values, the command's kind and the chosen palette. When the palette
// changes, the stored entry number may lie outside the new rows, and ChangeSummon brings it back.
void SummonEntryRows(const C& shown, cCmdRows& rows) {
  rows.m_vRows = SummonRows(shown.CharaKind(), ShotOf(shown).m_cSummonPalette);
  rows.m_nOffset = 1;
  rows.m_Numbering = kPaletteNumbers;
}

// A value kept on rows that replaced others: moved to the first or the last when it lies outside.
template <class T>
void KeepOnRows(T& value, int count, int32_t offset) {
  // With 5 rows and offset 1, a 9 becomes 5, a 0 becomes 1 and a 3 stays. Without rows the value
  // is kept; the test is also needed because std::clamp is undefined when its upper bound is below
  // the lower, as 0 rows would make it.
  if (count > 0) value = static_cast<T>(std::clamp<int32_t>(value, offset, offset + count - 1));
}

// Fills all three entries, the unused ones too, so that no value of the previous formation or move
// type remains behind a disabled edit.
void WriteParamDefaults(int16_t (&params)[3], const cEffectParam* table) {
  for (int i = 0; i < 3; ++i) params[i] = table[i].m_nDefault;
}

// A newly chosen formation or move type puts its defaults into its three parameters; a newly
// chosen formation sets or clears the aim as it decides.
void ChangeParams(S& shot, const S& before) {
  // Acts on a change only; run after each edit without this test, it would overwrite the
  // parameters the user has just typed.
  if (shot.m_cFormation != before.m_cFormation) {
    WriteParamDefaults(shot.m_nFormParam, FormationParams(shot.m_cFormation));
    // Starts from the current aim, so a forced value outlasts the formation that forced it: going
    // from 3 to 0 leaves the aim set, going from 4 to 0 leaves it cleared.
    shot.m_bAimAngle = static_cast<int8_t>(FormationAim(shot.m_cFormation, shot.m_bAimAngle));
  }
  if (shot.m_cMoveType != before.m_cMoveType) WriteParamDefaults(shot.m_nMoveParam, MoveTypeParams(shot.m_cMoveType));
}

void ChangeItemPalette(S& shot, const S& before) {
  // The item number survives the switch if the new palette has it. Item 12 moved to a palette of 8
  // items becomes 8, and a palette kind without items leaves it at 12.
  if (shot.m_cItemPalette != before.m_cItemPalette)
    KeepOnRows(shot.m_nItemIndex, PaletteItemRows(shot.m_cItemPalette).Count(), 1);
}

void ChangeShot(C& shown, const C& before) {
  if (!shown.m_pShot) return;
  // If the earlier command had no shot block, the comparison runs against the default one, so
  // values that differ from it count as newly chosen.
  ChangeParams(*shown.m_pShot, ShotOf(before));
  ChangeItemPalette(*shown.m_pShot, ShotOf(before));
}

void ShotDialogStates(const C& shown, cCtrlStates& states) {
  const S& shot = ShotOf(shown);
  ShotStates(shot, states);
  // A stored formation outside the table is bounded here as FormationParams bounds it below, so
  // the enables and the parameter labels describe the same row.
  ShotFormationStates(ShotFormationRow(shot.m_cFormation), shot.m_bAimAngle, shot.m_cAimSubject, states);
  ShotMoveTypeStates(ShotMoveRow(shot.m_cMoveType), states);
  ShotParamStates(FormationParams(shot.m_cFormation), kFormParamEdits, kFormParamLabels, states);
  ShotParamStates(MoveTypeParams(shot.m_cMoveType), kMoveParamEdits, kMoveParamLabels, states);
}

// The time is the sword type's total display time, shown and never typed.
void WriteSwordTime(C& command) {
  int32_t time = SwordTypeTime(g_DatabaseSet.m_vSwordType, ShotOf(command).m_cMoveType);
  // The bounds are applied before the value is narrowed to 16 bits: a total of 40000 becomes 9999,
  // whereas narrowing first would turn it negative. A command without a shot block is timed by the
  // default block's type.
  command.m_nTime = static_cast<int16_t>(std::clamp(time, 1, 9999));
}

// A newly chosen sword type gives its time.
void ChangeSword(C& shown, const C& before) {
  if (!shown.m_pShot) return;
  // ChangeParams must stay out of this path. It would read the sword type in m_cMoveType as a
  // shot's move type and write that type's parameter defaults.
  ChangeItemPalette(*shown.m_pShot, ShotOf(before));
  if (shown.m_pShot->m_cMoveType != ShotOf(before).m_cMoveType) WriteSwordTime(shown);
}

void SwordDialogStates(const C& shown, cCtrlStates& states) {
  const S& shot = ShotOf(shown);
  // The time control is listed in the table to show the value, but WriteSwordTime is what sets it,
  // so typing is shut off.
  states.Enable(kIdcCmdTime, false);
  // These three repeat lines of ShotStates, which also handles acceleration, range and other
  // controls this dialog does not have; a changed rule belongs in both.
  states.Enable(kIdcShotFaction, !shot.m_bUserFaction);
  states.Enable(kIdcShotFlowId, shot.m_bAttack != 0);
  states.Enable(kIdcShotItem, shot.m_cItemPalette == kPaletteCommon || shot.m_cItemPalette == kPaletteStage);
}

// Like ChangeShot, but without the aim, for which the summons have no control, and with the
// summoned entry in place of the item.
void ChangeSummon(C& shown, const C& before) {
  S* shot = shown.m_pShot.Get();
  if (!shot) return;
  const S& was = ShotOf(before);
  if (shot->m_cFormation != was.m_cFormation)
    WriteParamDefaults(shot->m_nFormParam, FormationParams(shot->m_cFormation));
  // The entry list is that of the command's own kind, so the same number may be kept for a block
  // summon and lowered for a character summon with fewer entries.
  if (shot->m_cSummonPalette != was.m_cSummonPalette)
    KeepOnRows(shot->m_nSummonIndex, SummonRows(shown.CharaKind(), shot->m_cSummonPalette).Count(), 1);
}

// One function serves all three summons; the kind read from the command selects the differences
// further down.
void SummonDialogStates(const C& shown, cCtrlStates& states) {
  const S& shot = ShotOf(shown);
  int kind = shown.CharaKind();
  SummonStates(kind, shot, states);
  SummonFormationStates(kind, ShotFormationRow(shot.m_cFormation), shot.m_cAimSubject, states);
  ShotParamStates(FormationParams(shot.m_cFormation), kFormParamEdits, kFormParamLabels, states);
}

// The limits 0 to 999 of the six parameter edits are only a starting point, since ShotParamStates
// sets the narrower ones of the chosen formation and move type. The other limits are fixed here.
const cCmdCtrl kShotCtrls[] = {
    // "表示"
    NumCtrl(kIdcShotGraphic, 1037, &S::m_nGraphic, 1, 120),
    CheckCtrl(1147, &S::m_bTransparent),
    NumCtrl(1256, 1257, &S::m_cZ, 0, 7),
    // "発射"
    ComboCtrl(kIdcShotFormation, &S::m_cFormation, FormationNames, 0),
    NumCtrl(1041, 1051, FormParamSlot(0), 0, 999),
    NumCtrl(1042, 1052, FormParamSlot(1), 0, 999),
    NumCtrl(1043, 1056, FormParamSlot(2), 0, 999),
    NumCtrl(1069, 1071, &S::m_cCount, 1, 127),
    NumCtrl(1259, 1260, &S::m_cCloneCount, 0, 20),
    ComboCtrl(1128, &S::m_cDirection, DirectionNames, 0),
    ComboCtrl(kIdcShotAimSubject, &S::m_cAimSubject, AimSubjectNames, 0),
    CheckCtrl(kIdcShotAimAngle, &S::m_bAimAngle),
    ComboCtrl(kIdcShotTargetNo, &S::m_cTargetNo, TargetNoNames, 0),
    NumCtrl(1130, 1132, &S::m_nAngle, -7200, 7200),
    NumCtrl(1133, 1134, &S::m_nCloneAngle, -7200, 7200),
    CheckCtrl(1158, &S::m_bMirrorRotate),
    NumCtrl(11135, 11136, &S::m_nSpread, 0, 180),
    CheckCtrl(kIdcShotAngleOffset, &S::m_bAngleOffset),
    NumCtrl(1040, 1045, &S::m_nOffsetX, -640, 640),
    NumCtrl(1046, 1047, &S::m_nCloneOffsetX, -640, 640),
    CheckCtrl(1053, &S::m_bMirrorX),
    NumCtrl(1048, 1049, &S::m_nOffsetY, -640, 640),
    NumCtrl(1050, 1054, &S::m_nCloneOffsetY, -640, 640),
    CheckCtrl(1055, &S::m_bMirrorY),
    // "性能"
    NumCtrl(kIdcShotFaction, 1262, &S::m_cFaction, 0, 7),
    CheckCtrl(kIdcShotUserFaction, &S::m_bUserFaction),
    ComboCtrl(1266, &S::m_cGiant, GiantNames, 1),
    ComboCtrl(kIdcShotMoveType, &S::m_cMoveType, ShotMoveNames, 0),
    NumCtrl(1044, 1057, MoveParamSlot(0), 0, 999),
    NumCtrl(1058, 1059, MoveParamSlot(1), 0, 999),
    NumCtrl(1060, 1061, MoveParamSlot(2), 0, 999),
    ComboCtrl(kIdcShotMoveTargetNo, &S::m_cMoveTargetNo, TargetNoNames, 0),
    CheckCtrl(1064, &S::m_bScrollSync),
    NumCtrl(1118, 1119, &S::m_nSpeed, -200, 200),
    NumCtrl(1120, 1121, &S::m_nCloneSpeed, -200, 200),
    CheckCtrl(kIdcShotUseAccel, &S::m_bUseAccel),
    NumCtrl(kIdcShotAccel, 1127, &S::m_nAccel, -200, 200),
    NumCtrl(kIdcShotAccelClone, 1135, &S::m_nCloneAccel, -200, 200),
    CheckCtrl(kIdcShotUseRange, &S::m_bUseRange),
    NumCtrl(kIdcShotRange, 1123, &S::m_nRange, 0, 64),
    NumCtrl(kIdcShotRangeClone, 11270, &S::m_nCloneRange, -40, 40),
    CheckCtrl(kIdcShotKeepAtEnd, &S::m_bKeepAtEnd),
    CheckCtrl(kIdcShotUseLife, &S::m_bUseLife),
    NumCtrl(kIdcShotLife, 1395, &S::m_nLife, 1, 999),
    NumCtrl(kIdcShotLifeClone, 11271, &S::m_nCloneLife, -99, 99),
    CheckCtrl(kIdcShotVanishByShot, &S::m_bVanishByShot),
    NumCtrl(kIdcShotVanishValue, 1125, &S::m_cVanishValue, 1, 9),
    CheckCtrl(1149, &S::m_bPassBlock),
    CheckCtrl(1150, &S::m_bPassChara),
    CheckCtrl(1159, &S::m_bPassBlockChara),
    NumCtrl(kIdcShotPower, 1066, &S::m_nPower, -999999, 999999),
    NumCtrl(1067, 1068, &S::m_cImpact, -20, 20),
    FnRowsCtrl(kIdcShotEffect, &S::m_nEffect, EffectRowsOf),
    CheckCtrl(kIdcShotAttack, &S::m_bAttack),
    ComboCtrl(kIdcShotFlowId, &S::m_cValidFlowId, ValidFlowIdNames, 0),
    FnRowsCtrl(kIdcShotItemPalette, &S::m_cItemPalette, ItemSourceRows),
    FnRowsCtrl(kIdcShotItem, &S::m_nItemIndex, ShotItemRows),
    // The command's own.
    CommonCmdCtrl(kIdcCmdParallel),
    CommonCmdCtrl(kIdcCmdTime),
    CommonCmdCtrl(kIdcCmdTimeClone),
    CommonCmdCtrl(kIdcCmdAnime),
    CommonCmdCtrl(kIdcCmdSound),
    CommonCmdCtrl(kIdcCmdSoundInView),
};

// The sword type is bound to m_cMoveType, which ChangeSword and WriteSwordTime read as an index
// into the sword types. The remaining lines match the shot's in members and limits, so a changed
// limit has to be carried over by hand.
const cCmdCtrl kSwordCtrls[] = {
    FnRowsCtrl(kIdcSwordType, &S::m_cMoveType, SwordTypeRows),
    NumCtrl(kIdcShotFaction, 1262, &S::m_cFaction, 0, 7),
    CheckCtrl(kIdcShotUserFaction, &S::m_bUserFaction),
    ComboCtrl(1266, &S::m_cGiant, GiantNames, 1),
    NumCtrl(kIdcShotPower, 1066, &S::m_nPower, -999999, 999999),
    NumCtrl(1067, 1068, &S::m_cImpact, -20, 20),
    FnRowsCtrl(kIdcShotEffect, &S::m_nEffect, EffectRowsOf),
    CheckCtrl(kIdcShotAttack, &S::m_bAttack),
    ComboCtrl(kIdcShotFlowId, &S::m_cValidFlowId, ValidFlowIdNames, 0),
    FnRowsCtrl(kIdcShotItemPalette, &S::m_cItemPalette, ItemSourceRows),
    FnRowsCtrl(kIdcShotItem, &S::m_nItemIndex, ShotItemRows),
    CheckCtrl(1147, &S::m_bTransparent),
    NumCtrl(1256, 1257, &S::m_cZ, 0, 7),
    CommonCmdCtrl(kIdcCmdParallel),
    CommonCmdCtrl(kIdcCmdTime),
    CommonCmdCtrl(kIdcCmdAnime),
    CommonCmdCtrl(kIdcCmdSound),
    CommonCmdCtrl(kIdcCmdSoundInView),
};

// The placement controls of the three summons and the command's own.
const cCmdCtrl kSummonSharedCtrls[] = {
    FnRowsCtrl(kIdcSummonPalette, &S::m_cSummonPalette, SummonPaletteRows),
    FnRowsCtrl(kIdcSummonIndex, &S::m_nSummonIndex, SummonEntryRows),
    ComboCtrl(kIdcShotFormation, &S::m_cFormation, FormationNames, 0),
    NumCtrl(1041, 1051, FormParamSlot(0), 0, 999),
    NumCtrl(1042, 1052, FormParamSlot(1), 0, 999),
    NumCtrl(1043, 1056, FormParamSlot(2), 0, 999),
    NumCtrl(1069, 1071, &S::m_cCount, 1, 127),
    ComboCtrl(1128, &S::m_cDirection, DirectionNames, 0),
    ComboCtrl(kIdcShotAimSubject, &S::m_cAimSubject, AimSubjectNames, 0),
    ComboCtrl(kIdcShotTargetNo, &S::m_cTargetNo, TargetNoNames, 0),
    NumCtrl(1040, 1045, &S::m_nOffsetX, -640, 640),
    CheckCtrl(1053, &S::m_bMirrorX),
    NumCtrl(1048, 1049, &S::m_nOffsetY, -640, 640),
    CheckCtrl(1055, &S::m_bMirrorY),
    CommonCmdCtrl(kIdcCmdParallel),
    CommonCmdCtrl(kIdcCmdTime),
    CommonCmdCtrl(kIdcCmdTimeClone),
    CommonCmdCtrl(kIdcCmdAnime),
    CommonCmdCtrl(kIdcCmdSound),
    CommonCmdCtrl(kIdcCmdSoundInView),
};

// Control numbers are unique within one dialog only. kIdcSummonMode is bound to m_cBlockMode here
// and to m_cFactionMode for characters, and the shot uses the same number for an acceleration
// edit. A new control must avoid the numbers of this table and of the shared one.
const cCmdCtrl kBlockSummonCtrls[] = {
    ComboCtrl(kIdcSummonMode, &S::m_cBlockMode, BlockSummonModeNames, 0),
    CheckCtrl(kIdcSummonFailOnPlayer, &S::m_bFailOnPlayer),
    CheckCtrl(kIdcSummonFailOnEnemy, &S::m_bFailOnEnemy),
};

// The life time of a summoned character or item lives in the shot block's distance members.
const cCmdCtrl kCharaSummonCtrls[] = {
    CheckCtrl(kIdcSummonUseLife, &S::m_bUseRange),
    NumCtrl(kIdcSummonLife, 1395, &S::m_nRange, 1, 9999),
    ComboCtrl(kIdcSummonMode, &S::m_cFactionMode, SummonFactionNames, 0),
    NumCtrl(kIdcShotFaction, 1262, &S::m_cFaction, 0, 8),
    CheckCtrl(1382, &S::m_bReverseFacing),
    CheckCtrl(kIdcShotAttack, &S::m_bAttack),
    ComboCtrl(kIdcShotFlowId, &S::m_cValidFlowId, ValidFlowIdNames, 0),
    CheckCtrl(1381, &S::m_bNoScore),
};

// m_nRange runs from 1 to 9999 as a life time here, while the shot dialog allows the same member 0
// to 64 as a distance.
const cCmdCtrl kItemSummonCtrls[] = {
    CheckCtrl(kIdcSummonUseLife, &S::m_bUseRange),
    NumCtrl(kIdcSummonLife, 1395, &S::m_nRange, 1, 9999),
};

// The pick button has to be listed here as well as named in the descriptor's cell picker below.
const uint16_t kShotButtons[] = {kIdcShotPick};

// The command's own values are written before the block is tested, so a command without a block
// still gets them. Members not named here keep what the block already holds.
void WriteShotDefaults(C& command) {
  command.m_nTime = 1;
  command.m_nAnime = 1;
  command.m_nSound = 1;
  if (!command.m_pShot) return;
  S& shot = *command.m_pShot;
  shot.m_nGraphic = 1;
  shot.m_nSpeed = 20;
  shot.m_nPower = 1;
  shot.m_bPassBlock = 1;
  shot.m_cZ = 3;
  shot.m_nEffect = 1;
}

// The first sword type, with its time.
void WriteSwordDefaults(C& command) {
  command.m_nAnime = 1;
  command.m_nSound = 1;
  // Works without a shot block too, because ShotOf supplies one. The type itself is not written:
  // the time follows whatever type the block holds, and is 1 when there are no sword types.
  WriteSwordTime(command);
  if (!command.m_pShot) return;
  S& shot = *command.m_pShot;
  shot.m_bPassBlock = 1;
  shot.m_bPassChara = 1;
  shot.m_bVanishByShot = 0;
  shot.m_nPower = 10;
  shot.m_cZ = 3;
  shot.m_nEffect = 1;
}

// Every summon summons entry 1 at time 1 with anime 1 and sound 1, besides its own values.
S* WriteSummonDefaults(C& command) {
  command.m_nTime = 1;
  command.m_nAnime = 1;
  command.m_nSound = 1;
  if (command.m_pShot) command.m_pShot->m_nSummonIndex = 1;
  // Null when the command has no block; the callers test this before they add their own values.
  return command.m_pShot.Get();
}

void WriteBlockSummonDefaults(C& command) {
  if (S* shot = WriteSummonDefaults(command)) {
    shot->m_bFailOnPlayer = 0;
    shot->m_bFailOnEnemy = 1;
    shot->m_bMirrorX = 1;
  }
}

// A summoned character or item lives 10 s and scores nothing.
void WriteLifeDefaults(S& shot) {
  shot.m_bNoScore = 1;
  // The check and the value belong together, since SummonStates disables the life edit while the
  // check is clear. The value counts tenths of a second, so 100 makes the 10 s.
  shot.m_bUseRange = 1;
  shot.m_nRange = 100;
}

void WriteCharaSummonDefaults(C& command) {
  if (S* shot = WriteSummonDefaults(command)) WriteLifeDefaults(*shot);
}

void WriteItemSummonDefaults(C& command) {
  if (S* shot = WriteSummonDefaults(command)) {
    // This also sets m_bNoScore, for which the item dialog has no control, so the default is the
    // only place here that gives an item summon that value.
    WriteLifeDefaults(*shot);
    shot->m_bMirrorX = 1;
  }
}
}  // namespace

// The number edit, the picker and the preview all serve m_nGraphic: the picker is given the edit's
// control number, and the preview draws from the member.
const cCmdDialogDesc kShotDialog = CmdDialog(0, kCmdShot, 209, "cDlgCommandShot")
                                       .Ctrls(kShotCtrls)
                                       .Buttons(kShotButtons)
                                       .Defaults(WriteShotDefaults)
                                       .Change(ChangeShot)
                                       .States(ShotDialogStates)
                                       .SoundPreview(kIdcCmdSound)
                                       .CellPickerOfKind(kIdcShotPick, kShotGraphicKind, kIdcShotGraphic)
                                       .Preview(kIdcShotPreview, ShotPreview, kShotPreviewPixels);

// Has its own change and states rules instead of the shot's, because the shared members mean
// something else here.
const cCmdDialogDesc kSwordDialog = CmdDialog(0, kCmdSword, 224, "cDlgCommandSword")
                                        .Ctrls(kSwordCtrls)
                                        .Defaults(WriteSwordDefaults)
                                        .Change(ChangeSword)
                                        .States(SwordDialogStates)
                                        .SoundPreview(kIdcCmdSound);

// The controls are the block summon's own table plus the shared one. Both summon rules are common
// to the three summons, so an edit to either affects all of them.
const cCmdDialogDesc kBlockSummonDialog = CmdDialog(0, kCmdBlockSummon, 258, "cDlgCommandBlockSummon")
                                              .Ctrls(kBlockSummonCtrls)
                                              .Shared(kSummonSharedCtrls)
                                              .Defaults(WriteBlockSummonDefaults)
                                              .Change(ChangeSummon)
                                              .States(SummonDialogStates)
                                              .SoundPreview(kIdcCmdSound);

const cCmdDialogDesc kCharaSummonDialog = CmdDialog(0, kCmdCharaSummon, 256, "cDlgCommandCharaSummon")
                                              .Ctrls(kCharaSummonCtrls)
                                              .Shared(kSummonSharedCtrls)
                                              .Defaults(WriteCharaSummonDefaults)
                                              .Change(ChangeSummon)
                                              .States(SummonDialogStates)
                                              .SoundPreview(kIdcCmdSound);

// Differs from the character summon in its own table and its defaults; the rules tell the two
// apart by the command's kind.
const cCmdDialogDesc kItemSummonDialog = CmdDialog(0, kCmdItemSummon, 257, "cDlgCommandItemSummon")
                                             .Ctrls(kItemSummonCtrls)
                                             .Shared(kSummonSharedCtrls)
                                             .Defaults(WriteItemSummonDefaults)
                                             .Change(ChangeSummon)
                                             .States(SummonDialogStates)
                                             .SoundPreview(kIdcCmdSound);
