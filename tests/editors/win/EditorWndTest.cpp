/*
 * Sets up a main frame with a live stage editor for a test and works its windows with the messages
 * and input a user would cause. SetUp fills the shared globals first and creates the windows last;
 * TearDown takes the windows down before it resets those globals. A modal dialog blocks the helper
 * that opened it, so a cDialogScript must already be alive by then: its timer ticks inside the
 * dialog's own message loop, finds the new window and runs the next action on it. Sheets and
 * palettes are modeless and need the test to pump messages through g_ModelessList.
 */
#include "tests/editors/win/EditorWndTest.h"

#include <algorithm>

#include "app/cApplication.h"
#include "app/cStateStack.h"
#include "app/win/MainLoop.h"
#include "app/win/cCanvas.h"
#include "app/win/cMainFrame.h"
#include "editors/GraphicCells.h"
#include "editors/win/ElementEditors.h"
#include "model/FlowVocabulary.h"
#include "project/cProjectSettings.h"
#include "project/win/cWorldMapWnd.h"
#include "tests/support/win/UserInput.h"
#include "ui/win/cModelessList.h"

namespace {
// Parents stand before their children, because CreateDirectoryA makes only the last folder of a
// path.
const char* const kFolders[] = {"data", "data\\stg4", "data\\work", "data\\plt4", "e_data", "e_bmp"};
const char* const kToolbarPictures[] = {"ToolBar_Palette.bmp", "ToolBar_TestPlay.bmp", "ToolBar_WorldPalette.bmp"};

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

// The editor's own windows (the palette and group windows, the sheets) come and go with the layer
// and are never a dialog a script waits for.
bool Modeless(HWND window) {
  // The list can hold empty slots, so a null entry is passed over here and among the sheets below.
  for (cDialog* dialog : g_ModelessList.m_Windows)
    if (dialog && dialog->m_hWnd == window) return true;
  for (const cSheetEntry& sheet : g_ModelessList.m_Sheets)
    if (sheet.m_lpKey && sheet.m_lpKey->m_hWndSheet == window) return true;
  return false;
}

// The modal dialogs of this thread that are on screen.
std::vector<HWND> ThreadDialogs() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  std::vector<HWND> dialogs;
  for (HWND window : windows) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    // "#32770" is the system's dialog class, which message boxes and property sheets share; that
    // is why the modeless windows must be sorted out by handle. A longer class name is cut to 15
    // characters and still cannot match.
    if (lstrcmpA(name, "#32770") == 0 && IsWindowVisible(window) && !Modeless(window)) dialogs.push_back(window);
  }
  return dialogs;
}

// The scripts alive, oldest first.
std::vector<const cDialogScript*>& LiveScripts() {
  static std::vector<const cDialogScript*> scripts;
  return scripts;
}

// A sheet of cells of one colour a column, for the previews and the picker.
void MakeSheet(cCanvas& canvas, int width, int height) {
  ASSERT_EQ(canvas.Create(width, height, 32, 0), 1);
  cPixelView image = canvas.Image();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = image.At(x, y);
      // The first byte steps with the row and the second with the column, so each 32 x 32 cell
      // differs from its neighbours: the cell in column 2, row 3 gets 64, 96, 200. At the largest
      // size used, 256 x 480, the values end at 152 and 176 and fit a byte.
      pixel[0] = static_cast<uint8_t>(40 + 8 * (y / 32));
      pixel[1] = static_cast<uint8_t>(64 + 16 * (x / 32));
      pixel[2] = 200;
    }
}
}  // namespace

// Dialogs already on screen are recorded before the timer starts, so the script never takes one of
// them for new.
cDialogScript::cDialogScript(std::vector<std::function<void(HWND)>> actions)
    : m_vActions(std::move(actions)), m_vBefore(ThreadDialogs()) {
  LiveScripts().push_back(this);
  m_Timer.Start(20, [this] { Tick(); });
}

cDialogScript::~cDialogScript() {
  std::vector<const cDialogScript*>& scripts = LiveScripts();
  // Found by value and not popped from the end, since scripts need not die in the reverse order of
  // their making.
  scripts.erase(std::find(scripts.begin(), scripts.end(), this));
}

void cDialogScript::Tick() {
  constexpr DWORD kGiveUpMs = 8000;
  // The unsigned difference stays right when the tick count wraps. This sweep comes before the
  // newest-script test below, so an older script still closes the dialogs it met itself.
  if (GetTickCount() - m_nLastAction > kGiveUpMs)
    for (size_t i = 0; i < m_vMet.size(); ++i) {
      // A dialog whose action is still running is spared however long it takes, as the action may
      // itself be waiting on a further dialog.
      if (m_vMet[i].m_bActing || m_vMet[i].m_bEnded || !CloseLeftDialog(m_vMet[i].m_hWnd, m_vMet[i].m_nAsked)) continue;
      m_vMet[i].m_bEnded = true;
      ADD_FAILURE() << "the dialog \"" << m_vCaptions[i] << "\" took no close and was ended";
    }
  if (LiveScripts().back() != this) return;
  for (HWND dialog : ThreadDialogs()) {
    bool known = false;
    for (HWND old : m_vBefore) known = known || old == dialog;
    for (const cMet& met : m_vMet) known = known || met.m_hWnd == dialog;
    if (known) continue;
    // Recorded before its action runs: if the action opens another dialog, Tick is entered again
    // from that dialog's loop and must find this one already known.
    m_vMet.push_back({dialog, 0, false, false});
    m_nLastAction = GetTickCount();
    char caption[256] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    // Pushed once for each entry of m_vMet, so one index serves both lists, as the failure message
    // above relies on.
    m_vCaptions.push_back(caption);
    if (m_nRan < static_cast<int>(m_vActions.size())) {
      // By its place: an action may meet further dialogs, which the list grows by.
      size_t met = m_vMet.size() - 1;
      SetForegroundWindow(dialog);
      m_vMet[met].m_bActing = true;
      // The count goes up before the call, so a nested Tick takes the next action. With two
      // actions, the first may press a button that opens a second dialog; the second action runs
      // on that while the first has not returned.
      m_vActions[static_cast<size_t>(m_nRan++)](dialog);
      m_vMet[met].m_bActing = false;
      // Taken again after the action, so the waiting time counts from its end and not from the
      // dialog's appearance.
      m_nLastAction = GetTickCount();
    } else {
      CloseLeftDialog(dialog, m_vMet.back().m_nAsked);
    }
    // One new dialog a tick: the action may have opened or closed windows, which leaves the list
    // being walked out of date.
    return;
  }
}

void EditorWndTest::SetUp() {
  EditorTest::SetUp();
  if (HasFatalFailure() || IsSkipped()) return;
  g_nUiThreadId = GetCurrentThreadId();
  SetShell(&m_Beeps);
  // Static, so the class is registered once per process; a second registration of the same name
  // would fail in the next test.
  static const int registered = RegisterMainFrameClass(GetModuleHandleA(nullptr));
  ASSERT_EQ(registered, 1);
  for (const char* folder : kFolders) CreateDirectoryA(folder, nullptr);
  for (const char* picture : kToolbarPictures) {
    std::string source = BuildTreePath((std::string("project\\e_bmp\\") + picture).c_str());
    ASSERT_TRUE(CopyFileA(source.c_str(), (std::string("e_bmp\\") + picture).c_str(), FALSE)) << source;
  }
  EditConfig.SetDefaults();
  EditConfig.m_wpCharaGroup.m_bShown = 1;
  FillScrollStatusTable(ScrollStatusTable, ScrollKindNames);
  g_StateStack.Reset();
  for (int i : {int(kSheetBlock), int(kSheetChara), kSheetChara + 1, int(kSheetItem), int(kSheetMark)})
    MakeSheet(g_aSheetCanvas[i], 256, 480);
  for (int i = kSheetOverviewBlock; i <= kSheetOverviewMark; ++i) MakeSheet(g_aSheetCanvas[i], 256, 480);
  // The world map's chips, five a row, and its event pictures.
  MakeSheet(g_aSheetCanvas[kSheetWorldChip], 160, 96);
  MakeSheet(g_aSheetCanvas[kSheetWorldEvent], 64, 128);
  // A failed ASSERT inside MakeSheet returns only from MakeSheet, so the failure has to be looked
  // for here before any window is made.
  if (HasFatalFailure()) return;
  g_StageDoc.m_nUndoDepth = 3;
  g_StageEditState.m_bStageOpen = 1;
  g_StageEditState.m_strStagePath = "data\\stg4\\test.stg4_771";
  InstallStageEditor(g_MainFrame);
  InstallElementEditors();
  ASSERT_EQ(CreateMainFrameWindow(GetModuleHandleA(nullptr)), 1);
  g_MainFrame.CreateStageEditor();
  ASSERT_NE(g_pStageEditorWnd, nullptr);
  g_MainFrame.m_lpStageEditor->CreatePaletteWindows();
}

void EditorWndTest::TearDown() {
  SafeDelete(g_MainFrame.m_lpStageEditor);
  // Google Test calls TearDown even after a fatal failure in SetUp, so the window may never have
  // been created.
  if (IsWindow(g_hMainWnd)) DestroyWindow(g_hMainWnd);
  MSG message;
  // What is left in the queue is dropped without dispatch, a WM_QUIT included, so that it cannot
  // reach the next test.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {}
  g_hMainWnd = nullptr;
  g_MainFrame.m_Services = cStageEditorServices();
  g_ElementEditors = cElementEditorHooks();
  g_bAppActive = 0;
  for (cCanvas& sheet : g_aSheetCanvas) sheet.Release();
  // The shell is a member of this fixture and dies with it, so the global pointer to it must go
  // first.
  SetShell(nullptr);
  g_StageEditState.m_vCondClipboard.clear();
  g_StageEditState.m_vFlowClipboard.clear();
  g_StageEditState.m_vFlowCondClipboard.clear();
  g_StageEditState.m_vKeyCondClipboard.clear();
  g_StageEditState.m_vCommandClipboard.clear();
  EditorTest::TearDown();
}

void EditorWndTest::Place(int x, int y, const cEdChara& chara) {
  // Writes the layer directly, past the editor window and its tools, and replaces what the cell
  // held.
  g_StageDoc.m_vCharaLayer.At(g_StageDoc.CellIndex(x, y)) = chara;
}

void EditorWndTest::Place(int x, int y, const cEdBlock& block) {
  g_StageDoc.m_vBlockLayer.At(g_StageDoc.CellIndex(x, y)) = block;
}

void EditorWndTest::Place(int x, int y, const cEdItem& item) {
  g_StageDoc.m_vItemLayer.At(g_StageDoc.CellIndex(x, y)) = item;
}

void EditorWndTest::ClickCell(int x, int y) {
  g_StageEditState.SetTool(kToolEdit);
  cStageEditorWnd& editor = Editor();
  // The middle of a 32-pixel cell, offset by the view's origin in the window: cell (3, 1) gives
  // 112 and 48 plus that origin. No scroll position is added, so the stage must be scrolled to its
  // start.
  LPARAM at = MAKELPARAM(32 * x + 16 + editor.m_nViewX, 32 * y + 16 + editor.m_nViewY);
  SendMessageA(editor.m_hWnd, WM_MOUSEMOVE, 0, at);
  SendMessageA(editor.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(editor.m_hWnd, WM_LBUTTONUP, 0, at);
  Pump();
}

cCharaDataSheet* EditorWndTest::OpenPlaced(int x, int y) {
  ClickCell(x, y);
  return Sheet();
}

cWindow* EditorWndTest::DialogOwner() {
  for (cPropSheet* sheet : {static_cast<cPropSheet*>(Sheet()), static_cast<cPropSheet*>(BlockSheet()),
                            static_cast<cPropSheet*>(ItemSheet())}) {
    // The first sheet with a live window wins, in the order character, block, item; a sheet
    // without a valid current page is passed over.
    if (!sheet || !sheet->m_hWndSheet) continue;
    int index = sheet->CurrentPageIndex();
    if (index >= 0 && index < sheet->m_vPages.Count()) return sheet->m_vPages.At(index);
  }
  return &Editor();
}

cCharaDataSheet* EditorWndTest::OpenEntry(int context, int index) {
  OpenPaletteEntry(context, 1, index);
  return Sheet();
}

void EditorWndTest::OpenPaletteEntry(int context, int kind, int index) {
  g_StageEditState.SetLayer(kind);
  // Contexts and palette windows are numbered differently: context 1 (stage) becomes 1, and
  // context 2 (common) becomes 0.
  RightClickEntry(context == 1, kind, index);
}

void EditorWndTest::RightClickEntry(int stagePalette, int kind, int index) {
  g_StageEditState.SetRightClickMode(0);
  cPaletteWnd* palette = Editor().PaletteWnd(PaletteWndIndex(stagePalette, kind));
  ASSERT_NE(palette, nullptr);
  // The window as tall as the list it shows now; the entries fill rows of eight cells of 32 pixels
  // from the grid's top-left corner.
  palette->UpdateSize();
  palette->Pane().SetTopRow(0);
  // Entry 10 lies in column 2 of row 1, so the click lands at 80 and 48 plus the view's origin.
  // This holds only with row 0 at the top, set just above.
  int32_t x = index % 8 * 32 + 16 + palette->m_nViewX, y = index / 8 * 32 + 16 + palette->m_nViewY;
  SendMessageA(palette->m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
  SendMessageA(palette->m_hWnd, WM_RBUTTONUP, 0, MAKELPARAM(x, y));
  Pump();
}

HWND EditorWndTest::Page(int index) { return PageOf(Sheet(), index); }

HWND EditorWndTest::PageOf(cPropSheet* sheet, int index) {
  // A property sheet creates a page's window when the page is first shown, so the handle is read
  // only after the switch.
  sheet->SetCurrentPage(index);
  return sheet->m_vPages[index]->m_hWnd;
}

void EditorWndTest::Press(int button) { PressOn(Sheet(), button); }

void EditorWndTest::PressOn(cPropSheet* sheet, int button) {
  SendMessageA(sheet->m_hWndSheet, PSM_PRESSBUTTON, button, 0);
  // Pump calls the window list only when it has a message in hand. The empty message makes sure
  // there is one, so the list gets its turn to end a sheet that was closed.
  PostMessageA(Editor().m_hWnd, WM_NULL, 0, 0);
  Pump();
}

void EditorWndTest::Type(HWND window, int id, const char* text) { SetDlgItemTextA(window, id, text); }

void EditorWndTest::Check(HWND window, int id, int on) {
  SendDlgItemMessageA(window, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  // BM_SETCHECK does not notify the parent, so the click notice is sent by hand, after the state
  // is set, for the handler to read the new value.
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void EditorWndTest::Choose(HWND window, int id, int row) {
  SendDlgItemMessageA(window, id, CB_SETCURSEL, row, 0);
  // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so the parent is told here.
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void EditorWndTest::Click(HWND window, int id) {
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void EditorWndTest::DoubleClick(HWND window, int id) {
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, LBN_DBLCLK), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void EditorWndTest::Command(HWND window, int id) { SendMessageA(window, WM_COMMAND, id, 0); }

void EditorWndTest::SelectRow(HWND window, int id, int row) {
  // Index -1 with FALSE clears the whole selection. LB_SETSEL works on multi-selection lists only
  // and does not notify the parent, hence the LBN_SELCHANGE at the end.
  SendDlgItemMessageA(window, id, LB_SETSEL, FALSE, -1);
  SendDlgItemMessageA(window, id, LB_SETSEL, TRUE, row);
  SendDlgItemMessageA(window, id, LB_SETCARETINDEX, row, 0);
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

POINT EditorWndTest::PickerCellCentre(HWND picker, int cell) {
  int32_t x = 0, y = 0;
  CellOrigin(cell, x, y);
  POINT point = {x + kCellSize / 2, y + kCellSize / 2};
  ClientToScreen(picker, &point);
  return point;
}

void EditorWndTest::ClickPickerCell(HWND picker, int cell) {
  POINT before = {};
  GetCursorPos(&before);
  MoveCursorTo(PickerCellCentre(picker, cell));
  PressButton(VK_LBUTTON);
  ReleaseButton(VK_LBUTTON);
  // The click is real queued input, so it must be served before the cursor moves back.
  PumpFor(30, &g_ModelessList);
  MoveCursorTo(before);
}

std::string EditorWndTest::Text(HWND window, int id) {
  char text[1024] = {};
  GetDlgItemTextA(window, id, text, sizeof text);
  return text;
}

// Gives -1 (CB_ERR) when the combo box has no row selected.
int EditorWndTest::Row(HWND window, int id) { return static_cast<int>(SendDlgItemMessageA(window, id, CB_GETCURSEL, 0, 0)); }

std::vector<std::string> EditorWndTest::Rows(HWND window, int id) {
  HWND item = GetDlgItem(window, id);
  char name[32] = {};
  GetClassNameA(item, name, sizeof name);
  // List boxes and combo boxes use different message numbers for the same questions; a control of
  // any other class is treated as a combo box.
  bool list = lstrcmpiA(name, "ListBox") == 0;
  int count = static_cast<int>(SendMessageA(item, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
  std::vector<std::string> rows;
  for (int row = 0; row < count; ++row) {
    char text[512] = {};
    SendMessageA(item, list ? LB_GETTEXT : CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    rows.push_back(text);
  }
  return rows;
}

bool EditorWndTest::Enabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)) != 0; }

bool EditorWndTest::Shown(HWND window, int id) {
  // Reads the control's own style bit. IsWindowVisible would also ask for visible parents and so
  // give false for a control on a page that is not showing.
  return (GetWindowLongA(GetDlgItem(window, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool EditorWndTest::Checked(HWND window, int id) {
  return SendDlgItemMessageA(window, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void EditorWndTest::Serve() { PumpUntilIdle(&g_ModelessList); }

void EditorWndTest::Restart() {
  SendMessageA(g_hMainWnd, WM_USER, 1, 0);
  Serve();
  // Set again once the windows are remade, so the test goes on with an open stage and nothing
  // marked as changed.
  g_StageEditState.m_bStageOpen = 1;
  g_StageEditState.m_bStageModified = 0;
  g_StageEditState.m_bCommonModified = 0;
}

void EditorWndTest::Menu(int id) { SendMessageA(Editor().m_hWnd, WM_COMMAND, id, 0); }

cWorldMapWnd* EditorWndTest::OpenWorldMap() {
  Menu(kIdmWorldMap);
  // Whatever the command left in the queue is handled before the pointer is read.
  Serve();
  return static_cast<cWorldMapWnd*>(Editor().m_pWorldMapWnd);
}

void EditorWndTest::Pump() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A WM_QUIT is swallowed, so it neither ends this loop nor stays behind for a later one.
    if (message.message == WM_QUIT) continue;
    if (g_ModelessList.PreTranslateMessage(&message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}
