/*
 * Keeps the holds in the order they began, with a window in one hold at most, because Take and
 * Adopt ask IsHeld first. After Take of A and B, a second Take of A, B and C keeps only C, so
 * releasing the first hold gives back A and B while C waits.
 */
#include "ui/cWindowHolds.h"

#include <algorithm>
#include <climits>

int cWindowHolds::Take(std::vector<tWindow>& windows) {
  windows.erase(std::remove_if(windows.begin(), windows.end(), [this](tWindow window) { return IsHeld(window); }),
                windows.end());
  int number = m_nNext;
  // The count wraps to 1, as 0 stands for no hold.
  m_nNext = m_nNext == INT_MAX ? 1 : m_nNext + 1;
  m_vHolds.push_back(cHold{number, windows, nullptr});
  return number;
}

std::vector<cWindowHolds::tWindow> cWindowHolds::Release(int hold) {
  auto it = std::find_if(m_vHolds.begin(), m_vHolds.end(), [hold](const cHold& h) { return h.m_nNumber == hold; });
  if (hold == 0 || it == m_vHolds.end()) return {};
  std::vector<tWindow> windows = std::move(it->m_vWindows);
  m_vHolds.erase(it);
  return windows;
}

void cWindowHolds::SetRunner(int hold, tWindow runner) {
  for (cHold& h : m_vHolds)
    if (h.m_nNumber == hold) h.m_Runner = runner;
}

int cWindowHolds::Adopt(tWindow window, const std::function<bool(tWindow runner)>& belongsTo) {
  if (IsHeld(window)) return 0;
  for (cHold& hold : m_vHolds) {
    // A hold without a runner takes in whatever free window reaches it.
    if (hold.m_Runner == window || (hold.m_Runner && belongsTo(hold.m_Runner))) continue;
    hold.m_vWindows.push_back(window);
    return hold.m_nNumber;
  }
  return 0;
}

bool cWindowHolds::IsHeld(tWindow window) const {
  for (const cHold& hold : m_vHolds)
    if (std::find(hold.m_vWindows.begin(), hold.m_vWindows.end(), window) != hold.m_vWindows.end()) return true;
  return false;
}

void cWindowHolds::Forget(tWindow window) {
  // Otherwise Release would hand back a window that is gone.
  for (cHold& hold : m_vHolds)
    hold.m_vWindows.erase(std::remove(hold.m_vWindows.begin(), hold.m_vWindows.end(), window), hold.m_vWindows.end());
}
