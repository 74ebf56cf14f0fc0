/*
 * Turns facts the caller has gathered about windows, actions and files into verdicts, calling
 * nothing that reads the screen or the disk itself. The window rules walk owner links through the
 * list they are given. The action rules switch on the kind of action, then look at its key, its
 * menu item or what it hit. State between calls lives in cEndWatch alone, so its answers depend on
 * Saw being called in the order of the actions.
 */
#include "tools/monkey/MonkeyJudge.h"

namespace {

const cWindowFacts* FindFacts(const std::vector<cWindowFacts>& windows, uint64_t id) {
  for (const cWindowFacts& window : windows)
    if (window.m_nId == id) return &window;
  return nullptr;
}

// Whether the window is owned by the owner, directly or through windows of the list.
bool IsOwnedBy(const std::vector<cWindowFacts>& windows, const cWindowFacts& window, uint64_t owner) {
  const cWindowFacts* at = &window;
  // The step count ends the walk where owners form a ring: with two windows owning each other, it
  // gives up after three steps.
  for (size_t steps = 0; at && steps <= windows.size(); ++steps) {
    if (at->m_nOwner == 0) return false;
    // Compared before the lookup, so an owner missing from the list still matches as a direct
    // owner.
    if (at->m_nOwner == owner) return true;
    at = FindFacts(windows, at->m_nOwner);
  }
  return false;
}

// Virtual-key codes of the keys that confirm or save.
constexpr int kReturn = 0x0D;
constexpr int kSpace = 0x20;
constexpr int kF4 = 0x73;
constexpr int kF5 = 0x74;
constexpr int kF7 = 0x76;

// A key that may press a dialog's button, answer a box, save or start a test play (which saves).
bool KeyMayCommit(const cChord& chord, bool focusInText) {
  if (chord.m_nKey == kReturn || chord.m_nKey == kSpace || chord.m_nKey == kF5 || chord.m_nKey == kF7) return true;
  if (chord.m_bAlt) return true;  // a mnemonic, the menu, or Alt+F4 closing a window that asks to save
  // Ctrl settles the answer here: Ctrl+A is false and never reaches the plain letter test below.
  if (chord.m_bCtrl) return chord.m_nKey == 'S' || chord.m_nKey == 'T' || chord.m_nKey == 'G';
  if (chord.m_nKey == kF4) return false;
  // A plain letter outside a text box may be a button's mnemonic or a box's answer.
  bool letter = (chord.m_nKey >= 'A' && chord.m_nKey <= 'Z') || (chord.m_nKey >= '0' && chord.m_nKey <= '9');
  return letter && !focusInText;
}

bool MenuItemMayCommit(const std::string& item) {
  for (const char* word : {"保存", "テストプレイ", "終了"})
    if (item.find(word) != std::string::npos) return true;
  return item.empty();
}

}  // namespace

std::vector<cModalBreak> FindModalBreaks(const std::vector<cWindowFacts>& windows) {
  std::vector<cModalBreak> breaks;
  for (const cWindowFacts& waiting : windows) {
    if (waiting.m_eWait == eWaitKind::kNone || !waiting.m_bEnabled) continue;
    // With 1 waiting and enabled, 2 owned by 1 and 3 owned by none, an enabled 3 gives {1, 3} and
    // 2 gives nothing. Two unrelated enabled waits report each other, one break each way.
    for (const cWindowFacts& other : windows)
      if (other.m_nId != waiting.m_nId && other.m_bEnabled && !IsOwnedBy(windows, other, waiting.m_nId))
        breaks.push_back(cModalBreak{waiting.m_nId, other.m_nId});
  }
  return breaks;
}

bool MayCommit(const cActionFacts& facts) {
  if (facts.m_bEditorEnded || facts.m_bFileDialogAccept) return true;
  const cMonkeyAction& action = facts.m_Action;
  switch (action.m_eKind) {
    case eMonkeyKind::kKey: {
      cChord chord;
      // A key text that does not parse counts as a possible save, while MayClose takes the same
      // text as no close.
      return !ParseChord(action.m_strKey, chord) || KeyMayCommit(chord, facts.m_bFocusInText);
    }
    case eMonkeyKind::kType:
      return !facts.m_bFocusInText;
    case eMonkeyKind::kMenuKeys:
      return MenuItemMayCommit(facts.m_strMenuItem);
    case eMonkeyKind::kMenuClick:
      return true;
    case eMonkeyKind::kWheel:
      return false;
    case eMonkeyKind::kRightClick:
      return facts.m_eHit == eHitKind::kMenu;
    case eMonkeyKind::kDoubleClick:
      if (facts.m_eHit == eHitKind::kList) return true;
      [[fallthrough]];
    case eMonkeyKind::kClick:
    case eMonkeyKind::kLeave:
    case eMonkeyKind::kDrag:
      return facts.m_eHit == eHitKind::kButton || facts.m_eHit == eHitKind::kToolbar ||
             facts.m_eHit == eHitKind::kMenu || facts.m_eHit == eHitKind::kCloseBox;
  }
  return true;
}

bool MayClose(const cActionFacts& facts) {
  const cMonkeyAction& action = facts.m_Action;
  switch (action.m_eKind) {
    case eMonkeyKind::kKey: {
      cChord chord;
      return ParseChord(action.m_strKey, chord) && chord.m_bAlt && chord.m_nKey == kF4;
    }
    case eMonkeyKind::kMenuKeys:
      return facts.m_strMenuItem.empty() || facts.m_strMenuItem.find("終了") != std::string::npos;
    case eMonkeyKind::kMenuClick:
      return true;
    case eMonkeyKind::kType:
    case eMonkeyKind::kWheel:
      return false;
    default:
      return facts.m_eHit == eHitKind::kCloseBox || facts.m_eHit == eHitKind::kMenu;
  }
}

bool ActiveWindowHidden(const cActiveFacts& facts) {
  return facts.m_bAny && !facts.m_bMinimised && (!facts.m_bVisible || !facts.m_bOnScreen);
}

void cEndWatch::Saw(bool waiting, bool mayEnd, bool saveAsked) {
  // Noted before the return below, as the question is itself a wait. Changes seen earlier stay set
  // through it, so an end right after counts as asked.
  if (saveAsked) m_bAsked = true;
  if (waiting) return;
  m_bChanged = !mayEnd;
  m_bAsked = false;
}

uint64_t HashBytes(const void* bytes, size_t size, uint64_t hash) {
  const unsigned char* at = static_cast<const unsigned char*>(bytes);
  // The running hash is passed in, so data hashed in pieces, each call given the last result,
  // hashes as it would whole. No bytes leave it unchanged.
  for (size_t i = 0; i < size; ++i) hash = (hash ^ at[i]) * 1099511628211ull;
  return hash;
}

std::vector<std::string> ChangedFiles(const cFileHashes& before, const cFileHashes& after) {
  std::vector<std::string> changed;
  auto b = before.begin();
  auto a = after.begin();
  // Both maps are sorted by path, so one pass pairs them: {a:1, b:2} against {b:3, c:4} gives a,
  // b, c. The end tests come first, as an end iterator must not be read.
  while (b != before.end() || a != after.end()) {
    if (a == after.end() || (b != before.end() && b->first < a->first)) {
      changed.push_back(b++->first);
    } else if (b == before.end() || a->first < b->first) {
      changed.push_back(a++->first);
    } else {
      if (a->second != b->second) changed.push_back(a->first);
      ++a;
      ++b;
    }
  }
  return changed;
}
