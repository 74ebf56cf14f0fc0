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

// The rows [m_nFirst, m_nEnd) of a table that one part of it runs.
struct cTablePart {
  size_t m_nFirst;
  size_t m_nEnd;
};
// Part `part` of `parts`: an even share of the table's rows, in order. Every row falls in one
// part however long the table grows, so a row added later is never left untested.
cTablePart TablePart(size_t count, int part, int parts);

// Part `part` of `parts` of a table of windows: an even share of its combinations (each showing
// of each row with each store), in order, each run as the row alone runs it.
void ExpectShowingKeepsTheRecord(const std::vector<cShownRecordRow>& rows, int part, int parts);

// A table too slow for one test runs as Parts tests, each building the whole table and running
// the part its parameter picks, so that the test program's own parts (the framework's shards)
// share them out: instantiate with EachPart().
template <class Fixture, int Parts>
class cTablePartTest : public Fixture, public testing::WithParamInterface<int> {
public:
  static auto EachPart() { return testing::Range(0, Parts); }

protected:
  // The rows of a table that this part runs.
  template <class Row>
  static std::vector<Row> PartOf(const std::vector<Row>& rows) {
    cTablePart part = TablePart(rows.size(), testing::WithParamInterface<int>::GetParam(), Parts);
    EXPECT_LT(part.m_nFirst, part.m_nEnd) << "more parts than rows";
    return {rows.begin() + static_cast<std::ptrdiff_t>(part.m_nFirst),
            rows.begin() + static_cast<std::ptrdiff_t>(part.m_nEnd)};
  }
  static void ExpectPartKeepsTheRecord(const std::vector<cShownRecordRow>& rows) {
    ExpectShowingKeepsTheRecord(rows, testing::WithParamInterface<int>::GetParam(), Parts);
  }
};
