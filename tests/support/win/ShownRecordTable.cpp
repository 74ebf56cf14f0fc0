#include "tests/support/win/ShownRecordTable.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/cDataStream.h"

Bytes RecordBytes(cDataRecord& record) {
  cWriteStream stream;
  record.Save(stream);
  return stream.Bytes();
}

void ExpectShowingKeepsTheRecord(const cShownRecordRow& row) {
  std::optional<Bytes> seeded;
  for (const cShownRecordStep& showing : row.m_vShowings)
    for (const cShownRecordStep& store : row.m_vStores) {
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
