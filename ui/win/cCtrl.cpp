/*
 * Binds a wrapper to a dialog item and carries out its moves, text and subclassing through the
 * item's handle. Attach comes first, since the other methods rely on the handles it stores.
 * Rule-driven writes run under cShowing, so that NoteUserChange ignores the notices they cause. A
 * subclassed item has one holder, named by its property, and only that one may give the old
 * procedure back.
 */
#include "ui/win/cCtrl.h"

#include <cstdarg>

#include "app/Fault.h"
#include "app/MessageBox.h"
#include "app/cShellSeam.h"
#include "ui/TextLimits.h"
#include "ui/win/cCtrlEdit.h"
#include "ui/win/cDialog.h"

namespace {
// The longest window text that GetText reads.
constexpr int kTextReadSize = 1024;
}  // namespace

void ReportItemFault(const char* what) { ReportFault("CtrlProc", what); }

void ReportMissingCtrl(uint16_t id) {
  DebugBoxF("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(id));
  Shell().DestroyMainWindow();
}

void cCtrl::Attach(cDialog* owner, uint16_t id) {
  m_lpOwner = owner;
  m_hWndOwner = owner->m_hWnd;
  m_wId = id;
  m_strTip.clear();
  m_hWnd = GetDlgItem(m_hWndOwner, id);
  UpdatePos();
}

void cCtrl::UpdatePos() {
  RECT rect = {};
  GetWindowRect(m_hWnd, &rect);
  m_ptScreen = POINT{rect.left, rect.top};
  if (!m_hWndOwner) return;
  RECT owner = {};
  GetWindowRect(m_hWndOwner, &owner);
  // An item at screen x 130 in an owner at 100 with a left border of 8 lies at client x 22.
  m_ptClient.x = m_ptScreen.x - m_lpOwner->m_nBorderLeft - owner.left;
  m_ptClient.y = m_ptScreen.y - m_lpOwner->m_nBorderTop - owner.top;
}

int cCtrl::SetSize(int32_t width, int32_t height) {
  if (!m_hWnd) return 0;
  // SetWindowPos sets place and size together here, so the present place is read first to keep it.
  UpdatePos();
  return SetWindowPos(m_hWnd, nullptr, m_ptClient.x, m_ptClient.y, width, height, 0);
}

void cCtrl::MoveTo(int32_t x, int32_t y) {
  RECT rect = {};
  GetWindowRect(m_hWnd, &rect);
  SetWindowPos(m_hWnd, nullptr, x, y, rect.right - rect.left, rect.bottom - rect.top, 0);
  UpdatePos();
}

int cCtrl::ContainsPoint(POINT screen) const {
  RECT rect = {};
  if (!GetWindowRect(m_hWnd, &rect)) return 0;
  return screen.x >= rect.left && screen.x <= rect.right && screen.y >= rect.top && screen.y <= rect.bottom;
}

void cCtrl::RemoveStyle(uint32_t style) {
  LONG now = GetWindowLongA(m_hWnd, GWL_STYLE);
  SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(static_cast<uint32_t>(now) & ~style));
}

int cCtrl::HasStyle(uint32_t style) const {
  // A style of several bits counts only when all of them are set.
  return (static_cast<uint32_t>(GetWindowLongA(m_hWnd, GWL_STYLE)) & style) == style ? 1 : 0;
}

int cCtrl::IsEnabled() const { return HasStyle(WS_DISABLED) ? 0 : 1; }

void cCtrl::SetText(const char* text) { SetWindowTextA(m_hWnd, text ? text : ""); }

void cCtrl::GetText(cString& text) const {
  char buffer[kTextReadSize] = {};
  // Reads at most 1,023 bytes and a null, which can split a double-byte character; a failed read
  // leaves the text empty.
  GetWindowTextA(m_hWnd, buffer, sizeof buffer);
  text = buffer;
  TrimPartialChar(text);
}

void cCtrl::AppendText(const char* text) {
  cString whole;
  GetText(whole);
  whole += text;
  SetText(whole.GetStr());
}

void cCtrl::SetItemString(const cString& text) { SetDlgItemString(m_hWndOwner, m_wId, text); }

void cCtrl::ShowRuleCheck(int checked) {
  cShowing showing(*this);
  SendMessageA(m_hWnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void cCtrl::ShowRuleText(const cString& text) {
  // An edit sends its change notice while the text is being set, so the guard must already stand.
  cShowing showing(*this);
  SetText(text.GetStr());
}

void AppendTextF(cCtrl& ctrl, const char* format, ...) {
  char buffer[kTextReadSize];
  va_list args;
  va_start(args, format);
  FormatBounded(buffer, sizeof buffer, format, args);
  va_end(args);
  ctrl.AppendText(buffer);
}

void cCtrl::SubclassItem(const char* property, WNDPROC procedure) {
  if (!m_hWnd) return;
  cCtrl* holder = FromItem(m_hWnd, property);
  // Only the first wrapper swaps the procedure. When this wrapper already holds the item, neither
  // branch runs: saving the procedure again would store the subclass procedure as the old one, and
  // PassOn would call it without end.
  if (!holder) {
    m_lpfnOldProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC));
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
  } else if (holder != this) {
    // Another wrapper of the item hands the subclass over, so that the one holding the property
    // is the one that gives the procedure back, and none is left pointing at a wrapper gone.
    m_lpfnOldProc = holder->m_lpfnOldProc;
    // With no old procedure left, the former holder's ReleaseSubclass does nothing.
    holder->m_lpfnOldProc = nullptr;
  }
  SetOwnProp(m_hWnd, property, this);
}

void cCtrl::ReleaseSubclass(const char* property) {
  if (!m_lpfnOldProc || !IsWindow(m_hWnd) || FromItem(m_hWnd, property) != this) return;
  SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpfnOldProc));
  RemoveOwnProp(m_hWnd, property);
  m_lpfnOldProc = nullptr;
}

LRESULT cCtrl::PassOn(const char* property, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Copied first, because ReleaseSubclass clears the member and the item's own procedure must
  // still get WM_DESTROY.
  WNDPROC old = m_lpfnOldProc;
  if (message == WM_DESTROY) ReleaseSubclass(property);
  return CallWindowProcA(old, window, message, wParam, lParam);
}
