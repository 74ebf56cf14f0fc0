/*
 * Checks with tables of numbers how windows are fitted into a screen's work area. ClampToArea
 * settles one axis, MoveIntoArea is expected to follow the same rule on both axes without changing
 * the size, LargestClientExtent limits a size before a window gets it, and KeepSizingInArea limits
 * an edge while it is dragged. None of the cases needs a real window or screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/WorkArea.h"

namespace {
// Turns a rectangle into one string, so that a single comparison covers all four edges and a
// failure prints them readably.
std::string Text(const cRect& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " - " + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}
}  // namespace

// The far edge is position plus extent. 69 + 700 is 769, one over 768, so the position becomes 768
// - 700 = 68. When the extent is larger than the area that sum would fall before the start (768 -
// 814 = -46), and the start has to win, which keeps a window's top and left within reach.
TEST(WorkArea, ClampToAreaKeepsTheWindowWholeOrAtTheAreasStart) {
  const struct Row {
    int32_t m_nPosition, m_nExtent, m_nStart, m_nEnd, m_nExpected;
    const char* m_pWhy;
  } rows[] = {
      {58, 700, 0, 768, 58, "inside: kept"},
      {68, 700, 0, 768, 68, "its far edge on the area's end: kept"},
      {69, 700, 0, 768, 68, "a pixel over the end: moved in by one"},
      {723, 281, 0, 1024, 723, "beside the editor, whole"},
      {900, 281, 0, 1024, 743, "across the right edge: its right edge on the area's"},
      {-50, 200, 0, 768, 0, "above the area: its top on the area's"},
      {-50, 200, 30, 768, 30, "an area that starts lower"},
      {8, 814, 0, 768, 0, "taller than the area: at the area's start, never above it"},
      {-40, 1054, 0, 1024, 0, "taller, from above"},
      {500, 1054, 40, 1024, 40, "taller, in an area that starts lower"},
      {5000, 300, 0, 800, 500, "from a wider screen"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ClampToArea(row.m_nPosition, row.m_nExtent, row.m_nStart, row.m_nEnd), row.m_nExpected) << row.m_pWhy;
}

// Width and height survive every move: the window saved at 1200, 900 is 281 by 100, so it lands at
// 1024 - 281 = 743 and 768 - 100 = 668. One that is larger both ways goes to the area's corner and
// hangs over on the right and at the bottom.
TEST(WorkArea, MoveIntoAreaKeepsTheSize) {
  const struct Row {
    cRect m_Window, m_Area, m_Expected;
    const char* m_pWhy;
  } rows[] = {
      {{723, 58, 1004, 300}, {0, 0, 1024, 768}, {723, 58, 1004, 300}, "inside"},
      {{1200, 900, 1481, 1000}, {0, 0, 1024, 768}, {743, 668, 1024, 768}, "saved on a larger screen"},
      {{-20, -30, 261, 70}, {0, 0, 800, 600}, {0, 0, 281, 100}, "above and left of it"},
      {{100, 50, 400, 700}, {0, 0, 800, 600}, {100, 0, 400, 650}, "taller than the area"},
      {{100, 50, 1000, 400}, {0, 0, 800, 600}, {0, 50, 900, 400}, "wider than the area"},
      {{10, 10, 110, 110}, {200, 100, 800, 600}, {200, 100, 300, 200}, "an area away from the corner"},
      {{51, 70, 1059, 814}, {0, 0, 1024, 768}, {16, 24, 1024, 768}, "a sheet at its owner's client origin"},
      {{0, 311, 1056, 768}, {0, 0, 1024, 768}, {0, 311, 1056, 768}, "wider than the area, already at its left"},
      {{-8, -8, 1040, 784}, {0, 0, 1024, 768}, {0, 0, 1048, 792}, "larger both ways: its caption on the screen"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Text(MoveIntoArea(row.m_Window, row.m_Area)), Text(row.m_Expected)) << row.m_pWhy;
}

// The result is the wanted extent, at most area minus frame, and at least the least extent. 4048
// in an area of 768 with a frame of 46 gives 722. In the last row 90 - 46 leaves only 44, and the
// least of 120 wins over both that and the 100 wanted.
TEST(WorkArea, TheLargestClientExtentLeavesRoomForTheFrame) {
  const struct Row {
    int32_t m_nWanted, m_nLeast, m_nArea, m_nFrame, m_nExpected;
    const char* m_pWhy;
  } rows[] = {
      {144, 80, 768, 46, 144, "fits: as wanted"},
      {722, 80, 768, 46, 722, "just fits"},
      {4048, 80, 768, 46, 722, "999 entries' rows on 1024 x 768"},
      {4048, 80, 1024, 46, 978, "on 1280 x 1024"},
      {4048, 80, 600, 46, 554, "on 800 x 600"},
      {548, 208, 600, 88, 512, "the stage editor's largest on 800 x 600"},
      {100, 120, 90, 46, 120, "never below the least"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(LargestClientExtent(row.m_nWanted, row.m_nLeast, row.m_nArea, row.m_nFrame), row.m_nExpected)
        << row.m_pWhy;
}

// Unlike a move, sizing cuts the dragged edge back and leaves the opposite one alone, so the
// window shrinks instead of shifting. An edge that is not dragged stays even where it lies outside
// the area, as the bottom at 900 does when the top left corner is dragged.
TEST(WorkArea, ADraggedEdgeStopsAtTheAreasEdge) {
  const cRect area = {0, 0, 1024, 768};
  const struct Row {
    int m_nEdge;
    cRect m_Proposed, m_Expected;
    const char* m_pWhy;
  } rows[] = {
      {kSizeBottom, {723, 58, 1004, 900}, {723, 58, 1004, 768}, "the bottom edge past the area's"},
      {kSizeBottom, {723, 58, 1004, 500}, {723, 58, 1004, 500}, "inside: as dragged"},
      {kSizeTop, {723, -90, 1004, 700}, {723, 0, 1004, 700}, "the top edge above the area"},
      {kSizeRight, {723, 58, 1100, 700}, {723, 58, 1024, 700}, "the right edge"},
      {kSizeLeft, {-5, 58, 1004, 700}, {0, 58, 1004, 700}, "the left edge"},
      {kSizeBottomRight, {723, 58, 1100, 900}, {723, 58, 1024, 768}, "a corner: both of its edges"},
      {kSizeTopLeft, {-5, -5, 1004, 900}, {0, 0, 1004, 900}, "a corner: the edges not dragged stay"},
      {kSizeBottom, {723, -20, 1004, 900}, {723, -20, 1004, 768}, "the top, not dragged, stays"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Text(KeepSizingInArea(row.m_Proposed, area, row.m_nEdge)), Text(row.m_Expected)) << row.m_pWhy;
}
