/*
 * Feeds the animated samples and keeps the frame dialog's edits apart from the record. Frames
 * become a schedule in ticks, the schedule becomes the shared g_AnimePlayer's pattern list, and
 * the sample cell adds the player's cell to the graphic's start cell. Starting another preview
 * replaces the patterns of the one before. The dialog core edits a copy of the frames, which
 * reaches the target through Ok().
 */
#include "database/AnimePreview.h"

#include <algorithm>
#include <climits>

#include "app/cAnimePlayer.h"
#include "database/DbRowLabels.h"
#include "listctrl/ListInstances.h"

namespace {
bool IsDefaultFrame(const cAnimeFrameData& frame) {
  const cAnimeFrameData none;
  return frame.m_nCell == none.m_nCell && frame.m_nTime == none.m_nTime && frame.m_bRunCommand == none.m_bRunCommand;
}
}  // namespace

cAnimeSchedule BuildPreviewSchedule(const cAnimeData& anime) {
  cAnimeSchedule schedule;
  auto add = [&schedule](const cAnimeFrameData& frame) {
    cAnimeScheduleEntry entry;
    entry.m_nCell = std::max(frame.m_nCell, 0);
    // The product is taken in 64 bits and then clamped, so a huge stored time stops at INT32_MAX
    // instead of overflowing. A time of 10 tenths gives 60 ticks.
    entry.m_nTime = static_cast<int32_t>(std::clamp<int64_t>(int64_t{frame.m_nTime} * kTicksPerTenth, 0, INT32_MAX));
    schedule.push_back(entry);
  };
  for (const cAnimeFrameData& frame : anime.m_vFrame) add(frame);
  // Without this entry the schedule would hold the restart alone, with no cell to show.
  if (schedule.empty()) add(cAnimeFrameData());
  cAnimeScheduleEntry restart;
  restart.m_nCell = cAnimeScheduleEntry::kRestart;
  schedule.push_back(restart);
  return schedule;
}

void StartPreview(const cAnimeData& anime) {
  cVector<cAnimeSchedule> patterns;
  patterns.push_back(BuildPreviewSchedule(anime));
  g_AnimePlayer.SetPatterns(patterns);
}

int32_t PreviewFrameCell(int advance) {
  if (!g_AnimePlayer.HasEntry()) return 0;
  return advance ? g_AnimePlayer.Step() : g_AnimePlayer.CurrentCell();
}

// With start cell 40, shift 10 and frame cell 3, a flying motion shows cell 53; other motions, and
// -1, show 43.
int32_t SampleCell(int32_t startCell, int motion, int32_t flyingShift, int32_t frameCell) {
  return startCell + (IsFlyingMotion(motion) ? flyingShift : 0) + frameCell;
}

void ShareMotionGraphic(cAnimeSetData& set) {
  const cAnimeData& first = set.m_vMotion.At(kMotionStand);
  for (cAnimeData& motion : set.m_vMotion) {
    motion.m_cGraphicSheet = first.m_cGraphicSheet;
    motion.m_nGraphic = first.m_nGraphic;
    motion.m_nStartCell = first.m_nStartCell;
  }
}

// Both references are kept, so the target and the graphic must outlive this object. The resize
// guarantees that m_vWork[0] exists for m_Edit.
cAnimePatternCore::cAnimePatternCore(cAnimeData& target, const cAnimeData& graphic, int motion)
    : m_Target(target), m_Graphic(graphic), m_nMotion(motion) {
  m_vWork = m_Target.m_vFrame;
  if (m_vWork.empty()) m_vWork.resize(1);
  m_Edit = m_vWork[0];
}

// The list receives pointers to m_vWork and m_Edit, so this object must stay in place while the
// list is in use.
cListParam<cAnimeFrameData> cAnimePatternCore::ListParam() {
  cListParam<cAnimeFrameData> param;
  param.Set(kListAnimeFrames.m_wListId, nullptr, &m_vWork, &m_Edit, AnimeFrameRowLabel, kListAnimeFrames.m_Shape);
  return param;
}

void cAnimePatternCore::Ok() {
  // The default frame shown for an anime without frames, left as it was, is no change of it.
  if (m_Target.m_vFrame.empty() && m_vWork.Count() == 1 && IsDefaultFrame(m_vWork[0])) return;
  m_Target.m_vFrame = m_vWork;
}

int32_t cAnimePatternCore::PreviewCell(int32_t cellShown, int32_t flyingShift) const {
  return SampleCell(m_Graphic.m_nStartCell, m_nMotion, flyingShift, cellShown);
}
