#pragma once
// The order the shown windows of the editor belong in, apart from any window: a window with an
// owner lies above it. Some displays raise a window to the very top without a word (the one that
// takes the keyboard, or is mapped with it), and can only be asked to raise a window to the top
// again; these rules say which windows go to the top, lowest first, to bring such a display back.

#include <cstdint>
#include <vector>

// A shown window and its owner among the shown ones (0 for none), as numbers.
struct cStackedWindow {
  uintptr_t m_nWindow = 0;
  uintptr_t m_nOwner = 0;
  bool m_bTopmost = false;  // a menu or tooltip, above every other window
};

// The windows from the top down as they belong: each window that lies under its owner moved right
// above it, those of one owner in the order they have among themselves; every other window keeps its
// place, so that a window already above its owner stays wherever it is.
std::vector<uintptr_t> OwnedAboveOwners(const std::vector<cStackedWindow>& order);

// The windows to raise to the top, lowest first, so that windows in `order` (from the top down, as
// the window order has them) come to lie as they belong: `active`, the window that has the keyboard,
// above every other window that is not topmost, as the system brings up a window it activates (the
// display may report what it once showed of a window lifted on the way, and the window order then
// takes that window above it again); each window of `raised`, which the display raised to the very
// top meanwhile (one that took the keyboard or was pressed on), above all of them, the later raised
// higher; and every window as OwnedAboveOwners has them then. Each window of `shown`, mapped anew
// where the display may have left it under windows it belongs above, goes up again with every window
// that belongs above it. Empty when the order holds.
std::vector<uintptr_t> WindowsToLift(const std::vector<cStackedWindow>& order, uintptr_t active,
                                     const std::vector<uintptr_t>& raised, const std::vector<uintptr_t>& shown);

// The window and every window that belongs above it (owned by it, or by one of those), lowest first,
// in the order they belong in: what raising the window brings up with it. Empty when it is not shown.
std::vector<uintptr_t> WindowWithItsOwn(const std::vector<cStackedWindow>& order, uintptr_t window);
// The window's family: the highest shown window it belongs above (itself where its owner does not
// show) with its own windows, as WindowWithItsOwn gives them. Empty when the window is not shown.
std::vector<uintptr_t> FamilyOf(const std::vector<cStackedWindow>& order, uintptr_t window);

// The lift (WindowsToLift, lowest first) made while the window `still` keeps its place: a window
// manager may be moving it, and a restack of it would send along the place the display's driver last
// heard of. `m_vRaise` go to the top, lowest first; each window of `m_vUnder` after the first goes
// right under the one before it, so that every window the lift puts under `still` (the first) lies
// there. Without `still` in the lift, every window of it is raised.
struct cRestack {
  std::vector<uintptr_t> m_vRaise;
  std::vector<uintptr_t> m_vUnder;
};
cRestack RestackAround(const std::vector<cStackedWindow>& order, const std::vector<uintptr_t>& lift, uintptr_t still);
