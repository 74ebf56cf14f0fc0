// The palette windows and the stage editor window on screens from 800 x 600 up, with lists of any
// length: each lies whole in the work area at a first start, while an edge is dragged, after a
// restart from the placements it saved, and after a restart on a smaller screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cEditConfig.h"
#include "tests/stage/win/PaletteWndTest.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/win/TestWorkArea.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
struct cFitRow {
  int m_nCount;
  LONG m_nWidth, m_nHeight;
};

std::vector<cFitRow> FitRows() {
  std::vector<cFitRow> rows;
  for (int count : {1, 20, 167, 168, 999})
    for (SIZE screen : {SIZE{800, 600}, SIZE{1024, 768}, SIZE{1280, 1024}})
      rows.push_back(cFitRow{count, screen.cx, screen.cy});
  return rows;
}

std::string Text(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " - " + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

template <class T>
void Grow(cVector<T>& list, int count) {
  list.resize(static_cast<size_t>(count), Record<T>(1));
}
}  // namespace

class PaletteFitWndTest : public cTablePartTest<PaletteWndTest> {
protected:
  // Every list of both palettes count entries long, no placement saved, and the windows.
  void OpenLists(int count) {
    EditConfig.SetDefaults();
    g_StageDoc.SetSize(4, 1, 0, 0);
    FillTestPalettes();
    Grow(g_CommonPalette.m_vBlock, count);
    Grow(g_CommonPalette.m_vChara, count);
    Grow(g_CommonPalette.m_vItem, count);
    Grow(g_StageDoc.m_vStageBlock, count);
    Grow(g_StageDoc.m_vStageChara, count);
    Grow(g_StageDoc.m_vStageItem, count);
    g_StageEditState.m_bStageOpen = 1;
    MakeWindow();
  }

  // The windows go and come back from the placements they saved, as at the next start.
  void Restart() { SendMessageA(g_hMainWnd, WM_USER, 1, 0); }

  void ExpectWhole(HWND window, const RECT& area, const std::string& what) {
    RECT rect = {};
    GetWindowRect(window, &rect);
    EXPECT_TRUE(rect.left >= area.left && rect.top >= area.top && rect.right <= area.right &&
                rect.bottom <= area.bottom)
        << what << " at " << Text(rect) << " in " << Text(area);
  }

  // Each palette window whole in the area with its last rows and status bar, however its list
  // scrolls; its saved grid height the one it shows; an edge dragged out stops at the area's edge.
  void ExpectEveryWindowWhole(const RECT& area, int count, const char* when) {
    ExpectWhole(Window(), area, std::string("the stage editor ") + when);
    for (int index = 0; index < kPaletteWndCount; ++index) {
      cPaletteWnd& window = *Editor().PaletteWnd(index);
      std::string what = "palette " + std::to_string(index) + " " + when;
      ExpectWhole(window.m_hWnd, area, what);
      RECT client = {};
      GetClientRect(window.m_hWnd, &client);
      EXPECT_EQ(window.m_nViewHeight, client.bottom - window.m_nViewY - g_nStatusBarHeight) << what;
      EXPECT_LE(window.m_nViewHeight, PaletteRows(count) * 32) << what << ": no taller than its list";
      MINMAXINFO limits = {};
      SendMessageA(window.m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
      EXPECT_LE(limits.ptMaxTrackSize.y, area.bottom - area.top) << what;
      RECT rect = {};
      GetWindowRect(window.m_hWnd, &rect);
      RECT dragged = {rect.left, rect.top, rect.right, rect.top + 2000};
      SendMessageA(window.m_hWnd, WM_SIZING, WMSZ_BOTTOM, reinterpret_cast<LPARAM>(&dragged));
      EXPECT_EQ(dragged.bottom, area.bottom) << what << ": the bottom edge dragged down";
    }
  }

  // What each palette window saved: the grid's height it had.
  void ExpectSavedAsShown(const char* when) {
    for (int index = 0; index < kPaletteWndCount; ++index) {
      cPaletteWnd& window = *Editor().PaletteWnd(index);
      const cWindowPlacement& placement = window.Pane().Placement(EditConfig);
      EXPECT_EQ(placement.m_bValid, 1) << index << " " << when;
      EXPECT_EQ(placement.m_nHeight, window.m_nViewHeight) << index << " " << when;
    }
  }
};

TEST_P(PaletteFitWndTest, EveryWindowLiesWholeInTheWorkAreaAtStartAndAfterARestart) {
  for (const cFitRow& row : PartOf(FitRows())) {
    std::string name = std::to_string(row.m_nCount) + " entries on " + std::to_string(row.m_nWidth) + " x " +
                       std::to_string(row.m_nHeight);
    SCOPED_TRACE(name);
    cTestWorkArea screen(row.m_nWidth, row.m_nHeight);
    OpenLists(row.m_nCount);
    ExpectEveryWindowWhole(screen.Area(), row.m_nCount, "at start");
    std::vector<RECT> shown;
    for (int index = 0; index < kPaletteWndCount; ++index) {
      RECT rect = {};
      GetWindowRect(Editor().PaletteWnd(index)->m_hWnd, &rect);
      shown.push_back(rect);
    }
    Restart();
    ExpectSavedAsShown("when the first windows went");
    ExpectEveryWindowWhole(screen.Area(), row.m_nCount, "after a restart");
    for (int index = 0; index < kPaletteWndCount; ++index) {
      RECT rect = {};
      GetWindowRect(Editor().PaletteWnd(index)->m_hWnd, &rect);
      EXPECT_EQ(Text(rect), Text(shown[static_cast<size_t>(index)])) << "palette " << index << " where it was";
    }
    {
      // The placements saved here come back on the smallest screen.
      cTestWorkArea smaller(800, 600);
      Restart();
      ExpectEveryWindowWhole(smaller.Area(), row.m_nCount, "after a restart on 800 x 600");
    }
    SafeDelete(g_MainFrame.m_lpStageEditor);
  }
}
INSTANTIATE_TEST_SUITE_P(InParts, PaletteFitWndTest, PaletteFitWndTest::EachPart());

// A window saved where it just fits comes back there: the placement counts the menu bar once,
// though the window gets it only after it is placed.
TEST_F(PaletteFitWndTest, AWindowSavedJustAboveTheAreasBottomComesBackThere) {
  cTestWorkArea screen(1024, 768);
  OpenLists(999);
  cPaletteWnd& window = Common(0);
  int32_t frame = window.FrameHeight() + window.m_nViewY + g_nStatusBarHeight;
  SafeDelete(g_MainFrame.m_lpStageEditor);
  EditConfig.m_wpCommonBlocks.Set(723, 58, 256, 768 - 58 - frame);
  MakeWindow();
  RECT rect = {};
  GetWindowRect(Common(0).m_hWnd, &rect);
  EXPECT_EQ(Text(rect), Text(RECT{723, 58, 1004, 768}));
}

// The common block palette of 999 entries on the screen as it is, scrolled to its end: what
// tests/stage/win/palette-screenshot.sh takes a picture of, held on the screen when asked.
TEST_F(PaletteFitWndTest, ALongPaletteOnTheScreenAsItIs) {
  OpenLists(999);
  RECT area = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  ExpectEveryWindowWhole(area, 999, "on the screen");
  cPaletteWnd& window = Common(0);
  SetWindowPos(window.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  for (int index : {1, 2, 3, 4, 5}) ShowWindow(Editor().PaletteWnd(index)->m_hWnd, SW_HIDE);
  // The last entry chosen, so that the last row and the status bar show it.
  SendMessageA(window.m_hWnd, WM_VSCROLL, SB_BOTTOM, reinterpret_cast<LPARAM>(window.m_cgVScroll.m_Ctrl.m_hWnd));
  Click(window, 998);
  EXPECT_EQ(PaletteStatus(window).substr(0, 6), "998 : ");
  HoldForShot(4, HoldMilliseconds(), &g_ModelessList);
}
