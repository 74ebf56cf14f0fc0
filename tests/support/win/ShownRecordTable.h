#pragma once
// Showing a stored record never changes it. A window that binds a record gives a row: how to open
// it over a record whose fields hold values valid for its own state but outside the ranges other
// states give, each way the record comes to be shown there, each store the user then triggers
// (an edit of another control, OK), and the record's bytes as the document holds them. Every
// showing is followed by every store, on a window opened afresh; the record must come out byte for
// byte as it went in. Each showing and store starts from the record as seeded, so that a store that
// changed it cannot hide what the later ones do.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/cDataRecord.h"
#include "tests/support/TestSupport.h"

// A named step of the user's or the window's.
struct cShownRecordStep {
  std::string m_strName;
  std::function<void()> m_fnRun;
};

struct cShownRecordRow {
  std::string m_strWindow;
  // Puts the record in place as seeded (and what the window's ranges follow); runs before each
  // showing and store.
  std::function<void()> m_fnSeed;
  // Opens the window over the stored record; each showing and store starts from a new opening.
  std::function<void()> m_fnOpen;
  // Ways the record comes to be shown: the first showing, a click, keys, the list commands that
  // leave it edited, a dismissed popup menu, previous/next, the idle tick.
  std::vector<cShownRecordStep> m_vShowings;
  // Stores the user triggers while the record is shown: an edit of another control, OK.
  std::vector<cShownRecordStep> m_vStores;
  // The stored record's bytes, as the document (or file) holds them now; also before the opening
  // (the record as seeded), so that an opening that changes it is seen too.
  std::function<Bytes()> m_fnStored;
  // Closes what is still open after a store (OK may have closed it already).
  std::function<void()> m_fnClose;
};

// The bytes a record saves.
Bytes RecordBytes(cDataRecord& record);

// Runs every showing of the row with every store, each from the seeded record, and expects the
// stored record unchanged; the seed must put back the same bytes every time.
void ExpectShowingKeepsTheRecord(const cShownRecordRow& row);

// The parts the test program runs in now (the framework's shards, as GTEST_TOTAL_SHARDS and
// GTEST_SHARD_INDEX give them), 1 when it runs whole.
int ProgramParts();

// Whether row `index` of a table falls in part `part` of `parts`: every parts-th row from the
// part's own, so that the rows of one kind, side by side in a table, spread over the parts. Every
// row falls in one part however long the table grows, so a row added later is never left untested.
inline bool InTablePart(size_t index, int part, int parts) {
  return index % static_cast<size_t>(parts) == static_cast<size_t>(part);
}

// Part `part` of `parts` of a table of windows: its share of the combinations (each showing of
// each row with each store), each run as the row alone runs it.
void ExpectShowingKeepsTheRecord(const std::vector<cShownRecordRow>& rows, int part, int parts);

// A table too slow for one test runs as several tests, each building the whole table and running
// the part its parameter picks; instantiate with EachPart(). By default that is one test for each
// part the test program runs in (tests/CMakeLists.txt): the framework deals a program's tests out
// to its parts in turn, so every part gets one test of each such table wherever the table stands
// among the program's tests, and a table that grows grows every part alike. A lighter table, or
// one shorter than the program's parts, runs as the Count tests its second argument gives. A
// single part of a table is run with the program's part variables set, as CTest runs it.
constexpr int kOnePerProgramPart = 0;

template <class Fixture, int Count = kOnePerProgramPart>
class cTablePartTest : public Fixture, public testing::WithParamInterface<int> {
public:
  static auto EachPart() { return testing::Range(0, Parts()); }
  static int Parts() { return Count == kOnePerProgramPart ? ProgramParts() : Count; }

protected:
  // The places in a table of `count` rows of the rows that this part runs.
  static std::vector<size_t> PartRows(size_t count) {
    std::vector<size_t> part;
    for (size_t index = 0; index < count; ++index)
      if (InTablePart(index, testing::WithParamInterface<int>::GetParam(), Parts())) part.push_back(index);
    EXPECT_FALSE(part.empty()) << "more parts than rows: give the table a Count";
    return part;
  }
  // The rows of a table that this part runs.
  template <class Row>
  static std::vector<Row> PartOf(const std::vector<Row>& rows) {
    std::vector<Row> part;
    for (size_t index : PartRows(rows.size())) part.push_back(rows[index]);
    return part;
  }
  static void ExpectPartKeepsTheRecord(const std::vector<cShownRecordRow>& rows) {
    ExpectShowingKeepsTheRecord(rows, testing::WithParamInterface<int>::GetParam(), Parts());
  }
};
