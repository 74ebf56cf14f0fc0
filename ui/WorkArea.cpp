/*
 * Plain arithmetic on edges, without state: MoveIntoArea clamps the start on each axis and adds
 * the size back, while KeepSizingInArea trims single edges and so changes the size.
 */
#include "ui/WorkArea.h"

#include <algorithm>

int32_t ClampToArea(int32_t position, int32_t extent, int32_t start, int32_t end) {
  // The far edge first: a window larger than the area then ends at the start, not above it.
  if (position > end - extent) position = end - extent;
  // In an area from 0 to 100, an extent of 120 at 30 is first moved to -20 and then to 0.
  return std::max(position, start);
}

cRect MoveIntoArea(const cRect& window, const cRect& area) {
  int32_t width = window.right - window.left, height = window.bottom - window.top;
  int32_t left = ClampToArea(window.left, width, area.left, area.right);
  int32_t top = ClampToArea(window.top, height, area.top, area.bottom);
  return cRect{left, top, left + width, top + height};
}

int32_t LargestClientExtent(int32_t wanted, int32_t least, int32_t areaExtent, int32_t frame) {
  return std::max(std::min(wanted, areaExtent - frame), least);
}

// A corner passes two of the tests, one for each axis; an edge number outside the enum leaves the
// rectangle as proposed.
cRect KeepSizingInArea(const cRect& proposed, const cRect& area, int edge) {
  cRect kept = proposed;
  if (edge == kSizeLeft || edge == kSizeTopLeft || edge == kSizeBottomLeft) kept.left = std::max(kept.left, area.left);
  if (edge == kSizeRight || edge == kSizeTopRight || edge == kSizeBottomRight)
    kept.right = std::min(kept.right, area.right);
  if (edge == kSizeTop || edge == kSizeTopLeft || edge == kSizeTopRight) kept.top = std::max(kept.top, area.top);
  if (edge == kSizeBottom || edge == kSizeBottomLeft || edge == kSizeBottomRight)
    kept.bottom = std::min(kept.bottom, area.bottom);
  return kept;
}
