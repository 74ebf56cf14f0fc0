#pragma once
// Where windows lie on the screen and in the window order, for the tests that keep windows above
// their owners (in the test's own process and from outside the editor's).

#include <windows.h>

#include <vector>

RECT RectOf(HWND window);
// Whether the window lies above the other in the window order.
bool LiesAbove(HWND window, HWND other);
// Of points along a window's caption (from the left), the middle one of those from which a run of
// `run` pixels to the right lies inside the owner's rectangle and outside each of the others'; false
// when none does.
bool FreeRunPoint(const std::vector<POINT>& points, const RECT& owner, const std::vector<RECT>& others, LONG run,
                  POINT& found);
