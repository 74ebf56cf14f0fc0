#pragma once
// Starts a program as CreateProcessA does, once more a second later where the first start fails.
// Wine's CreateProcess answers once the new process's loader has begun, before any code of the
// program's own, so a start that fails is Wine's doing; each failure is written to the standard
// error, for the run's output to tell, and added to faults where given.
#include <windows.h>

#include <cstdio>
#include <string>

inline bool StartProgram(const char* application, std::string commandLine, BOOL inheritHandles, const char* folder,
                         STARTUPINFOA& startup, PROCESS_INFORMATION& process,
                         std::string* faults = nullptr) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt) Sleep(1000);
    if (CreateProcessA(application, &commandLine[0], nullptr, nullptr, inheritHandles, 0, nullptr, folder, &startup,
                       &process))
      return true;
    process = PROCESS_INFORMATION{};
    std::string fault = "could not start " + commandLine + " (error " + std::to_string(GetLastError()) + ")\n";
    std::fputs(fault.c_str(), stderr);
    std::fflush(stderr);
    if (faults) *faults += fault;
  }
  return false;
}
