#pragma once
// The animated samples of the two anime pages and the anime pattern dialog: the schedule a page
// hands to the preview player, the cell the sample shows, and the dialog's working copy of frames.

#include <cstdint>

#include "app/Utility.h"
#include "database/DbPageRules.h"
#include "database/cAnimeData.h"
#include "listctrl/cCtrlListCore.h"

// Ticks of the 60-a-second idle tick in one tenth of a second.
constexpr int32_t kTicksPerTenth = 6;

// One entry per frame (its cell, its display time in ticks), then a restart. An anime without
// frames plays one default frame; a cell below 0 (a damaged file) plays as cell 0, so that no
// frame is taken for a code of the player.
cAnimeSchedule BuildPreviewSchedule(const cAnimeData& anime);
// The schedule as the only pattern of the preview player, started from its first entry.
void StartPreview(const cAnimeData& anime);

// The frame cell the sample adds to its cell: the preview player stepped one tick (advance 1) or
// as it stands (0); 0 while the player has no schedule.
int32_t PreviewFrameCell(int advance);

// The motions of an anime set whose sample adds the flying shift.
inline int IsFlyingMotion(int motion) { return motion == kMotionFly || motion == kMotionFlyMove; }
// The cell the sample shows: the start cell, the flying shift for a flying motion (-1: no motion,
// the anime page), and the player's frame cell.
int32_t SampleCell(int32_t startCell, int motion, int32_t flyingShift, int32_t frameCell);

// Every motion of an anime set takes the graphic of motion 0, which the page's sample controls
// edit: run when the user changes that graphic, so that each motion's pattern shows it.
void ShareMotionGraphic(cAnimeSetData& set);

// The anime pattern dialog: a working copy of the target's frames in its frame list of 1 to 99
// frames, which the dialog attaches with ListParam() and binds here.
class cAnimePatternCore {
public:
  // An anime without frames shows one default frame, which becomes its own only when the user
  // changes the frames and confirms them with OK. graphic: the anime whose graphic the preview
  // draws (the target, or motion 0 of the set). motion: the anime set's motion being edited, -1
  // when the anime page opened the dialog.
  cAnimePatternCore(cAnimeData& target, const cAnimeData& graphic, int motion);
  cAnimePatternCore(const cAnimePatternCore&) = delete;
  cAnimePatternCore& operator=(const cAnimePatternCore&) = delete;

  // The frame list: m_vWork edited, m_Edit the frame the dialog's controls show.
  cListParam<cAnimeFrameData> ListParam();
  void BindList(cCtrlListCore<cAnimeFrameData>& list) { m_pList = &list; }

  // Commands run only for the anime page's animes; a motion's frames run none.
  int RunCommandEnabled() const { return m_nMotion < 0 ? 1 : 0; }
  // LBN_SELCHANGE of the frame list.
  void OnSelChange() { m_pList->OnSelChange(); }
  // The edited frame, as the bound controls stored it, into the selected frame.
  void StoreEdited() { m_pList->StoreEdited(); }
  int Insert() { return m_pList->Insert(); }
  int Delete() { return m_pList->Delete(-1, 0); }
  // OK: the working copy becomes the target's frames. Cancel leaves them.
  void Ok();
  // The still preview: the graphic's start cell, the cell edit's value, the flying shift of a
  // flying motion.
  int32_t PreviewCell(int32_t cellShown, int32_t flyingShift) const;

  const cAnimeData& Graphic() const { return m_Graphic; }
  cCtrlListCore<cAnimeFrameData>& List() { return *m_pList; }

  cVector<cAnimeFrameData> m_vWork;
  cAnimeFrameData m_Edit;

private:
  cAnimeData& m_Target;
  const cAnimeData& m_Graphic;
  int m_nMotion;
  cCtrlListCore<cAnimeFrameData>* m_pList = nullptr;
};
