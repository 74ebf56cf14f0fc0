#pragma once
// Stored conditions that break the rules of their condition dialog, as older files, other tools or
// a later change elsewhere leave them: a row past its table, "％で指定" on over a status that has no
// percent, a value beyond the range another control narrows its edit to, a status-2 option outside
// its status's options, dependent controls set while what they follow is off. The first numeric
// edit of each dialog holds a value it can show, so that retyping it is no change of the record.

#include "model/cCondData.h"

// One of kinds 1 .. 7 (editors/CondDialogRules.h); a condition of no kind for any other.
cCondData RuleBreakingCond(int kind);
