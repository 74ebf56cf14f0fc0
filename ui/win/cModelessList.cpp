#include "ui/win/cModelessList.h"

#include <algorithm>
#include <vector>

#include "app/win/cShellWin.h"
#include "ui/win/cDialog.h"
#include "ui/win/cPropSheet.h"

void cModelessList::AddWindow(cDialog* dialog) {
  m_Windows.push_back(dialog);
  HoldIfMadeUnder(dialog->m_hWnd);
}

int cModelessList::RemoveWindow(void* registered) {
  for (auto it = m_Windows.begin(); it != m_Windows.end(); ++it)
    if (*it == registered) {
      if ((*it)->m_hWnd) m_Holds.Forget((*it)->m_hWnd);
      m_Windows.erase(it);
      return 1;
    }
  return 0;
}

int cModelessList::IsRegistered(const cDialog* dialog) const {
  return std::find(m_Windows.begin(), m_Windows.end(), dialog) != m_Windows.end() ? 1 : 0;
}

void cModelessList::AddSheet(cPropSheet* sheet, cPropSheet** owner) {
  cSheetEntry entry;
  entry.m_lpKey = sheet;
  entry.m_lppOwner = owner;
  m_Sheets.push_back(entry);
}

int cModelessList::RemoveSheet(const cPropSheet* key) {
  for (auto it = m_Sheets.begin(); it != m_Sheets.end(); ++it)
    if (it->m_lpKey == key) {
      if (key->m_hWndSheet) m_Holds.Forget(key->m_hWndSheet);
      m_Sheets.erase(it);
      return 1;
    }
  return 0;
}

int cModelessList::PreTranslateMessage(MSG* message) {
  if (TranslateAccelerators(message)) return 1;
  if (EndFinishedSheet()) return 1;
  for (cDialog* dialog : m_Windows)
    if (dialog->m_hWnd && IsDialogMessageA(dialog->m_hWnd, message)) return 1;
  for (const cSheetEntry& entry : m_Sheets)
    if (entry.m_lpKey->m_hWndSheet &&
        SendMessageA(entry.m_lpKey->m_hWndSheet, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(message)))
      return 1;
  return 0;
}

// Only the active window's tables translate; a table for a control only while it has the focus,
// and only the keys sent to it: the keyboard hook posts a copy of some keys to the window itself,
// which must not run the control's command a second time.
int cModelessList::TranslateAccelerators(MSG* message) {
  HWND active = GetActiveWindow();
  for (cDialog* dialog : m_Windows) {
    bool isActive;
    if (dialog->m_nKind == kKindPage)
      isActive = dialog->m_hWndSheet == active &&
                 reinterpret_cast<HWND>(SendMessageA(dialog->m_hWndSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) ==
                     dialog->m_hWnd;
    else
      isActive = dialog->m_hWnd == active;
    if (!isActive) continue;
    for (const cAccelEntry& entry : dialog->m_AccelList) {
      if (!entry.m_hAccel) continue;
      bool forControl = entry.m_hWndTarget != dialog->m_hWnd;
      if (forControl && (GetFocus() != entry.m_hWndTarget || message->hwnd != entry.m_hWndTarget)) continue;
      if (TranslateAcceleratorA(dialog->m_hWnd, entry.m_hAccel, message)) return 1;
    }
  }
  return 0;
}

// A sheet whose user pressed OK, Cancel or the close box has no current page any more.
int cModelessList::EndFinishedSheet() {
  for (const cSheetEntry& entry : m_Sheets) {
    cPropSheet* sheet = entry.m_lpKey;
    if (!sheet->m_hWndSheet || SendMessageA(sheet->m_hWndSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) continue;
    cPropSheet** owner = entry.m_lppOwner;
    HWND opener = sheet->m_hWndParent ? GetAncestor(sheet->m_hWndParent, GA_ROOT) : nullptr;
    // The hold goes back before the window goes: the system gives the activation away as it hides
    // the sheet, and a held opener cannot take it.
    sheet->ReleaseOthers();
    sheet->DestroySheetWindow();
    delete sheet;  // leaves m_Sheets
    if (owner) *owner = nullptr;
    ActivateOpener(opener);
    return 1;
  }
  return 0;
}

void cModelessList::ActivateOpener(HWND opener) {
  HWND active = GetActiveWindow();
  auto takes = [](HWND window) {
    return window && window != g_hMainWnd && IsWindowVisible(window) && IsWindowEnabled(window);
  };
  if (!takes(active) && takes(opener)) SetActiveWindow(opener);
}

void cModelessList::ShowAll(int flag) {
  // Shown without taking the keyboard: each window activated in turn on the way would have the display
  // report its focus changes late, ending a menu the author opens right after.
  int show = flag ? SW_SHOWNA : SW_HIDE;
  for (cDialog* dialog : m_Windows) ShowWindow(dialog->m_hWnd, show);
  for (const cSheetEntry& entry : m_Sheets)
    if (entry.m_lpKey->m_hWndSheet) ShowWindow(entry.m_lpKey->m_hWndSheet, show);
}

int cModelessList::Hold(HWND owner) {
  HWND kept = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  std::vector<cWindowHolds::tWindow> windows;
  // A page goes with its sheet: only the top-level windows take input by themselves.
  auto offer = [&](HWND window) {
    if (window && window != kept && IsWindowEnabled(window) && !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
      windows.push_back(window);
  };
  for (cDialog* dialog : m_Windows) offer(dialog->m_hWnd);
  for (const cSheetEntry& entry : m_Sheets) offer(entry.m_lpKey->m_hWndSheet);
  int hold = m_Holds.Take(windows);
  for (cWindowHolds::tWindow window : windows) Enable(static_cast<HWND>(const_cast<void*>(window)), 0);
  return hold;
}

void cModelessList::Release(int& hold) {
  for (cWindowHolds::tWindow window : m_Holds.Release(hold)) Enable(static_cast<HWND>(const_cast<void*>(window)), 1);
  hold = 0;
}

void cModelessList::SetRunner(int hold, HWND runner) { m_Holds.SetRunner(hold, runner); }

void cModelessList::HoldIfMadeUnder(HWND window) {
  if (!window || (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) return;
  auto madeBy = [window](cWindowHolds::tWindow runner) {
    for (HWND maker = window; maker; maker = GetWindow(maker, GW_OWNER))
      if (maker == runner) return true;
    return false;
  };
  if (m_Holds.Adopt(window, madeBy)) Enable(window, 0);
}

void cModelessList::Enable(HWND window, int flag) {
  for (cDialog* dialog : m_Windows)
    if (dialog->m_hWnd == window) return dialog->Enable(flag);
  for (const cSheetEntry& entry : m_Sheets) {
    if (entry.m_lpKey->m_hWndSheet != window) continue;
    if (flag) entry.m_lpKey->RemoveStyle(WS_DISABLED);
    else entry.m_lpKey->AddStyle(WS_DISABLED);
    return;
  }
}

void cModelessList::IdleAll() {
  // A window may close itself in its OnIdle: the walk goes over a copy and skips the windows gone.
  std::vector<cDialog*> windows(m_Windows.begin(), m_Windows.end());
  for (cDialog* dialog : windows)
    if (IsRegistered(dialog)) dialog->OnIdle();
}

cModalHold::cModalHold(cModelessList& list, HWND owner) : m_List(list), m_nHold(list.Hold(owner)) {
  HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  if (root && !IsWindowEnabled(root)) m_hWndHeldOwner = root;
}

cModalHold::~cModalHold() {
  m_List.Release(m_nHold);
  if (m_hWndHeldOwner && IsWindow(m_hWndHeldOwner)) EnableWindow(m_hWndHeldOwner, FALSE);
}
