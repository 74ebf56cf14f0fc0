/*
 * Writes go to the window's real property and to a map under one lock; reads use the map alone, so
 * OwnProp finds only what SetOwnProp stored. The system calls are made before the lock is taken.
 */
#include "ui/win/WindowProps.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
using tProps = std::vector<std::pair<const char*, void*>>;

// Windows of several threads (a test's desktop manager, the editor's) read and write the copy.
std::mutex g_Lock;
std::unordered_map<HWND, tProps> g_Props;

// Names are compared by their text, so equal names at different addresses meet.
tProps::iterator Find(tProps& props, const char* name) {
  for (auto it = props.begin(); it != props.end(); ++it)
    if (std::strcmp(it->first, name) == 0) return it;
  return props.end();
}
}  // namespace

// The map keeps the name's pointer, not a copy of its text, so the name must outlive the entry, as
// a string literal does.
void SetOwnProp(HWND window, const char* name, void* value) {
  SetPropA(window, name, value);
  std::lock_guard<std::mutex> lock(g_Lock);
  tProps& props = g_Props[window];
  auto it = Find(props, name);
  if (it != props.end()) it->second = value;
  else props.emplace_back(name, value);
}

void* OwnProp(HWND window, const char* name) {
  std::lock_guard<std::mutex> lock(g_Lock);
  auto found = g_Props.find(window);
  if (found == g_Props.end()) return nullptr;
  auto it = Find(found->second, name);
  return it == found->second.end() ? nullptr : it->second;
}

void RemoveOwnProp(HWND window, const char* name) {
  RemovePropA(window, name);
  std::lock_guard<std::mutex> lock(g_Lock);
  auto found = g_Props.find(window);
  if (found == g_Props.end()) return;
  auto it = Find(found->second, name);
  if (it != found->second.end()) found->second.erase(it);
  if (found->second.empty()) g_Props.erase(found);
}

void ForgetOwnProps(HWND window) {
  std::lock_guard<std::mutex> lock(g_Lock);
  g_Props.erase(window);
}
