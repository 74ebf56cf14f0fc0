/*
 * Runs the stage editor's main window: it turns window messages into calls on m_Core, which holds
 * the editing logic, and draws the paint lists m_Core hands back. A message passes from Proc
 * through OnMessage to a handler, and Repaint then fetches what changed. The window also owns the
 * palette windows, the group window, the world map, the database and the settings sheets, which it
 * hides, shows and refreshes as they open and close. They work on shared global documents and edit
 * state, so each closing handler brings the windows up to date again. InstallStageEditor hands the
 * frame the functions that create the editor and reset its state.
 */
#include "stage/win/cStageEditorWnd.h"

#include <algorithm>
#include <memory>
#include <new>

#include "app/DataFile.h"
#include "app/DataPaths.h"
#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/Utility.h"
#include "app/cApplication.h"
#include "app/cEditConfig.h"
#include "app/win/FileDialogs.h"
#include "app/win/GameProgram.h"
#include "app/win/MainLoop.h"
#include "app/win/cGameProcess.h"
#include "app/win/cShellWin.h"
#include "database/win/cDatabaseWnd.h"
#include "project/cProjectSettings.h"
#include "project/cWorldMapEditState.h"
#include "project/win/cWorldMapWnd.h"
#include "project/win/RunToolDialog.h"
#include "project/win/cDlgBmpConvert.h"
#include "project/win/cOptionDialogs.h"
#include "project/win/cProjectOptionSheet.h"
#include "project/win/cSystemSettingsSheet.h"
#include "stage/cPaletteDoc.h"
#include "stage/win/PaintCanvas.h"
#include "stage/win/cDlgDataMove.h"
#include "stage/win/cDlgNewStage.h"
#include "stage/win/StageLoad.h"
#include "stage/win/cStageSettingsSheet.h"
#include "ui/win/cModelessList.h"
#include "ui/win/cValueInputDlg.h"

// Set in the constructor and cleared as soon as the window is destroyed, before the object itself
// goes. EndTestPlayOfFrame passes it on, so it may be null there.
cStageEditorWnd* g_pStageEditorWnd = nullptr;
// The element editors plug in here. Its function pointers may be null, and the callers in this
// code test them before calling.
cElementEditorHooks g_ElementEditors;
// The dialog procedure is a static function without an object, so it finds the window through this
// pointer. That allows one editor window at a time.
cStageEditorWnd* cStageEditorWnd::s_lpInstance = nullptr;

namespace {

// The thick frame lets the user resize the window; there is a minimise box but no maximise box.
constexpr uint32_t kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME;

// Fields not set here stay zero, among them the string index and the data. The button starts
// enabled; UpdateCommandStates sets its real state later.
TBBUTTON Button(int image, int id, BYTE style = TBSTYLE_BUTTON) {
  TBBUTTON button = {};
  button.iBitmap = image;
  button.idCommand = id;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = style;
  return button;
}
TBBUTTON Separator() { return Button(0, 0, TBSTYLE_SEP); }

// A sheet that ran over the editor's windows gives them back as it closes.
void ReleaseHoldOf(cPropSheet* sheet) {
  // Null is allowed: OpenSheet calls a closing handler with an empty slot when the sheet could not
  // be made.
  if (sheet) sheet->ReleaseOthers();
}

// The toolbar: the standard images, then the layer and the test play pictures of their own.
const cToolButton kStandardButtons[] = {
    {Button(STD_FILENEW, kIdmNewStage), "新規作成"},
    {Button(STD_FILEOPEN, kIdmOpenStage), "開く"},
    {Button(STD_FILESAVE, kIdmSaveAll), "上書き保存"},
    {Separator(), nullptr},
    {Button(STD_UNDO, kIdmUndo), "元に戻す"},
    {Button(STD_REDOW, kIdmRedo), "やり直し"},
    {Separator(), nullptr},
};
// TBSTYLE_CHECKGROUP makes neighbouring buttons exclusive: pressing one releases the others. The
// group ends at a separator, so these three must stay side by side.
const cToolButton kLayerButtons[] = {
    {Button(0, kIdtBlockLayer, TBSTYLE_CHECKGROUP), "ブロックパレット"},
    {Button(1, kIdtCharaLayer, TBSTYLE_CHECKGROUP), "キャラパレット"},
    {Button(2, kIdtItemLayer, TBSTYLE_CHECKGROUP), "アイテムパレット"},
};
// These pictures come from a bitmap of their own, so the image numbers start again at 0.
const cToolButton kTestPlayButtons[] = {
    {Button(0, kIdtTestPlay), "テストプレイ"},
    {Button(1, kIdtTestPlayGame), "ゲーム全体のテストプレイ"},
};

// The palette windows' slots in the numbering of their panes.
cPaletteWnd* cStageEditorWnd::* const kPaletteSlots[kPaletteWndCount] = {
    &cStageEditorWnd::m_pCommonBlockWnd, &cStageEditorWnd::m_pCommonCharaWnd, &cStageEditorWnd::m_pCommonItemWnd,
    &cStageEditorWnd::m_pStageBlockWnd,  &cStageEditorWnd::m_pStageCharaWnd,  &cStageEditorWnd::m_pStageItemWnd,
};

// Takes the slot by reference so that it ends up null and a second call does nothing. The slot
// still holds the old address while the destructor runs; CloseDatabase clears its slot first where
// that matters.
template <class T>
void DeleteWindow(T*& window) {
  delete window;
  window = nullptr;
}

// The outer height, borders included. A failed GetWindowRect leaves the rectangle zeroed and gives
// 0.
int HeightOf(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect.bottom - rect.top;
}

}  // namespace

// The saved position is used only if the configuration marks it valid; otherwise the default one
// is. No window exists yet here: the constructor prepares the object and registers it globally.
cStageEditorWnd::cStageEditorWnd(cMainFrame& frame)
    : cEditorWindow(kTemplateId, &frame, kKindDialog, &g_ModelessList,
                    EditConfig.m_wpStageEditor.m_bValid ? EditConfig.m_wpStageEditor.m_nX : kDefaultX,
                    EditConfig.m_wpStageEditor.m_bValid ? EditConfig.m_wpStageEditor.m_nY : kDefaultY),
      m_Frame(frame),
      m_Core(g_StageDoc, g_StageEditState, *this) {
  // Must be set before the window is created, because Proc reads it from the first message on.
  s_lpInstance = this;
  m_lpfnProc = Proc;
  frame.m_nEditorKind = 0;
  g_pStageEditorWnd = this;
  g_StageEditState.m_pView = this;
  SetUpGeometry();
  m_cgView.m_Param.Set(kIdcView, kMaxViewWidth, kMaxViewHeight);
}

// The child windows go first, while the members they refer to still exist: a palette window, for
// one, keeps references to this window and to its pane. The editor's own window is destroyed after
// them.
cStageEditorWnd::~cStageEditorWnd() {
  DeleteWindow(m_pWorldMapWnd);
  CloseSheets();
  for (cPaletteWnd* cStageEditorWnd::*slot : kPaletteSlots) DeleteWindow(this->*slot);
  DeleteWindow(m_pGroupWnd);
  Destroy();
  // Each global is cleared only if it still points here, so an editor made in the meantime keeps
  // its registration.
  if (g_StageEditState.m_pView == this) g_StageEditState.m_pView = nullptr;
  if (g_pStageEditorWnd == this) g_pStageEditorWnd = nullptr;
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cStageEditorWnd::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

// The sizes are those of the view, not of the outer frame, which matches what OnDestroy saves.
// Without a valid saved placement the view starts at its maximum size.
void cStageEditorWnd::SetUpGeometry() {
  const cWindowPlacement& placement = EditConfig.m_wpStageEditor;
  int32_t width = kMaxViewWidth, height = kMaxViewHeight;
  if (placement.m_bValid) {
    // A damaged configuration may hold any size; the window keeps to its limits.
    width = std::clamp(placement.m_nWidth, kMinViewWidth, kMaxViewWidth);
    // A saved height below the minimum becomes kMinViewHeight, and one above the maximum becomes
    // kMaxViewHeight.
    height = std::clamp(placement.m_nHeight, kMinViewHeight, kMaxViewHeight);
  }
  SetGeometry(width, height, kMinViewWidth, kMinViewHeight, kMaxViewWidth, kMaxViewHeight, kFrameStyle, 1, 1, 1, 0, 3);
}

// The order matters: the bars and the view control must exist before LayoutView places them, and
// LayoutView sets the view size that m_Core.OnInit receives. m_bInitialized comes late, so that
// painting and command updates arriving during the set-up return at once.
void cStageEditorWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  if (HICON icon = LoadIconA(m_hInstance, MAKEINTRESOURCEA(kIconId)))
    SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  UpdateTitle();
  CreateStatusBar();
  m_hMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(kMenuId));
  SetMenu(m_hWnd, m_hMenu);
  // The size was set for a window with its menu: the menu bar now takes its place.
  SetClientSize(m_rcInitClient.right, m_rcInitClient.bottom);
  // The toolbar comes before RefreshMetrics and LayoutView, which work out and use the view's
  // place beside the bars.
  CreateToolbarButtons();
  AttachCtrlGroup(m_cgView);
  RefreshMetrics();
  LayoutView();
  m_Core.OnInit(m_nViewWidth, m_nViewHeight);
  SetScrollBars();
  AddAccelerators(m_hWnd, kAcceleratorId);
  MeasureBars();
  DataToControls();
  // From here on Repaint, OnIdle and UpdateCommandStates do their work. UpdateCommandStates must
  // therefore follow this line, or it would return without setting the menu and toolbar.
  m_bInitialized = 1;
  UpdateCommandStates();
  TakeFocus();
}

void cStageEditorWnd::CreateStatusBar() {
  m_hWndStatus = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, "", m_hWnd, kIdcStatus);
}

// Buttons are appended in call order, so the order of these calls is the order on the screen. If
// the toolbar cannot be created, the window goes on without one.
void cStageEditorWnd::CreateToolbarButtons() {
  if (!CreateToolbar(kIdcToolbar)) return;
  AddToolbarButtons(kStandardButtons, sizeof kStandardButtons / sizeof kStandardButtons[0]);
  // The number is the count of entries in kLayerButtons and must change with that array; the same
  // holds for the test play buttons below.
  AddToolbarBitmap(kLayerButtons, 3, "e_bmp\\ToolBar_Palette.bmp");
  TBBUTTON separator = Separator();
  // Sent straight to the control, since this separator stands between two groups that have
  // separate bitmaps.
  SendMessageA(m_hWndToolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&separator));
  AddToolbarBitmap(kTestPlayButtons, 2, "e_bmp\\ToolBar_TestPlay.bmp");
}

void cStageEditorWnd::MeasureBars() {
  // The framework lays out the next start with the bars as this system draws them.
  if (m_hWndStatus) EditConfig.m_nStatusBarHeight = HeightOf(m_hWndStatus);
  if (m_hWndToolbar) EditConfig.m_nToolbarRowHeight = HeightOf(m_hWndToolbar);
}

// Call it after RefreshMetrics, which supplies the view's place and size. It runs at start and
// again at WM_SIZE, which OnStageSettingsClosed also sends by hand so that the scroll ranges
// follow a changed stage size.
void cStageEditorWnd::LayoutView() {
  if (HWND view = ViewWindow())
    SetWindowPos(view, nullptr, m_nViewX, m_nViewY, m_nViewWidth, m_nViewHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  cMapView& view = m_Core.View();
  // The drawing area stays within the maximum even if the window's view is larger.
  view.SetClientSize(std::min(m_nViewWidth, kMaxViewWidth), std::min(m_nViewHeight, kMaxViewHeight));
  cCtrlScroll& horizontal = m_cgHScroll.m_Ctrl;
  cCtrlScroll& vertical = m_cgVScroll.m_Ctrl;
  if (horizontal.m_hWnd) {
    // The range is in cells, from the first to the last: a stage 200 cells wide gives 0 to 199.
    horizontal.SetRange(0, g_StageDoc.m_nWidth - 1);
    horizontal.SetPage(view.PageX());
  }
  if (vertical.m_hWnd) {
    vertical.SetRange(0, g_StageDoc.m_nHeight - 1);
    vertical.SetPage(view.PageY());
  }
  // The positions are set last, after the new ranges and pages are in place.
  SetScrollBars();
}

// Copies the view's scroll position to the bars. Code that scrolls the view itself must call this,
// because ScrollToBars would otherwise move the view back to the old bar positions at the next
// paint.
void cStageEditorWnd::SetScrollBars() {
  if (m_cgHScroll.m_Ctrl.m_hWnd) m_cgHScroll.m_Ctrl.SetPos(m_Core.View().ScrollX());
  if (m_cgVScroll.m_Ctrl.m_hWnd) m_cgVScroll.m_Ctrl.SetPos(m_Core.View().ScrollY());
}

// The opposite direction: the bars drive the view. A bar that does not exist leaves its axis where
// the view has it.
void cStageEditorWnd::ScrollToBars() {
  cMapView& view = m_Core.View();
  int32_t x = m_cgHScroll.m_Ctrl.m_hWnd ? m_cgHScroll.m_Ctrl.GetPos() : view.ScrollX();
  int32_t y = m_cgVScroll.m_Ctrl.m_hWnd ? m_cgVScroll.m_Ctrl.GetPos() : view.ScrollY();
  view.ScrollTo(x, y);
  // Written back so that the bars show the position the view ended up with.
  SetScrollBars();
}

// A high word of 1 marks a command that came from the accelerator table; menu commands have 0
// there.
void cStageEditorWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  int id = LOWORD(wParam);
  // F5 and Space are keys of the table that the window also hears as keys: one press, one action.
  if (HIWORD(wParam) == 1 && (id == kIdaTestPlayF5 || id == kIdaLayerKey)) {
    // Passing the accelerator on as a key press lets OnKeyDown filter both routes with the same
    // m_aPress entry.
    OnKeyDown(id == kIdaTestPlayF5 ? VK_F5 : VK_SPACE);
    return;
  }
  RunCommand(id);
}

// Menu, toolbar and key commands meet here. A zero from m_Core means the command changed nothing
// to show, and the menu, toolbar and title stay as they are.
void cStageEditorWnd::RunCommand(int id) {
  if (!m_Core.RunCommand(id)) return;
  UpdateCommandStates();
  UpdateTitle();
}

// The base class handles each message first, and the switch adds to its result. Cases that break
// go on to Repaint, while those that return skip it. A new case that changes the picture must
// therefore break.
LRESULT cStageEditorWnd::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = WindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_SYSCOMMAND:
      // Windows uses the low four bits of a system command itself, so they are masked off: 0xF022
      // & 0xFFF0 is 0xF020, which is SC_MINIMIZE. Other system commands return the dialog's "not
      // handled" value and get their normal treatment.
      if ((wParam & 0xFFF0) != SC_MINIMIZE) return 0;
      Minimise();
      return 1;
    case WM_DESTROY:
      OnDestroy(window);
      return result;
    case WM_KEYDOWN:
      OnKeyDown(wParam);
      break;
    case WM_KEYUP:
      // The comparison is the array index: entry 0 belongs to Space and entry 1 to F5. Without the
      // release here, the next press would count as a repeat.
      if (wParam == VK_F5 || wParam == VK_SPACE) m_aPress[wParam == VK_F5].Release();
      return result;
    case WM_MOUSEWHEEL:
      OnWheel(wParam);
      result = 1;
      break;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ScrollToBars();
      break;
    case WM_SIZE:
      RefreshMetrics();
      LayoutView();
      break;
    case WM_CLOSE:
      OnClose();
      result = 1;
      break;
    case WM_SETFOCUS:
      // The dialog itself gives the focus on to its view.
      if (m_bInitialized && ViewWindow()) SetFocus(ViewWindow());
      return result;
    case WM_INITDIALOG:
      break;
    default:
      // This range runs from mouse movement to the right double click. The wheel message lies
      // above it and has its own case.
      if (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) {
        OnMouse(message, wParam, lParam);
        break;
      }
      // A message nobody handled does not cause a repaint.
      if (!result) return 0;
  }
  Repaint();
  return result;
}

// Keyboard auto-repeat, or the same press arriving both as an accelerator and as a key, acts once
// for F5 and Space. Other keys do repeat, so a held key goes on reaching m_Core.
void cStageEditorWnd::OnKeyDown(WPARAM key) {
  if ((key == VK_F5 || key == VK_SPACE) && m_aPress[key == VK_F5].Repeated()) return;
  switch (key) {
    case VK_F5:
      RunCommand(kIdaTestPlay);
      return;
    case VK_F7:
      RunCommand(kIdaTestPlayGame);
      return;
  }
  // GetKeyState returns a negative value while the key is down, because the top bit is then set.
  if (m_Core.OnKeyDown(static_cast<int>(key), GetKeyState(VK_SHIFT) < 0)) UpdateCommandStates();
}

// The high word is a signed distance: 0x0078 is 120, away from the user, and 0xFF88 becomes -120
// through the cast. Without the cast, backward turns would look like large forward ones.
void cStageEditorWnd::OnWheel(WPARAM wParam) {
  m_Core.OnWheel(static_cast<int16_t>(HIWORD(wParam)), (wParam & MK_CONTROL) != 0);
  SetScrollBars();
}

void cStageEditorWnd::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  cMapMouse mouse;
  mouse.m_nMessage = message;
  // The coordinates are signed, since a captured mouse can leave the window to the left or top:
  // 0xFFFB means -5. Subtracting the view's origin turns window pixels into view pixels.
  SetMouseCell(mouse, static_cast<int16_t>(LOWORD(lParam)) - m_nViewX, static_cast<int16_t>(HIWORD(lParam)) - m_nViewY, m_Core.View().ClientWidth(),
               m_Core.View().ClientHeight());
  // The message carries the buttons and Shift as they were when it was sent.
  mouse.m_bLDown = (wParam & MK_LBUTTON) != 0;
  mouse.m_bRDown = (wParam & MK_RBUTTON) != 0;
  mouse.m_bShift = (wParam & MK_SHIFT) != 0;
  // Pressed and released are true for the one message that changes the button, while the down
  // flags hold as long as the button does.
  mouse.m_bLPressed = message == WM_LBUTTONDOWN;
  mouse.m_bRPressed = message == WM_RBUTTONDOWN;
  mouse.m_bLReleased = message == WM_LBUTTONUP;
  mouse.m_bRReleased = message == WM_RBUTTONUP;
  // Repaint passes this to m_Core.TakePaint, so the drawing sees the same button and Shift state
  // as the edit did.
  m_ViewInput.m_bLDown = mouse.m_bLDown;
  m_ViewInput.m_bShift = mouse.m_bShift;
  m_Core.OnMouse(mouse);
}

// Polls the mouse between messages, so that a drag can go on while the mouse stands still and no
// message arrives.
void cStageEditorWnd::OnIdle() {
  if (!m_bInitialized) return;
  UpdateMouse(1, 7);
  // A drag goes on only in a window that takes input.
  if (!TakesInput()) return;
  cMapMouse mouse;
  SetMouseCell(mouse, m_Mouse.x, m_Mouse.y, m_Core.View().ClientWidth(), m_Core.View().ClientHeight());
  mouse.m_bLDown = m_Mouse.m_bLDown;
  mouse.m_bRDown = m_Mouse.m_bRDown;
  mouse.m_bLPressed = m_Mouse.m_bLPressed;
  mouse.m_bRPressed = m_Mouse.m_bRPressed;
  mouse.m_bLReleased = m_Mouse.m_bLReleased;
  mouse.m_bRReleased = m_Mouse.m_bRReleased;
  // No message supplies the state here, so Shift is read as it is at this moment.
  mouse.m_bShift = GetAsyncKeyState(VK_SHIFT) < 0;
  // The result picks the follow-up: nothing, a repaint, or a drag scroll and then a repaint.
  int next = m_Core.OnIdle(mouse);
  if (next == kIdleNothing) return;
  if (next == kIdleDragScroll) {
    // DragScroll changes the position through the pointers. The view takes it next and the bars
    // follow, in that order, as SetScrollBars reads from the view.
    int32_t x = m_Core.View().ScrollX(), y = m_Core.View().ScrollY();
    DragScroll(&x, &y);
    m_Core.View().ScrollTo(x, y);
    SetScrollBars();
  }
  m_ViewInput.m_bLDown = mouse.m_bLDown;
  m_ViewInput.m_bShift = mouse.m_bShift;
  Repaint();
}

void cStageEditorWnd::OnClose() {
  // The close box, Alt+F4 and the system menu's Close: the editor's one way out, without its
  // question whether to end (the save questions are asked).
  m_Frame.EndEditor(0);
}


// Runs at WM_DESTROY, when the window handle can still be asked for its rectangle. A window that
// did not finish its set-up leaves the saved placement alone.
void cStageEditorWnd::OnDestroy(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  // Position and view size, the very values the next window is made with.
  if (m_bInitialized) EditConfig.m_wpStageEditor.Set(rect.left, rect.top, m_nViewWidth, m_nViewHeight);
  SaveFileReported(g_ProjectSettings, g_DataPaths[kPathProjectOptions].GetStr());
  if (g_pStageEditorWnd == this) g_pStageEditorWnd = nullptr;
  // The database window went with its owner; the object goes before this one.
  CloseDatabase();
}

void cStageEditorWnd::Minimise() {
  // The frame carries the taskbar entry; its minimise hides whatever the user sees.
  ShowWindow(m_Frame.m_hWnd, SW_MINIMIZE);
}

// The bars are read first, so a scroll position changed since the last paint is included in what
// Repaint draws.
void cStageEditorWnd::OnPaint() {
  if (!m_bInitialized) return;
  ScrollToBars();
  Repaint();
}

// Draws from the lists that m_Core.TakePaint fills, so what to redraw is decided there. Without
// the view's back buffer it returns before taking them.
void cStageEditorWnd::Repaint() {
  if (!m_bInitialized || !m_cgView.m_Ctrl.m_Back.Dc()) return;
  MeasureSheets(m_Extents);
  m_Core.TakePaint(m_ViewInput, m_Extents, m_vPaint);
  for (const cPaintList& list : m_vPaint) {
    PaintOnView(m_cgView.m_Ctrl, list);
    // The cursor's cell when it changed.
    if (!list.m_strStatus.IsEmpty() && m_strCursorText != list.m_strStatus.GetStr()) {
      // Kept apart from m_strStatus, which SetStatusText overwrites. A message shown by other code
      // thus stays in the status bar until the cursor's own text changes.
      m_strCursorText = list.m_strStatus.GetStr();
      SetStatusText(list.m_strStatus.GetStr());
    }
  }
}

void cStageEditorWnd::SetStatusText(const char* text) {
  m_strStatus = text;
  if (m_hWndStatus) SendMessageA(m_hWndStatus, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text));
}

// Reads the whole state afresh, so callers need not say what changed. Call it after undo steps,
// layer or configuration have changed.
void cStageEditorWnd::UpdateCommandStates() {
  if (!m_bInitialized) return;
  const cStageEditState& state = g_StageEditState;
  // One helper sets both the grey and the check state of an item, by command number and not by
  // position in the menu.
  auto menu = [&](int id) {
    cCommandState item = MenuItemState(id, state, EditConfig);
    EnableMenuItem(m_hMenu, id, MF_BYCOMMAND | (item.m_bEnabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(m_hMenu, id, MF_BYCOMMAND | (item.m_bChecked ? MF_CHECKED : MF_UNCHECKED));
  };
  for (uint16_t id : kMenuItemsAlways) menu(id);
  for (uint16_t id : kMenuItemsWithStage) menu(id);
  for (int id : {kIdmBlockLayer, kIdmCharaLayer, kIdmItemLayer, kIdmViewCommon, kIdmViewStage, kIdmViewGroup}) menu(id);
  for (uint16_t id : kToolbarButtons) {
    cCommandState button = ToolbarButtonState(id, state);
    SendMessageA(m_hWndToolbar, TB_ENABLEBUTTON, id, MAKELPARAM(button.m_bEnabled ? TRUE : FALSE, 0));
    SendMessageA(m_hWndToolbar, TB_CHECKBUTTON, id, MAKELPARAM(button.m_bChecked ? TRUE : FALSE, 0));
  }
}

void cStageEditorWnd::UpdateTitle() {
  if (m_hWnd) SetWindowTextA(m_hWnd, StageEditorTitle(g_StageEditState).GetStr());
}

// Palette windows.

cPaletteWnd* cStageEditorWnd::PaletteWnd(int index) {
  // Gives null for an index out of range, and also for a slot whose window has not been made.
  // Callers test for both with one check.
  return index >= 0 && index < kPaletteWndCount ? this->*kPaletteSlots[index] : nullptr;
}

cDialog* cStageEditorWnd::LayerWindow(int index) { return index == kGroupWnd ? m_pGroupWnd : PaletteWnd(index); }

// Makes the windows anew, deleting those that exist. Visibility is worked out once at the start,
// and the creation order puts a twin before the window placed below it.
void cStageEditorWnd::CreatePaletteWindows() {
  DeleteWindow(m_pGroupWnd);
  int32_t shown[kLayerWindowCount];
  LayerWindowsShown(g_StageEditState, EditConfig, shown);
  for (int index : kLayerWindowCreationOrder) {
    if (index == kGroupWnd) {
      // The element editors make the group window, hidden; without them its slot stays empty.
      if (g_ElementEditors.m_pfnMakeGroupWindow) m_pGroupWnd = g_ElementEditors.m_pfnMakeGroupWindow(this);
      // SW_SHOWNA shows the window without activating it, so the keyboard stays where it was.
      if (m_pGroupWnd && shown[index]) ShowWindow(m_pGroupWnd->m_hWnd, SW_SHOWNA);
      continue;
    }
    cPaletteWnd*& window = this->*kPaletteSlots[index];
    DeleteWindow(window);
    // A stage window lies below the frame of its twin, which is made before it.
    cPaletteWnd* twin = PaletteWnd(TwinPaletteWnd(index));
    // Without a twin the height is 0 and nothing is left free for its frame.
    window = new (std::nothrow) cPaletteWnd(*this, m_lpManager, m_Palettes.Pane(index), twin ? twin->FrameHeight() : 0);
    if (!window) {
      OutOfMemory();
      return;
    }
    window->Create(0, shown[index]);
  }
}

// Hides or shows existing windows according to the current layer and the configuration; it makes
// none. Slots without a window are skipped.
void cStageEditorWnd::ShowLayerWindows() {
  int32_t shown[kLayerWindowCount];
  LayerWindowsShown(g_StageEditState, EditConfig, shown);
  for (int index = 0; index < kLayerWindowCount; ++index) {
    cDialog* window = LayerWindow(index);
    if (!window || !window->m_hWnd) continue;
    // A palette about to be shown is marked for a full redraw, because drawing only the changes
    // would not fill an uncovered window.
    if (shown[index] && index < kPaletteWndCount) m_Palettes.Pane(index).InvalidateAll();
    // A window that a layer switch shows leaves the keyboard with the window the user works in.
    ShowWindow(window->m_hWnd, shown[index] ? SW_SHOWNA : SW_HIDE);
  }
}

void cStageEditorWnd::ShowEditorWindows() {
  Show(1);
  ShowLayerWindows();
}

void cStageEditorWnd::RepaintPaletteWindows() {
  // Only what changed: the tools call this at every step of a stroke.
  for (int palette = 0; palette < 2; ++palette)
    if (cPaletteWnd* window = PaletteWnd(PaletteWndIndex(palette, g_StageEditState.m_nLayer))) window->OnPaint();
  // The group window takes part only while layer 1 is current.
  if (m_pGroupWnd && g_StageEditState.m_nLayer == 1) m_pGroupWnd->OnPaint();
}

// Only marks the panes. The drawing follows when the windows' OnPaint is called, for example by
// RepaintPaletteWindows, which covers just the current layer.
void cStageEditorWnd::InvalidatePaletteWindows() {
  for (int index = 0; index < kPaletteWndCount; ++index) m_Palettes.Pane(index).InvalidateAll();
}

// Covers the windows of all layers, the group window included, unlike RepaintPaletteWindows.
void cStageEditorWnd::PaintPalettePreviews() {
  for (int index = 0; index < kLayerWindowCount; ++index)
    if (cDialog* window = LayerWindow(index)) window->OnPaint();
}

// The argument is not used: the layer comes from the edit state, which must be set before this
// call.
void cStageEditorWnd::ShowLayer(int) {
  UpdateCommandStates();
  ShowLayerWindows();
}

void cStageEditorWnd::SyncToolButtons(int) {
  for (int index = 0; index < kPaletteWndCount; ++index)
    if (cPaletteWnd* window = PaletteWnd(index)) window->SyncToolbar();
}

// Marks the whole map view first; Repaint alone would draw just what had changed.
void cStageEditorWnd::RepaintEditor() {
  m_Core.View().InvalidateAll();
  Repaint();
}

// The top-left corner, in screen coordinates, where a dialog opens. An index without a living
// window falls back to the editor's own corner.
POINT cStageEditorWnd::PlaceOfPalette(int paletteWnd) {
  RECT rect = {};
  cPaletteWnd* window = PaletteWnd(paletteWnd);
  GetWindowRect(window && window->m_hWnd ? window->m_hWnd : m_hWnd, &rect);
  return POINT{rect.left, rect.top};
}

int cStageEditorWnd::RunValueInput(int32_t& value, int32_t minimum, int32_t maximum, const char* caption,
                                   int paletteWnd) {
  POINT at = PlaceOfPalette(paletteWnd);
  cWindow* parent = PaletteWnd(paletteWnd);
  return RunValueInputDialogAt(parent ? parent : this, m_lpManager, &value, minimum, maximum, caption, at.x, at.y);
}

// Returns 1 only when the dialog ended with 1. Cancelling and lack of memory both give 0, so the
// caller need not tell them apart.
int cStageEditorWnd::RunDataMove(cDataMove& move, int paletteWnd) {
  POINT at = PlaceOfPalette(paletteWnd);
  cWindow* parent = PaletteWnd(paletteWnd);
  std::unique_ptr<cDlgDataMove> dialog(
      new (std::nothrow) cDlgDataMove(parent ? parent : this, m_lpManager, move, at.x, at.y));
  if (!dialog) {
    OutOfMemory();
    return 0;
  }
  return dialog->DoModal(kRunDisableOthers) == 1 ? 1 : 0;
}

// Operations called when other windows close.

void cStageEditorWnd::OnDataSheetClosed(int kind) {
  // m_nEditContext tells where the sheet was opened: 0 gives the focus back to the editor, 1 and 2
  // are the two palettes, and 3 leaves the editor's windows hidden or shown as they are.
  cStageEditState& state = g_StageEditState;
  // Back to the layer the sheet was opened from.
  auto returnToLayer = [&] {
    if (state.m_nPrevLayer != state.m_nLayer) state.SetLayer(state.m_nPrevLayer);
  };
  // Kind 0 returns first, so the windows shown below already fit that layer. For other kinds the
  // return waits until the brush has been set.
  if (kind == 0) returnToLayer();
  int context = state.m_nEditContext;
  if (context != 3) {
    ShowEditorWindows();
    InvalidatePaletteWindows();
    RepaintPaletteWindows();
  }
  if (context == 0) {
    ActivateEditor();
  } else if (context == 1 || context == 2) {
    // The entry edited becomes the brush again, with the inheritance a placed entry gets.
    cPalettePane& pane = m_Palettes.PaneOf(context == 1, kind);
    // A palette window that is gone is not activated, but its pane, which this window owns, still
    // takes the new brush.
    if (cPaletteWnd* palette = PaletteWnd(pane.Index()); palette && palette->m_hWnd) SetActiveWindow(palette->m_hWnd);
    // The entry the sheet showed last, where previous and next left the edit index.
    state.m_nSelIndex = state.m_nEditIndex;
    pane.SetBrushFromSelection();
  }
  if (context != 3) returnToLayer();
  // The sheet's commits took undo steps and set the modified flags.
  UpdateCommandStates();
  m_Core.View().InvalidateAll();
  Repaint();
}

// A new stage size touches several things in turn: the document is normalised, the editor laid out
// again, the palette windows resized and redrawn, and the undo store made if it is gone. The
// windows are shown last.
void cStageEditorWnd::OnStageSettingsClosed() {
  ReleaseHoldOf(m_pStageSettingsSheet);
  g_StageDoc.Normalise();
  // Goes through OnMessage, which refreshes the metrics, the scroll ranges and the picture even
  // though the window's size is unchanged.
  SendMessageA(m_hWnd, WM_SIZE, 0, 0);
  for (int index = 0; index < kPaletteWndCount; ++index)
    if (cPaletteWnd* window = PaletteWnd(index)) window->UpdateSize();
  InvalidatePaletteWindows();
  RepaintPaletteWindows();
  // Only a size change released the history (for the new size); otherwise its steps still hold.
  if (g_StageEditState.UndoLevels() == 0)
    g_StageEditState.AllocateUndo(g_StageDoc.m_nUndoDepth, g_StageDoc.m_nPitch, g_StageDoc.m_nHeight);
  UpdateCommandStates();
  // The frame's editor kind is 0 for this window and 1 while the world map is open.
  m_Frame.m_nEditorKind = 0;
  ShowEditorWindows();
}

// The world map's edit state is reset before its window is made, so the window starts from the
// current map.
void cStageEditorWnd::OpenWorldMap() {
  g_WorldMapEditState.Reset(g_WorldMap);
  DeleteWindow(m_pWorldMapWnd);
  cWorldMapWnd* window = new (std::nothrow) cWorldMapWnd(this, m_lpManager);
  // Without the window there is nothing to run: the stage editor stays as it is.
  if (!window) {
    OutOfMemory();
    return;
  }
  m_pWorldMapWnd = window;
  window->Create(kRunHideOthers | kRunDisableOthers, 1);
  // If creation fails, the editor kind stays 0 and the focus does not move.
  if (!window->m_hWnd) return;
  m_Frame.m_nEditorKind = 1;
  SetFocus(window->m_hWnd);
}

void cStageEditorWnd::OnWorldMapClosed() {
  m_Frame.m_nEditorKind = 0;
  ShowEditorWindows();
}

// For changes that may affect both palettes: the common one and the stage are normalised before
// anything is drawn from them, then everything is shown and redrawn.
void cStageEditorWnd::Revalidate() {
  g_CommonPalette.Normalise();
  g_StageDoc.Normalise();
  ShowEditorWindows();
  InvalidatePaletteWindows();
  RepaintPaletteWindows();
  m_Core.View().InvalidateAll();
  Repaint();
}

void cStageEditorWnd::OnSystemSettingsClosed() {
  // The hold is released before Revalidate shows the editor's windows again.
  ReleaseHoldOf(m_pSystemSheet);
  Revalidate();
}

// Like Revalidate, but the common palette is not normalised here.
void cStageEditorWnd::OnProjectOptionsClosed() {
  ReleaseHoldOf(m_pProjectOptionsSheet);
  g_StageDoc.Normalise();
  ShowEditorWindows();
  InvalidatePaletteWindows();
  RepaintPaletteWindows();
  m_Core.View().InvalidateAll();
  Repaint();
}

// What the editor's logic asks of its window.

void cStageEditorWnd::SetBusy(int busy) {
  if (busy) SetWaitCursor();
  else SetArrowCursor();
}

void cStageEditorWnd::TakeFocus() {
  // The view holds the focus, so that the keys the hook passes on reach the window only once.
  SetFocus(ViewWindow() ? ViewWindow() : m_hWnd);
}

// Posted, not sent: the frame handles it after the current call has returned, so this window is
// not rebuilt while its own code is running.
void cStageEditorWnd::PostRebuild() { PostMessageA(m_Frame.m_hWnd, WM_USER, 1, 0); }

// A number without a case does nothing.
void cStageEditorWnd::OpenTool(int tool) {
  // The editors and tools the menu opens, one entry each.
  switch (tool) {
    case kToolWorldMap:
      OpenWorldMap();
      return;
    case kToolStageSettings:
      return OpenStageSettings();
    case kToolSystemSettings:
      return OpenSystemSettings();
    case kToolDatabase:
      OpenDatabase();
      return;
    case kToolStageOptions:
      return RunStageOptions();
    case kToolEditOptions:
      RunToolDialog(m_pEditOptions, this, m_lpManager);
      return;
    case kToolProjectOptions:
      return OpenProjectOptions();
    case kToolBitmapConverter:
      RunToolDialog(m_pBitmapToolDlg, this, m_lpManager);
      return;
  }
}

// Hides the editor's windows before creating the database window. If either the allocation or
// Create fails, Revalidate brings them back; otherwise OnDatabaseClosed does so later.
void cStageEditorWnd::OpenDatabase() {
  // A window left from before goes first: its closing would show the editor's windows again.
  CloseDatabase();
  m_lpManager->ShowAll(0);
  cDatabaseWnd* database = new (std::nothrow) cDatabaseWnd(1, this, m_lpManager, &m_pDatabaseWnd, *this);
  if (!database) {
    OutOfMemory();
    Revalidate();
    return;
  }
  // Both pointers are set before HoldOthers and Create, so that calls arriving during creation
  // already find the window.
  m_pDatabaseWnd = database;
  m_lpDatabaseWnd = database;
  database->HoldOthers();
  if (database->Create()) return;
  CloseDatabase();
  Revalidate();
}

// The null slot makes OnDatabaseClosed return at once. Deleting null is allowed, so it can be
// called with no database open.
void cStageEditorWnd::CloseDatabase() {
  // Taken out first: a window deleted from here does not call back.
  cPropSheet* database = m_pDatabaseWnd;
  m_pDatabaseWnd = nullptr;
  m_lpDatabaseWnd = nullptr;
  delete database;
}

// Runs when the user closes the window. The object stays in m_pDatabaseWnd and is deleted by the
// next CloseDatabase, so it is not destroyed inside its own call.
void cStageEditorWnd::OnDatabaseClosed() {
  if (!m_pDatabaseWnd) return;
  ReleaseHoldOf(m_pDatabaseWnd);
  m_lpDatabaseWnd = nullptr;
  Revalidate();
}

void cStageEditorWnd::RunStageOptions() {
  RunToolDialog(m_pStageOptionsDlg, this, m_lpManager);
  // The undo steps may have been opened anew.
  UpdateCommandStates();
}

// The shared path for the settings sheets. The old sheet is deleted, the windows are hidden, and
// make builds the new one. If make returns null, the closing handler runs directly, because it is
// what shows the hidden windows again.
template <class Make>
void cStageEditorWnd::OpenSheet(cPropSheet*& slot, Make make, void (cStageEditorWnd::*closed)()) {
  // Gone before the windows are hidden: a sheet still open tells this window when it closes.
  DeleteWindow(slot);
  m_lpManager->ShowAll(0);
  auto* sheet = make();
  if (!sheet) {
    OutOfMemory();
    (this->*closed)();
    return;
  }
  // The slot is filled before Create, since the closing handler finds the sheet through it to
  // release the other windows.
  slot = sheet;
  sheet->HoldOthers();
  sheet->Create();
}

void cStageEditorWnd::OpenStageSettings() {
  OpenSheet(
      m_pStageSettingsSheet,
      [this] { return new (std::nothrow) cStageSettingsSheet(1, this, m_lpManager, &m_pStageSettingsSheet, this); },
      &cStageEditorWnd::OnStageSettingsClosed);
}

void cStageEditorWnd::OpenSystemSettings() {
  OpenSheet(
      m_pSystemSheet,
      [this] {
        return new (std::nothrow)
            cSystemSettingsSheet(1, this, m_lpManager, &m_pSystemSheet, [this] { OnSystemSettingsClosed(); });
      },
      &cStageEditorWnd::OnSystemSettingsClosed);
}

void cStageEditorWnd::OpenProjectOptions() {
  OpenSheet(
      m_pProjectOptionsSheet,
      [this] {
        cProjectOptionSheet::cOwnerCalls calls;
        // The sheet calls back into this window, which is why CloseSheets makes it forget its
        // owner before deleting it.
        calls.m_Closed = [this] { OnProjectOptionsClosed(); };
        calls.m_OpenDataSheet = [](int kind, cWindow* owner, cPropSheet** slot) {
          // Without an element editor the answer is 0, the same as for a sheet that did not open.
          return g_ElementEditors.m_pfnOpenSheet ? g_ElementEditors.m_pfnOpenSheet(kind, owner, slot) : 0;
        };
        return new (std::nothrow) cProjectOptionSheet(1, this, m_lpManager, &m_pProjectOptionsSheet, calls);
      },
      &cStageEditorWnd::OnProjectOptionsClosed);
}

// The links back are cut before the deletes, so a sheet closing in its destructor does not call a
// handler of a window that is being torn down.
void cStageEditorWnd::CloseSheets() {
  // Their pointers back to this window would outlive it.
  if (m_pStageSettingsSheet) static_cast<cStageSettingsSheet*>(m_pStageSettingsSheet)->m_pHost = nullptr;
  if (m_pSystemSheet) static_cast<cSystemSettingsSheet*>(m_pSystemSheet)->ForgetOwner();
  if (m_pProjectOptionsSheet) static_cast<cProjectOptionSheet*>(m_pProjectOptionsSheet)->ForgetOwner();
  DeleteWindow(m_pStageSettingsSheet);
  DeleteWindow(m_pSystemSheet);
  DeleteWindow(m_pProjectOptionsSheet);
  for (cPropSheet*& sheet : m_apCellSheet) DeleteWindow(sheet);
  CloseDatabase();
}

// The logic object is declared before the dialog, so it is destroyed after the dialog that refers
// to it.
int cStageEditorWnd::RunNewStageDialog() {
  cNewStage logic(g_StageDoc, g_CommonPalette, g_StageEditState, *this, EditConfig);
  std::unique_ptr<cDlgNewStage> dialog(new (std::nothrow) cDlgNewStage(this, m_lpManager, logic));
  if (!dialog) {
    OutOfMemory();
    return 0;
  }
  return dialog->DoModal(kRunDisableOthers) == 1 ? 1 : 0;
}

// Every data sheet of a palette entry or a placed object opens here, from the palette windows and
// the map alike.
void cStageEditorWnd::OpenDataSheet(int kind) {
  cStageEditState& state = g_StageEditState;
  // A palette entry's sheet belongs to the palette window it was opened from.
  int context = state.m_nEditContext;
  cWindow* owner = this;
  if ((context == 1 || context == 2) && kind >= 0 && kind < 3)
    if (cPaletteWnd* palette = PaletteWnd(PaletteWndIndex(context == 1, kind)); palette && palette->m_hWnd) owner = palette;
  // Kinds 0 to 2 index m_apCellSheet. The range is tested before the slot address is formed, and a
  // missing hook counts as not opened.
  int opened = kind >= 0 && kind < 3 && g_ElementEditors.m_pfnOpenSheet
                   ? g_ElementEditors.m_pfnOpenSheet(kind, owner, &m_apCellSheet[kind])
                   : 0;
  if (opened) return;
  // No sheet opened: the layer the cell took the editor to is left again at once.
  if (state.m_nPrevLayer != state.m_nLayer) state.SetLayer(state.m_nPrevLayer);
}

// Returns kChosen, kCancelled or kRefused; the last means the dialog itself reported a refusal.
// The path is written only for kChosen, so a cancelled choice keeps the caller's old one.
int cStageEditorWnd::ChooseFile(const cFileChoice& choice, cString& path) {
  char buffer[kMaxPath] = {};
  // Null, not an empty text, tells the dialog that there is no default extension.
  const char* extension = choice.m_strDefaultExtension.IsEmpty() ? nullptr : choice.m_strDefaultExtension.GetStr();
  // A dialog that browses owns the file dialog it opens.
  HWND owner = choice.m_pOwner ? static_cast<HWND>(choice.m_pOwner) : m_hWnd;
  int chosen, refused = 0;
  if (choice.m_bSave) {
    // Copies at most kMaxPath - 1 characters and ends the text with a zero, so a longer name is
    // cut. Only a save dialog starts with a name.
    lstrcpynA(buffer, choice.m_strInitialName.GetStr(), kMaxPath);
    chosen = SaveFileDialog(owner, buffer, choice.m_strFolder.GetStr(), choice.m_strTitle.GetStr(),
                            choice.m_strFilter.GetStr(), extension, 1, &refused);
  } else {
    chosen = OpenFileDialog(owner, buffer, kMaxPath, choice.m_strFolder.GetStr(), choice.m_strTitle.GetStr(),
                            choice.m_strFilter.GetStr(), extension, 0, nullptr, &refused);
  }
  if (!chosen) return refused ? kRefused : kCancelled;
  path = buffer;
  return kChosen;
}

// The leading :: selects the free function; without it the method would hide that name.
void cStageEditorWnd::ShowStatusPopup(const char* text, const char* title) {
  ::ShowStatusPopup(this, m_lpManager, text, title, this, 1, 1);
}

void cStageEditorWnd::CloseStatusPopup() { ::CloseStatusPopup(); }

int cStageEditorWnd::LoadStageFile(const char* path) { return LoadStageInBackground(path); }

// The path is replaced even when nothing was found, so the caller must go by the return value.
int cStageEditorWnd::FindGameProgram(cString& path) {
  char buffer[kMaxPath] = {};
  int found = ::FindGameProgram(buffer, g_ProjectSettings.m_bAutoGameProgram, g_ProjectSettings.m_strGameProgram.GetStr());
  path = buffer;
  return found;
}

int cStageEditorWnd::LaunchGame(const char* program, const char* parameters) {
  return g_GameProcess.Launch(m_Frame.m_hWnd, program, parameters);
}

void cStageEditorWnd::ForgetGame() { g_GameProcess.Forget(); }

void cStageEditorWnd::ActivateEditor() { SetActiveWindow(m_hWnd); }

// Only clears the flag; no window is changed here.
void cStageEditorWnd::DeactivateApp() { g_bAppActive = 0; }

// The main frame's side.

namespace {

// May return null after the out-of-memory message, which the frame has to expect.
cEditorWindow* MakeStageEditor(cMainFrame& frame) {
  cEditorWindow* editor = new (std::nothrow) cStageEditorWnd(frame);
  if (!editor) OutOfMemory();
  return editor;
}

void ResetEditState() { g_StageEditState.ResetKeepingStage(); }

void EndTestPlayOfFrame() { EndTestPlay(g_StageDoc, g_StageEditState, g_pStageEditorWnd); }

}  // namespace

// Must run before the frame makes its editor, because the frame reaches the stage editor through
// these pointers.
void InstallStageEditor(cMainFrame& frame) {
  frame.m_Services.m_pfnMakeEditor = MakeStageEditor;
  frame.m_Services.m_pfnResetEditState = ResetEditState;
  frame.m_Services.m_pfnEndTestPlay = EndTestPlayOfFrame;
}
