/*
 * Answers questions of window position and order from screen rectangles and the system's window
 * list.
 */
#include "tests/support/win/WindowStacking.h"

namespace {
bool Inside(const RECT& rect, POINT point) {
  // Right and bottom are exclusive, as in the rectangles GetWindowRect fills.
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
}  // namespace

RECT RectOf(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

bool LiesAbove(HWND window, HWND other) {
  for (HWND below = GetWindow(window, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
    if (below == other) return true;
  return false;
}

bool FreeRunPoint(const std::vector<POINT>& points, const RECT& owner, const std::vector<RECT>& others, LONG run,
                  POINT& found) {
  std::vector<POINT> free;
  for (POINT point : points) {
    // The run's last pixel: from x 100 with a run of 10 it is 109.
    POINT end = {point.x + run - 1, point.y};
    bool clear = Inside(owner, point) && Inside(owner, end);
    for (const RECT& rect : others) clear = clear && !Inside(rect, point) && !Inside(rect, end);
    if (clear) free.push_back(point);
  }
  if (free.empty()) return false;
  // The free points keep their given order; of four, the third is taken.
  found = free[free.size() / 2];
  return true;
}
