#pragma once
// Which windows the modal runs have taken from the user. A modal dialog, a message box, a file
// dialog or a window that runs over the others takes the windows that are free when it begins (its
// caller disables them), and gives back, when it ends, only the windows it took: so holds nest in
// any order, and a box inside a modal dialog gives back nothing that the dialog still holds.

#include <vector>

class cWindowHolds {
public:
  using tWindow = const void*;

  // Takes those of the windows that no hold keeps yet (the others are dropped from the list); the
  // hold's number, never 0.
  int Take(std::vector<tWindow>& windows);
  // Ends the hold: the windows it took, to be given back. None for 0 or a hold already ended.
  std::vector<tWindow> Release(int hold);
  bool IsHeld(tWindow window) const;
  // A window that is gone leaves its hold.
  void Forget(tWindow window);
  int Count() const { return static_cast<int>(m_vHolds.size()); }

private:
  struct cHold {
    int m_nNumber;
    std::vector<tWindow> m_vWindows;
  };
  std::vector<cHold> m_vHolds;
  int m_nNext = 1;
};
