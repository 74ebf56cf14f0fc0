// Every window of the editor that has an owner stays above it, in the window order and on the
// screen: opened over its owner's body, when the author clicks the owner and drags it over the
// window, when the window opens again there, and after a restart that puts it at its saved place
// inside its owner; and in every state the owner comes to with its windows inside it: a stage
// opened, the owner shown again after another window closes (also while a tooltip shows), a menu of
// the owner opened while a window has the keyboard, a restore, a box waiting over it, a window pressed
// on where another of the owner covers it, windows shown again by a layer switch while a tooltip
// shows; and with its windows beside it, once the owner is dragged over them. Once a tooltip or menu
// is gone no window of the editor is left topmost, and a dialog opened next lies above the owner's
// windows.
// With the mouse and the keys themselves.

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "project/cWorldMapEditor.h"
#include "project/win/cWorldMapPaletteWnd.h"
#include "project/win/cWorldMapWnd.h"
#include "stage/StageFile.h"
#include "stage/cStageEditor.h"
#include "tests/editors/win/EditorWndTest.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/DialogItems.h"
#include "tests/support/win/ShownRecordInput.h"
#include "tests/support/win/ShownRecordTable.h"
#include "tests/support/win/UserInput.h"
#include "tests/support/win/WindowStacking.h"
#include "ui/win/cModelessList.h"

namespace {
std::string RectText(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " - " + std::to_string(rect.right) + "," +
         std::to_string(rect.bottom);
}

// The middle row of the window's caption.
LONG CaptionRow(HWND window) {
  RECT rect = RectOf(window);
  for (LONG y = rect.top; y < rect.bottom; ++y)
    if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM((rect.left + rect.right) / 2, y)) == HTCAPTION) {
      LONG bottom = y;
      while (bottom + 1 < rect.bottom &&
             SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM((rect.left + rect.right) / 2, bottom + 1)) == HTCAPTION)
        ++bottom;
      return (y + bottom) / 2;
    }
  return rect.top;
}

// The points of the window's caption, from the left, that its own hit test calls caption: one run
// between the icon and the buttons, its ends found by hit tests from each side, not one a pixel,
// which a busy display makes slow.
std::vector<POINT> CaptionPoints(HWND window) {
  RECT rect = RectOf(window);
  LONG y = CaptionRow(window);
  auto isCaption = [&](LONG x) { return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCAPTION; };
  LONG left = rect.left, right = rect.right - 1;
  while (left <= right && !isCaption(left)) ++left;
  while (right > left && !isCaption(right)) --right;
  std::vector<POINT> points;
  for (LONG x = left; x <= right; ++x) points.push_back(POINT{x, y});
  return points;
}

// The table row that runs now, and since when, for its progress lines.
thread_local std::string t_strRow;
thread_local DWORD t_nRowStart = 0;

// A line "row N: step (seconds into the row)" as the row reaches a step: a part stopped at its time
// limit shows where it stood.
void Progress(const std::string& step) {
  char seconds[32];
  snprintf(seconds, sizeof seconds, " (%.1f s)", (GetTickCount() - t_nRowStart) / 1000.0);
  PrintProgress(t_strRow + ": " + step + seconds);
}

// The row named in the progress lines while it runs.
class cRowProgress {
public:
  static std::string TableName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    return name.substr(name.find('/') + 1);
  }
  cRowProgress(const char* table, size_t row) {
    t_strRow = std::string(table) + " row " + std::to_string(row);
    t_nRowStart = GetTickCount();
    Progress("begins");
  }
  // For the row of the running test's table ("Rows/" left out).
  explicit cRowProgress(size_t row) : cRowProgress(TableName().c_str(), row) {}
  ~cRowProgress() { Progress("ends"); }
  cRowProgress(const cRowProgress&) = delete;
  cRowProgress& operator=(const cRowProgress&) = delete;
};

class OwnedWindowTest : public EditorWndTest {
public:
  using EditorWndTest::ClickCell;
  using EditorWndTest::Editor;
  using EditorWndTest::Menu;
  using EditorWndTest::OpenWorldMap;
  using EditorWndTest::Place;
  using EditorWndTest::PressOn;
  using EditorWndTest::Restart;
  using EditorWndTest::Serve;
  using EditorWndTest::Sheet;

  void SetUp() override {
    EditorWndTest::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // The editor and the world map large and at the top-left, so that their windows fit inside
    // their bodies; the editor keeps its place over a restart.
    SetWindowPos(Editor().m_hWnd, nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOACTIVATE);
    EditConfig.m_wpWorldMap.Set(0, 0, 900, 700);
    Serve();
  }

  // A press of the left button on the window's caption at from, the cursor moved to to, and the
  // button let go, as the author drags a window (DragInMoveLoop).
  void DragCaption(POINT from, POINT to) {
    // A press soon after a click there would be a double click, which moves nothing.
    DWORD since = GetTickCount() - t_nLastClick;
    if (since <= GetDoubleClickTime()) PumpFor(static_cast<int>(GetDoubleClickTime() - since) + 50, &g_ModelessList);
    EXPECT_TRUE(DragInMoveLoop(from, to, &g_ModelessList))
        << "the drag from " << from.x << "," << from.y << " (" << WindowText(WindowFromPoint(from))
        << ") to " << to.x << "," << to.y << " took the mouse and let it go";
    Serve();
  }
  void ClickAt(POINT point) {
    MoveCursorTo(point);
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
    t_nLastClick = GetTickCount();
    Serve();
  }

  static inline thread_local DWORD t_nLastClick = 0;

  // The author drags the window by its caption until its top-left corner lies at the point.
  void DragTo(HWND window, POINT corner) {
    std::vector<POINT> points = CaptionPoints(window);
    ASSERT_FALSE(points.empty()) << WindowText(window) << " has a caption";
    POINT from = points[points.size() / 2];
    RECT rect = RectOf(window);
    DragCaption(from, POINT{from.x + corner.x - rect.left, from.y + corner.y - rect.top});
  }
  // Into the owner's body, where no other shown window of the editor lies: whole when it fits, else
  // with its upper left quarter over the owner's client area; far enough from the client area's
  // top-left corner that it stays inside when the owner is dragged down and to the right.
  void DragInto(HWND window, HWND owner) {
    RECT rect = RectOf(window), client = {};
    GetClientRect(owner, &client);
    MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&client), 2);
    std::vector<RECT> others = OtherWindowRects(window, owner);
    LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
    LONG right = client.right - std::min(width, (client.right - client.left) / 2);
    LONG bottom = client.bottom - std::min(height, (client.bottom - client.top) / 2);
    for (LONG y = client.top + 60; y < bottom; y += 20)
      for (LONG x = client.left + 60; x < right; x += 20) {
        RECT place = {x, y, x + width, y + height}, common = {};
        bool free = true;
        for (const RECT& other : others) free = free && !IntersectRect(&common, &place, &other);
        if (!free) continue;
        DragTo(window, POINT{x, y});
        EXPECT_EQ(RectText(RectOf(window)), RectText(place)) << WindowText(window) << " dragged into its owner";
        return;
      }
    ADD_FAILURE() << "no room for " << WindowText(window) << " in its owner";
  }
  // The shown top-level windows of this thread but the two.
  static std::vector<RECT> OtherWindowRects(HWND window, HWND owner) {
    std::vector<RECT> others;
    for (HWND other : ThreadWindows())
      if (other != window && other != owner && IsWindowVisible(other) && !(GetWindowLongA(other, GWL_STYLE) & WS_CHILD))
        others.push_back(RectOf(other));
    return others;
  }
  // A point of the owner's caption that no other window of the editor covers.
  POINT FreeCaptionPoint(HWND owner) {
    std::vector<POINT> points = CaptionPoints(owner);
    for (POINT point : points)
      if (WindowFromPoint(point) == owner) return point;
    ADD_FAILURE() << "the caption of " << WindowText(owner) << " is covered";
    return points.empty() ? POINT{} : points.front();
  }

  // The window lies above its owner in the window order, and a point of its caption over the
  // owner's body, where no other window of the editor lies, is its own: to the system, and on the
  // screen, which shows the window's own pixels there and not the owner's.
  void ExpectAboveItsOwner(HWND window, HWND owner, const char* when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(ServeUntil([window] { return IsWindow(window) && IsWindowVisible(window); }, &g_ModelessList))
        << "the window \"" << WindowText(window) << "\" is shown";
    EXPECT_EQ(GetWindow(window, GW_OWNER), owner);
    POINT point = {};
    ASSERT_TRUE(OwnCaptionPointOver(window, owner, point))
        << WindowText(window) << " at " << RectText(RectOf(window)) << " has no caption over "
        << WindowText(owner) << " at " << RectText(RectOf(owner)) << " apart from the editor's other windows";
    EXPECT_FALSE(SameRun(owner, window, point)) << "the owner's pixels there differ from the window's";
    // The display shows what it was asked a moment later: the window is given that moment.
    ServeUntil([&] { return LiesAbove(window, owner) && WindowFromPoint(point) == window && ScreenShowsRun(window, point); },
               &g_ModelessList);
    EXPECT_TRUE(LiesAbove(window, owner)) << WindowText(window) << " lies below " << WindowText(owner);
    EXPECT_EQ(WindowFromPoint(point), window)
        << "the point " << point.x << "," << point.y << " of its caption is " << WindowText(WindowFromPoint(point));
    EXPECT_TRUE(ScreenShowsRun(window, point))
        << "the screen at " << point.x << "," << point.y << " shows the window's own caption";
  }
  // The window's caption drawn above its owner on the screen within the time, as the author sees it.
  void ExpectDrawnAboveWithin(HWND window, HWND owner, DWORD milliseconds, const std::string& when) {
    POINT point = {};
    ASSERT_TRUE(OwnCaptionPointOver(window, owner, point)) << WindowText(window) << ", " << when;
    ServeUntil([&] { return ScreenShowsRun(window, point); }, &g_ModelessList, milliseconds);
    EXPECT_TRUE(ScreenShowsRun(window, point))
        << "the screen at " << point.x << "," << point.y << " shows " << WindowText(window) << "'s caption, " << when;
  }
  // No window of the editor is topmost but a menu or a tooltip, which go as they are done.
  static void ExpectNoneTopmost(const std::string& when) {
    for (HWND window : ThreadWindows()) {
      char name[32] = {};
      GetClassNameA(window, name, sizeof name);
      bool menuOrTip = lstrcmpiA(name, "#32768") == 0 || lstrcmpiA(name, TOOLTIPS_CLASSA) == 0;
      EXPECT_TRUE(menuOrTip || !(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST))
          << WindowText(window) << " (" << name << ") is topmost, " << when;
    }
  }

  // Each window above its owner once the display has had time to report all it had to: a display
  // that raises an owner later, as it maps it, must not leave a window under it.
  void ExpectEachAboveItsOwner(const std::vector<HWND>& windows, const std::string& when) {
    PumpFor(kSettleMs, &g_ModelessList);
    for (HWND window : windows) {
      ASSERT_NE(window, nullptr) << when;
      ExpectAboveItsOwner(window, GetWindow(window, GW_OWNER), when.c_str());
    }
  }
  static constexpr int kSettleMs = 500;

  // A real click on the middle of a window's caption button (HTMINBUTTON, HTCLOSE).
  void ClickCaptionButton(HWND window, LRESULT button) {
    POINT middle = {};
    if (CaptionButtonMiddle(window, button, middle)) ClickAt(middle);
    else ADD_FAILURE() << WindowText(window) << " has no such caption button";
  }
  // Two clicks in a row on a point, within the double-click time: both reach the input queue first.
  void DoubleClickAt(POINT point) {
    MoveCursorTo(point);
    DoubleClickButton();
    Serve();
  }

  // A point of the window's caption over its owner's body and outside every other shown window of
  // this thread.
  static bool OwnCaptionPointOver(HWND window, HWND owner, POINT& found) {
    return FreeRunPoint(CaptionPoints(window), RectOf(owner), OtherWindowRects(window, owner), kRun, found);
  }

  // A run of pixels along the caption: enough that a window's pixels and its owner's cannot agree
  // by chance all along it.
  static constexpr LONG kRun = 24;
  static COLORREF OwnPixel(HWND window, POINT screen) {
    RECT rect = RectOf(window);
    HDC dc = GetWindowDC(window);
    COLORREF pixel = GetPixel(dc, screen.x - rect.left, screen.y - rect.top);
    ReleaseDC(window, dc);
    return pixel;
  }
  // Whether two windows have the same pixels, each in its own drawing, along the run from point.
  static bool SameRun(HWND one, HWND other, POINT point) {
    for (LONG dx = 0; dx < kRun; ++dx)
      if (OwnPixel(one, POINT{point.x + dx, point.y}) != OwnPixel(other, POINT{point.x + dx, point.y})) return false;
    return true;
  }
  // Whether the screen shows the window's own pixels along the run from point.
  static bool ScreenShowsRun(HWND window, POINT point) {
    HDC screen = GetDC(nullptr);
    bool same = true;
    for (LONG dx = 0; dx < kRun && same; ++dx) {
      COLORREF shown = GetPixel(screen, point.x + dx, point.y);
      same = shown != CLR_INVALID && shown == OwnPixel(window, POINT{point.x + dx, point.y});
    }
    ReleaseDC(nullptr, screen);
    return same;
  }
};

// An owned window of the editor as the author meets it.
struct cOwnedRow {
  std::string m_strName;
  // Opens the window (with its owner) as the author does; returns it.
  std::function<HWND(OwnedWindowTest&)> m_fnOpen;
  // Closes it and opens it again, at the place it had, as the author does.
  std::function<HWND(OwnedWindowTest&)> m_fnReopen;
  // Whether the window comes back at its place after a restart.
  bool m_bSaved;
  // Whether the windows are held on the screen for a screenshot after the restart.
  bool m_bShot = false;
};

using tTest = OwnedWindowTest;

cWorldMapWnd* Map(tTest& t) { return static_cast<cWorldMapWnd*>(t.Editor().m_pWorldMapWnd); }

// The window, closed as the author closes it, is gone from the screen once the editor has taken it
// down.
void ExpectGone(HWND window, const std::string& what) {
  EXPECT_TRUE(ServeUntil([window] { return !IsWindow(window) || !IsWindowVisible(window); }, &g_ModelessList))
      << what << " closed";
  Progress(what + " closed");
}

// The dialog that the driver waited for came, and the author's steps on it closed it.
void ExpectClosed(cModalDriver& driver, const std::string& dialog) {
  bool closed = driver.Closed(&g_ModelessList);
  EXPECT_TRUE(closed) << dialog << (driver.Ran() ? " was not closed by the author's steps" : " did not come");
  Progress(dialog + " closed");
}

// The author closes the world map by its close box.
void CloseMap(tTest& t) {
  ASSERT_NE(Map(t), nullptr) << "the world map is open";
  HWND map = Map(t)->m_hWnd;
  ClickCloseBox(map, &g_ModelessList);
  ExpectGone(map, "the world map");
}

HWND OpenMapPalette(tTest& t, int mode) {
  cWorldMapWnd* map = t.OpenWorldMap();
  if (!map) return nullptr;
  SendMessageA(map->m_hWnd, WM_COMMAND, kWorldMapModeButtons[mode], 0);
  t.Serve();
  cDialog* palette = mode == 0 ? static_cast<cDialog*>(map->m_pChipPalette) : map->m_pEventPalette;
  return palette ? palette->m_hWnd : nullptr;
}

HWND ReopenMapPalette(tTest& t, int mode) {
  CloseMap(t);
  return OpenMapPalette(t, mode);
}

HWND LayerWindow(tTest& t, int layerCommand, int index) {
  t.Menu(layerCommand);
  t.Serve();
  cDialog* window = t.Editor().LayerWindow(index);
  return window ? window->m_hWnd : nullptr;
}

HWND OpenCharaSheet(tTest& t) {
  t.Place(1, 2, NamedChara("歩兵"));
  g_StageEditState.SetLayer(1);
  t.ClickCell(1, 2);
  return t.Sheet() ? t.Sheet()->m_hWndSheet : nullptr;
}

// The stage editor's palettes and group window, and a data sheet it opens.
std::vector<cOwnedRow> StageEditorRows() {
  std::vector<cOwnedRow> rows;
  const struct {
    const char* m_pName;
    int m_nLayerCommand;
    int m_nIndex;
  } layers[] = {
      {"the common block palette", kIdmBlockLayer, PaletteWndIndex(0, 0)},
      {"the stage block palette", kIdmBlockLayer, PaletteWndIndex(1, 0)},
      {"the stage character palette", kIdmCharaLayer, PaletteWndIndex(1, 1)},
      {"the character group window", kIdmCharaLayer, kGroupWnd},
  };
  for (const auto& layer : layers) {
    int command = layer.m_nLayerCommand, index = layer.m_nIndex;
    int other = command == kIdmBlockLayer ? kIdmItemLayer : kIdmBlockLayer;
    rows.push_back({layer.m_pName, [=](tTest& t) { return LayerWindow(t, command, index); },
                    [=](tTest& t) {
                      LayerWindow(t, other, index);
                      return LayerWindow(t, command, index);
                    },
                    true});
  }
  rows.push_back({"the character sheet", OpenCharaSheet,
                  [](tTest& t) {
                    t.PressOn(t.Sheet(), PSBTN_CANCEL);
                    t.Serve();
                    return OpenCharaSheet(t);
                  },
                  false});
  return rows;
}

// The world map's two palettes.
std::vector<cOwnedRow> WorldMapRows() {
  return {
      {"the world map's chip palette", [](tTest& t) { return OpenMapPalette(t, 0); },
       [](tTest& t) { return ReopenMapPalette(t, 0); }, true, true},
      {"the world map's event palette", [](tTest& t) { return OpenMapPalette(t, 1); },
       [](tTest& t) {
         SendMessageA(Map(t)->m_hWnd, WM_COMMAND, kCmdWorldMapChipButton, 0);
         t.Serve();
         return OpenMapPalette(t, 1);
       },
       true},
  };
}

// A table whose rows are tests of their own. Each row's window is opened, dragged into its owner,
// its owner clicked and dragged, the window opened again and, when it keeps its place, opened after
// a restart.
template <int Count>
class cOwnedOrderTest : public cTablePartTest<OwnedWindowTest, Count> {
protected:
  void RunRows(const std::vector<cOwnedRow>& rows) {
    // Without a display every window is drawn nowhere, and the order on the screen cannot be seen:
    // tests/editors/win/owned-order.sh runs the tables on one.
    if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    for (size_t index : this->PartRows(rows.size())) {
      SCOPED_TRACE(rows[index].m_strName);
      cRowProgress progress(index);
      RunRow(rows[index]);
    }
  }

private:
  void RunRow(const cOwnedRow& row) {
    HWND window = row.m_fnOpen(*this);
    ASSERT_NE(window, nullptr) << row.m_strName << " opened";
    HWND owner = GetWindow(window, GW_OWNER);
    ASSERT_NE(owner, nullptr);
    Progress("opened");
    this->DragInto(window, owner);
    this->ExpectAboveItsOwner(window, owner, "dragged into its owner");
    Progress("dragged into its owner");
    this->ClickAt(this->FreeCaptionPoint(owner));
    this->ExpectAboveItsOwner(window, owner, "its owner clicked");
    Progress("its owner clicked");
    // An owner that waits for its window (a sheet's) takes no drag.
    if (IsWindowEnabled(owner)) {
      POINT from = this->FreeCaptionPoint(owner);
      this->DragCaption(from, POINT{from.x + 40, from.y + 30});
      this->ExpectAboveItsOwner(window, owner, "its owner dragged over it");
      Progress("its owner dragged over it");
    }
    window = row.m_fnReopen(*this);
    ASSERT_NE(window, nullptr) << row.m_strName << " opened again";
    owner = GetWindow(window, GW_OWNER);
    this->ExpectAboveItsOwner(window, owner, "opened again over its owner");
    Progress("opened again");
    if (!row.m_bSaved) return;
    this->Restart();
    Progress("restarted");
    window = row.m_fnOpen(*this);
    ASSERT_NE(window, nullptr) << row.m_strName << " opened after the restart";
    owner = GetWindow(window, GW_OWNER);
    this->ExpectAboveItsOwner(window, owner, "after a restart at its saved place inside its owner");
    Progress("opened after the restart");
    if (row.m_bShot) HoldForShot(0, HoldMilliseconds(), &g_ModelessList);
    this->ClickAt(this->FreeCaptionPoint(owner));
    this->ExpectAboveItsOwner(window, owner, "after a restart, its owner clicked");
  }
};

class StageEditorOwnedOrderTest : public cOwnedOrderTest<5> {};
class WorldMapOwnedOrderTest : public cOwnedOrderTest<2> {};

// A state the owner comes to with its windows inside it, as the author brings it about.
using tCheck = std::function<void(const std::vector<HWND>& owned, const std::string& when)>;
struct cOwnerState {
  std::string m_strName;
  // Opens the owner and the windows the state is about, and returns them; the table drags each
  // into its owner.
  std::function<std::vector<HWND>(tTest&)> m_fnOpen;
  // Brings the state about once, checking the windows meanwhile where the state is a wait; returns
  // the windows to check once it is reached (made anew, or the same).
  std::function<std::vector<HWND>(tTest&, const std::vector<HWND>&, const tCheck&, const std::string&)> m_fnReach;
  // How often in a row: a state the display gets wrong only now and then is brought about again.
  int m_nTimes;
  // Whether the windows lie beside their owner, not inside it, as the state is brought about.
  bool m_bBeside = false;
};

constexpr const char* kSavedStage = "data\\stg4\\test.stg4_771";
// How soon the screen shows what the author did: a display busy with other work draws a little later.
constexpr DWORD kAtOnceMs = 500;
// An owner narrower than the screen, its windows beside it, and how far the author drags it over them.
constexpr LONG kNarrowWidth = 520;
constexpr LONG kDragOver = 300;

std::vector<HWND> LayerWindows(tTest& t, int layerCommand, std::initializer_list<int> indices) {
  std::vector<HWND> windows;
  for (int index : indices) windows.push_back(LayerWindow(t, layerCommand, index));
  return windows;
}
std::vector<HWND> BlockPalettes(tTest& t) {
  return LayerWindows(t, kIdmBlockLayer, {PaletteWndIndex(0, 0), PaletteWndIndex(1, 0)});
}
// The block palettes as the editor has them now (after a stage opened, new windows).
std::vector<HWND> CurrentBlockPalettes(tTest& t) {
  std::vector<HWND> windows;
  for (int index : {PaletteWndIndex(0, 0), PaletteWndIndex(1, 0)}) {
    cDialog* window = t.Editor().LayerWindow(index);
    windows.push_back(window ? window->m_hWnd : nullptr);
  }
  return windows;
}
// The editor's owned windows made anew once a stage opened, as the next start makes them too.
std::vector<HWND> ServeUntilRemade(tTest& t, HWND before) {
  EXPECT_TRUE(ServeUntil([&] { return g_pStageEditorWnd && g_pStageEditorWnd->m_hWnd &&
                                      g_pStageEditorWnd->m_hWnd != before && !IsWindow(before); },
                         &g_ModelessList))
      << "the stage editor made anew";
  t.Serve();
  Progress("the stage editor made anew");
  return CurrentBlockPalettes(t);
}
// The author clicks the editor's caption, as before any key for it.
void ClickEditor(tTest& t) { t.ClickAt(t.FreeCaptionPoint(t.Editor().m_hWnd)); }

// The author opens the saved stage with Ctrl+O; the block palettes made anew with it.
std::vector<HWND> OpenSavedStage(tTest& t) {
  HWND before = t.Editor().m_hWnd;
  g_StageEditState.m_bStageModified = 0;
  ClickEditor(t);
  cModalDriver open([](HWND) {
    Progress("the open dialog shown");
    TypeText("test.stg4_771", &g_ModelessList);
    PressKey(VK_RETURN, false, &g_ModelessList);
  });
  PressKeyWith(VK_CONTROL, 'O', &g_ModelessList);
  ExpectClosed(open, "the open dialog");
  return ServeUntilRemade(t, before);
}

// The owner's windows above it and under the box that waits over it, while the box waits.
void CheckUnderBox(const std::vector<HWND>& owned, HWND box, const tCheck& check, const std::string& when) {
  Progress("the box \"" + WindowText(box) + "\" shown");
  check(owned, when);
  for (HWND window : owned) EXPECT_TRUE(LiesAbove(box, window)) << "the box over " << WindowText(window) << ", " << when;
}

// The author opens the new-stage dialog over the editor and cancels it; seen is given the dialog
// while it waits.
void CancelNewStageDialog(tTest& t, const std::function<void(HWND)>& seen = {}) {
  ClickEditor(t);
  cModalDriver dialog([&](HWND shown) {
    Progress("the new-stage dialog shown");
    if (seen) seen(shown);
    ClickItem(shown, kIdcCancel, &g_ModelessList);
  });
  PressKeyWith(VK_CONTROL, 'N', &g_ModelessList);
  ExpectClosed(dialog, "the new-stage dialog");
}

// The author opens the owner's menu at the item of its menu bar with a click and closes it with
// Escape twice, the palette having the keyboard before.
void OpenAndCloseMenu(tTest& t, HWND palette, HWND owner, int item) {
  t.ClickAt(t.FreeCaptionPoint(palette));
  EXPECT_EQ(GetForegroundWindow(), palette) << "the palette has the keyboard";
  RECT rect = {};
  ASSERT_TRUE(GetMenuItemRect(owner, GetMenu(owner), item, &rect)) << WindowText(owner) << " has a menu bar";
  bool shown = false;
  cPopupMenuWatch escape([&](HWND) {
    shown = true;
    Progress("the menu shown");
    TypeKey(VK_ESCAPE);
    TypeKey(VK_ESCAPE);
  });
  t.ClickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  EXPECT_TRUE(ServeUntil([&] { return shown; }, &g_ModelessList)) << "the menu of " << WindowText(owner) << " showed";
  EXPECT_FALSE(escape.TimedOut()) << "Escape closed the menu of " << WindowText(owner);
  Progress("the menu closed");
}

// Once a menu or tooltip is gone: no window of the editor is topmost, each window lies above its
// owner, and a dialog the author opens next (opened by the function, given what it sees) lies above
// each of them.
void ExpectSettled(tTest& t, const std::vector<HWND>& owned, const tCheck& check, const std::string& when,
                   const std::function<void(tTest&, const std::function<void(HWND)>&)>& openDialog) {
  tTest::ExpectNoneTopmost(when);
  check(owned, when);
  Progress("settled");
  openDialog(t, [&](HWND dialog) {
    for (HWND window : owned) EXPECT_TRUE(LiesAbove(dialog, window)) << "the dialog over " << WindowText(window) << ", " << when;
  });
}

// A tooltip of the owner that shows at the point until it goes: topmost over every other window, as
// one of the editor's own while the pointer rests on a tool.
struct cShownTip {
  cShownTip(HWND owner, POINT at)
      : m_hWnd(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                               0, 0, owner, nullptr, nullptr, nullptr)) {
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.lpszText = const_cast<char*>("tooltip");
    SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageA(m_hWnd, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
    SendMessageA(m_hWnd, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    EXPECT_TRUE(IsWindowVisible(m_hWnd)) << "the tooltip shows";
  }
  ~cShownTip() { DestroyWindow(m_hWnd); }
  cShownTip(const cShownTip&) = delete;
  cShownTip& operator=(const cShownTip&) = delete;
  HWND m_hWnd;
};

// The owner made narrow at the top-left, and its windows dragged beside it, one under the other:
// nothing shows how the display stacks them.
std::vector<HWND> PutBeside(tTest& t, const std::vector<HWND>& owned) {
  if (owned.empty() || !owned[0]) return owned;
  SetWindowPos(GetWindow(owned[0], GW_OWNER), nullptr, 0, 0, kNarrowWidth, 500, SWP_NOZORDER | SWP_NOACTIVATE);
  LONG top = 60;
  for (HWND window : owned) {
    t.DragTo(window, POINT{kNarrowWidth + 40, top});
    top = RectOf(window).bottom + 10;
  }
  Progress("its windows beside the owner");
  return owned;
}

// The owner dragged back to the left where it lies over its windows beside it, as the author leaves it.
void DragBack(tTest& t, const std::vector<HWND>& owned) {
  HWND owner = GetWindow(owned[0], GW_OWNER);
  RECT common = {}, own = RectOf(owner), other = RectOf(owned[0]);
  if (!IntersectRect(&common, &own, &other)) return;
  POINT from = t.FreeCaptionPoint(owner);
  t.DragCaption(from, POINT{from.x - kDragOver, from.y});
  Progress("the owner dragged back");
}

// The author drags the owner by its caption over its windows beside it and clicks its caption: its
// windows are drawn above it at once, and still a second later.
void DragOverAndClick(tTest& t, const std::vector<HWND>& owned, const std::string& when) {
  HWND owner = GetWindow(owned[0], GW_OWNER);
  POINT from = t.FreeCaptionPoint(owner);
  t.DragCaption(from, POINT{from.x + kDragOver, from.y});
  t.ClickAt(t.FreeCaptionPoint(owner));
  Progress("the owner dragged over its windows and clicked");
  for (HWND window : owned) t.ExpectDrawnAboveWithin(window, owner, kAtOnceMs, when + ", at once");
  PumpFor(1000, &g_ModelessList);
  for (HWND window : owned) t.ExpectDrawnAboveWithin(window, owner, 0, when + ", a second later");
}

// The author drags one palette over the right half of the other's caption, its status bar left free,
// and presses on the covered palette's status bar: it comes above the one that covered it, on the
// screen too, as a window the author presses on does.
std::vector<HWND> PressCoveredPalette(tTest& t, const std::vector<HWND>& owned, const tCheck& check,
                                      const std::string& when) {
  HWND covering = owned[0], covered = owned[1];
  RECT client = {};
  GetClientRect(t.Editor().m_hWnd, &client);
  MapWindowPoints(t.Editor().m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  t.DragTo(covered, POINT{client.left + 40, client.top + 180});
  RECT below = RectOf(covered), over = RectOf(covering);
  LONG caption = CaptionRow(covered);
  t.DragTo(covering, POINT{(below.left + below.right) / 2, caption + 4 - (over.bottom - over.top)});
  over = RectOf(covering);
  POINT hidden = {(over.left + below.right) / 2, caption};
  EXPECT_EQ(WindowFromPoint(hidden), covering) << WindowText(covering) << " covers the caption, " << when;
  Progress("the palette's caption covered");
  HWND status = FindWindowExA(covered, nullptr, STATUSCLASSNAMEA, nullptr);
  EXPECT_NE(status, nullptr) << WindowText(covered) << " has a status bar";
  RECT bar = status ? RectOf(status) : RECT{};
  t.ClickAt(POINT{bar.left + 20, (bar.top + bar.bottom) / 2});
  Progress("the covered palette pressed");
  EXPECT_EQ(GetForegroundWindow(), covered) << "the pressed palette has the keyboard, " << when;
  check(owned, when);
  ServeUntil([&] { return WindowFromPoint(hidden) == covered && tTest::ScreenShowsRun(covered, hidden); },
             &g_ModelessList);
  EXPECT_TRUE(LiesAbove(covered, covering)) << WindowText(covered) << " lies under " << WindowText(covering) << ", " << when;
  EXPECT_EQ(WindowFromPoint(hidden), covered) << "the point " << hidden.x << "," << hidden.y << " is "
                                              << WindowText(WindowFromPoint(hidden)) << ", " << when;
  EXPECT_TRUE(tTest::ScreenShowsRun(covered, hidden)) << "the screen shows " << WindowText(covered) << "'s caption at "
                                                      << hidden.x << "," << hidden.y << ", " << when;
  return owned;
}

// The author works in the items' layer (the block palettes hidden), the keyboard in the editor, which
// the display raises above where they lay as the author clicks it; the pointer rests on a toolbar
// button until its tooltip shows, and Space switches the layer back to the blocks: their palettes come
// back above the editor on the screen.
std::vector<HWND> SwitchLayerUnderTooltip(tTest& t, const std::vector<HWND>& owned, const tCheck& check,
                                          const std::string& when) {
  EXPECT_NE(LayerWindow(t, kIdmItemLayer, PaletteWndIndex(1, 2)), nullptr) << "the items' palette shows";
  ClickEditor(t);
  RECT button = {};
  HWND toolbar = t.Editor().m_hWndToolbar;
  SendMessageA(toolbar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
  MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&button), 2);
  MoveCursorTo(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  HWND tip = t.Editor().m_hWndToolTip;
  EXPECT_TRUE(ServeUntil([tip] { return tip && IsWindowVisible(tip); }, &g_ModelessList)) << "the tooltip shows";
  Progress("the toolbar's tooltip shown");
  PressKey(VK_SPACE, false, &g_ModelessList);
  Progress("the layer switched");
  EXPECT_TRUE(IsWindowVisible(tip)) << "the tooltip showed as the layer switched, " << when;
  EXPECT_EQ(g_StageEditState.m_nLayer, 0) << "Space switched to the blocks";
  check(owned, when);
  return owned;
}

// The stage editor's states: a stage opened, shown again after another window closes, a restore,
// a box waiting over it.
std::vector<cOwnerState> StageEditorStates() {
  return {
      {"a stage opened with Ctrl+O",
       [](tTest& t) {
         EXPECT_EQ(SaveStageFile(g_StageDoc, kSavedStage), 1);
         return BlockPalettes(t);
       },
       [](tTest& t, const std::vector<HWND>&, const tCheck&, const std::string&) { return OpenSavedStage(t); },
       3},
      {"the last stage opened again at a restart", BlockPalettes,
       [](tTest& t, const std::vector<HWND>&, const tCheck&, const std::string&) {
         HWND before = t.Editor().m_hWnd;
         t.Restart();
         Progress("restarted");
         return ServeUntilRemade(t, before);
       },
       2},
      {"the editor shown again after the database closes", BlockPalettes,
       [](tTest& t, const std::vector<HWND>& owned, const tCheck&, const std::string&) {
         t.Menu(kIdmDatabase);
         t.Serve();
         EXPECT_NE(t.Editor().m_pDatabaseWnd, nullptr) << "the database opened";
         if (!t.Editor().m_pDatabaseWnd) return owned;
         Progress("the database opened");
         HWND database = t.Editor().m_pDatabaseWnd->m_hWndSheet;
         ClickCloseBox(database, &g_ModelessList);
         ExpectGone(database, "the database");
         return owned;
       },
       2},
      {"the editor shown again after the world map closes", BlockPalettes,
       [](tTest& t, const std::vector<HWND>& owned, const tCheck&, const std::string&) {
         EXPECT_NE(t.OpenWorldMap(), nullptr) << "the world map opened";
         if (!Map(t)) return owned;
         Progress("the world map opened");
         CloseMap(t);
         return owned;
       },
       2},
      {"the editor shown again after a sheet closes",
       [](tTest& t) { return LayerWindows(t, kIdmCharaLayer, {PaletteWndIndex(1, 1), kGroupWnd}); },
       [](tTest& t, const std::vector<HWND>& owned, const tCheck&, const std::string&) {
         EXPECT_NE(OpenCharaSheet(t), nullptr) << "the sheet opened";
         if (!t.Sheet()) return owned;
         Progress("the sheet opened");
         HWND sheet = t.Sheet()->m_hWndSheet;
         ClickItem(sheet, IDCANCEL, &g_ModelessList);
         ExpectGone(sheet, "the sheet");
         return owned;
       },
       2},
      {"the editor shown again after a dialog closes", BlockPalettes,
       [](tTest& t, const std::vector<HWND>& owned, const tCheck&, const std::string&) {
         CancelNewStageDialog(t);
         return owned;
       },
       2},
      {"the editor shown again after a dialog closes, a tooltip showing", BlockPalettes,
       [](tTest& t, const std::vector<HWND>& owned, const tCheck& check, const std::string& when) {
         RECT editor = RectOf(t.Editor().m_hWnd);
         {
           cShownTip tip(t.Editor().m_hWnd, POINT{editor.left + 16, editor.bottom - 48});
           Progress("the tooltip shown");
           CancelNewStageDialog(t);
           check(owned, when + ", the tooltip showing");
           for (HWND window : owned)
             EXPECT_TRUE(LiesAbove(tip.m_hWnd, window)) << "the tooltip over " << WindowText(window);
         }
         ExpectSettled(t, owned, check, when + ", the tooltip gone", CancelNewStageDialog);
         return owned;
       },
       2},
      {"a menu of the editor opened from its menu bar while a palette has the keyboard", BlockPalettes,
       [](tTest& t, const std::vector<HWND>& owned, const tCheck& check, const std::string& when) {
         OpenAndCloseMenu(t, owned[1], t.Editor().m_hWnd, 2);
         ExpectSettled(t, owned, check, when + ", the menu closed", CancelNewStageDialog);
         return owned;
       },
       3},
      {"a stage opened, its palettes beside the editor, the editor dragged over them and clicked",
       [](tTest& t) {
         EXPECT_EQ(SaveStageFile(g_StageDoc, kSavedStage), 1);
         return PutBeside(t, BlockPalettes(t));
       },
       [](tTest& t, const std::vector<HWND>& before, const tCheck& check, const std::string& when) {
         DragBack(t, before);
         std::vector<HWND> owned = OpenSavedStage(t);
         DragOverAndClick(t, owned, when);
         ExpectSettled(t, owned, check, when, CancelNewStageDialog);
         return owned;
       },
       2, true},
      {"the editor minimised and restored", BlockPalettes,
       [](tTest& t, const std::vector<HWND>& owned, const tCheck&, const std::string&) {
         t.ClickCaptionButton(t.Editor().m_hWnd, HTMINBUTTON);
         EXPECT_TRUE(ServeUntil([] { return IsIconic(g_hMainWnd) != FALSE; }, &g_ModelessList))
             << "the program is minimised";
         Progress("minimised");
         RECT icon = RectOf(g_hMainWnd);
         t.DoubleClickAt(POINT{(icon.left + icon.right) / 2, (icon.top + icon.bottom) / 2});
         EXPECT_TRUE(ServeUntil([] { return !IsIconic(g_hMainWnd); }, &g_ModelessList)) << "the program is restored";
         Progress("restored");
         return owned;
       },
       2},
      {"a warning box after the save question", BlockPalettes,
       [](tTest& t, const std::vector<HWND>& owned, const tCheck& check, const std::string& when) {
         g_StageEditState.m_bStageModified = 1;
         ClickEditor(t);
         // Yes to saving, the warning that follows waits over the editor, then the open dialog is
         // cancelled.
         cDialogScript script({[](HWND) {
                                 Progress("the save question shown");
                                 PressKey(VK_RETURN, false, &g_ModelessList);
                               },
                               [&](HWND box) {
                                 CheckUnderBox(owned, box, check, when + ", while the warning waits");
                                 PressKey(VK_RETURN, false, &g_ModelessList);
                               },
                               [](HWND) {
                                 Progress("the open dialog shown");
                                 PressKey(VK_ESCAPE, false, &g_ModelessList);
                               }});
         PressKeyWith(VK_CONTROL, 'O', &g_ModelessList);
         ServeUntil([&] { return script.Ran() == 3; }, &g_ModelessList);
         t.Serve();
         std::string met;
         for (const std::string& caption : script.Captions()) met += " \"" + caption + "\"";
         EXPECT_EQ(script.Ran(), 3) << "the question, the warning and the open dialog came; met:" << met;
         return owned;
       },
       2},
      {"a press on a palette's status bar while the other palette covers its caption", BlockPalettes,
       PressCoveredPalette, 3},
      {"the block palettes shown again by Space while a toolbar tooltip shows", BlockPalettes,
       SwitchLayerUnderTooltip, 2},
  };
}

void ClickToolbarButton(tTest& t, HWND toolbar, int command) {
  RECT rect = {};
  SendMessageA(toolbar, TB_GETRECT, command, reinterpret_cast<LPARAM>(&rect));
  MapWindowPoints(toolbar, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  t.ClickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

std::vector<HWND> ReopenChipPalette(tTest& t, const std::vector<HWND>&, const tCheck&, const std::string&) {
  return std::vector<HWND>{ReopenMapPalette(t, 0)};
}

// The author opens the world map from the editor's menu with the keys; its chip palette with it.
HWND OpenMapFromTheMenu(tTest& t) {
  ClickEditor(t);
  cPopupMenuWatch choose([](HWND) {
    Progress("the editor's menu shown");
    TypeKey('W');
  });
  PressKeyWith(VK_MENU, 'P', &g_ModelessList);
  EXPECT_TRUE(ServeUntil([&] { return Map(t) && Map(t)->m_pChipPalette; }, &g_ModelessList))
      << "the world map opened with its chip palette";
  EXPECT_FALSE(choose.TimedOut()) << "W chose the world map from the editor's menu";
  Progress("the world map opened from the menu");
  cWorldMapWnd* map = Map(t);
  return map && map->m_pChipPalette ? map->m_pChipPalette->m_hWnd : nullptr;
}

// The author opens the world map's settings from its menu with the keys and cancels them; seen is
// given the dialog while it waits.
void CancelMapSettings(tTest& t, const std::function<void(HWND)>& seen) {
  t.ClickAt(t.FreeCaptionPoint(Map(t)->m_hWnd));
  cPopupMenuWatch choose([](HWND) {
    Progress("the world map's menu shown");
    TypeKey('W');
  });
  cModalDriver dialog([&](HWND shown) {
    Progress("the world map's settings shown");
    seen(shown);
    ClickItem(shown, kIdcCancel, &g_ModelessList);
  });
  PressKeyWith(VK_MENU, 'S', &g_ModelessList);
  ExpectClosed(dialog, "the world map's settings");
  EXPECT_FALSE(choose.TimedOut()) << "W chose the settings from the world map's menu";
}

// The world map's states: opened again, its event palette from the toolbar, a restore of the
// program, its save question waiting.
std::vector<cOwnerState> WorldMapStates() {
  return {
      // Twenty openings, in two rows that the table's parts spread.
      {"the world map opened again", [](tTest& t) { return std::vector<HWND>{OpenMapPalette(t, 0)}; },
       ReopenChipPalette, 10},
      {"the world map opened again, ten times more", [](tTest& t) { return std::vector<HWND>{OpenMapPalette(t, 0)}; },
       ReopenChipPalette, 10},
      {"the event palette opened from the toolbar", [](tTest& t) { return std::vector<HWND>{OpenMapPalette(t, 1)}; },
       [](tTest& t, const std::vector<HWND>&, const tCheck&, const std::string&) {
         ClickToolbarButton(t, Map(t)->m_hWndToolbar, kWorldMapModeButtons[0]);
         ClickToolbarButton(t, Map(t)->m_hWndToolbar, kWorldMapModeButtons[1]);
         EXPECT_TRUE(ServeUntil([&] { return Map(t)->m_pEventPalette != nullptr; }, &g_ModelessList))
             << "the toolbar opened the event palette";
         Progress("the event palette opened from the toolbar");
         cDialog* palette = Map(t)->m_pEventPalette;
         return std::vector<HWND>{palette ? palette->m_hWnd : nullptr};
       },
       5},
      {"the program minimised and restored over the world map",
       [](tTest& t) { return std::vector<HWND>{OpenMapPalette(t, 0)}; },
       [](tTest& t, const std::vector<HWND>& owned, const tCheck&, const std::string&) {
         // As the shell does from the taskbar: the map has no caption button for it.
         ShowWindow(g_hMainWnd, SW_MINIMIZE);
         HWND map = Map(t)->m_hWnd;
         EXPECT_TRUE(ServeUntil([map] { return !IsWindowVisible(map); }, &g_ModelessList))
             << "the map went with the program";
         Progress("minimised");
         SendMessageA(g_hMainWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
         t.Serve();
         Progress("restored");
         return owned;
       },
       2},
      {"a menu of the world map opened from its menu bar while its palette has the keyboard",
       [](tTest& t) { return std::vector<HWND>{OpenMapPalette(t, 0)}; },
       [](tTest& t, const std::vector<HWND>& owned, const tCheck& check, const std::string& when) {
         OpenAndCloseMenu(t, owned[0], Map(t)->m_hWnd, 1);
         ExpectSettled(t, owned, check, when + ", the menu closed", CancelMapSettings);
         return owned;
       },
       3},
      {"the world map opened from the menu, its palette beside it, the map dragged over it and clicked",
       [](tTest& t) { return PutBeside(t, std::vector<HWND>{OpenMapPalette(t, 0)}); },
       [](tTest& t, const std::vector<HWND>& owned, const tCheck& check, const std::string& when) {
         DragBack(t, owned);
         CloseMap(t);
         std::vector<HWND> opened = {OpenMapFromTheMenu(t)};
         DragOverAndClick(t, opened, when);
         ExpectSettled(t, opened, check, when, CancelMapSettings);
         return opened;
       },
       2, true},
      {"the world map's save question waiting", [](tTest& t) { return std::vector<HWND>{OpenMapPalette(t, 0)}; },
       [](tTest& t, const std::vector<HWND>& owned, const tCheck& check, const std::string& when) {
         RECT client = {};
         GetClientRect(Map(t)->m_hWnd, &client);
         MapWindowPoints(Map(t)->m_hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
         t.ClickAt(POINT{client.right - 60, client.bottom - 60});  // a chip placed: the map is changed
         cModalDriver question([&](HWND box) {
           CheckUnderBox(owned, box, check, when + ", while the question waits");
           PressKey(VK_ESCAPE, false, &g_ModelessList);
         });
         ClickCloseBox(Map(t)->m_hWnd, &g_ModelessList);
         ExpectClosed(question, "the save question");
         return owned;
       },
       2},
  };
}

// A table whose rows are tests of their own: each state's windows are opened and dragged into
// their owner, then the state is brought about as often as the row says, and the windows checked
// each time.
template <int Count>
class cOwnerStateTest : public cTablePartTest<OwnedWindowTest, Count> {
protected:
  void RunStates(const std::vector<cOwnerState>& states) {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X display";
    for (size_t index : this->PartRows(states.size())) {
      SCOPED_TRACE(states[index].m_strName);
      cRowProgress progress(index);
      RunState(states[index]);
    }
  }

private:
  void RunState(const cOwnerState& state) {
    std::vector<HWND> windows = state.m_fnOpen(*this);
    for (size_t i = 0; i < windows.size(); ++i) {
      ASSERT_NE(windows[i], nullptr) << "window " << i << " of the state opened";
      if (!state.m_bBeside) this->DragInto(windows[i], GetWindow(windows[i], GW_OWNER));
    }
    Progress(state.m_bBeside ? "its windows opened" : "its windows opened and dragged into their owners");
    tCheck check = [this](const std::vector<HWND>& owned, const std::string& when) {
      this->ExpectEachAboveItsOwner(owned, when);
    };
    for (int time = 1; time <= state.m_nTimes && !this->HasFailure(); ++time) {
      std::string when = "time " + std::to_string(time);
      Progress(when + ": the state brought about");
      windows = state.m_fnReach(*this, windows, check, when);
      Progress(when + ": the state reached");
      check(windows, when);
      Progress(when + ": its windows checked");
    }
  }
};

class StageEditorStatesTest : public cOwnerStateTest<13> {};
class WorldMapStatesTest : public cOwnerStateTest<7> {};
}  // namespace

TEST_P(StageEditorOwnedOrderTest, AnOwnedWindowStaysAboveItsOwner) { RunRows(StageEditorRows()); }
TEST_P(WorldMapOwnedOrderTest, AnOwnedWindowStaysAboveItsOwner) { RunRows(WorldMapRows()); }
TEST_P(StageEditorStatesTest, ItsWindowsStayAboveTheEditor) { RunStates(StageEditorStates()); }
TEST_P(WorldMapStatesTest, ItsWindowsStayAboveTheMap) { RunStates(WorldMapStates()); }

INSTANTIATE_TEST_SUITE_P(Rows, StageEditorOwnedOrderTest, StageEditorOwnedOrderTest::EachPart());
INSTANTIATE_TEST_SUITE_P(Rows, WorldMapOwnedOrderTest, WorldMapOwnedOrderTest::EachPart());
INSTANTIATE_TEST_SUITE_P(Rows, StageEditorStatesTest, StageEditorStatesTest::EachPart());
INSTANTIATE_TEST_SUITE_P(Rows, WorldMapStatesTest, WorldMapStatesTest::EachPart());
