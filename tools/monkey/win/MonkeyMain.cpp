// The monkey run's driver, started by scripts/monkey.sh in the same Wine session as the editor:
//   vx_monkey --editor PROGRAM --folder SCRATCH --log LOG [--seed N] [--actions N]
//             [--wine-log FILE] [--replay LOG]
// Exit status 0 when nothing was found, 1 with findings (the log's FOUND lines), 2 when the run
// could not be made.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/monkey/win/cMonkeyDriver.h"

namespace {

std::string FullPath(const char* path) {
  char full[MAX_PATH] = {};
  DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
  return length > 0 && length < sizeof full ? std::string(full) : std::string(path);
}

}  // namespace

int main(int argc, char** argv) {
  cMonkeyOptions options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* name = argv[i];
    const char* value = argv[i + 1];
    if (!std::strcmp(name, "--seed")) options.m_nSeed = std::strtoull(value, nullptr, 10);
    else if (!std::strcmp(name, "--actions")) options.m_nActions = std::atoi(value);
    else if (!std::strcmp(name, "--editor")) options.m_strEditor = FullPath(value);
    else if (!std::strcmp(name, "--folder")) options.m_strFolder = FullPath(value);
    else if (!std::strcmp(name, "--log")) options.m_strLog = value;
    else if (!std::strcmp(name, "--wine-log")) options.m_strWineLog = value;
    else if (!std::strcmp(name, "--replay")) options.m_strReplay = value;
    else {
      std::fprintf(stderr, "vx_monkey: unknown option %s\n", name);
      return 2;
    }
  }
  if (options.m_strEditor.empty() || options.m_strFolder.empty() || options.m_strLog.empty()) {
    std::fprintf(stderr, "usage: vx_monkey --editor PROGRAM --folder SCRATCH --log LOG [--seed N] [--actions N] "
                         "[--wine-log FILE] [--replay LOG]\n");
    return 2;
  }
  return cMonkeyDriver(options).Run();
}
