#include "tools/keyboard/KeyboardKeeper.h"

#include <cstddef>
#include <unordered_map>

void cKeyboardKeeper::Input(eOwner owner, uint64_t window) {
  m_bChanged = false;
  if (owner == eOwner::kNobody) return;
  m_bInEditor = owner == eOwner::kEditor;
  m_nGiveBack = 0;
  if (m_bInEditor) return;
  m_bPending = false;
  m_nChosen = window;
}

void cKeyboardKeeper::Asked() {
  m_bPending = false;
  m_bAsked = true;
}

void cKeyboardKeeper::ActiveIs(uint64_t window, eOwner owner) {
  m_nActive = window;
  // The first window of the editor's the manager shows after a request answers it; another program's
  // shown while the author works in the editor ends a request the manager left unanswered.
  const bool answer = m_bAsked && owner == eOwner::kEditor;
  if (owner == eOwner::kEditor || (owner == eOwner::kOther && m_bInEditor)) m_bAsked = false;
  if (window == m_nHolder) m_bPending = false;
  if (window == m_nGiveBack) m_nGiveBack = 0;
  if (owner == eOwner::kEditor) {
    // The manager's keys brought the author back; after a window came or went it is the manager's own
    // doing (a restore by its keys among them), which takes nothing from the program the author chose.
    // The answer to a request made before their choice is given back.
    if (answer && !m_bInEditor) m_nGiveBack = m_nChosen;
    else if (!m_bChanged) m_bInEditor = true;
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
