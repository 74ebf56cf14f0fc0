#pragma once
// The key condition dialog (template 204, "キー条件") apart from its window: its controls as data
// and the time rule that keeps the longest press time at or above the shortest.

#include <cstdint>

#include "editors/CtrlStates.h"
#include "editors/FieldTable.h"
#include "model/cKeyCondData.h"

enum : uint16_t {
  kIdcKeyPressMin = 1038,
  kIdcKeyPressMax = 1109,
  kIdcKeyOpenEnd = 1111,
  kIdcKeyJudge = 1112,
  kIdcKeyFrontBack = 1108,
};
// The combo of key state i ("--", "押", "離"), in the record's key order.
extern const uint16_t kKeyStateCombos[cKeyCondData::kKeyCount];
extern const cNumField<cKeyCondData> kKeyCondNumFields[2];
extern const cCheckField<cKeyCondData> kKeyCondCheckFields[2];
extern const cComboField<cKeyCondData> kKeyCondComboFields[1];
constexpr int32_t kPressTimeMax = 999;

// The time rule. On the user's change of a press time (changed: the id of the control the user
// changed, 0 when the dialog only shows the record) the longest time is held to (the shortest)
// .. 999; at every refresh the longest edit's range starts at the shortest time. While "1～∞" is
// checked both edits are disabled and keep their values.
void ApplyKeyCondTimeRule(cKeyCondData& shown, uint16_t changed, cCtrlStates& states);
