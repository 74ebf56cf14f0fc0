#include "ui/OwnedOrder.h"

#include <algorithm>
#include <unordered_map>

namespace {
using tOwned = std::unordered_map<uintptr_t, std::vector<uintptr_t>>;

// Appends the window's block from the top down: the blocks of the windows it owns, in their order,
// then the window itself.
void AppendBlock(uintptr_t window, const tOwned& owned, std::vector<uintptr_t>& topDown) {
  struct cFrame {
    uintptr_t m_nWindow;
    size_t m_nNext;
  };
  std::vector<cFrame> stack{{window, 0}};
  while (!stack.empty()) {
    cFrame& frame = stack.back();
    auto found = owned.find(frame.m_nWindow);
    if (found == owned.end() || frame.m_nNext == found->second.size()) {
      topDown.push_back(frame.m_nWindow);
      stack.pop_back();
    } else {
      uintptr_t next = found->second[frame.m_nNext++];
      stack.push_back({next, 0});
    }
  }
}
}  // namespace

std::vector<uintptr_t> OwnedAboveOwners(const std::vector<cStackedWindow>& order) {
  std::unordered_map<uintptr_t, size_t> shown;
  for (size_t index = 0; index < order.size(); ++index) shown[order[index].m_nWindow] = index;
  tOwned owned;
  std::vector<uintptr_t> roots;
  for (const cStackedWindow& window : order) {
    if (window.m_nOwner && window.m_nOwner != window.m_nWindow && shown.count(window.m_nOwner))
      owned[window.m_nOwner].push_back(window.m_nWindow);
    else
      roots.push_back(window.m_nWindow);
  }
  std::vector<uintptr_t> topDown;
  topDown.reserve(order.size());
  for (uintptr_t root : roots) AppendBlock(root, owned, topDown);
  return topDown;
}

std::vector<uintptr_t> WindowsToLift(const std::vector<cStackedWindow>& order, const std::vector<uintptr_t>& raised) {
  std::vector<uintptr_t> wanted = OwnedAboveOwners(order);
  std::unordered_map<uintptr_t, size_t> now, place;
  for (size_t index = 0; index < order.size(); ++index) now[order[index].m_nWindow] = index;
  for (size_t index = 0; index < wanted.size(); ++index) place[wanted[index]] = index;
  // The longest run at the bottom that lies in the order it belongs in stays; every window above it
  // goes to the top again.
  size_t lift = wanted.empty() ? 0 : wanted.size() - 1;
  while (lift > 0 && now[wanted[lift - 1]] < now[wanted[lift]]) --lift;
  // A window the display raised has every window that belongs above it under it now.
  for (uintptr_t window : raised) {
    auto found = place.find(window);
    if (found != place.end()) lift = std::max(lift, found->second);
  }
  return std::vector<uintptr_t>(wanted.rend() - static_cast<std::ptrdiff_t>(lift), wanted.rend());
}
