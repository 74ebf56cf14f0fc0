#pragma once
// How a window keeps to the desktop's work area, apart from any window: where a window of a given
// size lies inside it, and how large its client area may grow when the frame, caption and menu bar
// take their share of the area too.

#include <cstdint>

// A rectangle of screen pixels: left and top inside it, right and bottom just outside.
struct cRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// The start along one axis of a window of extent pixels in the area [start, end): position itself
// when the window lies whole inside, else moved in by the least; a window larger than the area
// starts at the area's start, so that its caption stays on the screen.
int32_t ClampToArea(int32_t position, int32_t extent, int32_t start, int32_t end);

// The window's rectangle moved inside the area by ClampToArea on both axes, its size kept.
cRect MoveIntoArea(const cRect& window, const cRect& area);

// The largest client extent along one axis of a window whose frame takes frame pixels of it in an
// area of areaExtent: wanted where the window then fits, never below least.
int32_t LargestClientExtent(int32_t wanted, int32_t least, int32_t areaExtent, int32_t frame);

// The edge or corner a user drags to size a window, numbered as the system's sizing message does.
enum : int {
  kSizeLeft = 1, kSizeRight = 2, kSizeTop = 3, kSizeTopLeft = 4, kSizeTopRight = 5,
  kSizeBottom = 6, kSizeBottomLeft = 7, kSizeBottomRight = 8
};
// The rectangle a drag of that edge proposes, with the dragged edges kept inside the area; the
// others stay where the window has them.
cRect KeepSizingInArea(const cRect& proposed, const cRect& area, int edge);
