// Exits 0 while another client of the display holds the pointer grabbed (a window manager following a
// press on a frame, say), 1 once it is free, 2 without a display. It takes the grab for a moment to
// find out and lets it go at once.
#include <X11/Xlib.h>

int main(void) {
  Display* display = XOpenDisplay(0);
  if (!display) return 2;
  int status = XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                            CurrentTime);
  if (status == GrabSuccess) XUngrabPointer(display, CurrentTime);
  XCloseDisplay(display);
  return status == AlreadyGrabbed ? 0 : 1;
}
