/*
 * Reads and writes single command values through slots, and plays a whole parameter dialog over a
 * working copy of the command. A description lists the controls, and each control carries a slot
 * saying where its value lives; the slot functions resolve it with std::visit. The model opens by
 * holding freshly written values to their limits, then decides the control states. Each user
 * change is written to the copy, followed by the change rule, a refresh and a hold to moved
 * limits. PressOk runs the description's check before it lets the copy be stored.
 */
#include "editors/CmdDialogDesc.h"

#include <algorithm>
#include <cstdlib>

#include "app/cShellSeam.h"
#include "database/cDatabaseSet.h"
#include "editors/CodeArrangeLoopRules.h"
#include "editors/CondDialogRules.h"
#include "editors/EffectCommandRules.h"
#include "editors/FlowOpCommandRules.h"
#include "editors/ItemCommandChooser.h"
#include "editors/LookCommandRules.h"
#include "editors/MediaCommandRules.h"
#include "editors/MessageCommandRules.h"
#include "editors/MoveCommandRules.h"
#include "editors/OtherMoveRules.h"
#include "editors/ShotCommandRules.h"
#include "editors/StageCommandRules.h"
#include "editors/StatusOpRules.h"
#include "editors/VariableRename.h"
#include "editors/WaitTurnJumpRules.h"
#include "model/NameTable.h"
#include "model/VariableNames.h"
#include "stage/cMapView.h"
#include "ui/TextLimits.h"

namespace {
// Merges a set of lambdas into one visitor, so std::visit picks the handler by the slot's exact
// pointer-to-member type. The using line is needed because call operators inherited from several
// bases would otherwise hide or clash with one another.
template <class... F>
struct cOverload : F... {
  using F::operator()...;
};
// Lets the template arguments be deduced from the lambdas in cOverload{...}; C++17 does not deduce
// them for an aggregate without this guide.
template <class... F>
cOverload(F...) -> cOverload<F...>;

const cEdMove* Move(const cCommandData& command) { return command.m_pMove.Get(); }
const cEdShot* Shot(const cCommandData& command) { return command.m_pShot.Get(); }

// The read and the write of a shot array element both come through here, so the block test and the
// bounds 0 .. 2 are kept in one place. Null means no shot block or an index outside the array.
int16_t* ShotArrayElement(const cCommandData& command, const cShotArraySlot& slot) {
  cEdShot* shot = command.m_pShot.Get();
  return shot && slot.m_nIndex >= 0 && slot.m_nIndex < 3 ? &(shot->*slot.m_pArray)[slot.m_nIndex] : nullptr;
}
const cCondList* Conditions(const cCommandData& command) { return command.m_pCondList.Get(); }

template <class T>
T Narrow(int32_t value) {
  // Keeps the low bits only and does not clamp: 300 narrowed to int8_t becomes 44. A caller has to
  // bring the value into range first.
  return static_cast<T>(value);
}

// A text cut to at most maxBytes bytes, never inside a double-byte character.
cString CutToBytes(const cString& text, int32_t maxBytes) {
  // A negative limit never passes this test, as no size is that small, and the max below then cuts
  // the text to nothing.
  if (static_cast<int64_t>(text.size()) <= maxBytes) return text;
  cString cut(text.substr(0, static_cast<size_t>(std::max(0, maxBytes))));
  // Three double-byte characters take 6 bytes; with a limit of 5 the cut leaves two characters and
  // half of the third, and dropping that half gives 4 bytes.
  TrimPartialChar(cut);
  return cut;
}

cString LimitedText(const cCmdCtrl& ctrl, const cString& text) {
  // The line count decides what m_nMax means: with 0 lines it is a number of bytes, otherwise the
  // characters of one line.
  if (ctrl.m_nLines == 0) return CutToBytes(text, ctrl.m_nMax);
  cTextLimits limits;
  limits.m_nMaxChars = ctrl.m_nMax;
  limits.m_nMaxLines = ctrl.m_nLines;
  limits.m_bCharMode = 1;
  // As the edit takes a text the program sets: the text is its own previous text.
  return LimitEditText(limits, text, text, 0, 0, 0, 1).m_strText;
}
}  // namespace

// Each alternative of tCmdSlot needs a handler here, or the visit does not compile. Text, double
// and dialog slots yield 0, because their values are read elsewhere: ReadCmdSlotText,
// ReadCmdSlotDouble and cCmdDialogModel::ReadCtrl.
int32_t ReadCmdSlot(const cCommandData& command, const tCmdSlot& slot) {
  return std::visit(
      cOverload{
          [&](int8_t cCommandData::*m) -> int32_t { return command.*m; },
          [&](int16_t cCommandData::*m) -> int32_t { return command.*m; },
          [&](int32_t cCommandData::*m) -> int32_t { return command.*m; },
          [&](cString cCommandData::*) -> int32_t { return 0; },
          [&](int8_t cEdMove::*m) -> int32_t { return Move(command) ? Move(command)->*m : 0; },
          [&](int16_t cEdMove::*m) -> int32_t { return Move(command) ? Move(command)->*m : 0; },
          [&](double cEdMove::*) -> int32_t { return 0; },
          [&](int8_t cCondList::*m) -> int32_t { return Conditions(command) ? Conditions(command)->*m : 0; },
          [&](cParamSlot p) -> int32_t {
            return p.m_nIndex >= 0 && p.m_nIndex < command.m_vParam.Count() ? command.m_vParam[p.m_nIndex] : 0;
          },
          [&](cDialogSlot) -> int32_t { return 0; },
          [&](int8_t cEdShot::*m) -> int32_t { return Shot(command) ? Shot(command)->*m : 0; },
          [&](int16_t cEdShot::*m) -> int32_t { return Shot(command) ? Shot(command)->*m : 0; },
          [&](int32_t cEdShot::*m) -> int32_t { return Shot(command) ? Shot(command)->*m : 0; },
          [&](cShotArraySlot a) -> int32_t {
            const int16_t* element = ShotArrayElement(command, a);
            return element ? *element : 0;
          },
      },
      slot);
}

double ReadCmdSlotDouble(const cCommandData& command, const tCmdSlot& slot) {
  if (const auto* m = std::get_if<double cEdMove::*>(&slot)) return Move(command) ? Move(command)->**m : 0.0;
  // Any other slot is read as an integer and converted, so a text or dialog slot comes back as
  // 0.0.
  return ReadCmdSlot(command, slot);
}

cString ReadCmdSlotText(const cCommandData& command, const tCmdSlot& slot) {
  if (const auto* m = std::get_if<cString cCommandData::*>(&slot)) return command.**m;
  return cString();
}

// The optional blocks are fetched once, ahead of the visit, and each handler tests its own
// pointer, so a write to an absent block does nothing. Values are narrowed to the member's width
// without a range check; the edit and slider callers clamp beforehand.
void WriteCmdSlot(cCommandData& command, const tCmdSlot& slot, int32_t value) {
  cEdMove* move = command.m_pMove.Get();
  cCondList* conditions = command.m_pCondList.Get();
  cEdShot* shot = command.m_pShot.Get();
  std::visit(cOverload{
                 [&](int8_t cCommandData::*m) { command.*m = Narrow<int8_t>(value); },
                 [&](int16_t cCommandData::*m) { command.*m = Narrow<int16_t>(value); },
                 [&](int32_t cCommandData::*m) { command.*m = value; },
                 [&](cString cCommandData::*) {},
                 [&](int8_t cEdMove::*m) {
                   if (move) move->*m = Narrow<int8_t>(value);
                 },
                 [&](int16_t cEdMove::*m) {
                   if (move) move->*m = Narrow<int16_t>(value);
                 },
                 [&](double cEdMove::*m) {
                   // An integer may be stored in a double member, although ReadCmdSlot does not
                   // read it back from there.
                   if (move) move->*m = value;
                 },
                 [&](int8_t cCondList::*m) {
                   if (conditions) conditions->*m = Narrow<int8_t>(value);
                 },
                 [&](cParamSlot p) {
                   if (p.m_nIndex >= 0 && p.m_nIndex < command.m_vParam.Count()) command.m_vParam[p.m_nIndex] = value;
                 },
                 [&](cDialogSlot) {},
                 [&](int8_t cEdShot::*m) {
                   if (shot) shot->*m = Narrow<int8_t>(value);
                 },
                 [&](int16_t cEdShot::*m) {
                   if (shot) shot->*m = Narrow<int16_t>(value);
                 },
                 [&](int32_t cEdShot::*m) {
                   if (shot) shot->*m = value;
                 },
                 [&](cShotArraySlot a) {
                   if (int16_t* element = ShotArrayElement(command, a)) *element = Narrow<int16_t>(value);
                 },
             },
             slot);
}

// Unlike ReadCmdSlotDouble, this has no integer fallback: a slot of another type is left
// untouched. OpenCmdDialogValues depends on that when it calls all three writers on one slot.
void WriteCmdSlotDouble(cCommandData& command, const tCmdSlot& slot, double value) {
  if (const auto* m = std::get_if<double cEdMove::*>(&slot)) {
    if (cEdMove* move = command.m_pMove.Get()) move->**m = value;
  }
}

void WriteCmdSlotText(cCommandData& command, const tCmdSlot& slot, const cString& text) {
  if (const auto* m = std::get_if<cString cCommandData::*>(&slot)) command.**m = text;
}

int IsTextSlot(const tCmdSlot& slot) { return std::holds_alternative<cString cCommandData::*>(slot) ? 1 : 0; }
int IsDoubleSlot(const tCmdSlot& slot) { return std::holds_alternative<double cEdMove::*>(slot) ? 1 : 0; }

cCmdCtrl CommonCmdCtrl(uint16_t id) {
  // Rewraps a field table's member pointer, which can only be an integer one, as the wider
  // tCmdSlot; the pointer's type selects the alternative.
  auto slotOf = [](const tIntMember<cCommandData>& member) {
    return std::visit([](auto pointer) { return tCmdSlot(pointer); }, member);
  };
  if (const cNumField<cCommandData>* field = FindField(kCmdCommonNumFields, id))
    return NumCtrl(id, field->m_nSpinId, slotOf(field->m_Member), field->m_nMin, field->m_nMax);
  if (const cCheckField<cCommandData>* field = FindField(kCmdCommonCheckFields, id))
    return CheckCtrl(id, field->m_pMember);
  // The numeric and check tables have been searched by now. An id found in none of the three
  // tables would still get an anime combo on m_nAnime, so callers should pass only ids the tables
  // hold.
  const cComboField<cCommandData>* field = FindField(kCmdCommonComboFields, id);
  // Only the anime and sound combos remain; their rows are the database's.
  return RowsCtrl(id, field ? slotOf(field->m_Member) : tCmdSlot(&cCommandData::m_nAnime),
                  id == kIdcCmdSound ? kRowsSound : kRowsAnime, 0);
}

cCmdRows CmdCtrlRowSet(const cCmdCtrl& ctrl, const cCommandData& shown) {
  cCmdRows rows;
  // Set before the rule runs, so a rule that gives no offset keeps the control's own and one that
  // does replaces it.
  rows.m_nOffset = ctrl.m_nOffset;
  if (ctrl.m_pfnRows) {
    ctrl.m_pfnRows(shown, rows);
    return rows;
  }
  // The cases that assign the whole struct must repeat the offset, since the assignment overwrites
  // the one set above. The others fill only m_vRows and keep it.
  switch (ctrl.m_nRows) {
    // Database and variable rows show a value past their table as its number.
    case kRowsAnime: rows = {AnimeRows(g_DatabaseSet), ctrl.m_nOffset, {2, 0}}; break;
    case kRowsSound: rows = {SoundRows(g_DatabaseSet), ctrl.m_nOffset, {2, 0}}; break;
    case kRowsCommonVars: rows = {VariableRows(kVarScopeCommon), ctrl.m_nOffset, {3, 0}}; break;
    case kRowsStageVars: rows = {VariableRows(kVarScopeStage), ctrl.m_nOffset, {3, 0}}; break;
    case kRowsCharaKinds: rows.m_vRows = CharaKindRows(); break;
    case kRowsArrangeParams:
      // These rows depend on another parameter of the shown command, so they have to be fetched
      // again after it changes. A parameter the command does not have reads as 0.
      rows.m_vRows = ArrangeParamRows(ReadCmdSlot(shown, cParamSlot{kArrangeKindParam}));
      break;
    case kRowsArrangeVars: rows.m_vRows = ArrangeVarRows(ReadCmdSlot(shown, cParamSlot{kArrangeScopeParam})); break;
    default:
      if (ctrl.m_pRows) rows.m_vRows = NameList(ctrl.m_pRows);
      break;
  }
  return rows;
}

cVector<cString> CmdCtrlRows(const cCmdCtrl& ctrl, const cCommandData& shown) {
  return CmdCtrlRowSet(ctrl, shown).m_vRows;
}

// Counts the plain row kinds without building their strings. SetValue accepts or refuses a combo
// value by this count, so it has to stay in step with the rows CmdCtrlRowSet builds.
int CmdCtrlRowCount(const cCmdCtrl& ctrl, const cCommandData& shown) {
  if (ctrl.m_pfnRows) return CmdCtrlRows(ctrl, shown).Count();
  switch (ctrl.m_nRows) {
    case kRowsAnime: return g_DatabaseSet.m_vAnime.Count();
    case kRowsSound: return g_DatabaseSet.m_vSound.Count();
    case kRowsCommonVars:
    case kRowsStageVars: return kVariableRowCount;
    case kRowsTable: return ctrl.m_pRows ? NameListCount(ctrl.m_pRows) : 0;
    default: return CmdCtrlRows(ctrl, shown).Count();
  }
}

int32_t CmdCtrlOffset(const cCmdCtrl& ctrl, const cCommandData& shown) {
  // Only a row rule can move the offset, so the rows are built just for that case.
  if (!ctrl.m_pfnRows) return ctrl.m_nOffset;
  return CmdCtrlRowSet(ctrl, shown).m_nOffset;
}

cComboChoice CmdCtrlChoice(const cCmdCtrl& ctrl, const cCommandData& shown) {
  cCmdRows rows = CmdCtrlRowSet(ctrl, shown);
  return ComboChoice(rows.m_vRows, ReadCmdSlot(shown, ctrl.m_Slot), rows.m_nOffset, rows.m_Numbering);
}

const cVector<const cCmdDialogDesc*>& CmdDialogDescs() {
  // Built on the first call and holding only addresses, so it does not depend on when the
  // descriptions themselves are constructed. A new dialog has to be listed here before
  // FindCmdDialogDesc can return it.
  static const cVector<const cCmdDialogDesc*> descs = {
      &kWaitDialog,        &kMoveStraightDialog, &kMoveGroundDialog,   &kMoveCircleDialog,  &kMoveChargeDialog,
      &kMoveHomingDialog,  &kMoveAvoidDialog,    &kMoveStopDialog,     &kTurnDialog,        &kJumpDialog,
      &kShotDialog,        &kSwordDialog,        &kBlockSummonDialog,  &kCharaSummonDialog, &kItemSummonDialog,
      &kFlowOpDialog,      &kStageClearDialog,   &kGameWaitDialog,     &kMessageDialog,     &kWarpDialog,
      &kTargetDialog,      &kStatusOpDialog,     &kStatusOp2Dialog,    &kVanishDialog,      &kItemGetDialog,
      &kGraphicDialog,     &kAnimeSetDialog,     &kAnimeDialog,        &kEffectDialog,      &kCharaEffectDialog,
      &kScrEffectDialog,   &kPictureDialog,      &kScreenColourDialog, &kBackgroundDialog,  &kSoundDialog,
      &kBgmDialog,         &kCodeDialog,         &kArrangeDialog,      &kLoopDialog,        &kItemFlowOpDialog,
  };
  return descs;
}

const cCmdDialogDesc* FindCmdDialogDesc(int set, int kind) {
  // A throwaway command carries the set and kind, so that the command's own KindInfo and CharaKind
  // do the lookup.
  cCommandData probe;
  probe.m_cSet = static_cast<int8_t>(set);
  probe.m_cKind = static_cast<int8_t>(kind);
  // The kind must survive the cast to int8_t: 300 would be kept as 44 and find the dialog of
  // another kind.
  if (kind != static_cast<int8_t>(kind) || !probe.KindInfo()) return nullptr;
  int charaKind = probe.CharaKind();
  for (const cCmdDialogDesc* desc : CmdDialogDescs()) {
    bool itemOnly = desc->m_nSet != 0;
    // An item-only description is matched by the kind as given and only for a nonzero set. A
    // character description is matched by the counterpart kind, which also serves an item command
    // that has one; a counterpart of 0 matches none.
    if (itemOnly && set != 0 && desc->m_nKind == kind) return desc;
    if (!itemOnly && charaKind != 0 && desc->m_nKind == charaKind) return desc;
  }
  return nullptr;
}

cString CmdDialogCaption(const cCmdDialogDesc& desc) {
  // Looked up by the description's set and kind, not the command's, so an item command that
  // borrows a character dialog gets the character kind's name.
  const cCmdKindInfo* info = FindCmdKind(desc.m_nSet, desc.m_nKind);
  return info ? info->m_strName : cString();
}

const cCmdCtrl* FindCmdCtrl(const cCmdDialogDesc& desc, uint16_t id) {
  const cCmdCtrl* found = nullptr;
  ForEachCmdCtrl(desc, [&](const cCmdCtrl& ctrl) {
    // The walk cannot stop early, so the test on found keeps the first match: a dialog's own
    // control wins over a shared one with the same id. The result points into the description's
    // arrays.
    if (!found && ctrl.m_nId == id) found = &ctrl;
  });
  return found;
}

int CmdCtrlPresent(const cCmdDialogDesc& desc, uint16_t id) {
  if (!desc.m_pPresent) return 1;
  return std::find(desc.m_pPresent, desc.m_pPresent + desc.m_nPresent, id) != desc.m_pPresent + desc.m_nPresent;
}

namespace {
// Whether opening wrote the control's value: every value of a new command, and of an existing one
// the parameters that sizing appended.
bool OpeningWrote(const tCmdSlot& slot, const cOpenedValues& opened) {
  if (opened.m_bNew) return true;
  const auto* param = std::get_if<cParamSlot>(&slot);
  // With 2 stored parameters and sizing to 4, indexes 0 and 1 are the user's and stay as they are,
  // while 2 and 3 were just appended and count as written.
  return param && param->m_nIndex >= opened.m_nStoredParams;
}

// Uses the limits in the control itself, because opening runs this before any states are decided.
// Check boxes and combos pass through unchanged.
void HoldToOwnLimits(const cCmdCtrl& ctrl, cCommandData& shown) {
  if (IsTextSlot(ctrl.m_Slot)) {
    // The double case must come before the integer one: ReadCmdSlot gives 0 for a double slot, and
    // writing that back would wipe the value.
    WriteCmdSlotText(shown, ctrl.m_Slot, LimitedText(ctrl, ReadCmdSlotText(shown, ctrl.m_Slot)));
  } else if (ctrl.m_nKind == kCtrlEditVal && IsDoubleSlot(ctrl.m_Slot)) {
    double value = ReadCmdSlotDouble(shown, ctrl.m_Slot);
    WriteCmdSlotDouble(shown, ctrl.m_Slot, std::clamp(value, ctrl.m_dMin, ctrl.m_dMax));
  } else if (ctrl.m_nKind == kCtrlEditVal || ctrl.m_nKind == kCtrlSlider) {
    WriteCmdSlot(shown, ctrl.m_Slot, std::clamp(ReadCmdSlot(shown, ctrl.m_Slot), ctrl.m_nMin, ctrl.m_nMax));
  }
}
}  // namespace

void OpenCmdDialogValues(const cCmdDialogDesc& desc, cCommandData& shown, const cOpenedValues& opened) {
  ForEachCmdCtrl(desc, [&](const cCmdCtrl& ctrl) {
    // A dialog slot has no place in the command, so there is nothing to hold or clear.
    if (std::holds_alternative<cDialogSlot>(ctrl.m_Slot) || !OpeningWrote(ctrl.m_Slot, opened)) return;
    if (CmdCtrlPresent(desc, ctrl.m_nId)) {
      HoldToOwnLimits(ctrl, shown);
      return;
    }
    // All three writers are called without asking for the slot's type, as each skips the slots it
    // cannot store to.
    WriteCmdSlot(shown, ctrl.m_Slot, 0);
    WriteCmdSlotDouble(shown, ctrl.m_Slot, 0.0);
    WriteCmdSlotText(shown, ctrl.m_Slot, cString());
  });
}

cCmdDialogModel::cCmdDialogModel(const cCmdDialogDesc& desc, const cCmdEditContext& context)
    : cCmdDialogModel(desc, context, {context.m_bNew, context.m_pCommand->m_vParam.Count()}) {}

cCmdDialogModel::cCmdDialogModel(const cCmdDialogDesc& desc, const cCmdEditContext& context,
                                 const cOpenedValues& opened)
    : cCommandEdit(context, desc.m_pfnDefaults), m_Desc(desc) {
  // The values are settled before the first Refresh, so the state rules decide from what the
  // controls will show. The change rule is not run here.
  OpenCmdDialogValues(desc, Work(), opened);
  Refresh();
}

void cCmdDialogModel::Refresh() {
  // Starts from blank states, so a decision of the previous refresh does not linger when the rule
  // no longer makes it.
  m_States = cCtrlStates();
  if (m_Desc.m_pfnStates) m_Desc.m_pfnStates(Work(), m_States);
}

// Clamps a value only when its limits differ between the old and the new states. If a change moves
// them from 0 .. 100 to 0 .. 50, an 80 becomes 50; if they stay 0 .. 50, a stored 80 is kept.
// Sliders and double edits are passed over.
void cCmdDialogModel::HoldToNewRanges(const cCtrlStates& before) {
  ForEachCmdCtrl(m_Desc, [&](const cCmdCtrl& ctrl) {
    if (ctrl.m_nKind != kCtrlEditVal || IsDoubleSlot(ctrl.m_Slot) || !CmdCtrlPresent(m_Desc, ctrl.m_nId)) return;
    // Both pairs start from the control's own limits, so a control the rules left alone before and
    // after compares equal.
    int32_t wasMin = ctrl.m_nMin, wasMax = ctrl.m_nMax, min = ctrl.m_nMin, max = ctrl.m_nMax;
    before.Range(ctrl.m_nId, wasMin, wasMax);
    m_States.Range(ctrl.m_nId, min, max);
    if (min != wasMin || max != wasMax) WriteCtrl(ctrl, std::clamp(ReadCtrl(ctrl), min, max));
  });
}

int cCmdDialogModel::Preview(const cSheetExtents& sheets, cPaintList& list) const {
  // Cleared before the test, so a caller reusing a list does not keep an old picture when there is
  // no preview.
  list = cPaintList();
  if (!m_Desc.m_pfnPreview) return 0;
  int32_t side = m_Desc.m_nPreviewPixels;
  list.Begin(0, 0, side, side);
  list.AddFill(0, 0, side, side, kColourBackground);
  m_Desc.m_pfnPreview(Work(), sheets, list);
  return 1;
}

void cCmdDialogModel::Range(uint16_t id, int32_t& min, int32_t& max) const {
  const cCmdCtrl* ctrl = FindCmdCtrl(m_Desc, id);
  min = ctrl ? ctrl->m_nMin : 0;
  max = ctrl ? ctrl->m_nMax : 0;
  m_States.Range(id, min, max);
}

int32_t cCmdDialogModel::ReadCtrl(const cCmdCtrl& ctrl) const {
  // Dialog slots live in m_aDialog; passing one to ReadCmdSlot would always give 0.
  if (const auto* slot = std::get_if<cDialogSlot>(&ctrl.m_Slot))
    return slot->m_nIndex >= 0 && slot->m_nIndex < kDialogSlotCount ? m_aDialog[slot->m_nIndex] : 0;
  return ReadCmdSlot(Work(), ctrl.m_Slot);
}

void cCmdDialogModel::WriteCtrl(const cCmdCtrl& ctrl, int32_t value) {
  if (const auto* slot = std::get_if<cDialogSlot>(&ctrl.m_Slot)) {
    if (slot->m_nIndex >= 0 && slot->m_nIndex < kDialogSlotCount) m_aDialog[slot->m_nIndex] = value;
    return;
  }
  WriteCmdSlot(Work(), ctrl.m_Slot, value);
}

int cCmdDialogModel::Writable(const cCmdCtrl& ctrl) const {
  return CmdCtrlPresent(m_Desc, ctrl.m_nId) && m_States.Enabled(ctrl.m_nId) != 0 && m_States.Shown(ctrl.m_nId) != 0;
}

int cCmdDialogModel::SetValue(uint16_t id, int32_t value) {
  const cCmdCtrl* ctrl = FindCmdCtrl(m_Desc, id);
  // Text and double slots are refused here because SetText is their way in.
  if (!ctrl || !Writable(*ctrl) || IsTextSlot(ctrl->m_Slot) || IsDoubleSlot(ctrl->m_Slot)) return 0;
  switch (ctrl->m_nKind) {
    case kCtrlCheck: value = value != 0 ? 1 : 0; break;
    case kCtrlEditVal:
    case kCtrlSlider: {
      int32_t min = 0, max = 0;
      // Takes the limits the rules have set at this moment, not just the control's own.
      Range(id, min, max);
      value = std::clamp(value, min, max);
      break;
    }
    case kCtrlCombo: {
      // A combo value outside the rows is refused, not clamped. With offset 1 and 3 rows, 1 .. 3
      // are accepted and 0 gives row -1. The 64-bit subtraction keeps extreme values from
      // overflowing.
      int64_t row = static_cast<int64_t>(value) - CmdCtrlOffset(*ctrl, Work());
      if (row < 0 || row >= CmdCtrlRowCount(*ctrl, Work())) return 0;
      break;
    }
    default: return 0;
  }
  // Copied before the write, since the change rule finds what the user altered by comparing the
  // two. Changed runs even when the new value equals the old.
  const cCommandData before = Work();
  WriteCtrl(*ctrl, value);
  Changed(before);
  return 1;
}

int cCmdDialogModel::SetText(uint16_t id, const cString& text) {
  const cCmdCtrl* ctrl = FindCmdCtrl(m_Desc, id);
  if (!ctrl || !Writable(*ctrl)) return 0;
  const cCommandData before = Work();
  if (IsTextSlot(ctrl->m_Slot)) {
    WriteCmdSlotText(Work(), ctrl->m_Slot, LimitedText(*ctrl, text));
  } else if (IsDoubleSlot(ctrl->m_Slot)) {
    // Text that does not start with a number reads as 0 and is then clamped, so with a minimum of
    // 1 it stores 1. Anything after the number is ignored.
    double value = std::strtod(text.c_str(), nullptr);
    WriteCmdSlotDouble(Work(), ctrl->m_Slot, std::clamp(value, ctrl->m_dMin, ctrl->m_dMax));
  } else {
    return 0;
  }
  Changed(before);
  return 1;
}

void cCmdDialogModel::Changed(const cCommandData& before) {
  if (m_Desc.m_pfnChange) m_Desc.m_pfnChange(Work(), before);
  // The old states must be saved after the rule and before Refresh, which discards them;
  // HoldToNewRanges needs both sets to see which limits moved.
  const cCtrlStates was = m_States;
  Refresh();
  HoldToNewRanges(was);
}

int32_t cCmdDialogModel::Value(uint16_t id) const {
  const cCmdCtrl* ctrl = FindCmdCtrl(m_Desc, id);
  // Integer values only: a text or double control reads as 0 here.
  return ctrl ? ReadCtrl(*ctrl) : 0;
}

int32_t cCmdDialogModel::DialogValue(int index) const {
  return index >= 0 && index < kDialogSlotCount ? m_aDialog[index] : 0;
}

int cCmdDialogModel::PressOk() {
  // A refusal leaves before the swap below, so the command's nested flows are not disturbed.
  if (m_Desc.m_pfnCheck && !m_Desc.m_pfnCheck(Work())) return 0;
  // No control shows the nested flows: the flow editor writes them into the command itself.
  Work().m_vFlow.swap(Context().m_pCommand->m_vFlow);
  // Must follow the swap: Ok stores the working copy, which would otherwise put back the flows as
  // they were when the dialog opened.
  Ok();
  return 1;
}

cString* cCmdDialogModel::RenameSlot(uint16_t button, int& site, int& scope) {
  for (int i = 0; i < m_Desc.m_nRenames; ++i) {
    const cRenameButton& rename = m_Desc.m_pRenames[i];
    if (rename.m_nButton != button) continue;
    // Set before the checks that can fail, so site may be filled in even when null is returned.
    site = rename.m_nSite;
    // A button its rules disabled renames nothing.
    if (m_States.Enabled(button) == 0) {
      Shell().Beep();
      return nullptr;
    }
    scope = rename.m_nScope == kRenameScopeByParam ? ReadCmdSlot(Work(), cParamSlot{rename.m_nScopeParam})
                                                   : rename.m_nScope;
    cString* slot = nullptr;
    // A scope read from a parameter can be any number, so only the two known scopes are looked up;
    // another leaves the slot null and ends in the beep.
    if (scope == kVarScopeCommon || scope == kVarScopeStage) slot = VariableNameSlot(scope, Value(rename.m_nPicker));
    if (!slot) Shell().Beep();
    return slot;
  }
  // A button that is not in the rename list gives null without a beep.
  return nullptr;
}

int cCmdDialogModel::Rename(uint16_t button, const cString& name) {
  int site = 0, scope = 0;
  cString* slot = RenameSlot(button, site, scope);
  if (!slot) return 0;
  *slot = name;
  // Runs once the new name is already in the slot, with the site and scope that RenameSlot
  // reported.
  FinishVariableRename(site, scope);
  return 1;
}
