#include "ui/OwnedOrder.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

std::vector<uintptr_t> OwnedAboveOwners(const std::vector<cStackedWindow>& order) {
  std::unordered_map<uintptr_t, uintptr_t> ownerOf;
  for (const cStackedWindow& window : order)
    if (window.m_nOwner && window.m_nOwner != window.m_nWindow) ownerOf[window.m_nWindow] = window.m_nOwner;
  std::vector<uintptr_t> wanted;
  wanted.reserve(order.size());
  for (const cStackedWindow& window : order) wanted.push_back(window.m_nWindow);
  // A window under its owner goes right above it, from the top down, so that windows of one owner
  // keep their order; a window moved up may leave its own windows under it, hence another pass.
  // Ownership has no cycles, so each pass that moves a window brings the end nearer.
  for (size_t pass = 0; pass < wanted.size(); ++pass) {
    bool moved = false;
    for (size_t index = 0; index < wanted.size(); ++index) {
      auto owner = ownerOf.find(wanted[index]);
      if (owner == ownerOf.end()) continue;
      auto above = std::find(wanted.begin(), wanted.begin() + static_cast<std::ptrdiff_t>(index), owner->second);
      if (above == wanted.begin() + static_cast<std::ptrdiff_t>(index)) continue;
      std::rotate(above, wanted.begin() + static_cast<std::ptrdiff_t>(index),
                  wanted.begin() + static_cast<std::ptrdiff_t>(index) + 1);
      moved = true;
    }
    if (!moved) break;
  }
  return wanted;
}

namespace {
std::vector<cStackedWindow>::iterator Find(std::vector<cStackedWindow>& order, uintptr_t window) {
  return std::find_if(order.begin(), order.end(),
                      [window](const cStackedWindow& shown) { return shown.m_nWindow == window; });
}

// The order as it belongs before owned windows go above their owners: the active window at the top
// of those that are not topmost, then each raised window at the very top, the later raised higher.
std::vector<cStackedWindow> SeenOrder(const std::vector<cStackedWindow>& order, uintptr_t active,
                                      const std::vector<uintptr_t>& raised) {
  std::vector<cStackedWindow> seen = order;
  auto found = Find(seen, active);
  auto below = std::find_if(seen.begin(), seen.end(), [](const cStackedWindow& shown) { return !shown.m_bTopmost; });
  if (found != seen.end() && !found->m_bTopmost && below < found) std::rotate(below, found, found + 1);
  for (uintptr_t window : raised) {
    found = Find(seen, window);
    if (found != seen.end()) std::rotate(seen.begin(), found, found + 1);
  }
  return seen;
}
}  // namespace

std::vector<uintptr_t> WindowsToLift(const std::vector<cStackedWindow>& order, uintptr_t active,
                                     const std::vector<uintptr_t>& raised, const std::vector<uintptr_t>& shown) {
  std::vector<uintptr_t> wanted = OwnedAboveOwners(SeenOrder(order, active, raised));
  std::unordered_map<uintptr_t, size_t> now, place;
  for (size_t index = 0; index < order.size(); ++index) now[order[index].m_nWindow] = index;
  for (size_t index = 0; index < wanted.size(); ++index) place[wanted[index]] = index;
  // The longest run at the bottom that lies in the order it belongs in stays; every window above it
  // goes to the top again.
  size_t lift = wanted.empty() ? 0 : wanted.size() - 1;
  while (lift > 0 && now[wanted[lift - 1]] < now[wanted[lift]]) --lift;
  // A window the display raised has every window that belongs above it under it now; one mapped anew
  // may lie under them itself.
  for (uintptr_t window : raised) {
    auto found = place.find(window);
    if (found != place.end()) lift = std::max(lift, found->second);
  }
  for (uintptr_t window : shown) {
    auto found = place.find(window);
    if (found != place.end()) lift = std::max(lift, found->second + 1);
  }
  return std::vector<uintptr_t>(wanted.rend() - static_cast<std::ptrdiff_t>(lift), wanted.rend());
}

std::vector<uintptr_t> WindowWithItsOwn(const std::vector<cStackedWindow>& order, uintptr_t window) {
  std::unordered_map<uintptr_t, uintptr_t> ownerOf;
  for (const cStackedWindow& shown : order) ownerOf[shown.m_nWindow] = shown.m_nOwner;
  auto belongs = [&](uintptr_t shown) {
    // Ownership has no cycles; the count of shown windows bounds the climb all the same.
    for (size_t step = 0; shown && step <= order.size(); ++step) {
      if (shown == window) return true;
      auto owner = ownerOf.find(shown);
      shown = owner == ownerOf.end() ? 0 : owner->second;
    }
    return false;
  };
  std::vector<uintptr_t> group;
  if (!ownerOf.count(window)) return group;
  std::vector<uintptr_t> wanted = OwnedAboveOwners(order);
  for (auto shown = wanted.rbegin(); shown != wanted.rend(); ++shown)
    if (belongs(*shown)) group.push_back(*shown);
  return group;
}

std::vector<uintptr_t> FamilyOf(const std::vector<cStackedWindow>& order, uintptr_t window) {
  std::unordered_map<uintptr_t, uintptr_t> ownerOf;
  for (const cStackedWindow& shown : order) ownerOf[shown.m_nWindow] = shown.m_nOwner;
  // The count of shown windows bounds the climb, as in WindowWithItsOwn.
  for (size_t step = 0; step < order.size() && ownerOf.count(window) && ownerOf.count(ownerOf[window]); ++step)
    window = ownerOf[window];
  return WindowWithItsOwn(order, window);
}

cRestack RestackAround(const std::vector<cStackedWindow>& order, const std::vector<uintptr_t>& lift, uintptr_t still) {
  cRestack restack;
  auto found = std::find(lift.begin(), lift.end(), still);
  if (found == lift.end()) {
    restack.m_vRaise = lift;
    return restack;
  }
  // The order the lift makes, from the top down: the lifted windows, then the others as they lie.
  std::vector<uintptr_t> made(lift.rbegin(), lift.rend());
  std::unordered_set<uintptr_t> lifted(lift.begin(), lift.end());
  for (const cStackedWindow& shown : order)
    if (!lifted.count(shown.m_nWindow)) made.push_back(shown.m_nWindow);
  // The windows at the bottom that lie as they belong already stay.
  size_t end = made.size();
  for (size_t from = order.size(); end > 0 && from > 0 && made[end - 1] == order[from - 1].m_nWindow; --from) --end;
  auto place = lift.end() - found - 1;
  restack.m_vRaise.assign(made.rend() - place, made.rend());
  if (end > static_cast<size_t>(place) + 1)
    restack.m_vUnder.assign(made.begin() + place, made.begin() + static_cast<std::ptrdiff_t>(end));
  return restack;
}
