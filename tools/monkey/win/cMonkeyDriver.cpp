/*
 * Sends an editor a row of actions, drawn from a seed or read from an earlier log, and judges it
 * after each one. Run is the loop: it restarts an ended editor, has Perform choose a target and
 * send the input, waits in Settle, logs the action and calls Check. Perform's branches fill in
 * cActionFacts, which Check holds against the process, its windows and the files of the folder.
 * Notes and m_bSilent last for one action, while m_Hashes, m_bCloseAsked and m_EndWatch carry over
 * to the next.
 */
#include "tools/monkey/win/cMonkeyDriver.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "tools/monkey/win/MonkeyInput.h"
#include "tools/monkey/win/ProjectFiles.h"
#include "tools/monkey/win/ScreenShot.h"

namespace {

// A window that does not answer this long hangs.
constexpr DWORD kHangMs = 10000;
// The longest an action waits for the editor to come to rest.
constexpr DWORD kSettleMs = 3000;

std::string PointText(POINT at) { return "(" + std::to_string(at.x) + "," + std::to_string(at.y) + ")"; }

// GetClientRect puts the corner at 0,0, so the rectangle is shifted to where that corner lies on
// the screen.
RECT ClientOnScreen(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  POINT corner = {0, 0};
  ClientToScreen(window, &corner);
  OffsetRect(&client, corner.x, corner.y);
  return client;
}

POINT Middle(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// Draws from the visible part only, so a window that hangs over the screen's edge still gets its
// clicks. With nothing visible the whole rectangle serves, and MayAim has to turn the point down.
POINT PointIn(const RECT& rect, int x, int y) {
  RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  RECT within = {};
  if (!IntersectRect(&within, &rect, &screen)) within = rect;
  return POINT{PointAt(within.left, within.right - within.left, x), PointAt(within.top, within.bottom - within.top, y)};
}

// The middle of a window's caption, where a click brings it to the front and does nothing else.
POINT CaptionPoint(const RECT& window) {
  // With a frame of 3 and a caption of 20, a window whose top is at 100 gives y = 100 + 3 + 10 =
  // 113.
  int frame = GetSystemMetrics(SM_CYFIXEDFRAME);
  return POINT{(window.left + window.right) / 2, window.top + frame + GetSystemMetrics(SM_CYCAPTION) / 2};
}

// A stable draw from a text, for the choices of an action that has no draws of its own.
uint32_t DrawOf(const std::string& text) { return static_cast<uint32_t>(HashBytes(text.data(), text.size()) >> 16); }

const char* WaitName(eWaitKind wait) {
  // Indexed by the enum's value, so the names must keep the order of eWaitKind, and a new kind
  // needs a name here.
  static const char* const kNames[] = {"window", "box", "file dialog", "folder dialog", "modal dialog"};
  return kNames[static_cast<int>(wait)];
}

bool IsFileDialog(const cEditorWindow& window) {
  return window.m_eWait == eWaitKind::kFileDialog || window.m_eWait == eWaitKind::kFolderDialog;
}

std::string Hex(DWORD value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
  return text;
}

}  // namespace

cMonkeyDriver::cMonkeyDriver(const cMonkeyOptions& options)
    : m_Options(options), m_Run(options.m_strEditor, options.m_strFolder) {}

// An editor still running after an early return is ended by m_Run's own destructor, which runs
// after this body.
cMonkeyDriver::~cMonkeyDriver() {
  if (m_pLog) std::fclose(m_pLog);
}

// Returns 0 without findings, 1 with some, and 2 when the run could not begin: no log, nothing to
// replay, unreadable menus or a failed first start.
int cMonkeyDriver::Run() {
  // Opening the log empties it, so the replay must come from another file.
  m_pLog = std::fopen(m_Options.m_strLog.c_str(), "wb");
  if (!m_pLog) return 2;
  std::vector<cMonkeyAction> replay;
  if (!m_Options.m_strReplay.empty()) {
    replay = ReplayActions();
    if (replay.empty()) {
      Write("# no actions to replay in " + m_Options.m_strReplay);
      return 2;
    }
    // With 50 logged actions, a wish for 0 or 80 becomes 50 and a wish for 20 stays, which keeps
    // replay[number - 1] within the list.
    if (m_Options.m_nActions <= 0 || m_Options.m_nActions > static_cast<int>(replay.size()))
      m_Options.m_nActions = static_cast<int>(replay.size());
    Write("# replay of " + m_Options.m_strReplay + ", " + std::to_string(m_Options.m_nActions) + " actions");
  } else {
    Write("# seed " + std::to_string(m_Options.m_nSeed) + ", " + std::to_string(m_Options.m_nActions) + " actions");
  }
  Write("# editor " + m_Options.m_strEditor + " in " + m_Options.m_strFolder);
  if (!m_Menus.Load(m_Options.m_strEditor)) {
    Write("# the editor's menus cannot be read");
    return 2;
  }
  m_Hashes = HashProject(m_Options.m_strFolder, {});
  if (!StartEditor(0)) return 2;
  cActionPlan plan(m_Options.m_nSeed);
  int number = 1;
  for (; number <= m_Options.m_nActions; ++number) {
    // An editor that ended is started again only when another action is due, so none is started
    // after the last one.
    if (!m_Run.Running() && !StartEditor(number)) break;
    cMonkeyAction action = replay.empty() ? plan.Next() : replay[static_cast<size_t>(number - 1)];
    m_strWhere.clear();
    m_strNotes.clear();
    m_bSilent = false;
    cActionFacts facts = Perform(action);
    // Noted before Settle, as the editor may end in answer to this very action. The flag then
    // stays until the next start, because a close may take effect some actions later.
    m_bCloseAsked = m_bCloseAsked || MayClose(facts);
    std::string silent;
    eSettle settle = Settle(silent);
    if (settle == eSettle::kBusy) Note("not at rest after " + std::to_string(kSettleMs / 1000) + " s");
    facts.m_bEditorEnded = settle == eSettle::kGone;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04d ", number);
    // ReplayActions reads these lines back through ParseLogLine, so a change of their form must be
    // made on both sides. The text goes out as UTF-8 and is turned back into the code page there.
    Write(prefix + Utf8FromAnsi(FormatAction(action)) + " | " + m_strWhere + (m_strNotes.empty() ? "" : " | " + m_strNotes));
    Check(number, facts, settle, silent);
  }
  // The picture comes before Stop, which takes the editor's windows away.
  SaveScreen(BesideLog("last.bmp"));
  m_Run.Stop();
  // Right after a full run and after a break alike: number is then one past the last action, or
  // the action that was never made.
  Write("# " + std::to_string(number - 1) + " actions, " + std::to_string(m_nRestarts) + " restarts of the editor, " +
        std::to_string(m_vFindings.size()) + " findings");
  for (const auto& seen : m_Seen)
    if (seen.second > 1) Write("# seen " + std::to_string(seen.second) + " times: " + seen.first);
  return m_vFindings.empty() ? 0 : 1;
}

std::vector<cMonkeyAction> cMonkeyDriver::ReplayActions() const {
  std::vector<cMonkeyAction> actions;
  std::ifstream in(m_Options.m_strReplay, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    cMonkeyAction action;
    // Only lines that parse become actions, and a replay numbers them anew from 1.
    if (ParseLogLine(AnsiFromUtf8(line), action)) actions.push_back(action);
  }
  return actions;
}

bool cMonkeyDriver::StartEditor(int number) {
  // Number 0 stands for the first start of the run, which is no restart.
  if (number > 0) ++m_nRestarts;
  m_bCloseAsked = false;
  m_EndWatch.Restart();
  if (m_Run.Start()) {
    Write("# editor started");
    // Hashed again once the editor is up, so that files it writes while starting are not charged
    // to the next action.
    m_Hashes = HashProject(m_Options.m_strFolder, m_Hashes);
    return true;
  }
  Found(number, "start", "the editor did not start or showed no window within a minute");
  return false;
}

cActionFacts cMonkeyDriver::Perform(const cMonkeyAction& action) {
  cActionFacts facts;
  // The facts hold a copy of the action, which PerformMenuKeys may change to tell what was really
  // made of it.
  facts.m_Action = action;
  switch (action.m_eKind) {
    case eMonkeyKind::kKey: PerformKey(action, facts); break;
    case eMonkeyKind::kType: PerformType(action, facts); break;
    case eMonkeyKind::kMenuKeys: PerformMenuKeys(action, facts); break;
    case eMonkeyKind::kMenuClick: PerformMenuClick(action, facts); break;
    case eMonkeyKind::kLeave: PerformLeave(action, facts); break;
    // Clicks, the wheel and drags all aim at a point and share one path.
    default: PerformPointed(action, facts); break;
  }
  return facts;
}

// Chooses a window, then a control in it or the window itself, then a point, and only then sends
// input. The survey is fresh for each action, since the one before may have opened or closed
// windows.
void cMonkeyDriver::PerformPointed(const cMonkeyAction& action, cActionFacts& facts) {
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  int index = ChooseTarget(survey, action.m_nWindow);
  if (index < 0) return;
  const cEditorWindow& window = survey.m_vWindows[static_cast<size_t>(index)];
  // Free clicks never go into a file dialog, where they could reach files outside the scratch
  // folder. The spot, unused here, serves as the draw for the file name.
  if (IsFileDialog(window)) {
    PerformFileDialog(window, action.m_nWindow, action.m_nSpot, facts);
    return;
  }
  std::vector<HWND> controls = ControlsOf(window.m_hWnd);
  int spot = ChooseSpot(action.m_nSpot, static_cast<int>(controls.size()));
  RECT rect = window.m_rcWindow;
  std::string target = "\"" + window.m_strCaption + "\"";
  // A negative spot means the window itself, with its whole rectangle as the target.
  if (spot >= 0) {
    HWND control = controls[static_cast<size_t>(spot)];
    GetWindowRect(control, &rect);
    target += " " + ClassOf(control) + "#" + std::to_string(GetDlgCtrlID(control));
  }
  POINT at = PointIn(rect, action.m_nX, action.m_nY);
  m_strWhere = target + " " + PointText(at);
  if (!MayAim(at)) return;
  // Read before the input is sent, as the click may close the window or put another one under the
  // point.
  facts.m_eHit = HitAt(at);
  switch (action.m_eKind) {
    case eMonkeyKind::kClick: Click(at, VK_LBUTTON, 1); break;
    case eMonkeyKind::kRightClick: Click(at, VK_RBUTTON, 1); break;
    case eMonkeyKind::kDoubleClick: Click(at, VK_LBUTTON, 2); break;
    case eMonkeyKind::kWheel:
      MoveCursorTo(at);
      Pace();
      TurnWheel(action.m_nNotches);
      break;
    case eMonkeyKind::kDrag: {
      POINT to = PointIn(rect, action.m_nToX, action.m_nToY);
      m_strWhere += " to " + PointText(to);
      // The end point is tested before the button goes down, so a refused drag leaves no button
      // held.
      if (!MayAim(to)) return;
      MoveCursorTo(at);
      Pace();
      PressButton(VK_LBUTTON);
      Pace();
      for (int step = 1; step <= 6; ++step) {
        // From x 100 to 160 the steps are 110, 120 and so on up to 160. Multiplying before
        // dividing makes the sixth step land exactly on the end point.
        MoveCursorTo(POINT{at.x + (to.x - at.x) * step / 6, at.y + (to.y - at.y) * step / 6});
        Pace();
      }
      ReleaseButton(VK_LBUTTON);
      break;
    }
    default: break;
  }
}

int cMonkeyDriver::ChooseTarget(const cEditorSurvey& survey, uint32_t draw) {
  int index = ChooseWindow(draw, static_cast<int>(survey.m_vWindows.size()), survey.Front(m_Run.ThreadId()));
  if (index < 0) m_strWhere = "no window";
  return index;
}

void cMonkeyDriver::Click(POINT at, int button, int times) {
  MoveCursorTo(at);
  Pace();
  // No pause between the presses: the system joins two into a double click only when they follow
  // each other quickly, and Pace may wait for seconds.
  for (int i = 0; i < times; ++i) {
    PressButton(button);
    ReleaseButton(button);
  }
}

// Asks what lies under the point now, which need not be the window that was chosen, as another may
// cover it. Any window of the editor will do, except a file dialog; that is tested on the root
// window, since the hit is often a control.
bool cMonkeyDriver::MayAim(POINT at) {
  HWND hit = WindowFromPoint(at);
  DWORD process = 0;
  GetWindowThreadProcessId(hit, &process);
  if (!hit || process != m_Run.ProcessId()) {
    Note("not on the editor: left out");
    return false;
  }
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  int index = survey.IndexOf(GetAncestor(hit, GA_ROOT));
  if (index >= 0 && IsFileDialog(survey.m_vWindows[static_cast<size_t>(index)])) {
    Note("on a file dialog: left out");
    return false;
  }
  return true;
}

eHitKind cMonkeyDriver::HitAt(POINT at) const {
  HWND hit = WindowFromPoint(at);
  std::string className = ClassOf(hit);
  if (className == "#32768") return eHitKind::kMenu;
  if (className == "Button") return eHitKind::kButton;
  if (className == "ToolbarWindow32") return eHitKind::kToolbar;
  if (className == "ListBox" || className == "ComboLBox" || className == "SysListView32" ||
      className == "SysTreeView32")
    return eHitKind::kList;
  DWORD_PTR area = HTNOWHERE;
  // A close box is part of the frame and no window of its own, so the top-level window has to be
  // asked. Without an answer in a second the hit counts as kOther.
  if (GetAncestor(hit, GA_ROOT) == hit &&
      SendMessageTimeoutA(hit, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y), SMTO_ABORTIFHUNG, 1000, &area) &&
      area == HTCLOSE)
    return eHitKind::kCloseBox;
  return eHitKind::kOther;
}

GUITHREADINFO cMonkeyDriver::GuiState() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(m_Run.ThreadId(), &info)) return info;
  // After a failed call the structure is cleared, so callers need only test its handles for null.
  info = {};
  info.cbSize = sizeof info;
  return info;
}

bool cMonkeyDriver::FocusInText() const {
  HWND focus = GuiState().hwndFocus;
  return focus && ClassOf(focus) == "Edit";
}

// The result points into the survey passed in and is good only while that survey lives unchanged.
const cEditorWindow* cMonkeyDriver::ActiveFileDialog(const cEditorSurvey& survey) const {
  HWND active = GuiState().hwndActive;
  if (!active) return nullptr;
  int index = survey.IndexOf(GetAncestor(active, GA_ROOT));
  if (index < 0) return nullptr;
  const cEditorWindow& window = survey.m_vWindows[static_cast<size_t>(index)];
  return IsFileDialog(window) ? &window : nullptr;
}

void cMonkeyDriver::PerformKey(const cMonkeyAction& action, cActionFacts& facts) {
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  if (const cEditorWindow* dialog = ActiveFileDialog(survey)) {
    // A key action has no draws for a file dialog, so both come from its text: a replay makes the
    // same choices, and the added word keeps the name's draw apart from the move's.
    PerformFileDialog(*dialog, DrawOf(action.m_strKey), DrawOf(action.m_strKey + "name"), facts);
    return;
  }
  cChord chord;
  if (!ParseChord(action.m_strKey, chord)) return;
  // Taken before the chord goes out, as the keys may move the focus.
  facts.m_bFocusInText = FocusInText();
  GUITHREADINFO info = GuiState();
  m_strWhere = info.hwndActive ? "\"" + CaptionOf(GetAncestor(info.hwndActive, GA_ROOT)) + "\"" : "no active window";
  PressChord(chord);
}

void cMonkeyDriver::PerformType(const cMonkeyAction& action, cActionFacts& facts) {
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  if (const cEditorWindow* dialog = ActiveFileDialog(survey)) {
    PerformFileDialog(*dialog, DrawOf(action.m_strText), DrawOf(action.m_strText + "name"), facts);
    return;
  }
  facts.m_bFocusInText = FocusInText();
  GUITHREADINFO info = GuiState();
  m_strWhere = info.hwndFocus ? "\"" + CaptionOf(GetAncestor(info.hwndFocus, GA_ROOT)) + "\" " + ClassOf(info.hwndFocus) +
                                    "#" + std::to_string(GetDlgCtrlID(info.hwndFocus))
                              : "no focus";
  // A pause after each character lets the editor take it in, and tells early when it stops
  // answering.
  for (wchar_t character : WideText(action.m_strText)) {
    TypeChar(character);
    Pace();
  }
}

// Walks to a menu item by counted key presses and names it from the loaded menu texts. Choices are
// worked out in full before any input, so that m_strWhere and m_strMenuItem tell what was intended
// even if the walk is broken off.
void cMonkeyDriver::PerformMenuKeys(const cMonkeyAction& action, cActionFacts& facts) {
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  if (ActiveFileDialog(survey)) {
    m_strWhere = "a file dialog in front: no menu";
    return;
  }
  int front = survey.Front(m_Run.ThreadId());
  // Only windows whose bar is known are taken, so BarOf cannot give null below. Load refuses an
  // empty menu, so the remainder by the bar's size never divides by zero.
  int index = ChooseMenuWindow(survey, action.m_nWindow, true);
  if (index < 0) return;
  const cEditorWindow& window = survey.m_vWindows[static_cast<size_t>(index)];
  const std::vector<cMenuEntry>& bar = *m_Menus.BarOf(window);
  int top = action.m_nMenu % static_cast<int>(bar.size());
  const cMenuEntry& menu = bar[static_cast<size_t>(top)];
  if (menu.m_vItems.empty()) return;
  int item = ChooseMenuItem(action.m_nItem, static_cast<int>(menu.m_vItems.size()));
  const cMenuEntry& entry = menu.m_vItems[static_cast<size_t>(item)];
  int sub = ChooseSubItem(action.m_nItem, static_cast<int>(menu.m_vItems.size()), static_cast<int>(entry.m_vItems.size()));
  // With a submenu the inner item's text counts, since that is the command given; the outer one
  // only opens the list.
  facts.m_strMenuItem = entry.m_vItems.empty() ? entry.m_strText : entry.m_vItems[static_cast<size_t>(sub)].m_strText;
  m_strWhere = "\"" + window.m_strCaption + "\" " + Utf8FromAnsi(menu.m_strText) + " > " + Utf8FromAnsi(entry.m_strText) +
               (entry.m_vItems.empty() ? "" : " > " + Utf8FromAnsi(facts.m_strMenuItem));
  if (index != front) {
    POINT caption = CaptionPoint(window.m_rcWindow);
    if (!MayAim(caption)) return;
    Click(caption, VK_LBUTTON, 1);
    Pace();
  }
  // Keys for a menu that reach another window would be other input: the window must be active,
  // and its menu must open.
  if (GetAncestor(GuiState().hwndActive, GA_ROOT) != window.m_hWnd) {
    // What was made is a click on a caption at most.
    Note("the window is not active: no keys");
    facts.m_Action.m_eKind = eMonkeyKind::kClick;
    return;
  }
  auto press = [this](WORD key) {
    KeyDown(key);
    KeyUp(key);
    Pace();
  };
  // F10 goes to the first title, Right moves along the bar and Down opens the list. The third
  // menu, top = 2, takes Right twice.
  press(VK_F10);
  for (int i = 0; i < top; ++i) press(VK_RIGHT);
  press(VK_DOWN);
  if (!MenuOpened()) {
    // Where the keys went instead is unknown: they count as a choice that may have saved.
    Note("no menu opened");
    facts.m_strMenuItem.clear();
    press(VK_ESCAPE);
    return;
  }
  // An opened list has its first item chosen, so item 3 takes three presses of Down. Right opens a
  // submenu, again at its first item.
  for (int i = 0; i < item; ++i) press(VK_DOWN);
  if (!entry.m_vItems.empty()) {
    press(VK_RIGHT);
    for (int i = 0; i < sub; ++i) press(VK_DOWN);
  }
  press(VK_RETURN);
}

// Tries 40 times with 10 ms between, so a menu has at least 0.4 s to appear; the editor's own
// answering time in Pace comes on top.
bool cMonkeyDriver::MenuOpened() {
  for (int i = 0; i < 40; ++i) {
    for (const cEditorWindow& seen : cEditorSurvey::Take(m_Run.ProcessId()).m_vWindows)
      if (seen.m_eSurface == eSurfaceKind::kMenu) return true;
    Sleep(10);
    Pace();
  }
  return false;
}

// Keys need a menu whose texts are known; clicks go by place, so any dialog with a menu bar will
// do. The front window wins if it qualifies, otherwise the draw decides: with three candidates, 7
// gives 7 % 3 = 1, the second.
int cMonkeyDriver::ChooseMenuWindow(const cEditorSurvey& survey, uint32_t draw, bool known) {
  std::vector<int> withMenus;
  for (size_t i = 0; i < survey.m_vWindows.size(); ++i) {
    const cEditorWindow& window = survey.m_vWindows[i];
    if (known ? m_Menus.BarOf(window) != nullptr : window.m_eSurface == eSurfaceKind::kDialog && GetMenu(window.m_hWnd))
      withMenus.push_back(static_cast<int>(i));
  }
  if (withMenus.empty()) {
    m_strWhere = "no window with a menu";
    return -1;
  }
  int front = survey.Front(m_Run.ThreadId());
  return std::find(withMenus.begin(), withMenus.end(), front) != withMenus.end() ? front
                                                                               : withMenus[draw % withMenus.size()];
}

void cMonkeyDriver::PerformMenuClick(const cMonkeyAction& action, cActionFacts& facts) {
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  int index = ChooseMenuWindow(survey, action.m_nWindow, false);
  if (index < 0) return;
  const cEditorWindow& window = survey.m_vWindows[static_cast<size_t>(index)];
  // The menu bar lies right above the client area; its titles fill its left part.
  RECT client = ClientOnScreen(window.m_hWnd);
  int height = GetSystemMetrics(SM_CYMENU);
  // Over a client area 500 wide the title is drawn from the left 300. With a menu height of 20 the
  // point lies 10 above the client area.
  POINT title = {PointAt(client.left, (client.right - client.left) * 6 / 10, action.m_nMenu), client.top - height / 2};
  m_strWhere = "\"" + window.m_strCaption + "\" menu bar " + PointText(title);
  if (!MayAim(title)) return;
  Click(title, VK_LBUTTON, 1);
  const cEditorWindow* popup = nullptr;
  // Declared outside the block below because popup points into it; taking it anew would leave that
  // pointer dangling.
  cEditorSurvey opened;
  if (MenuOpened()) {
    opened = cEditorSurvey::Take(m_Run.ProcessId());
    for (const cEditorWindow& seen : opened.m_vWindows)
      if (seen.m_eSurface == eSurfaceKind::kMenu) popup = &seen;
  }
  if (!popup) {
    Note("no menu opened");
    return;
  }
  RECT items = popup->m_rcWindow;
  // The popup's rectangle includes its border, so the sides are drawn in to keep the point on the
  // items.
  InflateRect(&items, -3, -3);
  POINT choice = PointIn(items, 300 + action.m_nItem % 400, action.m_nItem);
  m_strWhere += " item " + PointText(choice);
  facts.m_eHit = eHitKind::kMenu;
  if (MayAim(choice)) Click(choice, VK_LBUTTON, 1);
}

// Tries three ways out in turn: the close box, a visible Cancel button, then Escape. The first one
// found is the only one used.
void cMonkeyDriver::PerformLeave(const cMonkeyAction& action, cActionFacts& facts) {
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  int index = ChooseTarget(survey, action.m_nWindow);
  if (index < 0) return;
  const cEditorWindow& window = survey.m_vWindows[static_cast<size_t>(index)];
  if (IsFileDialog(window)) {
    // A draw of 9 means the Cancel button, or Escape where the dialog has none; no name is typed,
    // so the 0 plays no part.
    PerformFileDialog(window, 9, 0, facts);
    return;
  }
  m_strWhere = "\"" + window.m_strCaption + "\" ";
  // Its close box: the caption's right end, where the window's own hit test says so.
  POINT caption = CaptionPoint(window.m_rcWindow);
  // Goes left in steps of 3 over at most three button widths. With the right side at 500 and a
  // button width of 18, x runs from 498 down to 447.
  for (int x = window.m_rcWindow.right - 2; x > window.m_rcWindow.right - 3 * GetSystemMetrics(SM_CXSIZE); x -= 3) {
    POINT at = {x, caption.y};
    DWORD_PTR area = HTNOWHERE;
    if (!SendMessageTimeoutA(window.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y), SMTO_ABORTIFHUNG, 1000, &area) ||
        area != HTCLOSE)
      continue;
    m_strWhere += "close box " + PointText(at);
    if (!MayAim(at)) return;
    facts.m_eHit = HitAt(at);
    Click(at, VK_LBUTTON, 1);
    return;
  }
  // Menus and drop-down lists have no Cancel button to look for, so without a close box they are
  // left by Escape.
  HWND cancel = window.m_eSurface == eSurfaceKind::kDialog ? GetDlgItem(window.m_hWnd, IDCANCEL) : nullptr;
  RECT rect = {};
  if (cancel && IsWindowVisible(cancel) && GetWindowRect(cancel, &rect)) {
    POINT at = Middle(rect);
    m_strWhere += "Cancel " + PointText(at);
    if (!MayAim(at)) return;
    facts.m_eHit = HitAt(at);
    Click(at, VK_LBUTTON, 1);
    return;
  }
  m_strWhere += "Escape";
  KeyDown(VK_ESCAPE);
  KeyUp(VK_ESCAPE);
}

// The last digit of the draw picks the move: 0 to 4 types a name and accepts it, 5 to 7 presses
// Escape, 8 and 9 click Cancel, or press Escape when there is no such button. In a folder dialog a
// draw of 13 gives 3, which becomes 8 and so Cancel.
void cMonkeyDriver::PerformFileDialog(const cEditorWindow& dialog, uint32_t draw, uint32_t nameDraw,
                                      cActionFacts& facts) {
  m_strWhere = "\"" + dialog.m_strCaption + "\" ";
  HWND nameBox = dialog.m_eWait == eWaitKind::kFileDialog ? FileNameBox(dialog.m_hWnd) : nullptr;
  int move = static_cast<int>(draw % 10);
  if (!nameBox && move < 5) move += 5;  // a folder dialog is only ever cancelled
  HWND cancel = GetDlgItem(dialog.m_hWnd, IDCANCEL);
  if (move >= 8 && cancel) {
    RECT rect = {};
    GetWindowRect(cancel, &rect);
    m_strWhere += "Cancel";
    facts.m_eHit = eHitKind::kButton;
    Click(Middle(rect), VK_LBUTTON, 1);
    return;
  }
  // The dialog to the front first: a click on its caption moves nothing in it.
  Click(CaptionPoint(dialog.m_rcWindow), VK_LBUTTON, 1);
  Pace();
  if (move >= 5) {
    m_strWhere += "Escape";
    KeyDown(VK_ESCAPE);
    KeyUp(VK_ESCAPE);
    return;
  }
  // A whole path inside the scratch folder, whichever folder the dialog shows.
  std::string name = m_Options.m_strFolder + "\\" + ScratchFileName(nameDraw, ScratchFiles(m_Options.m_strFolder));
  m_strWhere += "name " + Utf8FromAnsi(name) + " Return";
  RECT rect = {};
  GetWindowRect(nameBox, &rect);
  Click(Middle(rect), VK_LBUTTON, 1);
  Pace();
  // Home and the chord with End select what the box holds, so the first character typed replaces
  // it.
  KeyDown(VK_HOME);
  KeyUp(VK_HOME);
  PressChord(cChord{false, true, false, VK_END});
  Pace();
  for (wchar_t character : WideText(name)) {
    TypeChar(character);
    Pace();
  }
  // Set only on the path that accepts the dialog; Cancel and Escape leave it alone.
  facts.m_bFileDialogAccept = true;
  KeyDown(VK_RETURN);
  KeyUp(VK_RETURN);
}

// The ping comes back once the visible windows have answered, so the editor keeps up with the
// input. m_bSilent saves a hung editor from costing another ten seconds at each further step.
void cMonkeyDriver::Pace() {
  // Once a window has not answered, the rest of the action goes in unpaced: its settling tells.
  if (!m_bSilent && !m_Run.Ping(kHangMs)) m_bSilent = true;
}

// Rest means three equal samples in a row: the first is kept in last, the next two raise stable to
// 2, and any change starts the count again. The limit is tested between samples only, so a slow
// ping can stretch the wait beyond it.
cMonkeyDriver::eSettle cMonkeyDriver::Settle(std::string& silent) {
  std::string last;
  int stable = 0;
  for (DWORD start = GetTickCount(); GetTickCount() - start < kSettleMs;) {
    Sleep(30);
    if (!m_Run.Running()) return eSettle::kGone;
    // The process may end while the ping waits, and that must count as an end, not as a hang.
    if (!m_Run.Ping(kHangMs, &silent)) return m_Run.Running() ? eSettle::kHung : eSettle::kGone;
    GUITHREADINFO info = GuiState();
    char state[128];
    // Focus, capture and menu state can change while the windows stay as they are, so they belong
    // to the comparison.
    std::snprintf(state, sizeof state, "%p %p %p %lx", static_cast<void*>(info.hwndActive),
                  static_cast<void*>(info.hwndFocus), static_cast<void*>(info.hwndCapture),
                  static_cast<unsigned long>(info.flags));
    std::string signature = cEditorSurvey::Take(m_Run.ProcessId()).Signature() + state;
    if (signature == last) {
      if (++stable >= 2) return eSettle::kSettled;
    } else {
      stable = 0;
      last = signature;
    }
  }
  return eSettle::kBusy;
}

// Judges an end first, then a reported crash, then a hang; the rules about windows apply only to
// an editor that lives and answers. Files are compared in every case, as an editor may write them
// on its way out.
void cMonkeyDriver::Check(int number, const cActionFacts& facts, eSettle settle, const std::string& silent) {
  // Called for each action, whatever its outcome, so that an old report is not blamed on a later
  // action.
  bool crashed = CrashReported();
  // An editor asked to close may still be on its way out, its last window hidden and active while
  // it saves on a loaded machine: its end is judged as an end.
  if ((settle == eSettle::kSettled || settle == eSettle::kBusy) && !crashed && m_bCloseAsked &&
      ActiveWindowHidden(ActiveFacts()) && EndsWithin(kSettleMs))
    settle = eSettle::kGone;
  if (settle == eSettle::kGone) {
    DWORD code = m_Run.ExitCode();
    // Codes from 0xC0000000 up are the system's error statuses, which an unhandled exception
    // leaves as the exit code, such as 0xC0000005 for an access violation.
    if (crashed || code >= 0xC0000000)
      Found(number, "crash", "the editor ended with " + Hex(code) + (crashed ? ", the system reporting a crash" : ""));
    else if (!m_bCloseAsked || code != 0)
      Found(number, "end", "the editor ended with " + Hex(code) + " without a close asked of it");
    else if (m_EndWatch.EndLosesChanges())
      Found(number, "lost", "the editor ended with changes it never asked about");
    else
      Write("# the editor ended, as asked (" + Hex(code) + ")");
  } else if (crashed) {
    Found(number, "crash", "the system reports a crash of the editor");
    // Ending the process here makes Run start a fresh one for the next action.
    m_Run.Stop();
  } else if (settle == eSettle::kHung) {
    Found(number, "hang", "no answer for " + std::to_string(kHangMs / 1000) + " s from " + silent);
    m_Run.Stop();
  } else {
    CheckModalBreaks(number);
    CheckActive(number);
    WatchEnd();
  }
  CheckFiles(number, facts);
  // Set after CheckFiles, which needs the value of the action before.
  m_bLastSettled = settle == eSettle::kSettled;
}

void cMonkeyDriver::CheckModalBreaks(int number) {
  std::vector<cModalBreak> first = FindModalBreaks(cEditorSurvey::Take(m_Run.ProcessId()).Facts());
  if (first.empty()) return;
  // Only what lasts counts: a window that the editor is about to disable or close is no fault.
  Sleep(250);
  // An editor that stops answering now is left to the next action's Settle to report.
  if (!m_Run.Ping(kHangMs)) return;
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  // A break counts only when both surveys show it. The ones walked here come from the second
  // survey, the same that IndexOf searches.
  for (const cModalBreak& found : FindModalBreaks(survey.Facts())) {
    if (std::find(first.begin(), first.end(), found) == first.end()) continue;
    const cEditorWindow& waiting = survey.m_vWindows[static_cast<size_t>(survey.IndexOf(reinterpret_cast<HWND>(found.m_nWaiting)))];
    const cEditorWindow& open = survey.m_vWindows[static_cast<size_t>(survey.IndexOf(reinterpret_cast<HWND>(found.m_nOpen)))];
    Found(number, "modal",
          "\"" + open.m_strCaption + "\" takes input while the " + WaitName(waiting.m_eWait) + " \"" +
              waiting.m_strCaption + "\" waits");
  }
}

cActiveFacts cMonkeyDriver::ActiveFacts() const {
  cActiveFacts facts;
  HWND active = GuiState().hwndActive;
  if (!active) return facts;
  active = GetAncestor(active, GA_ROOT);
  RECT rect = {};
  GetWindowRect(active, &rect);
  facts.m_bAny = true;
  facts.m_bVisible = IsWindowVisible(active) != 0;
  facts.m_bOnScreen = IsOnScreen(rect);
  HWND frame = m_Run.Frame();
  // This is the state of the main frame, not of the active window, and it is false without a
  // frame.
  facts.m_bMinimised = frame && IsIconic(frame);
  return facts;
}

// Returns as soon as the process ends, at once if it already has, so the full time is spent only
// on an editor that stays.
bool cMonkeyDriver::EndsWithin(DWORD milliseconds) const {
  for (DWORD start = GetTickCount(); m_Run.Running() && GetTickCount() - start < milliseconds;) Sleep(50);
  return !m_Run.Running();
}

void cMonkeyDriver::CheckActive(int number) {
  if (!ActiveWindowHidden(ActiveFacts())) return;
  // Only what lasts counts: the frame passes an activation it was given on to a shown window.
  Sleep(250);
  // Asked anew after the wait, because the active window may be another by now; its name is read
  // only after that.
  if (!m_Run.Ping(kHangMs) || !ActiveWindowHidden(ActiveFacts())) return;
  HWND active = GetAncestor(GuiState().hwndActive, GA_ROOT);
  Found(number, "hidden", "the hidden window \"" + CaptionOf(active) + "\" (" + ClassOf(active) + ") is active");
}

// Asks a resting editor whether it would agree to end, and stores the answer in m_EndWatch. Check
// needs it when the editor ends, and by then there is nobody left to ask.
void cMonkeyDriver::WatchEnd() {
  // The captions are UTF-8, the program's texts in its code page.
  static const std::string saveCaption = Utf8FromAnsi("保存確認"), editorTitle = Utf8FromAnsi("ヴォンタリス");
  bool waiting = false, saveAsked = false, editorFree = false;
  for (const cEditorWindow& window : cEditorSurvey::Take(m_Run.ProcessId()).m_vWindows) {
    if (window.m_eSurface != eSurfaceKind::kDialog) continue;
    waiting = waiting || window.m_eWait != eWaitKind::kNone;
    saveAsked = saveAsked || (window.m_eWait == eWaitKind::kBox && window.m_strCaption == saveCaption);
    // The stage editor, shown and enabled: no sheet or window runs over it.
    editorFree = editorFree || (window.m_strCaption.rfind(editorTitle, 0) == 0 && window.m_bEnabled);
  }
  // With no free stage editor something else has the author's attention, so the question is not
  // put.
  waiting = waiting || !editorFree;
  DWORD_PTR mayEnd = TRUE;
  // WM_QUERYENDSESSION only asks whether the program may be ended; the message alone ends nothing.
  HWND frame = m_Run.Frame();
  if (!waiting && frame &&
      !SendMessageTimeoutA(frame, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 1000, &mayEnd))
    waiting = true;  // no answer: nothing learnt
  m_EndWatch.Saw(waiting, mayEnd != 0, saveAsked);
}

void cMonkeyDriver::CheckFiles(int number, const cActionFacts& facts) {
  cFileHashes now = HashProject(m_Options.m_strFolder, m_Hashes);
  std::vector<std::string> changed = ChangedFiles(m_Hashes, now);
  // Moves on even when the change turns out to be a finding, so that later actions do not report
  // it again.
  m_Hashes = now;
  if (changed.empty()) return;
  std::string names;
  for (const std::string& name : changed) names += (names.empty() ? "" : ", ") + Utf8FromAnsi(name);
  // A change the action before was still making, while the editor did not come to rest, is its.
  if (MayCommit(facts) || !m_bLastSettled) {
    Write("#      files changed: " + names);
    return;
  }
  Found(number, "file", "changed without a save or an OK: " + names);
}

// Searches only what the log has gained since the last call: with 500 bytes read and 620 there
// now, the last 120. Without a log name there is never a report.
bool cMonkeyDriver::CrashReported() {
  if (m_Options.m_strWineLog.empty()) return false;
  std::ifstream in(m_Options.m_strWineLog, std::ios::binary);
  in.seekg(0, std::ios::end);
  long long size = in.tellg();
  // A log that cannot be opened gives a size of -1 and so ends here as well.
  if (size <= m_nWineLogRead) return false;
  in.seekg(m_nWineLogRead);
  std::string text(static_cast<size_t>(size - m_nWineLogRead), '\0');
  in.read(&text[0], static_cast<std::streamsize>(text.size()));
  m_nWineLogRead = size;
  return text.find("Unhandled ") != std::string::npos || text.find("page fault") != std::string::npos;
}

// A finding is known by its kind and text together. Repeats are only counted, and Run lists the
// counts at the end.
void cMonkeyDriver::Found(int number, const std::string& kind, const std::string& text) {
  std::string key = kind + ": " + text;
  // Tests the count before it is raised: a new key starts at 0 and goes on, a known one returns.
  if (m_Seen[key]++) return;
  char line[32];
  std::snprintf(line, sizeof line, "FOUND at action %04d ", number);
  m_vFindings.push_back(line + key);
  Write(m_vFindings.back());
  // The windows and the screen once for the findings of an action.
  if (m_nDescribed == number) return;
  m_nDescribed = number;
  DescribeWindows();
  std::snprintf(line, sizeof line, "found-%04d.bmp", number);
  // An editor that has ended has no windows left to picture.
  if (m_Run.Running() && SaveScreen(BesideLog(line))) Write(std::string("#   the screen: ") + line);
}

void cMonkeyDriver::DescribeWindows() {
  cEditorSurvey survey = cEditorSurvey::Take(m_Run.ProcessId());
  for (const cEditorWindow& window : survey.m_vWindows) {
    std::string owner;
    if (window.m_hOwner) {
      std::string ownerClass = ClassOf(window.m_hOwner);
      // An owner that is no dialog, such as the main frame, is named with its class as well.
      owner = " owned by \"" + CaptionOf(window.m_hOwner) + "\"" + (ownerClass == "#32770" ? "" : " (" + ownerClass + ")");
    }
    Write("#   \"" + window.m_strCaption + "\" " + ClassOf(window.m_hWnd) +
          (window.m_eWait == eWaitKind::kNone ? "" : std::string(" ") + WaitName(window.m_eWait)) +
          (window.m_bEnabled ? " enabled" : " disabled") + owner);
  }
}

std::string cMonkeyDriver::BesideLog(const std::string& name) const {
  // The slash is kept: runs/log.txt turns last.bmp into runs/last.bmp, and a log name without a
  // folder gives the bare name.
  size_t slash = m_Options.m_strLog.find_last_of("\\/");
  return (slash == std::string::npos ? std::string() : m_Options.m_strLog.substr(0, slash + 1)) + name;
}

void cMonkeyDriver::Write(const std::string& line) {
  // A line a record: the tabs of menu texts become spaces.
  std::string text = line;
  std::replace(text.begin(), text.end(), '\t', ' ');
  std::fputs((text + "\n").c_str(), m_pLog);
  // Flushed line by line, so the log holds everything up to the last action even if the driver
  // itself is cut short.
  std::fflush(m_pLog);
}
