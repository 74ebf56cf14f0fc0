#pragma once
// A work area of the test's own: the desktop's work area as this process's windows see it is set
// to a screen of the given size for as long as the object lives, then put back. The windows meet it
// as they meet a real screen's, through the system's own query.

#include <windows.h>

class cTestWorkArea {
public:
  cTestWorkArea(LONG width, LONG height);
  ~cTestWorkArea();
  cTestWorkArea(const cTestWorkArea&) = delete;
  cTestWorkArea& operator=(const cTestWorkArea&) = delete;
  const RECT& Area() const { return m_Area; }

private:
  RECT m_Area;
  RECT m_Before = {};
};
