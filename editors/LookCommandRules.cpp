/*
 * Defines two command dialogs, one that sets a graphic and one that colours the screen, each with
 * its controls, defaults, enabling rule and preview. The public functions take plain values; small
 * wrappers in the unnamed namespace read those values from the command's parameter slots and pass
 * them on. The slot numbers in the control tables, wrappers and previews must therefore agree.
 * Previews read the shown command and only add to a paint list.
 */
#include "editors/LookCommandRules.h"

#include <algorithm>

#include "database/cDatabaseSet.h"
#include "editors/CharaPageRules.h"
#include "model/cEdBlock.h"
#include "model/cEdChara.h"
#include "stage/cMapView.h"

using C = cCommandData;

namespace {
int32_t P(const C& command, int16_t index) { return ReadCmdSlot(command, cParamSlot{index}); }
}  // namespace

// Everything here follows from the graphic kind, so it has to run again whenever the kind changes.
// The number's range replaces the fixed 1 to 119 given in the control table.
void GraphicStates(int32_t kind, int dedicatedCount, cCtrlStates& states) {
  cGraphicRanges ranges = GraphicRanges(kind, dedicatedCount);
  states.SetRange(kIdcGraphicNumber, ranges.m_nCellMin, ranges.m_nCellMax);
  // A sheet without a shift keeps the limits the shift had, and its value.
  if (ranges.m_bOffset) states.SetRange(kIdcGraphicShift, ranges.m_nOffsetMin, ranges.m_nOffsetMax);
  states.Enable(kIdcGraphicShift, ranges.m_bOffset != 0);
  states.Enable(kIdcGraphicPick, ranges.m_bPicker != 0);
}

// Dresses the three values up as a temporary character, so that the preview can use the ordinary
// character drawing. The values are narrowed to the field types by plain casts, without any
// clamping here.
cEdChara GraphicPreviewChara(int32_t kind, int32_t number, int32_t shift) {
  cEdChara chara;
  chara.m_cGraphicSheet = static_cast<int8_t>(kind);
  chara.m_nGraphic = static_cast<int16_t>(number);
  chara.m_nGraphicFrame = static_cast<int16_t>(shift);
  // Faction, mark and status are all set explicitly, so the preview does not depend on what a new
  // cEdChara starts with.
  chara.m_cFaction = 0;
  chara.m_cMarkShow = 0;
  chara.m_cFlying = 0;
  chara.m_cInvincible = 0;
  chara.m_bBlock = 0;
  return chara;
}

void GraphicPreview(const C& shown, const cSheetExtents& sheets, cPaintList& list) {
  AddCharaGraphic(list, sheets, 0, 0, GraphicPreviewChara(P(shown, 0), P(shown, 1), P(shown, 2)), 0);
}

void ScreenColourPreview(const C& shown, const cSheetExtents&, cPaintList& list) {
  // Clamping comes before the cast: 300 becomes 255 and -5 becomes 0, whereas an unclamped
  // negative would turn into a huge unsigned value. The strength in slot 3 plays no part in this
  // preview.
  auto level = [&](int16_t index) { return static_cast<uint32_t>(std::clamp(P(shown, index), 0, 255)); };
  list.AddFill(0, 0, kCmdPreviewPixels, kCmdPreviewPixels, Rgb(level(0), level(1), level(2)));
}

// The restore check and the time box are not in this list, so both stay usable while restoring
// disables the colour settings.
void ScreenColourStates(int32_t restore, int32_t instant, cCtrlStates& states) {
  for (uint16_t id : {kIdcColourRed, kIdcColourGreen, kIdcColourBlue, kIdcColourStrength, kIdcColourInstant})
    states.Enable(id, restore == 0);
  // Asks the same function as the change rule, so a stored command with both flags set still has
  // its count box disabled: restore 1 and instant 1 give 0.
  states.Enable(kIdcColourInstantCount, ScreenColourInstant(restore, instant) != 0);
}

int32_t ScreenColourInstant(int32_t restore, int32_t instant) { return restore ? 0 : instant; }

namespace {
void GraphicDialogStates(const C& shown, cCtrlStates& states) {
  // The number of dedicated bitmaps is read from the database at each refresh, not kept, so the
  // limits follow its current size.
  GraphicStates(P(shown, 0), g_DatabaseSet.m_vCharaExc.Count(), states);
}

// "元の色に戻す", once ticked, clears "瞬間表示".
void ChangeScreenColour(C& shown, const C& before) {
  // Runs on a change in either direction, but unticking writes slot 6 back unchanged. An instant
  // flag cleared by ticking is therefore not brought back, while the count in slot 7 is never
  // altered here.
  if (P(shown, 4) != P(before, 4)) WriteCmdSlot(shown, cParamSlot{6}, ScreenColourInstant(P(shown, 4), P(shown, 6)));
}
void ScreenColourDialogStates(const C& shown, cCtrlStates& states) {
  ScreenColourStates(P(shown, 4), P(shown, 6), states);
}

const cCmdCtrl kGraphicCtrls[] = {
    ComboCtrl(kIdcGraphicKind, cParamSlot{0}, GraphicSheetNames, 0),
    NumCtrl(kIdcGraphicNumber, 1037, cParamSlot{1}, 1, 119),
    NumCtrl(kIdcGraphicShift, 1039, cParamSlot{2}, -999, 999),
};
const uint16_t kGraphicButtons[] = {kIdcGraphicPick};

const cCmdCtrl kScreenColourCtrls[] = {
    SliderCtrl(kIdcColourRed, 1242, cParamSlot{0}, 0, 255, 30),
    SliderCtrl(kIdcColourGreen, 1243, cParamSlot{1}, 0, 255, 30),
    SliderCtrl(kIdcColourBlue, 1244, cParamSlot{2}, 0, 255, 30),
    SliderCtrl(kIdcColourStrength, 1250, cParamSlot{3}, 0, 100, 10),
    CheckCtrl(kIdcColourRestore, cParamSlot{4}),
    NumCtrl(kIdcColourTime, 1114, cParamSlot{5}, 0, 999),
    CheckCtrl(kIdcColourInstant, cParamSlot{6}),
    NumCtrl(kIdcColourInstantCount, 1209, cParamSlot{7}, 1, 99),
};

// Serves as the complete defaults of the colour dialog and as the first step of the graphic
// dialog's defaults.
void WriteParallel(C& command) {
  command.m_nTime = 0;
  command.m_bParallel = 1;
}

// Cell 1 of the character sheet.
void WriteGraphicDefaults(C& command) {
  WriteParallel(command);
  WriteCmdSlot(command, cParamSlot{0}, 1);
  WriteCmdSlot(command, cParamSlot{1}, 1);
}
}  // namespace

// The picker is given three control ids: the button that opens it, the combo that selects the
// sheet and the edit that receives the cell.
const cCmdDialogDesc kGraphicDialog = CmdDialog(0, kCmdGraphic, 232, "cDlgCommandGraphic")
                                          .Ctrls(kGraphicCtrls)
                                          .Buttons(kGraphicButtons)
                                          .Defaults(WriteGraphicDefaults)
                                          .States(GraphicDialogStates)
                                          .CellPicker(kIdcGraphicPick, kIdcGraphicKind, kIdcGraphicNumber)
                                          .Preview(kIdcGraphicPreview, GraphicPreview);

// The defaults write no colour slots, so a new command keeps whatever values its slots were
// created with.
const cCmdDialogDesc kScreenColourDialog = CmdDialog(0, kCmdScreenColour, 238, "cDlgCommandScreenColor")
                                               .Ctrls(kScreenColourCtrls)
                                               .Defaults(WriteParallel)
                                               .Change(ChangeScreenColour)
                                               .States(ScreenColourDialogStates)
                                               .Preview(kIdcColourPreview, ScreenColourPreview);
