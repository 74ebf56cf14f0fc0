// Watches the display for window-manager.sh and prints a line as each window comes and goes, with the
// milliseconds since the watcher began: "listed" for each window the manager adds to its list of
// windows (_NET_CLIENT_LIST) and "unlisted" as it leaves it, "shown" for each window mapped at the top
// of the screen's stacking without the manager (a menu, a tooltip) and "hidden" as it goes, with its
// class, title and size as they are at that moment, read at once: a window listed for a moment is
// gone a moment later. Runs until the display goes or the watcher is killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static Atom g_clientList;
static Atom g_active;
static Atom g_netName;
static Atom g_utf8;

// The window's title, UTF-8 where it has one so, else its plain name; "" for none.
static void title_of(Display* display, Window window, char* out, size_t size) {
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = NULL;
  out[0] = 0;
  if (XGetWindowProperty(display, window, g_netName, 0, 256, False, g_utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data && count) {
    snprintf(out, size, "%s", (char*)data);
  } else {
    char* name = NULL;
    if (XFetchName(display, window, &name) && name) {
      snprintf(out, size, "%s", name);
      XFree(name);
    }
  }
  if (data) XFree(data);
}

static long g_nStart;

static long now_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1000000 - g_nStart;
}

static void describe(Display* display, const char* what, Window window) {
  XWindowAttributes attributes;
  XClassHint hint = {0, 0};
  char title[1024];
  if (!XGetWindowAttributes(display, window, &attributes)) {
    printf("%ld %s 0x%lx gone\n", now_ms(), what, window);
    return;
  }
  title_of(display, window, title, sizeof title);
  XGetClassHint(display, window, &hint);
  printf("%ld %s 0x%lx %dx%d+%d+%d class=%s title=%s\n", now_ms(), what, window, attributes.width, attributes.height,
         attributes.x, attributes.y, hint.res_class ? hint.res_class : "", title);
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
}

// The windows a property of the root names (at most max) into list; how many.
static unsigned long listed_of(Display* display, Atom property, Window* list, unsigned long max) {
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = NULL;
  if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, (long)max, False, XA_WINDOW, &type,
                         &format, &count, &after, &data) != Success || !data)
    return 0;
  memcpy(list, data, count * sizeof(Window));
  XFree(data);
  return count;
}

static int contains(const Window* list, unsigned long count, Window window) {
  for (unsigned long i = 0; i < count; ++i)
    if (list[i] == window) return 1;
  return 0;
}

static int ignore_errors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

int main(void) {
  enum { kMost = 4096 };
  static Window before[kMost], now[kMost];
  Display* display = XOpenDisplay(0);
  if (!display) return 2;
  g_nStart = now_ms();
  // A window may go between the event that names it and the question about it.
  XSetErrorHandler(ignore_errors);
  setvbuf(stdout, NULL, _IOLBF, 0);
  g_clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
  g_active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  g_netName = XInternAtom(display, "_NET_WM_NAME", False);
  g_utf8 = XInternAtom(display, "UTF8_STRING", False);
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, PropertyChangeMask | SubstructureNotifyMask);
  unsigned long count = listed_of(display, g_clientList, before, kMost);
  for (unsigned long i = 0; i < count; ++i) describe(display, "listed", before[i]);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == PropertyNotify && event.xproperty.atom == g_clientList) {
      unsigned long fresh = listed_of(display, g_clientList, now, kMost);
      for (unsigned long i = 0; i < fresh; ++i)
        if (!contains(before, count, now[i])) describe(display, "listed", now[i]);
      for (unsigned long i = 0; i < count; ++i)
        if (!contains(now, fresh, before[i])) printf("%ld unlisted 0x%lx\n", now_ms(), before[i]);
      memcpy(before, now, fresh * sizeof(Window));
      count = fresh;
    } else if (event.type == PropertyNotify && event.xproperty.atom == g_active) {
      Window active = 0;
      listed_of(display, g_active, &active, 1);
      printf("%ld active 0x%lx\n", now_ms(), active);
    } else if (event.type == MapNotify && event.xmap.event == root && event.xmap.override_redirect) {
      describe(display, "shown", event.xmap.window);
    } else if (event.type == UnmapNotify && event.xunmap.event == root) {
      printf("%ld hidden 0x%lx\n", now_ms(), event.xunmap.window);
    }
  }
}
