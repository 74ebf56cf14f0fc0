/*
 * Turns a stored value into combo rows with a selection, and a picked row back into a value to
 * store. The offset subtracted by ComboChoice is added again by ComboChoiceValue, so both calls
 * need the same one.
 */
#include "editors/ComboChoice.h"

#include "model/NameTable.h"
#include "ui/ComboItems.h"

cComboChoice ComboChoice(const cVector<cString>& rows, int32_t value, int32_t offset) {
  cComboChoice choice;
  choice.m_vRows = rows;
  // Worked out in 64 bits so that an extreme value cannot overflow. With offset 1, value 3 gives
  // row 2 and value 0 gives row -1, which counts as unknown.
  int64_t row = static_cast<int64_t>(value) - offset;
  if (row >= 0 && row < rows.Count()) {
    choice.m_nSel = static_cast<int>(row);
    return choice;
  }
  choice.m_bUnknown = 1;
  choice.m_nSel = rows.Count();
  choice.m_vRows.push_back(kUnknownName);
  return choice;
}

cComboChoice ComboChoice(const cString* table, int32_t value, int32_t offset) {
  return ComboChoice(NameList(table), value, offset);
}

int32_t ComboChoiceValue(const cComboChoice& choice, int row, int32_t offset, int32_t stored) {
  // The extra row is the last one, so leaving it out of the count makes picking it return stored.
  int real = choice.m_vRows.Count() - (choice.m_bUnknown ? 1 : 0);
  if (row < 0 || row >= real) return stored;
  return static_cast<int32_t>(static_cast<int64_t>(row) + offset);
}

cComboChoice ComboChoice(const cVector<cString>& rows, int32_t value, int32_t offset, cRowNumbering numbering) {
  cComboChoice choice = ComboChoice(rows, value, offset);
  if (!choice.m_bUnknown || numbering.m_nDigits == 0) return choice;
  int64_t number = static_cast<int64_t>(value) + numbering.m_nShift;
  // A shifted number past what a label holds keeps the "？" row.
  if (numbering.m_nDigits > 0 && number != static_cast<int32_t>(number)) return choice;
  choice.m_vRows.pop_back();
  if (numbering.m_nDigits < 0) {
    // The extra row is gone, so the flag must go too, or ComboChoiceValue would take the last real
    // row for it.
    choice.m_bUnknown = 0;
    choice.m_nSel = -1;
    return choice;
  }
  choice.m_vRows.push_back(NumberedLabel(static_cast<int32_t>(number), numbering.m_nDigits, cString()));
  return choice;
}
