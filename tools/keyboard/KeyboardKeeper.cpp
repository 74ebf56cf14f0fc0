#include "tools/keyboard/KeyboardKeeper.h"

#include <cstddef>
#include <unordered_map>

void cKeyboardKeeper::Input(eOwner owner) {
  m_bChanged = false;
  if (owner == eOwner::kNobody) return;
  m_bInEditor = owner == eOwner::kEditor;
  if (!m_bInEditor) m_bPending = false;
}

void cKeyboardKeeper::ActiveIs(uint64_t window, eOwner owner) {
  m_nActive = window;
  if (window == m_nHolder) m_bPending = false;
  if (owner == eOwner::kEditor) {
    // The manager's keys brought the author back; after a window came or went, it is the manager's
    // own doing, which takes nothing from the program the author chose.
    if (!m_bChanged) m_bInEditor = true;
  } else if (m_bChanged) {
    // The manager fell back on a window of its own choosing as a window went.
    if (m_bInEditor) m_bPending = true;
  } else if (owner == eOwner::kOther) {
    m_bInEditor = false;
    m_bPending = false;
  }
}

void cKeyboardKeeper::HolderIs(uint64_t window) {
  if (window == m_nHolder) return;
  m_nHolder = window;
  m_bPending = m_bInEditor && window && window != m_nActive;
}

uint64_t cKeyboardKeeper::ToActivate() const {
  return m_bPending && m_bInEditor && m_nHolder != m_nActive ? m_nHolder : 0;
}

std::vector<cStackedOwned> BelowTheirOwners(const std::vector<cStackedOwned>& stacking) {
  std::unordered_map<uint64_t, std::size_t> height;
  for (std::size_t at = 0; at < stacking.size(); ++at) height[stacking[at].m_nWindow] = at;
  std::vector<cStackedOwned> below;
  for (std::size_t at = stacking.size(); at-- > 0;) {
    auto owner = height.find(stacking[at].m_nOwner);
    if (owner != height.end() && owner->second > at) below.push_back(stacking[at]);
  }
  return below;
}
