// The world map window and its palette while one of their dialogs or boxes waits for the author:
// the map does not close under its event palette's number dialog, whichever way the author tries,
// and its question before closing keeps the palette from taking clicks. With the mouse and the
// keyboard themselves.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <tuple>

#include "tests/project/win/WorldMapFixture.h"
#include "tests/support/win/DialogItems.h"
#include "ui/win/cModelessList.h"

namespace {
constexpr int kCmdEventMode = 40072;

class WorldMapHoldTest : public WorldMapWndTest {
protected:
  // A click of the left button at the point; both halves are queued before they are served, as a
  // press on a caption or a close box starts a loop of its own that waits for the release.
  void ClickAt(POINT point) {
    MoveCursorTo(point);
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
    Pump();
  }

  // The first point of the window's caption, from the right, that is of the hit-test area.
  POINT CaptionPoint(LRESULT area) {
    RECT rect = {};
    GetWindowRect(Window(), &rect);
    int y = rect.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = rect.right - 1; x > rect.left; --x)
      if (SendMessageA(Window(), WM_NCHITTEST, 0, MAKELPARAM(x, y)) == area) return POINT{x - 2, y};
    ADD_FAILURE() << "no such area on the caption";
    return POINT{rect.left, y};
  }

public:
  // The author's ways of closing the map window.
  void CloseByAltF4() {
    ClickAt(CaptionPoint(HTCAPTION));
    PressKeyWith(VK_MENU, VK_F4, &g_ModelessList);
  }
  void CloseByCloseBox() { ClickAt(CaptionPoint(HTCLOSE)); }
  void CloseByMenu() {
    RECT item = {};
    ASSERT_TRUE(GetMenuItemRect(Window(), GetMenu(Window()), 0, &item));
    HMENU file = GetSubMenu(GetMenu(Window()), 0);
    ChooseFromMenus([file] { ClickMenuItem(file, kCmdWorldMapExit); });
    ClickAt(POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    StopChoosingFromMenus();
  }

  // The screen point over the middle of a picture cell.
  POINT CellPoint(int column, int row) {
    POINT point = {Map().m_nViewX + 32 * column + 16, Map().m_nViewY + 32 * row + 16};
    ClientToScreen(Window(), &point);
    return point;
  }
  // A left click on a picture cell, queued and not yet served: the map is busy elsewhere.
  void QueueClickOnCell(int column, int row) {
    MoveCursorTo(CellPoint(column, row));
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
  }
  // What the map window shows while a dialog of its own waits: the registered windows of the editor
  // that still take input, the mode and which palettes exist.
  std::string Behind(HWND dialog) {
    std::string text = "mode " + std::to_string(Editor().Mode()) + (ChipPalette() ? " chips" : "") +
                       (EventPalette() ? " events" : "");
    for (cDialog* window : g_ModelessList.m_Windows)
      if (window->m_hWnd && window->m_hWnd != dialog && !(GetWindowLongA(window->m_hWnd, GWL_STYLE) & WS_CHILD) &&
          IsWindowEnabled(window->m_hWnd))
        text += " free:" + WindowText(window->m_hWnd);
    if (IsWindowEnabled(Window())) text += " free:map";
    return text;
  }

  // Calls a check every 20 ms of served messages, whichever loop serves them, while it lives.
  class cWindowWatch {
  public:
    explicit cWindowWatch(std::function<void()> check) : m_Check(std::move(check)) {
      s_pWatch = this;
      m_nTimer = SetTimer(nullptr, 0, 20, Tick);
    }
    ~cWindowWatch() {
      KillTimer(nullptr, m_nTimer);
      s_pWatch = nullptr;
    }

  private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
      if (s_pWatch) s_pWatch->m_Check();
    }
    static inline cWindowWatch* s_pWatch = nullptr;
    std::function<void()> m_Check;
    UINT_PTR m_nTimer = 0;
  };

  // The window of this thread with the title, shown or not; null when none.
  static HWND ThreadWindowTitled(const char* title) {
    struct cSearch {
      const char* m_pTitle;
      HWND m_hWnd;
    } search = {title, nullptr};
    struct cVisit {
      static BOOL CALLBACK Proc(HWND window, LPARAM data) {
        cSearch* search = reinterpret_cast<cSearch*>(data);
        if (WindowText(window) == search->m_pTitle) search->m_hWnd = window;
        return search->m_hWnd ? FALSE : TRUE;
      }
    };
    EnumThreadWindows(GetCurrentThreadId(), cVisit::Proc, reinterpret_cast<LPARAM>(&search));
    return search.m_hWnd;
  }

  // A click of the event palette's button as the author makes it.
  void ClickPaletteButton(int id) {
    RECT rect = {};
    GetWindowRect(GetDlgItem(EventPalette()->m_hWnd, id), &rect);
    ClickAt(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  }
};

}  // namespace

TEST_F(WorldMapHoldTest, TheMapStaysOpenWhileItsEventPalettesNumberDialogRuns) {
  const struct {
    const char* m_pName;
    void (WorldMapHoldTest::*m_pClose)();
  } rows[] = {
      {"a click on its caption, then Alt+F4", &WorldMapHoldTest::CloseByAltF4},
      {"its close box", &WorldMapHoldTest::CloseByCloseBox},
      {"its menu's exit", &WorldMapHoldTest::CloseByMenu},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    if (!g_pStageEditorWnd->m_pWorldMapWnd || !IsWindow(Window())) OpenWorldMap();
    Command(kCmdEventMode);
    ASSERT_NE(EventPalette(), nullptr);
    HWND map = Window();
    std::string caption;
    cModalDriver driver([&](HWND dialog) {
      caption = WindowText(dialog);
      MoveToScreenCorner(dialog);
      EXPECT_FALSE(IsWindowEnabled(map)) << "the map waits for the dialog";
      (this->*row.m_pClose)();
      EXPECT_TRUE(IsWindow(map)) << "the map is still there";
      if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, kIdcCancel, 0);
    });
    ClickPaletteButton(kIdcTemplateCount);  // "ﾃﾞｰﾀ数"
    ASSERT_TRUE(ServeUntil([&] { return driver.Ran() && !IsWindow(driver.Dialog()); }, &g_ModelessList));
    EXPECT_EQ(caption, "データ数");
    ASSERT_TRUE(IsWindow(map));
    EXPECT_EQ(Window(), map);
    EXPECT_NE(EventPalette(), nullptr);
    EXPECT_EQ(g_WorldMap.m_vTemplate.Count(), 1) << "the count stays as it was";
    EXPECT_TRUE(IsWindowEnabled(map));
    EXPECT_TRUE(IsWindowEnabled(EventPalette()->m_hWnd));
    EXPECT_EQ(GetActiveWindow(), EventPalette()->m_hWnd) << "the palette is in front again";
  }
}

// While the event dialog of a click on the map waits, the map is not closed, whichever way the author
// tries, and no second event dialog opens: not from a click on another cell, nor from a call.
TEST_F(WorldMapHoldTest, TheMapStaysOpenWithOneEventDialogWhileItWaits) {
  const struct {
    const char* m_pName;
    std::function<void()> m_Try;
  } rows[] = {
      {"a click on its caption, then Alt+F4", [this] { CloseByAltF4(); }},
      {"its close box", [this] { CloseByCloseBox(); }},
      {"its menu's exit", [this] { CloseByMenu(); }},
      {"a click on another cell", [this] { ClickAt(CellPoint(7, 3)); }},
      {"a second dialog asked for",
       [this] {
         cWorldEvent other = NamedEvent("別");
         EXPECT_EQ(Map().RunEventDialog(other, kRunDisableOthers), 0) << "refused";
       }},
  };
  EditConfig.m_bEditBeforePlacing = 1;
  int column = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.m_pName);
    if (!g_pStageEditorWnd->m_pWorldMapWnd || !IsWindow(Window())) OpenWorldMap();
    if (Editor().Mode() != 1) Command(kCmdEventMode);
    ASSERT_NE(EventPalette(), nullptr);
    HWND map = Window();
    std::string caption;
    int dialogs = 0;
    cModalDriver driver([&](HWND dialog) {
      caption = WindowText(dialog);
      MoveToScreenCorner(dialog);
      row.m_Try();
      for (HWND window : ThreadWindows()) dialogs += WindowText(window) == "イベント";
      EXPECT_TRUE(IsWindow(map)) << "the map is still there";
      if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, kIdcCancel, 0);
    });
    // Each on a cell of its own: two clicks on one cell in quick succession make a double click.
    ClickAt(CellPoint(column++, 1));
    ASSERT_TRUE(ServeUntil([&] { return driver.Ran() && !Map().m_pEventDlg; }, &g_ModelessList));
    EXPECT_EQ(caption, "イベント");
    EXPECT_EQ(dialogs, 1) << "one event dialog";
    ASSERT_TRUE(IsWindow(map));
    EXPECT_EQ(Window(), map);
    EXPECT_EQ(Events(), "") << "Cancel places nothing";
    EXPECT_TRUE(IsWindowEnabled(map));
  }
}

// A changed map asks before it closes; meanwhile a click on the event palette's list selects nothing.
TEST_F(WorldMapHoldTest, ThePaletteTakesNoClickWhileTheMapAsksBeforeClosing) {
  g_WorldMap.m_vTemplate.push_back(NamedEvent("町"));
  OpenWorldMap();
  Command(kCmdEventMode);
  ASSERT_NE(EventPalette(), nullptr);
  ClickCell(2, 2);
  ASSERT_EQ(State().m_nSelect, 0);
  HWND list = EventPalette()->List().m_hWnd;
  std::string caption;
  cModalDriver driver([&](HWND box) {
    caption = WindowText(box);
    MoveToScreenCorner(box);
    EXPECT_FALSE(IsWindowEnabled(EventPalette()->m_hWnd)) << "the palette waits for the answer";
    ClickListBoxRow(list, 1, VK_LBUTTON, &g_ModelessList);
    EXPECT_EQ(State().m_nSelect, 0) << "the click selected nothing";
    EXPECT_EQ(GetActiveWindow(), box);
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  Command(kCmdWorldMapExit);
  EXPECT_TRUE(driver.Ran());
  EXPECT_EQ(caption, "保存確認");
  EXPECT_TRUE(IsWindow(Window())) << "Cancel keeps the map open";
  EXPECT_TRUE(IsWindowEnabled(EventPalette()->m_hWnd));
  EXPECT_EQ(GetActiveWindow(), Window()) << "the map is in front again";
}

// Input typed ahead of the event dialog: a click on the map opens it, and what the author typed
// right after reaches the map before the dialog shows (it shows once the queue is empty). None of
// it may act behind the dialog: the Space switched the mode (a new chip palette free to take
// clicks), the edit menu opened on the held map and its clear question asked inside the dialog's
// loop, whose end freed the map while the dialog still waited.
namespace {
struct cTypeAhead {
  const char* m_pName;
  void (*m_pType)();
};

void PrintTo(const cTypeAhead& row, std::ostream* out) { *out << row.m_pName; }


void AltWith(WORD key) {
  HoldKey(VK_MENU);
  TypeKey(key);
  LetGoKey(VK_MENU);
}

// What opens the event dialog: a click on a map cell, or on the event palette's "編集".
enum class eOpener { kMapCell, kPaletteEdit };

void PrintTo(eOpener opener, std::ostream* out) { *out << (opener == eOpener::kMapCell ? "a map cell" : "編集"); }

class WorldMapTypeAheadTest : public WorldMapHoldTest,
                              public ::testing::WithParamInterface<std::tuple<eOpener, cTypeAhead>> {
protected:
  // The opening click, queued and not yet served.
  void QueueOpeningClick(eOpener opener) {
    if (opener == eOpener::kMapCell) {
      QueueClickOnCell(3, 2);
      return;
    }
    RECT rect = {};
    GetWindowRect(GetDlgItem(EventPalette()->m_hWnd, kIdcTemplateEdit), &rect);
    MoveCursorTo(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    PressButton(VK_LBUTTON);
    ReleaseButton(VK_LBUTTON);
  }
};
}  // namespace

TEST_P(WorldMapTypeAheadTest, NothingTypedAheadOfTheEventDialogActsBehindIt) {
  EditConfig.m_bEditBeforePlacing = 1;
  cWorldEvent town = NamedEvent("町");
  g_WorldMap.PlaceEvent(town, 1, 1);
  SaveMapFile();
  OpenWorldMap();
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  PressKey(VK_SPACE, false, &g_ModelessList);
  ASSERT_NE(EventPalette(), nullptr);
  std::string behind;
  int dialogs = 0, boxes = 0;
  cWindowWatch watch([&] {
    if (HWND box = ThreadWindowTitled("データクリアの確認")) {
      ++boxes;
      PostMessageA(box, WM_COMMAND, IDYES, 0);
    }
    HWND dialog = ThreadWindowTitled("イベント");
    if (!dialog || !IsWindowVisible(dialog) || dialogs++) return;
    behind = Behind(dialog);
    PostMessageA(dialog, WM_COMMAND, kIdcCancel, 0);
  });
  QueueOpeningClick(std::get<0>(GetParam()));
  std::get<1>(GetParam()).m_pType();
  bool ended = ServeUntil(
      [&] { return dialogs && !Map().m_pEventDlg && !ThreadWindowTitled("データクリアの確認"); }, &g_ModelessList);
  EXPECT_TRUE(ended) << "dialogs " << dialogs << ", boxes " << boxes;
  PumpUntilIdle(&g_ModelessList);
  EXPECT_EQ(behind, "mode 1 events") << "the map and its palette wait for the dialog";
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(boxes, 0) << "no box opens behind the dialog";
  ASSERT_TRUE(g_pStageEditorWnd->m_pWorldMapWnd && IsWindow(Window())) << "the map is still open";
  EXPECT_EQ(Events(), "町@1,1#0") << "Cancel places nothing, and nothing was cleared";
  EXPECT_EQ(Editor().Mode(), 1);
  ASSERT_NE(EventPalette(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(EventPalette()->m_hWnd));
  EXPECT_TRUE(IsWindowEnabled(Window()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WorldMapTypeAheadTest,
    ::testing::Combine(::testing::Values(eOpener::kMapCell, eOpener::kPaletteEdit), ::testing::Values(cTypeAhead{"Space", [] { TypeKey(VK_SPACE); }},
                      cTypeAhead{"TheEditMenusClearQuestionAnsweredYes",
                                 [] {
                                   AltWith('E');
                                   TypeKey('C');
                                   TypeKey('V');
                                   TypeKey('Y');
                                 }},
                      cTypeAhead{"TheEditMenusPaletteChange",
                                 [] {
                                   AltWith('E');
                                   TypeKey('P');
                                   TypeKey('M');
                                 }},
                      cTypeAhead{"AltF4", [] { AltWith(VK_F4); }},
                      cTypeAhead{"CtrlZ",
                                 [] {
                                   HoldKey(VK_CONTROL);
                                   TypeKey('Z');
                                   LetGoKey(VK_CONTROL);
                                 }})),
    [](const ::testing::TestParamInfo<std::tuple<eOpener, cTypeAhead>>& info) {
      return std::string(std::get<0>(info.param) == eOpener::kMapCell ? "MapCell_" : "PaletteEdit_") +
             std::get<1>(info.param).m_pName;
    });
