#pragma once
// The editor under the monkey: started in the scratch working folder, asked whether its windows
// still answer, and ended when the run is over.

#include <windows.h>

#include <string>

class cEditorRun {
public:
  cEditorRun(const std::string& program, const std::string& folder) : m_strProgram(program), m_strFolder(folder) {}
  ~cEditorRun();
  cEditorRun(const cEditorRun&) = delete;
  cEditorRun& operator=(const cEditorRun&) = delete;

  // Starts the editor and waits for its first window (a minute at most); false when it did not come.
  bool Start();
  bool Running() const;
  DWORD ExitCode() const;
  DWORD ProcessId() const { return m_Process.dwProcessId; }
  DWORD ThreadId() const { return m_Process.dwThreadId; }
  // Ends a running editor.
  void Stop();
  // The editor's hidden main frame; null while it has none.
  HWND Frame() const;

  // Every visible window of the editor is asked for an answer (an empty message); false when one
  // does not answer within the time, with its caption (UTF-8).
  bool Ping(DWORD timeoutMs, std::string* silent = nullptr) const;

private:
  void Close();

  std::string m_strProgram;
  std::string m_strFolder;
  PROCESS_INFORMATION m_Process = {};
};
