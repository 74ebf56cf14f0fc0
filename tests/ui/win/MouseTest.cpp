/*
 * Tests how windows turn the real cursor and button state into held, pressed and released flags,
 * and when a right click counts. The first two tests call UpdateMouse directly and compare a
 * window's flags after each step. The last two pump messages and let the window ask IsRightClicked
 * on each one, so there the order of press, pump and release matters. Cursor and buttons are
 * shared by all windows, which is why a press taken by one window is gone for the next.
 */
#include <gtest/gtest.h>

#include "app/win/cShellWin.h"
#include "tests/support/TestSupport.h"
#include "tests/support/win/BoxAnswerer.h"
#include "tests/support/win/ProbeDialog.h"
#include "tests/support/win/UserInput.h"
#include "tests/ui/win/TestTemplates.h"
#include "ui/win/cModelessList.h"

namespace {
const POINT kAway = {900, 700};  // off every window of these tests

class MouseTest : public ::testing::Test {
protected:
  MouseTest() {
    InstallShellWin();
    // The cursor keeps its place from one test to the next, so it is moved off the windows before
    // any is made.
    MoveCursorTo(kAway);
    PumpMessages(&m_List);
  }
  ~MouseTest() override {
    // A button left down by a failed assertion would carry over into the next test. The pump then
    // serves the releases while the shell and the list still exist.
    ReleaseButton(VK_LBUTTON);
    ReleaseButton(VK_RBUTTON);
    PumpMessages(&m_List);
    SetShell(nullptr);
  }
  cScratchFolder m_Folder;
  cTestMainWindow m_Main;
  cModelessList m_List;
};

// The screen point at (x, y) from a window's view origin.
POINT ViewPoint(const cWindow& window, int32_t x, int32_t y) {
  // The view origin is added first, so a negative y reaches above the view: with the view below a
  // toolbar, y = -10 lands on the toolbar.
  POINT point = {window.m_nViewX + x, window.m_nViewY + y};
  ClientToScreen(window.m_hWnd, &point);
  return point;
}

struct cEdges {
  int32_t m_bDown, m_bPressed, m_bReleased;
  bool operator==(const cEdges& other) const {
    return m_bDown == other.m_bDown && m_bPressed == other.m_bPressed && m_bReleased == other.m_bReleased;
  }
};
// Lets a failed comparison print the three flags by name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const cEdges& edges) {
  return out << "{held " << edges.m_bDown << ", pressed " << edges.m_bPressed << ", released " << edges.m_bReleased
             << "}";
}

// The window's state of one button after an update with the mask.
cEdges Update(cWindow& window, int button, int32_t mask) {
  // A result of 1 means the cursor was over the view, so this helper suits only steps where it is;
  // elsewhere the tests call UpdateMouse themselves.
  EXPECT_EQ(window.UpdateMouse(0, mask), 1);
  const cMouseState& m = window.m_Mouse;
  return button == VK_LBUTTON ? cEdges{m.m_bLDown, m.m_bLPressed, m.m_bLReleased}
                              : cEdges{m.m_bRDown, m.m_bRPressed, m.m_bRReleased};
}

// Counts the right clicks a window takes, asking on every message as windows with popups do.
template <int Tag>
void CountRightClicks(cProbeDialog<Tag>& dialog, int& clicks) {
  // Asking on every message also catches a click reported twice, since the count would then go
  // past 1.
  dialog.m_OnMessage = [&clicks](cProbeDialog<Tag>& self, UINT, WPARAM, LPARAM) { clicks += self.IsRightClicked(); };
}
}  // namespace

TEST_F(MouseTest, PressIsReportedOnceToTheFirstWindowThatSeesItAndEachWindowSeesItsRelease) {
  // Two windows at one place: the cursor is over both views.
  cProbeDialog<70> first(kToolTemplate, nullptr, &m_List, 100, 100);
  cProbeDialog<71> second(kToolTemplate, nullptr, &m_List, 100, 100);
  first.Create(0, 1);
  second.Create(0, 1);
  MoveCursorTo(ViewPoint(first, 20, 10));
  PumpMessages(&m_List);
  for (int button : {VK_LBUTTON, VK_RBUTTON}) {
    PressButton(button);
    // Mask 1 must not use up the press: the next call, with mask 7, still reports it.
    EXPECT_EQ(Update(first, button, 1), (cEdges{1, 0, 0})) << "bit 0 refreshes the held state alone";
    EXPECT_EQ(Update(first, button, 7), (cEdges{1, 1, 0})) << button;
    // The second window misses the press but does record the button as held, and that is what lets
    // it notice its own release further down.
    EXPECT_EQ(Update(second, button, 7), (cEdges{1, 0, 0})) << "reported once, to the first window";
    EXPECT_EQ(Update(first, button, 7), (cEdges{1, 0, 0})) << "the press is an edge";
    ReleaseButton(button);
    EXPECT_EQ(Update(first, button, 7), (cEdges{0, 0, 1}));
    EXPECT_EQ(Update(first, button, 7), (cEdges{0, 0, 0})) << "the release is an edge";
    EXPECT_EQ(Update(second, button, 7), (cEdges{0, 0, 1})) << "each window sees its own release";
    PressButton(button);
    EXPECT_EQ(Update(second, button, 7), (cEdges{1, 1, 0})) << "a new press goes to whoever looks first";
    EXPECT_EQ(Update(first, button, 7), (cEdges{1, 0, 0}));
    ReleaseButton(button);
    // Mask 3 still clears the held flag, so the release passes without being reported.
    EXPECT_EQ(Update(first, button, 3), (cEdges{0, 0, 0})) << "without bit 2 no release is noted";
  }
}

TEST_F(MouseTest, CursorOutsideTheViewLeavesTheStateAloneUnlessForced) {
  // A view below one toolbar row and above a status bar.
  cProbeDialog<72> window(kToolTemplate, nullptr, &m_List, 100, 100);
  window.SetGeometry(200, 100, 100, 100, 640, 480, 0, 0, 1, 1, 0, 0);
  window.Create(0, 1);
  // The outside points below rest on these two values: with a height of 100 the view's rows are 0
  // to 99, so y = 100 is the first one past it.
  ASSERT_EQ(window.m_nViewY, g_nToolbarRowHeight);
  ASSERT_EQ(window.m_nViewHeight, 100);
  POINT inside = ViewPoint(window, 30, 5);
  MoveCursorTo(inside);
  // Sets the position (30, 5) that the outside updates must leave unchanged.
  EXPECT_EQ(window.UpdateMouse(0, 7), 1);
  EXPECT_EQ(window.m_Mouse.x, 30);
  EXPECT_EQ(window.m_Mouse.y, 5) << "measured from the view's origin below the toolbar";

  struct cOutside {
    int32_t m_nX, m_nY;
    const char* m_pWhere;
  } outside[] = {{30, -10, "over the toolbar"}, {30, 100, "over the status bar"}, {200, 20, "right of the view"},
                 {-5, 20, "left of the window"}};
  for (const cOutside& where : outside) {
    MoveCursorTo(ViewPoint(window, where.m_nX, where.m_nY));
    PressButton(VK_LBUTTON);
    EXPECT_EQ(window.UpdateMouse(0, 7), 0) << where.m_pWhere;
    EXPECT_EQ(window.m_Mouse.x, 30) << where.m_pWhere;
    EXPECT_EQ(window.m_Mouse.m_bLDown, 0) << "the press is not seen from " << where.m_pWhere;
    ReleaseButton(VK_LBUTTON);
  }
  // The cursor still stands at the last outside point, (-5, 20), so forcing the update stores
  // those coordinates, negative x included.
  EXPECT_EQ(window.UpdateMouse(1, 7), 1) << "forced";
  EXPECT_EQ(window.m_Mouse.x, -5);
  EXPECT_EQ(window.m_Mouse.y, 20);

  // A press made outside is seen once the cursor is back, and so is a release made outside.
  PressButton(VK_LBUTTON);
  // Looking from outside must not use up the press, or the update made inside would show it as
  // held but not pressed.
  window.UpdateMouse(0, 7);
  MoveCursorTo(inside);
  EXPECT_EQ(Update(window, VK_LBUTTON, 7), (cEdges{1, 1, 0}));
  MoveCursorTo(ViewPoint(window, 30, -10));
  ReleaseButton(VK_LBUTTON);
  EXPECT_EQ(window.UpdateMouse(0, 7), 0);
  // The held flag stays at 1 although the button is up; that stale value is what makes the later
  // update inside report a release.
  EXPECT_EQ(window.m_Mouse.m_bLDown, 1);
  MoveCursorTo(inside);
  EXPECT_EQ(Update(window, VK_LBUTTON, 7), (cEdges{0, 0, 1}));
}

namespace {
// Serves the messages of a button just pressed or released: on a loaded machine its message reaches
// the queue a little after the button's state shows, so it is waited for (a second at most).
void PumpButtonMessages(cModelessList& list) {
  // No handles are passed, so this waits for queue input alone. MWMO_INPUTAVAILABLE makes it
  // return at once for input already queued, even if an earlier call has seen it. After a timeout
  // the pump runs all the same.
  MsgWaitForMultipleObjectsEx(0, nullptr, 1000, QS_MOUSEBUTTON, MWMO_INPUTAVAILABLE);
  PumpMessages(&list);
}

// A right click where the cursor is; between runs with the right button down.
void RightClick(cModelessList& list, void (*between)() = nullptr) {
  PressButton(VK_RBUTTON);
  PumpButtonMessages(list);
  if (between) between();
  ReleaseButton(VK_RBUTTON);
  PumpButtonMessages(list);
  // Undoes a left press made by between. It comes after the right release has been served, so that
  // the click is judged with the left button still down.
  ReleaseButton(VK_LBUTTON);
  PumpMessages(&list);
}
}  // namespace

TEST_F(MouseTest, RightButtonHeldAsTheWindowOpensIsNotAClickOnIt) {
  struct cCase {
    POINT m_ptAtOpening;
    const char* m_pWhere;
  } cases[] = {{kAway, "away from the window"}, {{130, 130}, "over the window"}};
  for (const cCase& c : cases) {
    MoveCursorTo(c.m_ptAtOpening);
    // Pressed before the window exists, so the window never sees the button go down.
    PressButton(VK_RBUTTON);
    cProbeDialog<73> window(kToolTemplate, nullptr, &m_List, 100, 100);
    int clicks = 0;
    CountRightClicks(window, clicks);
    window.Create(0, 1);
    SetActiveWindow(window.m_hWnd);
    EXPECT_EQ(window.m_bRightArmed, 0) << c.m_pWhere;
    // The release happens over the view of the active window, so the unarmed state is the one
    // thing left to refuse the click.
    MoveCursorTo(ViewPoint(window, 20, 10));
    PumpMessages(&m_List);
    ReleaseButton(VK_RBUTTON);
    PumpMessages(&m_List);
    EXPECT_EQ(clicks, 0) << "the click that opened the window, " << c.m_pWhere;
    EXPECT_EQ(window.m_bRightArmed, 1) << "armed once the button was seen up";
    RightClick(m_List);
    EXPECT_EQ(clicks, 1) << c.m_pWhere;
  }
}

TEST_F(MouseTest, RightClickCountsOnlyOverTheInitialisedActiveWindowWithTheLeftButtonUp) {
  cProbeDialog<74> window(kToolTemplate, nullptr, &m_List, 100, 100);
  int clicks = 0;
  CountRightClicks(window, clicks);
  window.Create(0, 1);
  SetActiveWindow(window.m_hWnd);
  MoveCursorTo(ViewPoint(window, 20, 10));
  PumpMessages(&m_List);
  RightClick(m_List);
  EXPECT_EQ(clicks, 1);
  // RightClick takes a plain function pointer, so these lambdas cannot capture: this one pumps
  // without the list, and the later one reaches its window through s_lpInstance.
  RightClick(m_List, [] {
    PressButton(VK_LBUTTON);
    PumpMessages();
  });
  EXPECT_EQ(clicks, 1) << "the left button held";
  // Placed apart from the first window, so the cursor stays over that one's view and only the
  // active window changes.
  cProbeDialog<75> other(kToolTemplate, nullptr, &m_List, 500, 400);
  other.Create(0, 1);
  RightClick(m_List, [] { SetActiveWindow(cProbeDialog<75>::s_lpInstance->m_hWnd); });
  EXPECT_EQ(clicks, 1) << "another window became active meanwhile";
  SetActiveWindow(window.m_hWnd);
  window.m_bInitialized = 0;
  RightClick(m_List);
  EXPECT_EQ(clicks, 1) << "not initialised";
  // With the conditions met again the count goes from 1 to 2, which shows that the refusals came
  // from the conditions and left nothing stuck.
  window.m_bInitialized = 1;
  RightClick(m_List);
  EXPECT_EQ(clicks, 2);
}
