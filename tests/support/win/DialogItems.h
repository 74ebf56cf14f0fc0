#pragma once
// Small moves on a dialog's items and reads of them, as the window tests make them.

#include <windows.h>

#include <string>

// Sends the item's command to the dialog as the item does (a click unless another notification
// code is given); the dialog has handled it on return.
inline void SendItemCommand(HWND dialog, int id, int code = BN_CLICKED) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
// Posts the item's click: the dialog's own loop (a modal one's too) takes it.
inline void PostClick(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
// An item's whole text, as long as it is (a box's text holds a long path on its lines).
inline std::string ItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::string text(SendMessageA(item, WM_GETTEXTLENGTH, 0, 0) + 1, '\0');
  text.resize(SendMessageA(item, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0])));
  return text;
}
// A window's text: the caption of a window, the label of a control.
inline std::string WindowText(HWND window) {
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, &text[0], static_cast<int>(text.size())));
  return text;
}
inline bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
// The edit that takes the name in the shell's file dialog: an edit box of its own, or the edit of its
// combo box (in a ComboBoxEx32); null without one.
inline HWND FileNameEdit(HWND dialog) {
  constexpr int kNameBox = 0x480, kNameCombo = 0x47C;
  HWND box = GetDlgItem(dialog, kNameBox);
  for (HWND combo = GetDlgItem(dialog, kNameCombo); !box && combo;
       combo = FindWindowExA(combo, nullptr, "ComboBox", nullptr))
    box = FindWindowExA(combo, nullptr, "Edit", nullptr);
  return box;
}
// The working folder.
inline std::string Here() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof folder, folder);
  return folder;
}
