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
};

// The windows from the top down as they belong: each window that lies under its owner moved right
// above it, those of one owner in the order they have among themselves; every other window keeps its
// place, so that a window already above its owner stays wherever it is.
std::vector<uintptr_t> OwnedAboveOwners(const std::vector<cStackedWindow>& order);

// The windows to raise to the top, lowest first, so that windows in `order` (from the top down, as
// the display has them) come to lie as OwnedAboveOwners has them, also above each window of
// `raised` that the display raised to the top meanwhile. Empty when the order holds.
std::vector<uintptr_t> WindowsToLift(const std::vector<cStackedWindow>& order, const std::vector<uintptr_t>& raised);
