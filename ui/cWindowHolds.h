#pragma once
// Which windows the modal runs have taken from the user. A modal dialog, a message box, a file
// dialog or a window that runs over the others takes the windows that are free when it begins (its
// caller disables them), and gives back, when it ends, only the windows it took: so holds nest in
// any order, and a box inside a modal dialog gives back nothing that the dialog still holds.
//
// A window made while holds are in effect joins the first of them that its maker does not run: a
// stray key or click served under a dialog may make a window, and it must wait with the others.

#include <functional>
#include <vector>

class cWindowHolds {
public:
  using tWindow = const void*;

  // Takes those of the windows that no hold keeps yet (the others are dropped from the list); the
  // hold's number, never 0.
  int Take(std::vector<tWindow>& windows);
  // Ends the hold: the windows it took, to be given back. None for 0 or a hold already ended.
  std::vector<tWindow> Release(int hold);
  // The window that runs over the others while the hold lasts (its own windows stay free); none
  // for a box or a file dialog, which makes no window of the editor.
  void SetRunner(int hold, tWindow runner);
  // A window made while holds are in effect: it joins the first (outermost) hold whose runner it
  // does not belong to, and is to be disabled; 0 when every hold's runner owns it.
  int Adopt(tWindow window, const std::function<bool(tWindow runner)>& belongsTo);
  bool IsHeld(tWindow window) const;
  // A window that is gone leaves its hold.
  void Forget(tWindow window);
  int Count() const { return static_cast<int>(m_vHolds.size()); }

private:
  struct cHold {
    int m_nNumber;
    std::vector<tWindow> m_vWindows;
    tWindow m_Runner = nullptr;
  };
  std::vector<cHold> m_vHolds;
  int m_nNext = 1;
};
