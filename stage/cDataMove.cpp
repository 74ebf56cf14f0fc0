#include "stage/cDataMove.h"

#include <algorithm>

#include "stage/PaletteAccess.h"

namespace {

// The run and destination as the dialog's edits keep them: entry 0 is never part of a move.
// 1 when the list changed.
template <class T>
int MoveRun(cVector<T>& list, int first, int last, int dest, int operation) {
  int size = list.Count();
  if (size < 2) return 0;
  first = std::clamp(first, 1, size - 1);
  last = std::clamp(last, 1, size - 1);
  dest = std::clamp(dest, 1, size);
  if (last < first) return 0;
  auto at = [&](int i) { return list.begin() + i; };
  switch (operation) {
    case kMoveRun:
      // A destination from first to last + 1 leaves the run where it stands.
      if (dest < first) std::rotate(at(dest), at(first), at(last + 1));
      else if (dest > last + 1) std::rotate(at(first), at(last + 1), at(dest));
      else return 0;
      return 1;
    case kCopyRun: {
      cVector<T> run(at(first), at(last + 1));
      list.insert(at(dest), run.begin(), run.end());
      return 1;
    }
    case kDeleteRun:
      list.erase(at(first), at(last + 1));
      return 1;
  }
  return 0;
}

}  // namespace

cDataMove::cDataMove(cStageDoc& stage, cPaletteDoc& common, cStageEditState& state, int stagePalette, int kind)
    : m_bStagePalette(stagePalette ? 1 : 0),
      m_nKind(kind),
      m_nCount(PaletteListSize(common, stage, stagePalette, kind)),
      m_vOperationNames{"移動", "コピー＆挿入", "削除"},
      m_Stage(stage),
      m_Common(common),
      m_State(state) {}

int cDataMove::DestEnabled(int row) {
  if (row < 0) return -1;
  return row == kDeleteRun ? 0 : 1;
}

int cDataMove::MoveEntries() {
  int moved = 0;
  VisitPaletteList(m_Common, m_Stage, m_bStagePalette, m_nKind,
                   [&](auto& list) { moved = MoveRun(list, m_nFirst, m_nLast, m_nDest, m_nOperation); });
  return moved;
}

void cDataMove::Apply() {
  // An OK that moves nothing (the dialog as it opened: entry 1 to before entry 1) changes nothing:
  // the clipboard stays and the palette is not marked.
  if (!MoveEntries()) return;
  // Only a selection in this list follows it; one in the other palette, or none, stays as it is.
  int size = PaletteListSize(m_Common, m_Stage, m_bStagePalette, m_nKind);
  if (m_State.m_nSelPalette == m_bStagePalette && m_State.m_nSelIndex != -1 && m_State.m_nSelIndex >= size)
    m_State.m_nSelIndex = size - 1;
  if (m_bStagePalette) RefreshFromStage(m_Stage, m_nKind);
  else RefreshFromCommon(m_Stage, m_nKind);
  m_State.ClearClipboard();
  if (m_bStagePalette) m_State.m_bStageModified = 1;
  else m_State.m_bCommonModified = 1;
}
