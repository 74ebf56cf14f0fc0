// The real editor on a virtual display keeps its palettes above the window that owns them in every
// state an author brings about with the palettes inside that window: a stage opened, a restart that
// opens the last stage, the editor shown again after the database, the world map or a dialog closes,
// a minimise and restore, a box waiting over the editor; and the world map's chip palette when the
// map opens again, with its event palette, and while the map's save question waits. Driven from this
// program with the mouse and the keys at real screen positions; each state is checked in the window
// order, with WindowFromPoint and on the screen's pixels. tests/e2e/owned-order-run.sh runs it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/support/win/ScreenInput.h"
#include "tests/support/win/WindowStacking.h"
#include "tools/desktop/ProgramStart.h"

namespace fs = std::filesystem;

namespace {
const char* const kEditorCaption = "ヴォンタリス";
const char* const kCommonBlocks = "[コモン]ブロックパレット";
const char* const kStageBlocks = "[ステージ]ブロックパレット";
const char* const kWorldMap = "ワールドマップ";
const char* const kChipPalette = "マップチップパレット";
const char* const kEventPalette = "イベントパレット";
const char* const kStageName = "owned";
// How long a state may take to come about on a loaded machine (two busy processors take seconds
// for a window), and how long the display is given to report all it has to once it has.
constexpr DWORD kStateMs = 60000;
constexpr DWORD kSettleMs = 500;

std::string TextOf(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The row of a table that runs now, and since when, for its progress lines.
std::string g_strRow;
DWORD g_nRowStart = 0;

// A line "row: step (seconds into the row)" as a row reaches a step: a part stopped at its time
// limit shows where it stood.
void Progress(const std::string& step) {
  char seconds[32];
  snprintf(seconds, sizeof seconds, " (%.1f s)", (GetTickCount() - g_nRowStart) / 1000.0);
  PrintProgress(g_strRow + ": " + step + seconds);
}
void BeginRow(const std::string& row) {
  g_strRow = row;
  g_nRowStart = GetTickCount();
  Progress("begins");
}

// Waits (polling) until the condition holds; whether it came to hold within the time.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = kStateMs) {
  for (DWORD start = GetTickCount(); !condition();) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

void Press(WORD key) { SendTogether({KeyInput(key, false), KeyInput(key, true)}); }
POINT Middle(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// The middle row of a window's caption.
LONG CaptionRow(HWND window) {
  TITLEBARINFO title = {};
  title.cbSize = sizeof title;
  GetTitleBarInfo(window, &title);
  return (title.rcTitleBar.top + title.rcTitleBar.bottom) / 2;
}
// Hit tests cross to the editor's process: a few points of the caption's row, not every pixel.
LRESULT HitTest(HWND window, LONG x, LONG y) { return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)); }
// Points of the caption's row that the window's own hit test calls caption, every few pixels from
// the left.
std::vector<POINT> CaptionPoints(HWND window) {
  RECT rect = RectOf(window);
  LONG row = CaptionRow(window);
  std::vector<POINT> points;
  for (LONG x = rect.left; x < rect.right; x += 6)
    if (HitTest(window, x, row) == HTCAPTION) points.push_back(POINT{x, row});
  return points;
}
// The middle of a caption button (HTCLOSE, HTMINBUTTON), sought from the right; false without one.
bool ButtonPoint(HWND window, LRESULT button, POINT& middle) {
  RECT rect = RectOf(window);
  LONG row = CaptionRow(window);
  for (LONG x = rect.right - 1; x > rect.left; x -= 2)
    if (HitTest(window, x, row) == button) {
      LONG left = x;
      while (left > rect.left && HitTest(window, left - 1, row) == button) --left;
      middle = POINT{(left + x) / 2, row};
      return true;
    }
  return false;
}

// A run of the screen's pixels along a caption: enough that a window's pixels and its owner's
// cannot agree by chance all along it.
constexpr LONG kRun = 24;
std::vector<COLORREF> ScreenRun(POINT point) {
  HDC screen = GetDC(nullptr);
  std::vector<COLORREF> run;
  for (LONG dx = 0; dx < kRun; ++dx) run.push_back(GetPixel(screen, point.x + dx, point.y));
  ReleaseDC(nullptr, screen);
  return run;
}

// The editor's process and its windows, as this driver sees them from outside.
class OwnedOrderRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "needs an X display: tests/e2e/owned-order-run.sh";
    LayOutProject();
    ASSERT_TRUE(Start()) << "the editor started and showed its window";
  }
  void TearDown() override { End(); }

  // The factory project with data\ made from default\, as the first start's Yes makes it.
  static void LayOutProject() {
    fs::remove_all("run");
    fs::create_directories("run/e_data");
    for (const char* folder : {"bmp", "e_bmp"})
      fs::copy(BuildTreePath((std::string("project\\") + folder).c_str()), fs::path("run") / folder,
               fs::copy_options::recursive);
    fs::copy(BuildTreePath("project\\default"), "run/data", fs::copy_options::recursive);
  }
  bool Start() {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string program = BuildTreePath("tests\\VontarisQuick.exe");
    if (!StartProgram(program.c_str(), "\"" + program + "\"", FALSE, "run", startup, m_Process)) return false;
    return WaitFor([&] { return Editor() != nullptr; });
  }
  void End() {
    if (!m_Process.hProcess) return;
    if (WaitForSingleObject(m_Process.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(m_Process.hProcess, 1);
      WaitForSingleObject(m_Process.hProcess, 10000);
    }
    CloseHandle(m_Process.hThread);
    CloseHandle(m_Process.hProcess);
    m_Process = {};
  }

  // The editor's shown top-level windows, the top of the order first.
  std::vector<HWND> Shown() const {
    struct cSearch {
      DWORD m_nProcess;
      std::vector<HWND> m_vFound;
    } search{m_Process.dwProcessId, {}};
    struct cVisit {
      static BOOL CALLBACK Proc(HWND window, LPARAM data) {
        auto& found = *reinterpret_cast<cSearch*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == found.m_nProcess && IsWindowVisible(window)) found.m_vFound.push_back(window);
        return TRUE;
      }
    };
    EnumWindows(cVisit::Proc, reinterpret_cast<LPARAM>(&search));
    return search.m_vFound;
  }
  // The shown window of that caption (the start of it for the editor, whose caption names the
  // stage), on the screen: the main frame bears the editor's name far outside it, or as an icon.
  HWND Window(const char* caption, bool prefix = false) const {
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}, common = {};
    for (HWND window : Shown()) {
      std::string text = TextOf(window);
      bool named = prefix ? text.rfind(caption, 0) == 0 : text == caption;
      RECT rect = RectOf(window);
      if (named && !IsIconic(window) && IntersectRect(&common, &rect, &screen)) return window;
    }
    return nullptr;
  }
  HWND Editor() const { return Window(kEditorCaption, true); }
  HWND WaitWindow(const char* caption, bool prefix = false) const {
    HWND found = nullptr;
    WaitFor([&] { return (found = Window(caption, prefix)) != nullptr; });
    return found;
  }
  // A new window of that caption: not the one given.
  HWND WaitNewWindow(const char* caption, HWND before, bool prefix = false) const {
    HWND found = nullptr;
    WaitFor([&] { return (found = Window(caption, prefix)) != nullptr && found != before; });
    return found;
  }
  bool WaitGone(HWND window) const {
    return WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); });
  }

  // The author drags the window by its caption by the given distance.
  void DragBy(HWND window, LONG dx, LONG dy) {
    std::vector<POINT> points = CaptionPoints(window);
    ASSERT_FALSE(points.empty()) << TextOf(window) << " has a caption";
    POINT from = points[points.size() / 2];
    RestAt(from);
    m_DragStart = "the press on " + TextOf(GetAncestor(WindowFromPoint(from), GA_ROOT)) +
                  (IsWindowEnabled(window) ? "" : ", the window disabled");
    RECT start = RectOf(window);
    POINT to = {from.x + dx, from.y + dy};
    SendTogether({ButtonAt(VK_LBUTTON, false, from)});
    MoveCursorTo(POINT{from.x + dx / 2, from.y + dy / 2});
    MoveCursorTo(to);
    // The author lets go once the window has come along, and nudges the pointer while it has not:
    // the editor's move loop may yet be handed a place the pointer crossed before (see RestAt).
    int polls = 0;
    WaitFor([&] {
      if (RectOf(window).left == start.left + dx && RectOf(window).top == start.top + dy) return true;
      if (++polls % 50 != 0) return false;
      if (polls == 50)
        std::printf("the drag of %s lies at %ld,%ld: the pointer nudged\n", TextOf(window).c_str(),
                    static_cast<long>(RectOf(window).left), static_cast<long>(RectOf(window).top));
      SendTogether({PointerTo(POINT{to.x + 1, to.y}), PointerTo(to)});
      return false;
    });
    SendTogether({ButtonAt(VK_LBUTTON, true, to)});
    // The editor's move loop ends with the release; one that still holds the mouse is left with
    // Escape, the button let go again.
    if (WaitFor([&] { return !(Input().flags & GUI_INMOVESIZE); })) return;
    ADD_FAILURE() << "the drag of " << TextOf(window) << " did not end; " << InputState();
    Press(VK_ESCAPE);
    ReleaseButton(VK_LBUTTON);
  }
  // Drags the window so that its top-left corner lies at the point.
  void DragTo(HWND window, POINT corner) {
    RECT rect = RectOf(window);
    DragBy(window, corner.x - rect.left, corner.y - rect.top);
    EXPECT_TRUE(WaitFor([&] { return RectOf(window).left == corner.x && RectOf(window).top == corner.y; }))
        << TextOf(window) << " dragged from (" << rect.left << ", " << rect.top << ") to (" << corner.x << ", "
        << corner.y << "); it lies at (" << RectOf(window).left << ", " << RectOf(window).top << ")"
        << (IsWindow(window) ? "" : ", gone") << "; " << m_DragStart << "; " << InputState();
  }
  // A click on a point of the window's caption that no other window covers; the window is active then.
  void ClickCaption(HWND window) {
    for (POINT point : CaptionPoints(window))
      if (WindowFromPoint(point) == window) {
        ClickAt(point);
        EXPECT_TRUE(WaitFor([&] { return Input().hwndActive == window; }))
            << TextOf(window) << " active after a click on its caption; " << InputState();
        return;
      }
    ADD_FAILURE() << "the caption of " << TextOf(window) << " is covered";
  }
  void ClickPart(HWND window, LRESULT button) {
    POINT middle = {};
    ASSERT_TRUE(ButtonPoint(window, button, middle)) << TextOf(window) << " has the caption button " << button;
    ClickAt(middle);
  }

  // A point of the window's caption over its owner's body and outside every other shown window of
  // the editor, where a run of pixels along the caption is the window's alone.
  bool CaptionPointOver(HWND window, HWND owner, POINT& found) const {
    std::vector<RECT> others;
    for (HWND other : Shown())
      if (other != window && other != owner) others.push_back(RectOf(other));
    return FreeRunPoint(CaptionPoints(window), RectOf(owner), others, kRun, found);
  }
  // What the screen shows along the window's caption while it lies above its owner and is not the
  // active window: what it must show again in each state.
  void Remember(HWND window) {
    HWND owner = GetWindow(window, GW_OWNER);
    POINT point = {};
    ASSERT_TRUE(CaptionPointOver(window, owner, point)) << TextOf(window) << " lies inside its owner";
    ASSERT_TRUE(WaitFor([&] { return LiesAbove(window, owner) && WindowFromPoint(point) == window; }))
        << TextOf(window) << " lies above its owner to begin with";
    Sleep(kSettleMs);
    RECT rect = RectOf(window);
    m_Caption[TextOf(window)] = {POINT{point.x - rect.left, point.y - rect.top}, ScreenRun(point)};
  }

  // The window lies above its owner in the window order, the point of its caption is its own to the
  // system, and the screen shows its caption there.
  void ExpectAboveItsOwner(HWND window, const std::string& when) {
    SCOPED_TRACE(when);
    ASSERT_TRUE(window && IsWindowVisible(window)) << "the window is shown";
    HWND owner = GetWindow(window, GW_OWNER);
    auto remembered = m_Caption.find(TextOf(window));
    ASSERT_NE(remembered, m_Caption.end()) << TextOf(window);
    RECT rect = RectOf(window);
    POINT point = {rect.left + remembered->second.m_ptOffset.x, rect.top + remembered->second.m_ptOffset.y};
    auto holds = [&] {
      return LiesAbove(window, owner) && WindowFromPoint(point) == window && ScreenRun(point) == remembered->second.m_vRun;
    };
    // The editor may still be lifting its windows as the state's last messages come (a window
    // shown again is activated on the way, which the display raises): a window lifted again shows
    // its caption once the editor has repainted it, a moment later. So it must hold, and hold again
    // a moment after.
    bool held = WaitFor(holds);
    if (held) {
      Sleep(kSettleMs);
      held = WaitFor(holds);
    }
    if (held) return;
    int failures = Failures();
    EXPECT_TRUE(LiesAbove(window, owner)) << TextOf(window) << " lies below " << TextOf(owner);
    EXPECT_EQ(WindowFromPoint(point), window)
        << "the point " << point.x << "," << point.y << " of its caption is " << TextOf(WindowFromPoint(point));
    EXPECT_TRUE(ScreenRun(point) == remembered->second.m_vRun)
        << "the screen at " << point.x << "," << point.y << " shows " << TextOf(window) << "'s caption; "
        << InputState();
    if (Failures() == failures) ADD_FAILURE() << TextOf(window) << " was not seen above its owner within the time";
  }
  // Each window of these captions above its owner, once the display has had time to report all it
  // had to: a display that raises an owner later, as it maps it, must not leave a window under it.
  void ExpectEachAboveItsOwner(const std::vector<const char*>& captions, const std::string& when) {
    Sleep(kSettleMs);
    for (const char* caption : captions) {
      HWND window = WaitWindow(caption);
      EXPECT_NE(window, nullptr) << caption << " shown, " << when;
      if (window) ExpectAboveItsOwner(window, when);
    }
    Progress("the palettes checked above their owner");
  }

  // A new stage saved under a name, its two block palettes dragged into the editor, side by side.
  void MakeStageWithPalettesInside() {
    BeginRow("the new stage");
    PressWith(VK_CONTROL, 'N');
    HWND dialog = WaitWindow("ステージの新規作成");
    ASSERT_NE(dialog, nullptr) << "the new-stage dialog shown";
    Progress("the new-stage dialog shown");
    Press(VK_RETURN);
    ASSERT_NE(WaitWindow(kStageBlocks), nullptr) << kStageBlocks << " shown";
    PressWith(VK_CONTROL, 'S');
    // The warning that no player is placed yet, then the name.
    HWND warning = WaitWindow("警告");
    ASSERT_NE(warning, nullptr) << "the warning shown";
    Progress("the warning shown");
    Press(VK_RETURN);
    ASSERT_NE(WaitWindow("保存先のファイルの選択"), nullptr) << "the save dialog shown";
    Type(kStageName);
    Press(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(std::string("run/data/stg4/") + kStageName + ".stg4_771"); }))
        << "the stage saved";
    Progress("the stage saved");
    RECT editor = RectOf(Editor());
    for (const char* caption : {kCommonBlocks, kStageBlocks}) ASSERT_NE(WaitWindow(caption), nullptr) << caption << " shown";
    DragTo(WaitWindow(kCommonBlocks), POINT{editor.left + 70, editor.top + 190});
    DragTo(WaitWindow(kStageBlocks), POINT{editor.left + 70, editor.top + 340});
    Progress("the palettes dragged into the editor");
    ClickCaption(Editor());
    Remember(WaitWindow(kCommonBlocks));
    Remember(WaitWindow(kStageBlocks));
  }
  // The world map with its chip palette dragged inside it.
  void OpenMapWithPaletteInside() {
    BeginRow("the world map");
    OpenWorldMap();
    HWND map = WaitWindow(kWorldMap);
    ASSERT_NE(map, nullptr) << kWorldMap << " shown";
    ASSERT_NE(WaitWindow(kChipPalette), nullptr) << kChipPalette << " shown";
    Progress("the world map opened");
    RECT rect = RectOf(map);
    DragTo(WaitWindow(kChipPalette), POINT{rect.left + 180, rect.top + 240});
    ClickCaption(map);
    Remember(WaitWindow(kChipPalette));
  }
  void OpenWorldMap() {
    ClickCaption(Editor());
    Choose('P', {'W'});
  }
  // A menu of the active window by its mnemonic, then its items by theirs, each once its menu shows.
  void Choose(WORD menu, std::initializer_list<WORD> items) {
    // The menus of the choice before close first.
    ASSERT_TRUE(WaitFor([&] { return Menus() == 0; })) << "no menu is open";
    size_t open = 0;
    WORD pressed = menu;
    PressWith(VK_MENU, menu);
    for (WORD item : items) {
      ASSERT_TRUE(WaitFor([&] { return Menus() > open; }))
          << "the menu opened for " << static_cast<char>(pressed) << "; " << InputState();
      open = Menus();
      Press(pressed = item);
    }
  }
  // The menus the editor shows now.
  size_t Menus() const {
    size_t count = 0;
    char name[16] = {};
    for (HWND window : Shown())
      if (GetClassNameA(window, name, sizeof name) && std::string(name) == "#32768") ++count;
    return count;
  }

  // A moment for the editor, and a message it answers as it reads its queue: the editor reads what
  // its display reports only as its queue runs dry. (Wine's input-idle event, once set, stays set.)
  void LetEditorCatchUp() const {
    Sleep(50);
    std::vector<HWND> shown = Shown();
    DWORD_PTR answer = 0;
    if (!shown.empty()) SendMessageTimeoutA(shown.front(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer);
  }
  // The pointer brought to the point and left there until the editor has twice caught up with it
  // still there. The editor reads its display's reports of where the pointer crossed late, after
  // input sent since, and passes each on as a move of the system's pointer: one between a press and
  // its release would drag a caption or leave a close box unpressed. Where one came, the pointer is
  // brought back.
  void RestAt(POINT point) {
    MoveCursorTo(point);
    for (int settled = 0, again = 0; settled < 2 && again < 5;) {
      LetEditorCatchUp();
      POINT at = {};
      if (GetCursorPos(&at) && at.x == point.x && at.y == point.y) {
        ++settled;
        continue;
      }
      std::printf("the pointer was taken to %ld,%ld before the press at %ld,%ld: brought back\n",
                  static_cast<long>(at.x), static_cast<long>(at.y), static_cast<long>(point.x),
                  static_cast<long>(point.y));
      MoveCursorTo(point);
      settled = 0;
      ++again;
    }
  }
  // Each press and release carries its point: the system places it there whatever moved the pointer
  // between them.
  void ClickAt(POINT point) {
    RestAt(point);
    SendTogether({ButtonAt(VK_LBUTTON, false, point), ButtonAt(VK_LBUTTON, true, point)});
  }
  // The four events with the first press's time, one double click however late they arrive.
  void DoubleClickAt(POINT point) {
    RestAt(point);
    const DWORD time = GetTickCount();
    SendTogether({ButtonAt(VK_LBUTTON, false, point, time), ButtonAt(VK_LBUTTON, true, point, time),
                  ButtonAt(VK_LBUTTON, false, point, time), ButtonAt(VK_LBUTTON, true, point, time)});
  }

  // A key with a modifier held (VK_CONTROL, VK_MENU, VK_SHIFT). As a window of the editor gains
  // the X input focus, Wine sets up every key the X server does not hold, and ours come from here;
  // the editor reads that report as its queue runs dry. So the modifier is held until the editor has
  // twice caught up with it still down, pressed again where Wine took it back.
  void PressWith(WORD modifier, WORD key) {
    SendTogether({KeyInput(modifier, false)});
    for (int settled = 0, again = 0; settled < 2 && again < 5;) {
      LetEditorCatchUp();
      if (GetAsyncKeyState(modifier) & 0x8000) {
        ++settled;
        continue;
      }
      std::printf("the key %u was taken back by Wine before the key %u: pressed again\n", modifier, key);
      SendTogether({KeyInput(modifier, false)});
      settled = 0;
      ++again;
    }
    SendTogether({KeyInput(key, false), KeyInput(key, true), KeyInput(modifier, true)});
  }
  void Type(const std::string& text) {
    for (char c : text) {
      SHORT scan = VkKeyScanA(c);
      if (HIBYTE(scan) & 1) PressWith(VK_SHIFT, LOBYTE(scan));
      else Press(LOBYTE(scan));
    }
  }

  // Where the editor's keys go now.
  GUITHREADINFO Input() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(m_Process.dwThreadId, &info);
    return info;
  }
  std::string InputState() const {
    GUITHREADINFO info = Input();
    char focus[64] = {};
    GetClassNameA(info.hwndFocus, focus, sizeof focus);
    return "active \"" + TextOf(info.hwndActive) + "\", focus in a " + focus + " of \"" +
           TextOf(GetAncestor(info.hwndFocus, GA_ROOT)) + "\"" + (info.flags & GUI_INMENUMODE ? ", in a menu" : "") +
           (info.flags & GUI_INMOVESIZE ? ", moving a window" : "") + ", foreground \"" +
           TextOf(GetForegroundWindow()) + "\"";
  }

  // The failures of this test so far.
  static int Failures() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  }

  PROCESS_INFORMATION m_Process = {};
  std::string m_DragStart;  // what lay under the last drag's press, for its failure message
  struct cCaptionRun {
    POINT m_ptOffset;  // from the window's top-left
    std::vector<COLORREF> m_vRun;
  };
  std::map<std::string, cCaptionRun> m_Caption;
};

const std::vector<const char*> kBlockPalettes = {kCommonBlocks, kStageBlocks};

TEST_F(OwnedOrderRunTest, TheStageEditorsPalettesStayAboveIt) {
  MakeStageWithPalettesInside();
  if (HasFatalFailure()) return;
  const struct cState {
    const char* m_pName;
    int m_nTimes;
    std::function<void()> m_fnReach;
  } states[] = {
      {"a stage opened with Ctrl+O", 3,
       [&] {
         HWND before = Editor();
         ClickCaption(before);
         PressWith(VK_CONTROL, 'O');
         ASSERT_NE(WaitWindow("読み込むファイルの選択"), nullptr) << "the open dialog shown";
         Progress("the open dialog shown");
         Type(std::string(kStageName) + ".stg4_771");
         Press(VK_RETURN);
         ASSERT_NE(WaitNewWindow(kEditorCaption, before, true), nullptr) << "the editor made anew";
         Progress("the stage opened");
       }},
      {"the last stage opened by the start", 2,
       [&] {
         ClickCaption(Editor());
         PressWith(VK_MENU, VK_F4);
         ASSERT_EQ(WaitForSingleObject(m_Process.hProcess, kStateMs), WAIT_OBJECT_0) << "the editor ended";
         Progress("the editor ended");
         End();
         ASSERT_TRUE(Start()) << "the editor started again and showed its window";
         Progress("the editor started again");
         ASSERT_NE(WaitWindow(kStageBlocks), nullptr) << kStageBlocks << " shown";
       }},
      {"the editor shown again after the database closes", 3,
       [&] {
         ClickCaption(Editor());
         Choose('P', {'D'});
         HWND database = WaitWindow("データベース");
         ASSERT_NE(database, nullptr) << "the database shown";
         Progress("the database shown");
         PressWith(VK_MENU, VK_F4);
         ASSERT_TRUE(WaitGone(database)) << "the database closed";
       }},
      {"the editor shown again after the world map closes", 3,
       [&] {
         OpenWorldMap();
         HWND map = WaitWindow(kWorldMap);
         ASSERT_NE(map, nullptr) << kWorldMap << " shown";
         Progress("the world map shown");
         ClickPart(map, HTCLOSE);
         ASSERT_TRUE(WaitGone(map)) << kWorldMap << " closed";
       }},
      {"the editor shown again after a dialog closes", 2,
       [&] {
         ClickCaption(Editor());
         PressWith(VK_CONTROL, 'N');
         HWND dialog = WaitWindow("ステージの新規作成");
         ASSERT_NE(dialog, nullptr) << "the new-stage dialog shown";
         Progress("the new-stage dialog shown");
         ClickAt(Middle(RectOf(GetDlgItem(dialog, 1001))));  // キャンセル
         ASSERT_TRUE(WaitGone(dialog)) << "the new-stage dialog closed";
       }},
      {"the editor minimised and restored", 3,
       [&] {
         HWND editor = Editor();
         ClickPart(editor, HTMINBUTTON);
         ASSERT_TRUE(WaitGone(editor)) << "the editor minimised";
         Progress("minimised");
         // The program's icon, at the foot of the screen.
         HWND icon = nullptr;
         ASSERT_TRUE(WaitFor([&] {
           for (HWND window : Shown())
             if (IsIconic(window)) icon = window;
           return icon != nullptr;
         })) << "the program's icon shown";
         DoubleClickAt(Middle(RectOf(icon)));
         ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(editor); })) << "the editor restored";
         Progress("restored");
       }},
      {"a warning box after the save question", 2,
       [&] {
         // A block painted: the stage is changed. Yes to saving it before another opens; the
         // warning that follows waits over the editor; the open dialog is then left.
         RECT editor = RectOf(Editor());
         ClickAt(POINT{editor.right - 120, editor.top + 150});
         PressWith(VK_CONTROL, 'O');
         HWND question = WaitWindow("保存確認");
         ASSERT_NE(question, nullptr) << "the save question";
         Progress("the save question shown");
         Press(VK_RETURN);
         HWND warning = WaitWindow("警告");
         ASSERT_NE(warning, nullptr) << "the warning shown";
         Progress("the warning shown");
         ExpectEachAboveItsOwner(kBlockPalettes, "while the warning waits");
         for (const char* caption : kBlockPalettes)
           EXPECT_TRUE(LiesAbove(warning, Window(caption))) << "the warning over " << caption;
         Press(VK_RETURN);
         HWND open = WaitWindow("読み込むファイルの選択");
         ASSERT_NE(open, nullptr) << "the open dialog shown";
         Progress("the open dialog shown");
         Press(VK_ESCAPE);
         ASSERT_TRUE(WaitGone(open)) << "the open dialog closed";
       }},
  };
  // Each state is brought about until it fails once; the next state goes on from there.
  for (size_t row = 0; row < std::size(states); ++row) {
    const cState& state = states[row];
    BeginRow("state row " + std::to_string(row));
    int failures = Failures();
    for (int time = 1; time <= state.m_nTimes && Failures() == failures; ++time) {
      std::string when = std::string(state.m_pName) + ", time " + std::to_string(time);
      SCOPED_TRACE(when);
      Progress("time " + std::to_string(time) + ": the state brought about");
      state.m_fnReach();
      if (Failures() == failures) ExpectEachAboveItsOwner(kBlockPalettes, when);
    }
  }
}

TEST_F(OwnedOrderRunTest, TheWorldMapsChipPaletteStaysAboveItAsTheMapOpensAgain) {
  OpenMapWithPaletteInside();
  if (HasFatalFailure()) return;
  int failures = Failures();
  BeginRow("the world map opened again");
  for (int time = 1; time <= 20 && Failures() == failures; ++time) {
    std::string when = "the world map opened again, time " + std::to_string(time);
    Progress("time " + std::to_string(time));
    HWND map = WaitWindow(kWorldMap);
    ASSERT_NE(map, nullptr) << kWorldMap << " shown, " << when;
    ClickPart(map, HTCLOSE);
    ASSERT_TRUE(WaitGone(map)) << kWorldMap << " closed, " << when;
    OpenWorldMap();
    ASSERT_NE(WaitNewWindow(kWorldMap, map), nullptr) << kWorldMap << " opened again, " << when;
    ExpectEachAboveItsOwner({kChipPalette}, when);
  }
}

TEST_F(OwnedOrderRunTest, TheWorldMapsPalettesStayAboveIt) {
  OpenMapWithPaletteInside();
  if (HasFatalFailure()) return;
  HWND map = WaitWindow(kWorldMap);
  ASSERT_NE(map, nullptr) << kWorldMap << " shown";
  BeginRow("the world map's save question");
  int failures = Failures();
  for (int time = 1; time <= 2 && Failures() == failures; ++time) {
    std::string when = "while the map's save question waits, time " + std::to_string(time);
    Progress("time " + std::to_string(time));
    // A click on the map changes it; its close box asks whether to save; Cancel keeps it open.
    RECT client = RectOf(map);
    ClickAt(POINT{client.right - 80, client.bottom - 80});
    ClickPart(map, HTCLOSE);
    HWND question = WaitWindow("保存確認");
    ASSERT_NE(question, nullptr) << "the save question shown, " << when;
    Progress("the save question shown");
    ExpectEachAboveItsOwner({kChipPalette}, when);
    EXPECT_TRUE(LiesAbove(question, Window(kChipPalette))) << "the question over the palette";
    Press(VK_ESCAPE);
    ASSERT_TRUE(WaitGone(question)) << "the save question closed, " << when;
    ExpectEachAboveItsOwner({kChipPalette}, "after the question, time " + std::to_string(time));
  }
  // The event palette from the map's menu (Edit, the palette, events), dragged inside the map too.
  BeginRow("the event palette");
  ClickCaption(map);
  Choose('E', {'P', 'E'});
  HWND events = WaitWindow(kEventPalette);
  ASSERT_NE(events, nullptr) << kEventPalette << " shown";
  Progress("the event palette shown");
  RECT rect = RectOf(map);
  DragTo(events, POINT{rect.left + 380, rect.top + 240});
  ClickCaption(map);
  Remember(events);
  failures = Failures();
  for (int time = 1; time <= 5 && Failures() == failures; ++time) {
    std::string when = "the event palette opened again, time " + std::to_string(time);
    Progress("time " + std::to_string(time));
    ClickCaption(map);
    Choose('E', {'P', 'M'});
    ASSERT_TRUE(WaitGone(events)) << kEventPalette << " closed, " << when;
    Choose('E', {'P', 'E'});
    ExpectEachAboveItsOwner({kEventPalette}, when);
  }
}
}  // namespace
