/*
 * Runs a table of windows as numbered combinations of row, showing and store, comparing the stored
 * bytes before and after each. One index counts on through all rows, so a part's share can begin
 * in the middle of a row. The single-row form is part 0 of 1, which takes every combination.
 */
#include "tests/support/win/ShownRecordTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/cDataStream.h"

Bytes RecordBytes(cDataRecord& record) {
  cWriteStream stream;
  record.Save(stream);
  return stream.Bytes();
}

int ProgramParts() {
  // The framework shards only with both variables set.
  const char* total = std::getenv("GTEST_TOTAL_SHARDS");
  int parts = total && std::getenv("GTEST_SHARD_INDEX") ? std::atoi(total) : 1;
  return parts > 0 ? parts : 1;
}

void ExpectShowingKeepsTheRecord(const cShownRecordRow& row) { ExpectShowingKeepsTheRecord({row}, 0, 1); }

void ExpectShowingKeepsTheRecord(const std::vector<cShownRecordRow>& rows, int part, int parts) {
  size_t combinations = 0;
  for (const cShownRecordRow& row : rows) combinations += row.m_vShowings.size() * row.m_vStores.size();
  // An empty table, or a part past the last combination, fails here instead of passing with
  // nothing run.
  ASSERT_LT(static_cast<size_t>(part), combinations) << "part " << part << " of " << parts << " has no combination";
  size_t index = 0;
  for (const cShownRecordRow& row : rows) {
    // The record as seeded, taken before the row's first combination of the part, whichever
    // that is: every seed must put back the same bytes.
    std::optional<Bytes> seeded;
    for (const cShownRecordStep& showing : row.m_vShowings)
      for (const cShownRecordStep& store : row.m_vStores) {
        // For one row of 2 showings and 3 stores in 4 parts, part 1 takes indexes 1 and 5.
        if (!InTablePart(index++, part, parts)) continue;
        SCOPED_TRACE(row.m_strWindow + ": " + showing.m_strName + ", then " + store.m_strName);
        // The extra seeding gives even a part with one combination two seedings to compare.
        if (!seeded) {
          row.m_fnSeed();
          seeded = row.m_fnStored();
        }
        row.m_fnSeed();
        Bytes before = row.m_fnStored();
        EXPECT_EQ(ToHex(before), ToHex(*seeded)) << "the seed did not put back the record it seeded first";
        row.m_fnOpen();
        showing.m_fnRun();
        store.m_fnRun();
        EXPECT_EQ(ToHex(row.m_fnStored()), ToHex(before));
        row.m_fnClose();
      }
  }
}
