// vontaris-keyboard: the editor's companion on an X display with a window manager, which keeps the
// keyboard with the program the author works in (KeyboardKeeper.h). Under Wine the editor cannot
// speak to the display itself: it starts this program with a stream on its standard input and writes
// a line "holder <X window in hexadecimal>" as its window that has the keyboard changes; the program
// ends as the stream ends, and without a display or its input extension at once.
//
// What it reads off the display: every press and key of the author's and their letting go (the input
// extension's raw events, which come whatever window has the pointer or the keyboard), the window
// under the pointer as a button is pressed, the manager's hold of the keyboard for keys of its own
// (the focus events of a grab, on every window at the top of the stacking), the manager's active
// window, its list of windows and their stacking, and the windows at the top of the stacking coming
// and going, with the program's windows the manager puts in its frames. What it does: it marks each
// window of the editor's as one the manager is not to give the keyboard to as it maps (the standard
// user time of 0), since only the author's choice may take the keyboard from another program; it asks
// the manager to show the editor's window that has the keyboard active (the standard request) where
// the author works in the editor, and the window of another program's they chose where the manager
// showed one of the editor's instead; and it puts a window of the editor's that the manager stacked below
// the window of the editor's it belongs above (its owner) back above it. With VX_KEYBOARD_TRACE set
// (the window-manager check sets it), it says on its standard error what it read and did.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/keyboard/KeyboardKeeper.h"

namespace {
Display* g_pDisplay = nullptr;
Window g_nRoot = 0;
int g_nInputOpcode = 0;

Atom g_aActive, g_aClientList, g_aStacking, g_aPid, g_aTransientFor, g_aState, g_aUserTime, g_aUserTimeWindow;

// The editor's process, named by the first window it reports; -1 until then.
long g_nEditorPid = -1;
cKeyboardKeeper g_Keeper;
// The windows the manager lists, and the windows at the top of the stacking that it does not manage
// (menus, tooltips): their coming and going changes nothing the manager decides.
std::vector<Window> g_vListed;
std::vector<Window> g_vUnmanaged;
// The windows of the editor's put above their owners since they last lay so (StackingChanged).
std::vector<Window> g_vLifted;
// The program's window in each frame of the manager's, by the frame; the programs' windows the manager
// put in a frame since it last showed another window active; the window it shows active.
std::unordered_map<Window, Window> g_mFramed;
std::vector<Window> g_vCame;
Window g_nShownActive = 0;
// Another program holds the keyboard (the focus events' last word).
bool g_bHeld = false;
// The keys that are modifiers (Shift, Control, Alt, the logo keys; not the locks).
std::vector<int> g_vModifierKeys;

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

const bool g_bTrace = std::getenv("VX_KEYBOARD_TRACE") != nullptr;

void Trace(const char* format, ...) {
  if (!g_bTrace) return;
  va_list arguments;
  va_start(arguments, format);
  std::fputs("vontaris-keyboard: ", stderr);
  std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
  va_end(arguments);
}

const char* NameOf(eOwner owner) {
  switch (owner) {
    case eOwner::kEditor: return "the editor";
    case eOwner::kOther: return "another program";
    default: return "no one";
  }
}

bool Has(const std::vector<Window>& list, Window window) {
  return std::find(list.begin(), list.end(), window) != list.end();
}

// One 32-bit item of a window's property; false where it has none.
bool Property32(Window window, Atom property, Atom type, unsigned long& value) {
  Atom actual;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = XGetWindowProperty(g_pDisplay, window, property, 0, 1, False, type, &actual, &format, &count, &after,
                                  &data) == Success &&
               data && count == 1 && format == 32;
  if (found) value = *reinterpret_cast<unsigned long*>(data);
  if (data) XFree(data);
  return found;
}

long PidOf(Window window) {
  unsigned long pid = 0;
  return Property32(window, g_aPid, XA_CARDINAL, pid) ? static_cast<long>(pid) : -1;
}

// A program's window, which the manager marks with a state.
bool IsClient(Window window) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(g_pDisplay, window, g_aState, 0, 0, False, AnyPropertyType, &actual, &format, &count, &after,
                     &data);
  if (data) XFree(data);
  return actual != None;
}

std::vector<Window> ChildrenOf(Window window) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  std::vector<Window> list;
  if (XQueryTree(g_pDisplay, window, &root, &parent, &children, &count) && children) {
    list.assign(children, children + count);
    XFree(children);
  }
  return list;
}

Window ParentOf(Window window) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(g_pDisplay, window, &root, &parent, &children, &count)) return 0;
  if (children) XFree(children);
  return parent;
}

// The program's window in a window (the manager's frame around it), a few levels down at most; 0 for
// none.
Window ClientIn(Window window, int depth) {
  if (IsClient(window)) return window;
  if (depth == 0) return 0;
  for (Window child : ChildrenOf(window))
    if (Window client = ClientIn(child, depth - 1)) return client;
  return 0;
}

// The program's window that holds a window of its own (where the display's focus may lie); 0 for none.
Window ClientAbove(Window window) {
  for (Window up = window; up && up != g_nRoot; up = ParentOf(up))
    if (IsClient(up)) return up;
  return 0;
}

// Whose window this is: the program's window in it or above it names its process (a program that
// names none is another program all the same); no one's for the desktop and the manager's own windows.
// That program's window into CLIENT where there is one.
eOwner OwnerOf(Window window, Window* client = nullptr) {
  if (g_nEditorPid < 0 || !window || window == g_nRoot) return eOwner::kNobody;
  Window program = ClientIn(window, 3);
  if (!program) program = ClientAbove(window);
  if (client) *client = program;
  if (PidOf(program ? program : window) == g_nEditorPid) return eOwner::kEditor;
  return program ? eOwner::kOther : eOwner::kNobody;
}

// A user time of 0 on a window as it maps asks the manager not to give it the keyboard. Both managers
// read it on the window itself once it names no other window for it (the editor's display driver
// names one of its own, whose time it sets at each input).
void HoldBack(Window window) {
  unsigned long none = 0;
  XChangeProperty(g_pDisplay, window, g_aUserTime, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&none), 1);
  XDeleteProperty(g_pDisplay, window, g_aUserTimeWindow);
}

// Every window of the editor's at the top of the stacking or in a frame of the manager's.
void HoldBackEditorWindows() {
  for (Window top : ChildrenOf(g_nRoot)) {
    Window client = ClientIn(top, 3);
    Window window = client ? client : top;
    if (PidOf(window) == g_nEditorPid) HoldBack(window);
  }
}

// The windows a list of the manager's on the root window names (its windows, or their stacking).
std::vector<Window> WindowsNamedBy(Atom property) {
  Atom actual;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Window> list;
  if (XGetWindowProperty(g_pDisplay, g_nRoot, property, 0, 65536, False, XA_WINDOW, &actual, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    const unsigned long* items = reinterpret_cast<const unsigned long*>(data);
    list.assign(items, items + count);
  }
  if (data) XFree(data);
  return list;
}

bool Viewable(Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(g_pDisplay, window, &attributes) && attributes.map_state == IsViewable;
}

bool ShownByManager(Window window) { return Has(g_vListed, window) && Viewable(window); }

void Went(Window window) {
  if (window == g_nShownActive) Trace("0x%lx, shown active, went", window);
  g_Keeper.WindowWent(window);
}

void ActiveChanged() {
  unsigned long active = 0;
  if (!Property32(g_nRoot, g_aActive, XA_WINDOW, active)) active = 0;
  bool came = false;
  if (active != g_nShownActive) {
    // The manager may tell of its own focus on a window only after it hid it.
    if (g_nShownActive && !Viewable(g_nShownActive)) Went(g_nShownActive);
    g_nShownActive = active;
    came = active && Has(g_vCame, active);
    if (active) g_vCame.clear();
  }
  eOwner owner = OwnerOf(active);
  Trace("active 0x%lx, of %s%s", active, NameOf(owner), came ? ", come just now" : "");
  g_Keeper.ActiveIs(active, owner, came);
}

// The manager's list changed: the windows it no longer lists went.
void ListChanged() {
  std::vector<Window> listed = WindowsNamedBy(g_aClientList);
  std::unordered_set<Window> still(listed.begin(), listed.end());
  for (Window window : g_vListed)
    if (!still.count(window)) Went(window);
  g_vListed = std::move(listed);
}

// The editor's window that a window of the editor's belongs above (the manager's record of its
// owner); 0 for none.
Window OwnerWindowOf(Window window) {
  unsigned long owner = 0;
  return Property32(window, g_aTransientFor, XA_WINDOW, owner) ? owner : 0;
}

// Puts each window of the editor's that the manager stacked below its owner right above it again, by
// the standard request of a program, which names the owner: the window order the editor keeps is not
// the display's under a manager, and a request to come to the top without a window to lie above
// would have xfwm4 give the window the keyboard. One request a window as long as it lies so.
void StackingChanged() {
  if (g_nEditorPid < 0) return;
  std::vector<cStackedOwned> stacking;
  for (Window window : WindowsNamedBy(g_aStacking))
    if (PidOf(window) == g_nEditorPid) stacking.push_back({window, OwnerWindowOf(window)});
  std::vector<Window> below;
  for (const cStackedOwned& owned : BelowTheirOwners(stacking)) {
    Window window = static_cast<Window>(owned.m_nWindow);
    below.push_back(window);
    if (Has(g_vLifted, window)) continue;
    Trace("lifts 0x%lx above 0x%lx", window, static_cast<Window>(owned.m_nOwner));
    XWindowChanges changes = {};
    changes.sibling = static_cast<Window>(owned.m_nOwner);
    changes.stack_mode = Above;
    XReconfigureWMWindow(g_pDisplay, window, DefaultScreen(g_pDisplay), CWSibling | CWStackMode, &changes);
  }
  XFlush(g_pDisplay);
  g_vLifted = below;
}

// The standard request of a window's activation at the display's present time, from an application
// (1) or on the author's behalf (2).
void Activate(Window window, long source) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = g_aActive;
  event.xclient.format = 32;
  event.xclient.data.l[0] = source;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(g_pDisplay, g_nRoot, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(g_pDisplay);
}

void ReadModifierKeys() {
  g_vModifierKeys.clear();
  XModifierKeymap* map = XGetModifierMapping(g_pDisplay);
  if (!map) return;
  for (int row = 0; row < 8; ++row)
    for (int key = 0; key < map->max_keypermod; ++key)
      if (int code = map->modifiermap[row * map->max_keypermod + key]; code && row != LockMapIndex)
        g_vModifierKeys.push_back(code);
  XFreeModifiermap(map);
}

// A press lands in the window under the pointer; a key wherever the display's focus is, which tells
// nothing of the author's choice. The wheel's turns are no press.
void RawInput(const XIRawEvent& raw) {
  switch (raw.evtype) {
    case XI_RawKeyPress:
      // A key held repeats: no new key.
      if (raw.flags & XIKeyRepeat) return;
      Trace("key at %lu", raw.time);
      g_Keeper.KeyPressed();
      return;
    case XI_RawKeyRelease: {
      bool modifier = std::find(g_vModifierKeys.begin(), g_vModifierKeys.end(), raw.detail) != g_vModifierKeys.end();
      if (modifier) Trace("modifier let go at %lu", raw.time);
      g_Keeper.Released(modifier);
      return;
    }
    case XI_RawButtonRelease:
      g_Keeper.Released(false);
      return;
    default:
      break;
  }
  if (raw.detail >= 4 && raw.detail <= 7) {
    g_Keeper.KeyPressed();
    return;
  }
  Window root = 0, window = 0;
  int x, y, windowX, windowY;
  unsigned int mask;
  XQueryPointer(g_pDisplay, g_nRoot, &root, &window, &x, &y, &windowX, &windowY, &mask);
  Window client = 0;
  eOwner owner = OwnerOf(window, &client);
  Trace("press at %lu in 0x%lx, of %s", raw.time, window, NameOf(owner));
  g_Keeper.Pressed(owner, client);
}

// A grab of the keyboard shows in the focus events of the window with the focus and of the grab's
// window, both within a window at the top of the stacking or the root itself.
void FocusEvent(const XFocusChangeEvent& focus) {
  bool held = focus.mode == NotifyGrab || focus.mode == NotifyWhileGrabbed;
  if (held == g_bHeld) return;
  g_bHeld = held;
  Trace(held ? "another program holds the keyboard" : "the keyboard is free again");
  g_Keeper.KeyboardHeld(held);
}

// Each window at the top of the stacking (the manager's frames, the programs' windows before the
// manager takes them): its properties and its focus events; a program's window in a frame also its
// own going, which the root's listeners no longer hear of.
void Watch(Window window, bool framed) {
  XSelectInput(g_pDisplay, window, PropertyChangeMask | FocusChangeMask | (framed ? StructureNotifyMask : 0));
}

// The window at the top of the stacking that holds a window.
Window TopOf(Window window) {
  for (Window parent; (parent = ParentOf(window)) && parent != g_nRoot;) window = parent;
  return window;
}

void Reparented(const XReparentEvent& event) {
  if (event.parent == g_nRoot) {
    Went(event.window);
    return;
  }
  Window frame = TopOf(event.parent);
  if (frame == g_nRoot) return;
  Watch(event.window, true);
  g_mFramed[frame] = event.window;
  g_vCame.push_back(event.window);
}

// A window that went, and the program's window its frame held.
void Unmapped(Window window, bool destroyed) {
  Went(window);
  auto framed = g_mFramed.find(window);
  if (framed == g_mFramed.end()) return;
  Went(framed->second);
  if (destroyed) g_mFramed.erase(framed);
}

void StructureChanged(XEvent& event) {
  switch (event.type) {
    case CreateNotify:
      // A window of the editor's is held back once it names the editor's process, which it may do
      // only after it came.
      Watch(event.xcreatewindow.window, false);
      if (g_nEditorPid >= 0 && PidOf(event.xcreatewindow.window) == g_nEditorPid) HoldBack(event.xcreatewindow.window);
      return;
    case MapNotify:
      if (event.xmap.override_redirect) {
        g_vUnmanaged.push_back(event.xmap.window);
        return;
      }
      break;
    case UnmapNotify:
      if (Has(g_vUnmanaged, event.xunmap.window)) return;
      Unmapped(event.xunmap.window, false);
      break;
    case DestroyNotify: {
      auto unmanaged = std::find(g_vUnmanaged.begin(), g_vUnmanaged.end(), event.xdestroywindow.window);
      if (unmanaged != g_vUnmanaged.end()) {
        g_vUnmanaged.erase(unmanaged);
        return;
      }
      Unmapped(event.xdestroywindow.window, true);
      break;
    }
    case ReparentNotify:
      Reparented(event.xreparent);
      break;
    case MappingNotify:
      if (event.xmapping.request == MappingModifier) {
        XRefreshKeyboardMapping(&event.xmapping);
        ReadModifierKeys();
      }
      return;
    default:
      return;
  }
  g_Keeper.WindowsChanged();
}

void HandleEvent(XEvent& event) {
  if (event.type == GenericEvent && event.xcookie.extension == g_nInputOpcode) {
    if (!XGetEventData(g_pDisplay, &event.xcookie)) return;
    RawInput(*static_cast<const XIRawEvent*>(event.xcookie.data));
    XFreeEventData(g_pDisplay, &event.xcookie);
  } else if (event.type == FocusIn || event.type == FocusOut) {
    FocusEvent(event.xfocus);
  } else if (event.type == PropertyNotify && event.xproperty.window == g_nRoot) {
    if (event.xproperty.atom == g_aActive) ActiveChanged();
    if (event.xproperty.atom == g_aClientList) ListChanged();
    if (event.xproperty.atom == g_aStacking) StackingChanged();
  } else if (event.type == PropertyNotify) {
    if (event.xproperty.atom == g_aPid && PidOf(event.xproperty.window) == g_nEditorPid)
      HoldBack(event.xproperty.window);
  } else {
    StructureChanged(event);
  }
}

// Every event the display has sent: the server answers the sync after every input it took before.
void TakeInEvents() {
  XSync(g_pDisplay, False);
  while (XPending(g_pDisplay)) {
    XEvent event;
    XNextEvent(g_pDisplay, &event);
    HandleEvent(event);
  }
}

void EditorSays(const std::string& line) {
  unsigned long window = 0;
  if (std::sscanf(line.c_str(), "holder %lx", &window) != 1) return;
  if (g_nEditorPid < 0 && window && (g_nEditorPid = PidOf(window)) >= 0) {
    HoldBackEditorWindows();
    ActiveChanged();
    StackingChanged();
  }
  Trace("holder 0x%lx", window);
  g_Keeper.HolderIs(window);
}

void ActIfDue() {
  if (Window chosen = g_Keeper.ToGiveBack()) {
    g_Keeper.GaveBack();
    if (!ShownByManager(chosen)) return;
    Trace("asks the manager to show 0x%lx, which the author chose, active again", chosen);
    Activate(chosen, 2);
    return;
  }
  Window holder = g_Keeper.ToActivate();
  if (!holder || !ShownByManager(holder)) return;
  g_Keeper.Asked();
  Trace("asks the manager to show 0x%lx active", holder);
  Activate(holder, 1);
}

// Raw events come to every client that asks for them only from version 2.1 on: before, none came while
// a manager held the pointer, as it does as it follows a click.
bool SelectRawInput() {
  int event = 0, error = 0, major = 2, minor = 2;
  if (!XQueryExtension(g_pDisplay, "XInputExtension", &g_nInputOpcode, &event, &error) ||
      XIQueryVersion(g_pDisplay, &major, &minor) != Success || (major == 2 && minor < 1))
    return false;
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawButtonRelease);
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask = {XIAllMasterDevices, sizeof bits, bits};
  return XISelectEvents(g_pDisplay, g_nRoot, &mask, 1) == Success;
}

Atom Named(const char* name) { return XInternAtom(g_pDisplay, name, False); }
}  // namespace

int main() {
  g_pDisplay = XOpenDisplay(nullptr);
  if (!g_pDisplay) return 0;
  // A window may go between the event that names it and the question about it.
  XSetErrorHandler(IgnoreErrors);
  g_nRoot = DefaultRootWindow(g_pDisplay);
  g_aActive = Named("_NET_ACTIVE_WINDOW");
  g_aClientList = Named("_NET_CLIENT_LIST");
  g_aStacking = Named("_NET_CLIENT_LIST_STACKING");
  g_aTransientFor = Named("WM_TRANSIENT_FOR");
  g_aPid = Named("_NET_WM_PID");
  g_aState = Named("WM_STATE");
  g_aUserTime = Named("_NET_WM_USER_TIME");
  g_aUserTimeWindow = Named("_NET_WM_USER_TIME_WINDOW");
  if (!SelectRawInput()) return 0;
  ReadModifierKeys();
  XSelectInput(g_pDisplay, g_nRoot, PropertyChangeMask | SubstructureNotifyMask | FocusChangeMask);
  for (Window top : ChildrenOf(g_nRoot)) Watch(top, false);
  g_vListed = WindowsNamedBy(g_aClientList);
  for (Window listed : g_vListed) Watch(listed, true);
  std::string said;
  for (;;) {
    TakeInEvents();
    ActIfDue();
    pollfd watched[2] = {{0, POLLIN, 0}, {ConnectionNumber(g_pDisplay), POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) continue;
    if (!watched[0].revents) continue;
    char buffer[256];
    ssize_t got = read(0, buffer, sizeof buffer);
    if (got <= 0) return 0;
    said.append(buffer, static_cast<size_t>(got));
    // What the display took before the editor spoke is taken in first.
    TakeInEvents();
    for (size_t end; (end = said.find('\n')) != std::string::npos; said.erase(0, end + 1))
      EditorSays(said.substr(0, end));
    // A line never ends in a stream gone astray: what is not one is dropped.
    if (said.size() > 4096) said.clear();
  }
}
