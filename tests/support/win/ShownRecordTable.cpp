#include "tests/support/win/ShownRecordTable.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/cDataStream.h"

Bytes RecordBytes(cDataRecord& record) {
  cWriteStream stream;
  record.Save(stream);
  return stream.Bytes();
}

cTablePart TablePart(size_t count, int part, int parts) {
  return {count * static_cast<size_t>(part) / static_cast<size_t>(parts),
          count * static_cast<size_t>(part + 1) / static_cast<size_t>(parts)};
}

void ExpectShowingKeepsTheRecord(const cShownRecordRow& row) { ExpectShowingKeepsTheRecord({row}, 0, 1); }

void ExpectShowingKeepsTheRecord(const std::vector<cShownRecordRow>& rows, int part, int parts) {
  size_t combinations = 0;
  for (const cShownRecordRow& row : rows) combinations += row.m_vShowings.size() * row.m_vStores.size();
  cTablePart share = TablePart(combinations, part, parts);
  ASSERT_LT(share.m_nFirst, share.m_nEnd) << "part " << part << " of " << parts << " has no combination";
  size_t index = 0;
  for (const cShownRecordRow& row : rows) {
    std::optional<Bytes> seeded;
    for (const cShownRecordStep& showing : row.m_vShowings)
      for (const cShownRecordStep& store : row.m_vStores) {
        bool inPart = index >= share.m_nFirst && index < share.m_nEnd;
        ++index;
        if (!inPart) continue;
        SCOPED_TRACE(row.m_strWindow + ": " + showing.m_strName + ", then " + store.m_strName);
        row.m_fnSeed();
        Bytes before = row.m_fnStored();
        if (!seeded) seeded = before;
        else EXPECT_EQ(ToHex(before), ToHex(*seeded)) << "the seed did not put back the record it seeded first";
        row.m_fnOpen();
        showing.m_fnRun();
        store.m_fnRun();
        EXPECT_EQ(ToHex(row.m_fnStored()), ToHex(before));
        row.m_fnClose();
      }
  }
}
