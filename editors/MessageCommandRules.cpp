/*
 * Holds the rules of the message dialog: which parameter each control edits, what a new command
 * starts with, which values one choice forces on others and which controls are usable. A change by
 * the user goes through ChangeMessage, which first settles pause and time from the duration and
 * then lets the parallel flag follow the pause. MessageStates reads the same parameters to enable
 * controls and never alters the command. The two have to agree, since a value that the rules force
 * belongs to a control that the states disable.
 */
#include "editors/MessageCommandRules.h"

#include "editors/EffectCommandRules.h"
#include "editors/VariableRename.h"
#include "model/FlowVocabulary.h"
#include "model/VariableNames.h"

namespace {
constexpr int32_t kDurationUntilKey = 0;
constexpr int32_t kDurationUntilStageEnd = 1;
constexpr int32_t kPosScreen = 7;  // "画面座標で指定"; 8 "ステージ座標で指定" gives coordinates too

int32_t P(const cCommandData& command, int16_t index) { return ReadCmdSlot(command, cParamSlot{index}); }
void SetP(cCommandData& command, int16_t index, int32_t value) { WriteCmdSlot(command, cParamSlot{index}, value); }

// The pairs agree with the change rules: duration 0 goes with pause 1, and a pausing message is
// not parallel. The coordinates, the offsets and kMsgShowVars are not in the list, so they keep
// what the command already holds.
void WriteMessageDefaults(cCommandData& command) {
  command.m_nTime = 0;
  command.m_bParallel = 0;
  command.m_strText.clear();
  const std::pair<int16_t, int32_t> values[] = {
      {kMsgPos, 0},      {kMsgAutoFit, 1}, {kMsgDuration, 0}, {kMsgTime, 30},   {kMsgPause, 1},
      {kMsgFollow, 0},   {kMsgAutoUpdate, 0}, {kMsgHasId, 0}, {kMsgId, 0},      {kMsgWindow, 1},
      {kMsgClear, 0},    {kMsgInterval, 1},  {kMsgInstant, 0},
  };
  for (const auto& value : values) SetP(command, value.first, value.second);
}

// What describes the message to show, off while the command clears one.
const uint16_t kShowCtrls[] = {kIdcMsgText,   kIdcMsgShowVars, kIdcMsgAutoUpdate, kIdcMsgInterval,
                               kIdcMsgWindow, kIdcMsgPos,      kIdcMsgX,          kIdcMsgY,
                               kIdcMsgOffsetX, kIdcMsgOffsetY, kIdcMsgAutoFit,    kIdcMsgFollow,
                               kIdcMsgDuration, kIdcMsgTime,   kIdcMsgInstant,    kIdcMsgPause};
// These are the half of kShowCtrls that depends on no other choice. MessageStates sets the other
// eight one by one, so a control added to kShowCtrls needs either an entry here or a line of its
// own there.
const uint16_t kAlwaysShownCtrls[] = {kIdcMsgText,    kIdcMsgShowVars, kIdcMsgWindow, kIdcMsgPos,
                                      kIdcMsgOffsetX, kIdcMsgOffsetY,  kIdcMsgAutoFit, kIdcMsgDuration};

const uint16_t kMessageButtons[] = {kIdcMsgCommonRename, kIdcMsgStageRename};
// Each entry ties a rename button to the picker whose variable it renames and to that variable's
// scope.
const cRenameButton kMessageRenames[] = {
    {kIdcMsgCommonRename, kIdcMsgCommonVar, kRenameMessage, kVarScopeCommon},
    {kIdcMsgStageRename, kIdcMsgStageVar, kRenameMessage, kVarScopeStage},
};

// Forces pause and time to fit the duration. The instant flag counts only when the duration is
// neither 0 nor 1: duration 2 with the flag set gives time 1 and leaves the pause as it was, while
// duration 0 sets the pause and leaves the time.
void ApplyMessageRules(cCommandData& shown) {
  if (P(shown, kMsgClear) != 0) return;
  int32_t duration = P(shown, kMsgDuration);
  if (duration == kDurationUntilKey) SetP(shown, kMsgPause, 1);
  else if (duration == kDurationUntilStageEnd) SetP(shown, kMsgPause, 0);
  else if (P(shown, kMsgInstant) != 0) SetP(shown, kMsgTime, 1);
}
}  // namespace

// The last two entries bind to dialog slots instead of parameters, so picking a variable there
// does not change one of the message's parameters.
const cCmdCtrl kMessageCtrls[21] = {
    LinesCtrl(kIdcMsgText, &cCommandData::m_strText, kMsgLineChars, kMsgLines),
    ComboCtrl(kIdcMsgPos, cParamSlot{kMsgPos}, MessagePosNames, 0),
    NumCtrl(kIdcMsgX, 1207, cParamSlot{kMsgX}, 0, 20),
    NumCtrl(kIdcMsgY, 1211, cParamSlot{kMsgY}, 0, 15),
    NumCtrl(kIdcMsgOffsetX, 1045, cParamSlot{kMsgOffsetX}, -999, 999),
    NumCtrl(kIdcMsgOffsetY, 1049, cParamSlot{kMsgOffsetY}, -999, 999),
    CheckCtrl(kIdcMsgAutoFit, cParamSlot{kMsgAutoFit}),
    ComboCtrl(kIdcMsgDuration, cParamSlot{kMsgDuration}, MessageDurNames, 0),
    NumCtrl(kIdcMsgTime, 1114, cParamSlot{kMsgTime}, 1, 9999),
    CheckCtrl(kIdcMsgPause, cParamSlot{kMsgPause}),
    CheckCtrl(kIdcMsgShowVars, cParamSlot{kMsgShowVars}),
    CheckCtrl(kIdcMsgFollow, cParamSlot{kMsgFollow}),
    CheckCtrl(kIdcMsgAutoUpdate, cParamSlot{kMsgAutoUpdate}),
    CheckCtrl(kIdcMsgHasId, cParamSlot{kMsgHasId}),
    NumCtrl(kIdcMsgId, 1459, cParamSlot{kMsgId}, 0, 999),
    CheckCtrl(kIdcMsgWindow, cParamSlot{kMsgWindow}),
    CheckCtrl(kIdcMsgClear, cParamSlot{kMsgClear}),
    NumCtrl(kIdcMsgInterval, 1116, cParamSlot{kMsgInterval}, 1, 9999),
    CheckCtrl(kIdcMsgInstant, cParamSlot{kMsgInstant}),
    RowsCtrl(kIdcMsgCommonVar, cDialogSlot{0}, kRowsCommonVars, 1),
    RowsCtrl(kIdcMsgStageVar, cDialogSlot{1}, kRowsStageVars, 1),
};

void ChangeMessage(cCommandData& shown, const cCommandData& before) {
  for (int16_t followed : {kMsgClear, kMsgDuration, kMsgInstant})
    if (P(shown, followed) != P(before, followed)) {
      // One call is enough even if several of the three differ, because the rules read the whole
      // command and not the single change.
      ApplyMessageRules(shown);
      break;
    }
  // Has to come after the rules, which may have just changed the pause. Going from duration 2 with
  // pause 0 to duration 0 sets pause 1, and this call then sees the difference from before. It
  // also covers a pause ticked by hand, when the loop does nothing.
  ParallelFollowsPause(shown, before, kMsgPause);
}

void MessageStates(const cCommandData& shown, cCtrlStates& states) {
  // Set before the test for clearing, so the ID stays usable in a command that clears a message.
  states.Enable(kIdcMsgId, P(shown, kMsgHasId) != 0);
  if (P(shown, kMsgClear) != 0) {
    // The 16 is the length of kShowCtrls and the 8 below that of kAlwaysShownCtrls; both must
    // change with their arrays.
    states.EnableAll(kShowCtrls, 16, false);
    return;
  }
  states.EnableAll(kAlwaysShownCtrls, 8, true);
  bool vars = P(shown, kMsgShowVars) != 0;
  states.Enable(kIdcMsgAutoUpdate, vars);
  // The interval needs both flags: automatic update has no effect on it while variables are not
  // shown.
  states.Enable(kIdcMsgInterval, vars && P(shown, kMsgAutoUpdate) != 0);
  // Only positions 7 and 8 take coordinates.
  bool coordinates = P(shown, kMsgPos) >= kPosScreen && P(shown, kMsgPos) <= kPosScreen + 1;
  states.Enable(kIdcMsgX, coordinates);
  states.Enable(kIdcMsgY, coordinates);
  int32_t duration = P(shown, kMsgDuration);
  // A duration no row shows counts as "時間で指定", which leaves every control usable.
  bool byTime = duration != kDurationUntilKey && duration != kDurationUntilStageEnd;
  states.Enable(kIdcMsgFollow, duration != kDurationUntilKey);
  states.Enable(kIdcMsgInstant, byTime);
  // With the instant flag set, the rules hold the time at 1, so its edit is off.
  states.Enable(kIdcMsgTime, byTime && P(shown, kMsgInstant) == 0);
  // For durations 0 and 1 the rules dictate the pause, so the user may choose it only by time.
  states.Enable(kIdcMsgPause, byTime);
}

const cCmdDialogDesc kMessageDialog = CmdDialog(0, kCmdMessage, 239, "cDlgCommandMessage")
                                      .Ctrls(kMessageCtrls)
                                      .Buttons(kMessageButtons)
                                      .Renames(kMessageRenames)
                                      .Defaults(WriteMessageDefaults)
                                      .Change(ChangeMessage)
                                      .States(MessageStates);
