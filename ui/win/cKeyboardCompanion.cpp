// The sockets' own header comes before the system's windows header, which would bring an older one.
#include <winsock2.h>

#include "ui/win/cKeyboardCompanion.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr char kProgram[] = "vontaris-keyboard";

// The companion's path beside the editor's own program; false where it would not fit a path.
bool CompanionPath(char (&path)[MAX_PATH]) {
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  char* slash = std::strrchr(path, '\\');
  if (!slash) return false;
  size_t folder = static_cast<size_t>(slash + 1 - path);
  if (folder + sizeof kProgram > MAX_PATH) return false;
  std::memcpy(slash + 1, kProgram, sizeof kProgram);
  return true;
}

// Two connected ends of a stream on this machine's own address, the second accepted from the first
// only: a program of the display's own reads a socket of Wine's as its own, where a pipe of Wine's
// reaches it as nothing.
bool ConnectedPair(SOCKET& ours, SOCKET& theirs) {
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener == INVALID_SOCKET) return false;
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int length = sizeof address;
  sockaddr_in local = {}, peer = {};
  int localLength = sizeof local, peerLength = sizeof peer;
  ours = theirs = INVALID_SOCKET;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener, 1) == 0 &&
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    ours = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (ours != INVALID_SOCKET && connect(ours, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(ours, reinterpret_cast<sockaddr*>(&local), &localLength) == 0)
      theirs = accept(listener, reinterpret_cast<sockaddr*>(&peer), &peerLength);
  }
  closesocket(listener);
  // Another program that connected first would be read as the editor's own end. The editor's end
  // never waits: a companion that stops reading is told nothing more until it reads again.
  u_long nonblocking = 1;
  if (theirs != INVALID_SOCKET && peer.sin_port == local.sin_port && ioctlsocket(ours, FIONBIO, &nonblocking) == 0)
    return true;
  if (theirs != INVALID_SOCKET) closesocket(theirs);
  if (ours != INVALID_SOCKET) closesocket(ours);
  return false;
}
}  // namespace

cKeyboardCompanion::~cKeyboardCompanion() {
  Close();
}

void cKeyboardCompanion::Close() {
  static_assert(kNoSocket == INVALID_SOCKET, "no socket is the system's own");
  if (m_nOurs != kNoSocket) closesocket(m_nOurs);
  if (m_nTheirs != kNoSocket) closesocket(m_nTheirs);
  m_nOurs = m_nTheirs = kNoSocket;
}

bool cKeyboardCompanion::Start() {
  m_bStarted = true;
  char path[MAX_PATH];
  WSADATA version;
  if (!CompanionPath(path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES ||
      WSAStartup(MAKEWORD(2, 2), &version) != 0)
    return false;
  SOCKET ours, theirs;
  if (!ConnectedPair(ours, theirs)) return false;
  STARTUPINFOA start = {};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = reinterpret_cast<HANDLE>(theirs);
  PROCESS_INFORMATION process = {};
  char command[MAX_PATH + 2];
  std::snprintf(command, sizeof command, "\"%s\"", path);
  BOOL started = CreateProcessA(path, command, nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr, &start,
                                &process);
  // The companion's end stays open here too, so that it is no end of the stream for the companion.
  m_nOurs = ours;
  m_nTheirs = theirs;
  if (!started) {
    Close();
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

void cKeyboardCompanion::TellHolder(HWND window) {
  if (window == m_hTold) return;
  m_hTold = window;
  // The display's own window of the editor's window, which the manager knows it by: an X display's.
  uintptr_t shown = window ? reinterpret_cast<uintptr_t>(GetPropA(window, "__wine_x11_whole_window")) : 0;
  if (!m_bStarted && shown) Start();
  if (!Runs()) return;
  char line[32];
  int length = std::snprintf(line, sizeof line, "holder %llx\n", static_cast<unsigned long long>(shown));
  int sent = send(m_nOurs, line, length, 0);
  if (sent == length) return;
  if (sent == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) {
    m_hTold = nullptr;  // told again at the next pass
    return;
  }
  // The companion has ended (or a line went only in part): the editor asks the manager itself from
  // here on.
  Close();
}
