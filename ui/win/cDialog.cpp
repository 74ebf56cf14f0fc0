/*
 * Runs template dialogs as modal or modeless windows and moves values between bound controls and
 * their data. DoModal and Create first hide or hold the other registered windows, then make the
 * window, and WM_INITDIALOG leads to OnInitDialog, which subclasses it and lays it out. From then
 * on WindowProc passes scrolls, keys and notifications through m_vCtrl, the list that
 * AttachCtrlGroup fills and Close empties. RestoreOtherWindows undoes the hiding and the hold, so
 * each run has to reach it.
 */
#include "ui/win/cDialog.h"

#include "app/MessageBox.h"
#include "app/cShellSeam.h"
#include "app/win/cShellWin.h"
#include "ui/win/cCtrl.h"
#include "ui/win/WindowProps.h"
#include "ui/win/cModelessList.h"

namespace {
uint16_t g_wHScrollId = 1008;
uint16_t g_wVScrollId = 1009;

// Tick counters of the four drag-scroll directions: left, right, up, down.
int32_t g_anDragTicks[4] = {};

// A drag beyond this many pixels scrolls on every tick, nearer only every eighth.
constexpr int32_t kDragFarPixels = 32;
constexpr int32_t kDragNearTicks = 8;

LRESULT CALLBACK DialogSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Looked up before WM_NCDESTROY forgets the property, so that even this last message reaches the
  // original procedure.
  cDialog* dialog = static_cast<cDialog*>(OwnProp(window, "DLG_CLASS"));
  if (message == WM_NCDESTROY) ForgetOwnProps(window);
  if (!dialog || !dialog->m_lpfnOldProc) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(dialog->m_lpfnOldProc, window, message, wParam, lParam);
}

struct cScrollKey {
  WPARAM m_nKey;
  int m_nBar;
  WORD m_wCode;
};
const cScrollKey kScrollKeys[] = {
    {VK_PRIOR, SB_VERT, SB_PAGEUP},   {VK_NEXT, SB_VERT, SB_PAGEDOWN},   {VK_HOME, SB_HORZ, SB_PAGELEFT},
    {VK_END, SB_HORZ, SB_PAGERIGHT},  {VK_LEFT, SB_HORZ, SB_LINELEFT},   {VK_RIGHT, SB_HORZ, SB_LINERIGHT},
    {VK_UP, SB_VERT, SB_LINEUP},      {VK_DOWN, SB_VERT, SB_LINEDOWN},
};

// The position a scroll code asks for; the bar clamps it afterwards.
int32_t NewScrollPosition(const SCROLLINFO& info, WORD code) {
  // Vertical codes have the same numbers as horizontal ones (SB_LINEUP equals SB_LINELEFT), so one
  // switch serves both bars. From position 40 with a page of 25, SB_PAGERIGHT asks for 65.
  switch (code) {
    case SB_LINELEFT: return info.nPos - 1;
    case SB_LINERIGHT: return info.nPos + 1;
    case SB_PAGELEFT: return info.nPos - static_cast<int32_t>(info.nPage);
    case SB_PAGERIGHT: return info.nPos + static_cast<int32_t>(info.nPage);
    case SB_THUMBTRACK: return info.nTrackPos;
    case SB_LEFT: return info.nMin;
    case SB_RIGHT: return info.nMax;
    default: return info.nPos;
  }
}

}  // namespace

void SetDialogScrollBarIds(uint16_t horizontal, uint16_t vertical) {
  g_wHScrollId = horizontal;
  g_wVScrollId = vertical;
}

cDialog::cDialog(uint16_t templateId, cWindow* parent, int32_t kind, cModelessList* manager) {
  Init(templateId, parent, kind, manager);
}

cDialog::cDialog(uint16_t templateId, cWindow* parent, int32_t kind, cModelessList* manager, int32_t x, int32_t y)
    : cWindow(x, y) {
  Init(templateId, parent, kind, manager);
}

cDialog::cDialog(uint16_t templateId, cWindow* parent, int32_t kind, cModelessList* manager, cWindow* place,
                 int32_t center)
    : cWindow(place, center) {
  Init(templateId, parent, kind, manager);
}

cDialog::cDialog(uint16_t templateId, cWindow* parent, int32_t kind, cModelessList* manager, cCtrl* place,
                 int32_t center)
    : cWindow(place, center) {
  Init(templateId, parent, kind, manager);
}

void cDialog::Init(uint16_t templateId, cWindow* parent, int32_t kind, cModelessList* manager) {
  m_nKind = kind;
  m_bInitialized = 0;
  m_bModeless = 0;
  m_nRunFlags = 0;
  m_hWndParent = parent ? parent->m_hWnd : nullptr;
  m_lpParentClass = parent;
  m_lpfnOldProc = nullptr;
  cWindow::Init(templateId, m_hWndParent, manager);
}

void cDialog::HideAndDisableOthers() {
  if (!m_lpManager) return;
  if (m_nRunFlags & kRunHideOthers) m_lpManager->ShowAll(0);
  // A modal dialog holds every other window, whatever its flags: nothing else may take input or
  // close under it. Its owner is the system's to disable.
  if (!m_bModeless) m_nOthersHold = m_lpManager->Hold(m_hWndParent);
  else if (m_nRunFlags & kRunDisableOthers) m_nOthersHold = m_lpManager->Hold(nullptr);
}

// Can run twice for one dialog, from DoModal or Close and again from WM_DESTROY, so ShowAll and
// Release both have to bear repetition.
void cDialog::RestoreOtherWindows() {
  if (!m_lpManager) return;
  if (m_nRunFlags & kRunHideOthers) m_lpManager->ShowAll(1);
  m_lpManager->Release(m_nOthersHold);
}

INT_PTR cDialog::DoModal(int32_t runFlags) {
  if (m_hWnd) return 0;
  // Only a window that takes input opens a dialog: a key or click served under another dialog (or
  // a box) came before that one showed, and must not open a second one behind it.
  bool ownerTakes = m_lpParentClass && m_lpParentClass->m_hWnd ? m_lpParentClass->TakesInput()
                                                                : WindowTakesInput(m_hWndParent);
  if (!ownerTakes) return 0;
  // With no window at this point, Close only resets the result and drops the control list of an
  // earlier run.
  Close(0);
  m_bModeless = 0;
  m_nRunFlags = runFlags;
  HideAndDisableOthers();
  cWindow* owner = m_lpParentClass;
  if (owner) ++owner->m_nModalRuns;
  INT_PTR result = DialogBoxParamA(m_hInstance, MAKEINTRESOURCEA(m_wTemplateId), m_hWndParent, m_lpfnProc, 0);
  if (owner) --owner->m_nModalRuns;
  m_hWnd = nullptr;
  RestoreOtherWindows();
  return result;
}

void cDialog::Create(int32_t runFlags, int32_t show) {
  Close(0);
  if (m_hWnd) return;
  m_bModeless = 1;
  m_nRunFlags = runFlags;
  HideAndDisableOthers();
  // OnInitDialog runs inside this call and works on m_hWnd, so the handle has to be in place
  // before this assignment.
  m_hWnd = CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(m_wTemplateId), m_hWndParent, m_lpfnProc, 0);
  if (!m_hWnd) {
    RestoreOtherWindows();
    ReportResourceShortage();
  }
  Show(show);
}

// The control list goes first, so that notifications sent during the teardown find no bound
// control. A modeless object must outlive DestroyWindow, because its members are read again
// afterwards.
void cDialog::Close(int32_t result) {
  m_nResult = result;
  m_vCtrl.Release();
  if (!m_hWnd) return;
  if (!m_bModeless) {
    // EndDialog only marks the modal loop for ending; DoModal clears the handle and restores the
    // others once that loop returns.
    EndDialog(m_hWnd, result);
    return;
  }
  bool ranOver = m_lpManager && (m_nRunFlags & (kRunHideOthers | kRunDisableOthers)) && IsWindow(m_hWnd);
  // The others come back before the window goes: the system gives the activation away as it hides
  // it, and only a shown, enabled window can take it.
  if (ranOver) RestoreOtherWindows();
  DestroyWindow(m_hWnd);
  if (ranOver) m_lpManager->ActivateOpener(m_hWndParent ? GetAncestor(m_hWndParent, GA_ROOT) : nullptr);
}

void cDialog::Destroy() {
  if (!m_bModeless || !m_hWnd) return;
  Close(0);
  if (!m_lpManager || !m_lpManager->RemoveWindow(m_lpRegistered)) ErrorBoxF("ウインドウの破棄に失敗！");
}

void cDialog::ReportResourceShortage() {
  DebugBoxF("システムリソース不足です！");
  MessageBeep(0);
  Shell().PostCloseRequest();
}

// A derived dialog binds its controls after this returns: the list is emptied here, and the scroll
// bars attached below come first in it.
void cDialog::OnInitDialog(WPARAM, LPARAM) {
  m_vCtrl.Release();
  // What a dialog makes while it runs over the others is its own, and stays free.
  if (m_nOthersHold && m_lpManager) m_lpManager->SetRunner(m_nOthersHold, m_hWnd);
  if (m_bModeless && m_lpManager) {
    m_lpRegistered = this;
    m_lpManager->AddWindow(this);
  }
  // Property and old procedure are stored before the new one goes in, because DialogSubclassProc
  // needs both from its first message. The test keeps it from being saved as its own predecessor
  // and calling itself without end.
  if (!m_lpfnOldProc) {
    SetOwnProp(m_hWnd, "DLG_CLASS", this);
    m_lpfnOldProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DialogSubclassProc));
  }
  RefreshMetrics();
  if (m_rcInitClient.right != 0) SetClientSize(m_rcInitClient.right, m_rcInitClient.bottom);
  if (m_nScrollBars & 1) SetUpScrollBar(SB_HORZ);
  if (m_nScrollBars & 2) SetUpScrollBar(SB_VERT);
  PlaceWindow();
  if (!m_Hook.Install(m_hWnd, m_bModeless)) ErrorBoxF("KeyboardHookに失敗!");
  UpdateMouse(0, 7);
  m_MousePrev = m_Mouse;
  ArmRightClick();
}

// The range of 0 to 0 leaves the bar nowhere to move until the dialog sets one. A view at 0, 0 of
// 320 by 240 gets its horizontal bar at 0, 240.
void cDialog::SetUpScrollBar(int bar) {
  bool horizontal = bar == SB_HORZ;
  cCtrlGroup<cCtrlScroll>& group = horizontal ? m_cgHScroll : m_cgVScroll;
  group.m_Param.Set(horizontal ? g_wHScrollId : g_wVScrollId, nullptr, horizontal ? 0 : 1, 0, 0, 0, 0);
  AttachCtrlGroup(group);
  if (horizontal) {
    group.m_Ctrl.MoveTo(m_nViewX, m_nViewY + m_nViewHeight);
    group.m_Ctrl.SetSize(m_nViewWidth, GetSystemMetrics(SM_CYHSCROLL));
  } else {
    group.m_Ctrl.MoveTo(m_nViewX + m_nViewWidth, m_nViewY);
    group.m_Ctrl.SetSize(GetSystemMetrics(SM_CXVSCROLL), m_nViewHeight);
  }
  group.m_Ctrl.SetPos(0);
}

void cDialog::PlaceScrollBars() {
  if (HWND bar = ScrollBar(SB_HORZ))
    SetWindowPos(bar, nullptr, m_nViewX, m_nViewY + m_nViewHeight, m_nViewWidth, GetSystemMetrics(SM_CYHSCROLL),
                 SWP_NOZORDER);
  if (HWND bar = ScrollBar(SB_VERT))
    SetWindowPos(bar, nullptr, m_nViewX + m_nViewWidth, m_nViewY, GetSystemMetrics(SM_CXVSCROLL), m_nViewHeight,
                 SWP_NOZORDER);
}

// Runs on every message once the base handler is done, so a bar that took the focus soon gives it
// up to the view.
void cDialog::KeepFocusOffScrollBars() {
  HWND view = m_cgView.m_Ctrl.m_hWnd;
  if (!m_bInitialized || !view) return;
  HWND focus = GetFocus();
  if (focus && (focus == ScrollBar(SB_HORZ) || focus == ScrollBar(SB_VERT))) SetFocus(view);
}

// The base handler runs first and its result is what the caller gets; the cases below add work but
// do not change the answer.
LRESULT cDialog::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = cWindow::WindowProc(window, message, wParam, lParam);
  KeepFocusOffScrollBars();
  switch (message) {
    case WM_DESTROY:
      RestoreOtherWindows();
      break;
    case WM_ACTIVATE:
      // No window the author cannot see keeps the keys: the main window passes them on.
      if (LOWORD(wParam) != WA_INACTIVE && !IsWindowVisible(window)) PostMessageA(g_hMainWnd, kMsgPassActivation, 0, 0);
      break;
    case WM_SHOWWINDOW:
      // This message comes before the window is hidden, so it can still be active; posting lets
      // the hiding finish before the main window acts.
      if (!wParam && GetActiveWindow() == window) PostMessageA(g_hMainWnd, kMsgPassActivation, 0, 0);
      break;
    case WM_SIZE:
      PlaceScrollBars();
      break;
    case WM_NOTIFY:
      for (cCtrl* ctrl : m_vCtrl)
        if (ctrl->OnNotify(wParam, lParam)) break;
      break;
    case WM_KEYDOWN:
      HandleKeyDown(wParam, lParam);
      break;
    case WM_INITDIALOG:
      OnInitDialog(wParam, lParam);
      break;
    case WM_HSCROLL:
      OnScroll(SB_HORZ, wParam, lParam);
      break;
    case WM_VSCROLL:
      OnScroll(SB_VERT, wParam, lParam);
      break;
    case kMsgHookKey:
      // Sent through the window procedure, not straight to HandleKeyDown, so the concrete dialog
      // sees a hooked key as an ordinary WM_KEYDOWN.
      SendMessageA(window, WM_KEYDOWN, wParam, lParam);
      break;
    default:
      break;
  }
  return result;
}

// Turns a scroll key into the message the bar itself would send: Page Down posts WM_VSCROLL with
// SB_PAGEDOWN and the bar's handle. Without that bar the handle is null and OnScroll moves nothing
// of the dialog's own.
void cDialog::HandleKeyDown(WPARAM key, LPARAM data) {
  for (const cScrollKey& scroll : kScrollKeys)
    if (scroll.m_nKey == key)
      PostMessageA(m_hWnd, scroll.m_nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, scroll.m_wCode,
                   reinterpret_cast<LPARAM>(ScrollBar(scroll.m_nBar)));
  if (m_bModeless) return;
  for (int i = 0; i < m_vCtrl.Count(); ++i) m_vCtrl.At(i)->OnKeyDown(key, data, CtrlKeyHeld());
}

// Repaints only when the bar really moved. With range 0 to 99, page 20 and position 75, a page
// right asks for 95 and the bar stops at 80, which paints; the next asks for 100, stays at 80 and
// does not.
void cDialog::OnScroll(int bar, WPARAM wParam, LPARAM lParam) {
  cCtrlScroll& scroll = (bar == SB_HORZ ? m_cgHScroll : m_cgVScroll).m_Ctrl;
  if (scroll.m_hWnd && reinterpret_cast<HWND>(lParam) == scroll.m_hWnd) {
    SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(scroll.m_hWnd, SB_CTL, &info);
    scroll.SetPos(NewScrollPosition(info, LOWORD(wParam)));
    if (scroll.GetPos() != info.nPos) OnPaint();
  }
  for (int i = 0; i < m_vCtrl.Count(); ++i)
    if (m_vCtrl.At(i)->OnScroll(wParam, lParam)) break;
}

void cDialog::OnCommand(WPARAM wParam, LPARAM) {
  WORD id = LOWORD(wParam);
  WORD code = HIWORD(wParam);
  for (int i = 0; i < m_vCtrl.Count(); ++i) {
    cCtrl* ctrl = m_vCtrl.At(i);
    if (ctrl->m_wId != id) continue;
    bool edit = ctrl->m_nKind == kCtrlEditVal || ctrl->m_nKind == kCtrlEditText;
    if ((edit && code == EN_UPDATE) || (ctrl->m_nKind == kCtrlCombo && code == CBN_SELCHANGE) ||
        (ctrl->m_nKind == kCtrlList && code == LBN_SELCHANGE) || (ctrl->m_nKind == kCtrlCheck && code == BN_CLICKED)) {
      ctrl->OnChange();
      break;
    }
    if ((edit && code == EN_KILLFOCUS) || (ctrl->m_nKind == kCtrlList && code == LBN_KILLFOCUS)) {
      ctrl->OnKillFocus();
      break;
    }
  }
  // Runs for every command, matched or not. A list stops painting before AfterCommand and stays so
  // until it is sent WM_SETREDRAW with TRUE.
  for (int i = 0; i < m_vCtrl.Count(); ++i) {
    cCtrl* ctrl = m_vCtrl.At(i);
    if (ctrl->m_nKind != kCtrlList) continue;
    SendMessageA(ctrl->m_hWnd, WM_SETREDRAW, FALSE, 0);
    ctrl->AfterCommand();
  }
}

void cDialog::RedrawList() {
  for (int i = 0; i < m_vCtrl.Count(); ++i)
    if (m_vCtrl.At(i)->m_nKind == kCtrlList) m_vCtrl.At(i)->Redraw();
}

void cDialog::DataToControls() {
  for (int i = 0; i < m_vCtrl.Count(); ++i) m_vCtrl.At(i)->DataToCtrl();
}

// Compares ids, not pointers, so every control with that id is skipped, and except must not be
// null. A control being typed in can thus keep its text while the others follow.
void cDialog::DataToControlsExcept(const cCtrl* except) {
  for (int i = 0; i < m_vCtrl.Count(); ++i)
    if (m_vCtrl.At(i)->m_wId != except->m_wId) m_vCtrl.At(i)->DataToCtrl();
}

// Goes in the order of attachment: of two controls bound to the same variable, the later one's
// value stays.
void cDialog::ControlsToData() {
  for (int i = 0; i < m_vCtrl.Count(); ++i) m_vCtrl.At(i)->CtrlToData();
}

void cDialog::RefreshControls(int32_t hint) {
  BeginRefresh(hint);
  DataToControls();
  EndRefresh(hint);
}

void cDialog::RefreshControlsExcept(int32_t hint, const cCtrl* except) {
  BeginRefresh(hint);
  DataToControlsExcept(except);
  EndRefresh(hint);
}

cCtrl* cDialog::BoundCtrl(uint16_t id) const {
  for (cCtrl* ctrl : m_vCtrl)
    if (ctrl->m_wId == id) return ctrl;
  return nullptr;
}

// Unlike OnCommand, it takes a check box on every code and reports buttons, while lists and
// sliders never count. A break leaves only the switch, so a later control with the same id is
// still tried.
uint16_t cDialog::FindCommandCtrl(WPARAM wParam) const {
  WORD id = LOWORD(wParam);
  WORD code = HIWORD(wParam);
  for (const cCtrl* ctrl : m_vCtrl) {
    if (ctrl->m_wId != id) continue;
    switch (ctrl->m_nKind) {
      case kCtrlButton: if (code == BN_CLICKED) return id; break;
      case kCtrlEditVal: case kCtrlEditText: if (code == EN_UPDATE) return id; break;
      case kCtrlCheck: return id;
      case kCtrlCombo: if (code == CBN_SELCHANGE) return id; break;
      default: break;
    }
  }
  return 0;
}

// Writes out only when a step is taken. At 10 pixels beyond, seven calls just count and the eighth
// scrolls and resets; at 33 each call scrolls, while 32 is still near.
void cDialog::DragStep(int32_t& counter, int32_t beyond, int bar, int32_t step, int32_t* out) {
  ++counter;
  if (beyond <= kDragFarPixels && counter < kDragNearTicks) return;
  *out = (bar == SB_HORZ ? m_cgHScroll : m_cgVScroll).m_Ctrl.ScrollBy(step);
  counter = 0;
}

// With a width of 320, x at 320 is already outside but 0 beyond, while x at -1 is 1 beyond. A
// corner scrolls both ways. The tick counters are shared by all dialogs and carry over between
// drags.
void cDialog::DragScroll(int32_t* x, int32_t* y) {
  if (m_Mouse.x < 0) DragStep(g_anDragTicks[0], -m_Mouse.x, SB_HORZ, -1, x);
  if (m_Mouse.x >= m_nViewWidth) DragStep(g_anDragTicks[1], m_Mouse.x - m_nViewWidth, SB_HORZ, 1, x);
  if (m_Mouse.y < 0) DragStep(g_anDragTicks[2], -m_Mouse.y, SB_VERT, -1, y);
  if (m_Mouse.y >= m_nViewHeight) DragStep(g_anDragTicks[3], m_Mouse.y - m_nViewHeight, SB_VERT, 1, y);
}
