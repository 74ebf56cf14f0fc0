/*
 * Binds the fields of an item to the controls of two sheet pages and decides how each page
 * refreshes. Each table row carries the inheritance group it belongs to, so one flag governs every
 * control of that group. Value rules act on the item being shown, while the state functions only
 * read it and fill in the control states. The last functions serve the effect command list on the
 * second page.
 */
#include "editors/ItemPageRules.h"

#include "model/cCondData.h"
#include "model/cEdBlock.h"
#include "model/cEdChara.h"
#include "model/cPaletteLists.h"

using I = cEdItem;

// The last number of a row is its inheritance group. Graphic number and graphic frame share group
// 4 with the sheet combo and the cell picker button, so they are inherited together.
const cNumField<I> kItemPage1NumFields[6] = {
    {1040, 1045, &I::m_nOffsetX, -640, 640, 2},
    {1048, 1049, &I::m_nOffsetY, -640, 640, 3},
    {kObjectGraphicIds.m_nCell, 1037, &I::m_nGraphic, 1, 999, 4},  // limits by sheet: ObjectGraphicRanges
    {kObjectGraphicIds.m_nFrame, 1039, &I::m_nGraphicFrame, 0, 999, 4},
    {1256, 1257, &I::m_cZ, 0, 7, 5},
    {kObjectGraphicIds.m_nMark, 1047, &I::m_nMark, 0, 119, 7},
};
// The number before the group is the value stored by the first row of the combo: the source index
// starts at 1, the others here at 0.
const cComboField<I> kItemPage1ComboFields[6] = {
    {kIdcItemSource, &I::m_cInheritPalette, nullptr, 0, kNoGroup},      // SheetSetup(context).m_pSources
    {kIdcItemSourceIndex, &I::m_nInheritIndex, nullptr, 1, kNoGroup},  // SourceIndexRows<cEdItem>
    {1255, &I::m_cAppearJudge, CondJudgeNames, 0, 1},
    {kIdcItemSheet, &I::m_cGraphicSheet, GraphicSheetNames, 0, 4},
    {1258, &I::m_bTransparent, OnOffNames, 0, 6},
    {1260, &I::m_cMarkShow, MarkShowNames, 0, 7},
};
const cCheckField<I> kItemPage1CheckFields[1] = {{1051, &I::m_bAppearOnce, 1}};
const cTextField<I> kItemPage1TextFields[1] = {{kIdcItemName, &I::m_strName, 20, 0}};
const cGroupCtrl kItemPage1ExtraCtrls[6] = {
    {kIdcItemCondList, 1},   {kIdcItemCondInsert, 1}, {kIdcItemCondEdit, 1},
    {kIdcItemCondDelete, 1}, {kIdcItemCellPick, 4},   {kIdcItemMarkPick, 7},
};
const uint16_t kItemPage1InheritButtons[8] = {1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031};
// Each table is followed by its length, which must be changed along with the table. The closing 0
// is the lowest group used on this page; the second page ends with 8 in the same way.
const cPageDesc<I> kItemPage1 = {kItemPage1NumFields,  6, kItemPage1ComboFields, 6, kItemPage1CheckFields,
                                     1, kItemPage1TextFields, 1, kItemPage1ExtraCtrls,  6, kItemPage1InheritButtons,
                                     8, 0};

const cComboField<I> kItemPage2ComboFields[3] = {
    {kIdcItemGiant, &I::m_cGiant, GiantNames, 1, 8},  // "しない" stores 1
    {kIdcItemTakeMode, &I::m_cTakeMode, TakeModeNames, 0, 9},
    {kIdcItemSound, &I::m_nSound, nullptr, 0, 11},  // SoundRows
};
const cCheckField<I> kItemPage2CheckFields[1] = {{kIdcItemShowOnTake, &I::m_bShowOnTake, 10}};
const cGroupCtrl kItemPage2ExtraCtrls[4] = {
    {kIdcItemCommandList, 12}, {kIdcItemCommandInsert, 12}, {kIdcItemCommandEdit, 12}, {kIdcItemCommandDelete, 12}};
const uint16_t kItemPage2InheritButtons[5] = {1024, 1025, 1026, 1027, 1028};
// The null tables with count 0 stand for the number and text fields, which this page does not
// have.
const cPageDesc<I> kItemPage2 = {nullptr, 0, kItemPage2ComboFields, 3, kItemPage2CheckFields,    1,
                                     nullptr, 0, kItemPage2ExtraCtrls,  4, kItemPage2InheritButtons, 5,
                                     8};

namespace {
constexpr int kGroupGraphic = 4;
constexpr int kGroupMark = 7;
}  // namespace

void ApplyItemPage1Rules(cEdItem& shown, int dedicatedCount, uint16_t changed) {
  ApplySourceRules(shown, changed);
  // The limits of the graphic depend on the sheet, so the values are clamped when the user picks
  // another sheet. An item that is merely shown keeps its stored values, and so does an inherited
  // graphic.
  if (changed == kIdcItemSheet && !Inherited(shown, kGroupGraphic)) ClampObjectGraphic(shown, dedicatedCount);
}

void ItemPage1States(const cEdItem& shown, const cSheetPageView& view, int dedicatedCount, cCtrlStates& states) {
  InheritPageStates(kItemPage1, shown, view, states);
  states.Show(kIdcSheetFrameBitmap, false);
  states.Show(kIdcItemHiddenCheck, false);
  SourceComboStates(view.m_nContext, shown.m_cInheritPalette, kIdcItemSource, kIdcItemSourceIndex, states);
  // Runs after the general inheritance pass because these controls depend on more than their
  // group's flag: the sheet, the mark setting and the number of dedicated bitmaps count too.
  ObjectGraphicStates(shown.m_cGraphicSheet, shown.m_cMarkShow, Inherited(shown, kGroupGraphic),
                      Inherited(shown, kGroupMark), dedicatedCount, states);
}

void ItemPage2States(const cEdItem& shown, const cSheetPageView& view, cCtrlStates& states) {
  InheritPageStates(kItemPage2, shown, view, states);
  states.Show(kIdcSheetFrameBitmap, false);
}

// Example: in a list of three commands, selecting the extra row gives curSel 3 and curIndex -1, so
// insert returns 1 while edit and delete return 0. Ids not listed return 0, the paste ids among
// them; those are recognised by IsItemCommandPaste.
int ItemCommandActionAllowed(uint16_t id, int curSel, int curIndex) {
  switch (id) {
    case kIdcItemCommandInsert:
    case kItemCommandPopupInsert:
    case kItemCommandAccelInsert: return curSel != -1 ? 1 : 0;
    case kIdcItemCommandEdit:
    case kIdcItemCommandDelete:
    case 0: return curIndex != -1 ? 1 : 0;
    default: return 0;
  }
}

int IsItemCommandPaste(uint16_t id) { return id == kItemCommandAccelPaste || id == kItemCommandPopupPaste ? 1 : 0; }

void ValidatePastedCommand(cVector<cCommandData>& commands, int currentIndex) {
  // The index may be -1 when no command row is current, so it is checked before use and nothing
  // happens then.
  if (IsValidIndex(currentIndex, commands.Count())) commands[currentIndex].ValidatePaletteRefs();
}
