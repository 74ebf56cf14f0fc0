/*
 * Joins the world map editor to its window: input goes in as mouse records and command ids, and
 * what must be updated comes back as a set of bits for Refresh. The window owns the palette of the
 * current mode and its two dialogs, and paints the map from the global document at the editor's
 * scroll position. OnInitDialog builds the controls and sets m_bInitialized near its end;
 * OnDestroy clears it, and input, refreshes and painting do nothing outside that span. Closing
 * asks about saving first, then stores the placement and clears the undo history.
 */
#include "project/win/cWorldMapWnd.h"

#include <algorithm>
#include <new>

#include "app/MessageBox.h"
#include "app/ProgramPalette.h"
#include "app/Utility.h"
#include "app/cEditConfig.h"
#include "app/win/cCanvas.h"
#include "project/win/WorldMapPlacement.h"
#include "project/win/cDlgWorldEvent.h"
#include "project/win/cDlgWorldMapSettings.h"
#include "project/win/cWorldMapPaletteWnd.h"
#include "stage/cStageEditState.h"
#include "stage/win/cStageEditorWnd.h"
#include "ui/win/cModelessList.h"

cWorldMapWnd* cWorldMapWnd::s_lpInstance = nullptr;

namespace {

constexpr uint32_t kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr int32_t kCell = cWorldMapEditor::kCellPixels;
constexpr COLORREF kMarkerOutline = RGB(255, 255, 0);
constexpr COLORREF kMarkerNumber = RGB(255, 255, 255);
constexpr COLORREF kGridColour = RGB(255, 255, 255);
constexpr int32_t kMarkerPixels = 16;
// Digits 8 pixels wide: one is centred on the marker, two cover it, three stand out to its left.
const char* const kNumberFace = "ＭＳ ゴシック";
constexpr int32_t kNumberHeight = 16;

TBBUTTON Button(int image, int id, BYTE style = TBSTYLE_BUTTON) {
  TBBUTTON button = {};
  button.iBitmap = image;
  button.idCommand = id;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = style;
  return button;
}

const cToolButton kStandardButtons[] = {
    {Button(STD_FILESAVE, kCmdWorldMapSave), "上書き保存"},
    {Button(0, 0, TBSTYLE_SEP), nullptr},
    {Button(STD_UNDO, kCmdWorldMapUndo), "元に戻す"},
    {Button(STD_REDOW, kCmdWorldMapRedo), "やり直し"},
    {Button(0, 0, TBSTYLE_SEP), nullptr},
};
// The check group style keeps one of the two pressed at a time; UpdateModeStates sets which one
// when the mode changes by another way, such as the space key.
const cToolButton kModeButtons[] = {
    {Button(0, kCmdWorldMapChipButton, TBSTYLE_CHECKGROUP), "マップチップパレット"},
    {Button(1, kCmdWorldMapEventButton, TBSTYLE_CHECKGROUP), "イベントパレット"},
};

// The item is found by its command id, not by its position, so one helper serves the menu bar and
// the popup menu.
void SetMenuItem(HMENU menu, int id, int enabled) {
  EnableMenuItem(menu, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

cWorldMapWnd::cWorldMapWnd(cWindow* owner, cModelessList* list)
    : cDialog(kTemplateId, owner, kKindDialog, list, PlacementStart(EditConfig.m_wpWorldMap, owner, 0).x,
              PlacementStart(EditConfig.m_wpWorldMap, owner, 0).y),
      m_Editor(g_WorldMap, g_WorldMapEditState, EditConfig, g_StageEditState.m_bWorldMapModified, *this) {
  s_lpInstance = this;
  m_lpfnProc = Proc;
  SetUpGeometry();
  m_cgView.m_Param.Set(kIdcPicture, kMaxViewWidth, kMaxViewHeight);
}

cWorldMapWnd::~cWorldMapWnd() {
  // The palettes and dialogs were made with a pointer to this window, so they go while it is still
  // whole. Closing the window comes after, with the instance pointer still set, because Proc needs
  // it to deliver the closing messages here.
  SafeDelete(m_pChipPalette);
  SafeDelete(m_pEventPalette);
  SafeDelete(m_pSettingsDlg);
  SafeDelete(m_pEventDlg);
  if (m_hWnd) Close(0);
  if (s_lpInstance == this) s_lpInstance = nullptr;
}

INT_PTR CALLBACK cWorldMapWnd::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardedMessage(s_lpInstance, window, message, wParam, lParam);
}

void cWorldMapWnd::SetUpGeometry() {
  const cWindowPlacement& placement = EditConfig.m_wpWorldMap;
  int32_t width = kMaxViewWidth, height = kMaxViewHeight;
  if (placement.m_bValid) {
    // A damaged configuration may hold any size; the window keeps to its limits.
    width = std::clamp(placement.m_nWidth, kMinViewWidth, kMaxViewWidth);
    height = std::clamp(placement.m_nHeight, kMinViewHeight, kMaxViewHeight);
  }
  SetGeometry(width, height, kMinViewWidth, kMinViewHeight, kMaxViewWidth, kMaxViewHeight, kFrameStyle, 1, 1, 1, 0, 3);
}

void cWorldMapWnd::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDialog::OnInitDialog(wParam, lParam);
  // The editor can have the handle only now: it was constructed before the window existed.
  m_Editor.m_pOwner = m_hWnd;
  m_hWndStatus = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, "", m_hWnd, kIdcStatus);
  SendMessageA(m_hWndStatus, SB_SIMPLE, TRUE, 0);
  m_hMenu = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(kMenuId));
  SetMenu(m_hWnd, m_hMenu);
  // The size was set for a window with its menu: the menu bar now takes its place.
  SetClientSize(m_rcInitClient.right, m_rcInitClient.bottom);
  CreateToolbarButtons();
  // Both updates set menu items and toolbar buttons, so the menu and the toolbar have to be there
  // already.
  UpdateModeStates();
  UpdateUndoStates();
  AttachCtrlGroup(m_cgView);
  // The number font belongs to the picture's back canvas and can be made only once the picture is
  // attached.
  m_cgView.m_Ctrl.m_Back.CreateFont(kNumberFace, 0, kNumberHeight);
  RefreshMetrics();
  LayoutPicture();
  OpenPaletteOfMode();
  AddAccelerators(m_hWnd, kAcceleratorId);
  m_hPopupMenu = m_Popup.Load(m_hInstance, kPopupMenuId);
  DataToControls();
  // Size messages during the setup find this still 0 and lay nothing out, which is why
  // LayoutPicture is called directly above.
  m_bInitialized = 1;
  Repaint();
}

void cWorldMapWnd::CreateToolbarButtons() {
  // Without a toolbar the window still opens; its commands remain in the menu.
  if (!CreateToolbar(kIdcToolbar)) return;
  AddToolbarButtons(kStandardButtons, sizeof kStandardButtons / sizeof kStandardButtons[0]);
  AddToolbarBitmap(kModeButtons, 2, "e_bmp\\ToolBar_WorldPalette.bmp");
}

void cWorldMapWnd::LayoutPicture() {
  if (HWND picture = PictureWindow())
    SetWindowPos(picture, nullptr, m_nViewX, m_nViewY, m_nViewWidth, m_nViewHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  // The editor is given the visible picture size, never more than the largest view, before it is
  // asked for the scroll ranges that depend on it.
  m_Editor.SetPictureSize(std::min(m_nViewWidth, kMaxViewWidth), std::min(m_nViewHeight, kMaxViewHeight));
  cCtrlScroll& horizontal = m_cgHScroll.m_Ctrl;
  cCtrlScroll& vertical = m_cgVScroll.m_Ctrl;
  if (horizontal.m_hWnd) {
    cScrollRange range = m_Editor.HorizontalRange();
    horizontal.SetRange(range.m_nMin, range.m_nMax);
    horizontal.SetPage(range.m_nPage);
  }
  if (vertical.m_hWnd) {
    cScrollRange range = m_Editor.VerticalRange();
    vertical.SetRange(range.m_nMin, range.m_nMax);
    vertical.SetPage(range.m_nPage);
  }
  // A new range can move a bar's position, so the editor takes the positions back from the bars
  // after both are set.
  ScrollToBars();
}

void cWorldMapWnd::ScrollToBars() {
  // Each axis is decided by itself: where a bar has no window, the editor keeps its own scroll
  // value for that axis.
  int32_t x = m_cgHScroll.m_Ctrl.m_hWnd ? m_cgHScroll.m_Ctrl.GetPos() : m_Editor.ScrollX();
  int32_t y = m_cgVScroll.m_Ctrl.m_hWnd ? m_cgVScroll.m_Ctrl.GetPos() : m_Editor.ScrollY();
  m_Editor.SetScroll(x, y);
}

// Messages.

LRESULT cWorldMapWnd::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = WindowProc(window, message, wParam, lParam);
  switch (message) {
    // Windows uses the low four bits of the command itself, so they are masked off: 0xF022 still
    // compares equal to SC_MINIMIZE, 0xF020. The 1 stops the command, while 0 leaves it to the
    // default handling.
    case WM_SYSCOMMAND:
      // The window cannot be minimised; every other system command takes its usual way.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) return 1;
      return 0;
    case WM_DESTROY:
      OnDestroy(window);
      return result;
    case WM_NCDESTROY:
      // The framework saw the handle once more; the object outlives its window.
      m_hWnd = nullptr;
      return result;
    case WM_CLOSE:
      OnClose();
      // The message counts as handled even when OnClose declined, so the default handling cannot
      // close the window after all.
      return 1;
    case WM_SIZE:
      if (m_bInitialized) LayoutPicture();
      Repaint();
      return result;
    case WM_HSCROLL:
    case WM_VSCROLL:
      ScrollToBars();
      Repaint();
      return result;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) OnSpace();
      return result;
    case WM_KEYUP:
      if (wParam == VK_SPACE) m_SpacePress.Release();
      return result;
    case WM_RBUTTONDOWN:
      // Remembers that the press came to this window; OnRightClick needs it to tell a full click
      // from a lone release.
      m_bRightPressed = 1;
      OnMouse(message, wParam, lParam);
      return result;
    case WM_RBUTTONUP:
      // The editor sees the release before the popup menu opens, so its own state is up to date
      // when OpenPopup asks it.
      OnMouse(message, wParam, lParam);
      OnRightClick(wParam);
      return result;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      OnMouse(message, wParam, lParam);
      return result;
    default:
      // Commands and WM_PAINT have painted what they changed already.
      return result;
  }
}

void cWorldMapWnd::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_bInitialized) return;
  cWorldMapMouse mouse;
  switch (message) {
    case WM_LBUTTONDOWN: mouse.m_nEvent = cWorldMapMouse::kLeftDown; break;
    case WM_LBUTTONUP: mouse.m_nEvent = cWorldMapMouse::kLeftUp; break;
    case WM_RBUTTONDOWN: mouse.m_nEvent = cWorldMapMouse::kRightDown; break;
    case WM_RBUTTONUP: mouse.m_nEvent = cWorldMapMouse::kRightUp; break;
    default: mouse.m_nEvent = cWorldMapMouse::kMove; break;
  }
  // The cast keeps positions left of or above the window negative; a low word of 0xFFFE is -2. The
  // editor gets them relative to the picture.
  mouse.m_nX = static_cast<int16_t>(LOWORD(lParam)) - m_nViewX;
  mouse.m_nY = static_cast<int16_t>(HIWORD(lParam)) - m_nViewY;
  // The message carries the buttons as they were when it was sent.
  mouse.m_bLeftHeld = (wParam & MK_LBUTTON) ? 1 : 0;
  mouse.m_bRightHeld = (wParam & MK_RBUTTON) ? 1 : 0;
  // This has to be a copy: the editor moves its cursor in the next call, and a reference would
  // show the new cell on both sides of the comparison.
  cStateRecord before = m_Editor.Cursor();
  unsigned refresh = m_Editor.OnMouse(mouse);
  // A move with no button held inside the cursor's cell leaves the picture as it is.
  const cStateRecord& after = m_Editor.Cursor();
  bool idleMove = mouse.m_nEvent == cWorldMapMouse::kMove && !mouse.m_bLeftHeld && !mouse.m_bRightHeld;
  // Only the repaint bit is cleared; anything else the editor asked for is still carried out.
  if (idleMove && before.m_nX == after.m_nX && before.m_nY == after.m_nY) refresh &= ~kWmRepaint;
  Refresh(refresh);
}

void cWorldMapWnd::OnRightClick(WPARAM keys) {
  // A click of its own: pressed on the picture and let go there, the left button up, the window
  // active. The release is taken from its message: the mouse state's edge is gone by the next one.
  int pressedHere = m_bRightPressed;
  // Cleared before the test, so a press counts for one release whether or not the menu opens.
  m_bRightPressed = 0;
  if (pressedHere && !(keys & MK_LBUTTON) && GetActiveWindow() == m_hWnd) ShowPopup();
}

void cWorldMapWnd::ShowPopup() {
  cWorldEventPopup popup;
  // OpenPopup may refuse, and then no menu appears; otherwise it fills in which groups of items
  // can be used.
  if (!m_hPopupMenu || !m_Editor.OpenPopup(popup)) return;
  for (int id : {kCmdWorldEventEdit, kCmdWorldEventCut, kCmdWorldEventCopy, kCmdWorldEventDelete})
    SetMenuItem(m_hPopupMenu, id, popup.m_bEdit);
  SetMenuItem(m_hPopupMenu, kCmdWorldEventPaste, popup.m_bPaste);
  TrackPopupMenu(m_hPopupMenu);
}

void cWorldMapWnd::OnIdle() {
  if (!m_bInitialized || !m_hWnd) return;
  // The mouse state is brought up to date even when the window takes no input, so this comes
  // before the test that may return.
  UpdateMouse(1, 7);
  if (!TakesInput()) return;
  cWorldMapMouse mouse;
  mouse.m_nEvent = cWorldMapMouse::kIdle;
  mouse.m_nX = m_Mouse.x;
  mouse.m_nY = m_Mouse.y;
  mouse.m_bLeftHeld = m_Mouse.m_bLDown;
  mouse.m_bRightHeld = m_Mouse.m_bRDown;
  mouse.m_bRightPressed = m_Mouse.m_bRPressed;
  mouse.m_bRightReleased = m_Mouse.m_bRReleased;
  unsigned refresh = m_Editor.OnIdle(mouse);
  if (!refresh) return;
  if (refresh & kWmDragScroll) {
    int32_t x = m_Editor.ScrollX(), y = m_Editor.ScrollY();
    // DragScroll changes the two values in place. They go back to the editor before Refresh, so
    // the repaint already uses the new position.
    DragScroll(&x, &y);
    m_Editor.SetScroll(x, y);
  }
  Refresh(refresh);
}

void cWorldMapWnd::OnSpace() {
  // Holding the key sends further key messages, and the accelerator command comes here as well;
  // only the first one toggles the mode until WM_KEYUP releases the press.
  if (m_SpacePress.Repeated()) return;
  Refresh(m_Editor.ToggleMode());
}

void cWorldMapWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!AcceptCommand(wParam)) return;
  cDialog::OnCommand(wParam, lParam);
  int id = LOWORD(wParam);
  switch (id) {
    case kCmdWorldMapExit:
      // Leaving by the menu goes through WM_CLOSE, so it meets the same input test and save
      // question as the close box.
      SendMessageA(m_hWnd, WM_CLOSE, 0, 0);
      return;
    case kCmdWorldMapSettings:
      RunSettings();
      return;
    // A high word of 1 marks a command from an accelerator; the same id from a menu, with 0, does
    // nothing.
    case kCmdSpaceKey:
      // Space of the shared table: the same key the window also hears as a key.
      if (HIWORD(wParam) == 1) OnSpace();
      return;
    default:
      Refresh(m_Editor.OnCommand(id));
      return;
  }
}

void cWorldMapWnd::OnClose() {
  // A dialog of this window or of its palette still runs: the window and the palette stay.
  if (!TakesInput()) return;
  // A refused or cancelled save question leaves the window open with its data untouched.
  if (m_Editor.AskSave()) Close(0);
}

void cWorldMapWnd::OnDestroy(HWND window) {
  // Position and picture size, the very values the next window is made with.
  if (m_bInitialized) StorePlacement(EditConfig.m_wpWorldMap, window, m_nViewWidth, m_nViewHeight);
  // Cleared before the palettes are deleted, so any refresh they still ask for during their own
  // closing ends at once.
  m_bInitialized = 0;
  // The palettes, owned windows, went before this window: their objects go now.
  SafeDelete(m_pChipPalette);
  SafeDelete(m_pEventPalette);
  // The history is kept in the global edit state, which outlives the window, so the next window
  // would otherwise start with it.
  g_WorldMapEditState.ClearUndo();
  if (m_lpManager) m_lpManager->RemoveWindow(m_lpRegistered);
  if (g_pStageEditorWnd) g_pStageEditorWnd->OnWorldMapClosed();
}

// What the editor's calls leave to the window.

void cWorldMapWnd::Refresh(unsigned refresh) {
  if (!m_bInitialized) return;
  // The order matters: ranges come first because they settle the scroll position, and the repaint
  // comes last so that it shows everything changed before it.
  if (refresh & kWmScrollRanges) LayoutPicture();
  if (refresh & kWmUndoButtons) UpdateUndoStates();
  // The palette is switched before the lines below use the palette pointers, so they reach the
  // palette of the new mode and skip the deleted one.
  if (refresh & kWmModeShown) {
    UpdateModeStates();
    OpenPaletteOfMode();
  }
  if (refresh & kWmTemplateCopy && m_pEventPalette) m_pEventPalette->TakeClipEvent(m_Editor.ClipEvent());
  if (refresh & kWmChipPalette && m_pChipPalette) m_pChipPalette->Repaint();
  if (refresh & kWmEventList && m_pEventPalette) m_pEventPalette->RedrawList();
  if (refresh & kWmFocus) SetFocus(m_hWnd);
  if (refresh & kWmRepaint) Repaint();
}

void cWorldMapWnd::UpdateUndoStates() {
  struct cState {
    int m_nId;
    int m_bEnabled;
  };
  // The menu item and the toolbar button of each command are set from the same answer, so they
  // cannot disagree.
  for (cState state : {cState{kCmdWorldMapUndo, m_Editor.CanUndo()}, cState{kCmdWorldMapRedo, m_Editor.CanRedo()}}) {
    SetMenuItem(m_hMenu, state.m_nId, state.m_bEnabled);
    SendMessageA(m_hWndToolbar, TB_ENABLEBUTTON, state.m_nId, MAKELPARAM(state.m_bEnabled ? TRUE : FALSE, 0));
  }
}

void cWorldMapWnd::UpdateModeStates() {
  for (int mode = 0; mode < 2; ++mode) {
    // The loop index is the mode number and also the index into both id tables, so their order
    // must follow the modes.
    int current = mode == m_Editor.Mode();
    CheckMenuItem(m_hMenu, kWorldMapModeMenuItems[mode], MF_BYCOMMAND | (current ? MF_CHECKED : MF_UNCHECKED));
    SendMessageA(m_hWndToolbar, TB_CHECKBUTTON, kWorldMapModeButtons[mode], MAKELPARAM(current ? TRUE : FALSE, 0));
  }
}

// Palettes and dialogs.

void cWorldMapWnd::OpenPaletteOfMode() {
  if (m_Editor.Mode() == cWorldMapEditState::kModeChips) OpenChipPalette();
  else OpenEventPalette();
}

void cWorldMapWnd::OpenChipPalette() {
  // A palette that is already open stays as it is, so asking again for the same mode neither moves
  // nor rebuilds it.
  if (m_pChipPalette) return;
  // The other mode's palette goes before the new one is made: at most one exists, and OpenPalette
  // relies on that.
  SafeDelete(m_pEventPalette);
  m_pChipPalette = new (std::nothrow) cMapChipPaletteWnd(this, m_lpManager);
  if (!m_pChipPalette) {
    OutOfMemory();
    return;
  }
  m_pChipPalette->Create(0, 1);
}

void cWorldMapWnd::OpenEventPalette() {
  if (m_pEventPalette) return;
  SafeDelete(m_pChipPalette);
  m_pEventPalette = new (std::nothrow) cEventPaletteWnd(this, m_lpManager);
  if (!m_pEventPalette) {
    OutOfMemory();
    return;
  }
  m_pEventPalette->Create(0, 1);
}

cDialog* cWorldMapWnd::OpenPalette() {
  // Gives null when neither palette exists, for example after a failed allocation; ShowWindows
  // tests for it.
  return m_pChipPalette ? static_cast<cDialog*>(m_pChipPalette) : m_pEventPalette;
}

void cWorldMapWnd::ShowWindows(int show) {
  for (cDialog* window : {static_cast<cDialog*>(this), OpenPalette()})
    if (window && window->m_hWnd) window->Show(show);
}

int cWorldMapWnd::RunEventDialog(cWorldEvent& event, int runFlags) {
  // One event dialog at a time: a second would share the first one's instance.
  if (m_pEventDlg) return 0;
  // Only this window and its palette hide: the stage editor's windows stay as the opening left
  // them. The modal dialog disables every other window itself.
  if (runFlags & kRunHideOthers) ShowWindows(0);
  // The result stays 0 when the dialog cannot be allocated. A DoModal value other than 1, a
  // failure as well as a cancel, also becomes 0.
  int result = 0;
  m_pEventDlg = new (std::nothrow) cDlgWorldEvent(this, m_lpManager, &event);
  if (!m_pEventDlg) OutOfMemory();
  else result = m_pEventDlg->DoModal(0) == 1 ? 1 : 0;
  // Deleting the dialog also frees the slot tested at the top, so the next event can be edited.
  // The windows are shown again on every path that hid them.
  SafeDelete(m_pEventDlg);
  if (runFlags & kRunHideOthers) ShowWindows(1);
  return result;
}

void cWorldMapWnd::RunSettings() {
  ShowWindows(0);
  // The refresh after OK runs while the windows are still hidden; they appear afterwards with the
  // new settings, and the focus returns to the map.
  m_pSettingsDlg = new (std::nothrow) cDlgWorldMapSettings(this, m_lpManager);
  if (!m_pSettingsDlg) OutOfMemory();
  else if (m_pSettingsDlg->DoModal(0) == 1) Refresh(m_Editor.SettingsApplied());
  SafeDelete(m_pSettingsDlg);
  ShowWindows(1);
  SetFocus(m_hWnd);
}

// Painting.

void cWorldMapWnd::OnPaint() {
  if (!m_bInitialized) return;
  // The bars are read again before painting, so the picture follows them even if their positions
  // changed without a scroll message.
  ScrollToBars();
  Repaint();
}

void cWorldMapWnd::Repaint() {
  cCanvas& canvas = m_cgView.m_Ctrl.m_Back;
  if (!m_bInitialized || !canvas.Dc()) return;
  const cWorldMapDoc& doc = g_WorldMap;
  // The picture was set up with the largest view as its size, so a larger window area is not
  // painted beyond it.
  int32_t width = std::min(m_nViewWidth, kMaxViewWidth), height = std::min(m_nViewHeight, kMaxViewHeight);
  int32_t scrollX = m_Editor.ScrollX(), scrollY = m_Editor.ScrollY();
  // Each layer covers the one before: back colour, back image, chips, events, grid and at last the
  // cursor frame. Moving a step changes what hides what.
  canvas.FillRgb(ProgramPaletteColour(doc.m_nBackColor));
  if (doc.m_bUseBackImage)
    canvas.Blit(0, 0, width, height, g_aSheetCanvas[kSheetWorldBack], scrollX * kCell, scrollY * kCell, 1);
  const cCanvas& chips = g_aSheetCanvas[kSheetWorldChip];
  // One cell more than fits, for the partly visible ones.
  for (int32_t row = 0; row <= height / kCell; ++row) {
    for (int32_t column = 0; column <= width / kCell; ++column) {
      const cMapChipDef* chip = doc.ChipDefAt(scrollX + column, scrollY + row);
      // A cell without a chip definition, such as one past the map's edge, keeps the background
      // already painted there.
      if (!chip) continue;
      int32_t sheetX, sheetY;
      ChipSheetCell(chip->m_nGraphic, sheetX, sheetY);
      canvas.Blit(column * kCell, row * kCell, kCell, kCell, chips, sheetX, sheetY, 0);
    }
  }
  PaintEvents(canvas);
  canvas.DrawGrid(0, 0, width, height, kCell, kCell, kGridColour);
  cWorldMapFrame frame = m_Editor.CursorFrame();
  canvas.SelectPen(PS_SOLID, 2, RGB(frame.m_byRed, frame.m_byGreen, frame.m_byBlue));
  canvas.Rectangle(frame.m_nX, frame.m_nY, frame.m_nWidth, frame.m_nHeight);
  canvas.ReleasePen();
  // Up to here everything went to the back canvas; the window gets the finished picture in one
  // step, without the layers showing one by one.
  m_cgView.m_Ctrl.Present();
  SetStatusText(m_Editor.StatusText().GetStr());
}

void cWorldMapWnd::PaintEvents(cCanvas& canvas) {
  const cCanvas& sheet = g_aSheetCanvas[kSheetWorldEvent];
  for (const cWorldEvent& event : g_WorldMap.m_vEvent) {
    cWorldEventMarker marker = m_Editor.EventMarker(event);
    if (!marker.m_bShown) continue;
    // The event's picture is one cell of the sheet, scaled to the marker's 16 by 16 pixels.
    canvas.StretchBlit(marker.m_nX, marker.m_nY, kMarkerPixels, kMarkerPixels, sheet, marker.m_nSheetX,
                       marker.m_nSheetY, kCell, kCell, 0);
    canvas.SelectPen(PS_SOLID, 1, kMarkerOutline);
    canvas.Rectangle(marker.m_nX, marker.m_nY, kMarkerPixels, kMarkerPixels);
    canvas.ReleasePen();
    if (!marker.m_bNumber) continue;
    // The longest 32-bit value, -2147483648, takes 11 characters and the closing zero, 12 bytes in
    // all, so it fits.
    char number[16];
    wsprintfA(number, "%d", marker.m_nNumber);
    canvas.DrawText(marker.m_nTextX, marker.m_nY, number, kMarkerNumber, TRANSPARENT);
  }
}

void cWorldMapWnd::SetStatusText(const char* text) {
  // The bar was put into simple mode when it was made, and SB_SIMPLEID addresses that single text.
  // Before the bar exists the text is dropped.
  if (m_hWndStatus) SendMessageA(m_hWndStatus, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text));
}
