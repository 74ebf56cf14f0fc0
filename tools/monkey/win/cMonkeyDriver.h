#pragma once
// A monkey run: the editor driven by the seeded random input of cActionPlan (or the actions of a
// log being replayed), one action at a time; after each the editor is let settle and checked for
// a crash, a hang, a window that takes input while a dialog or box waits, and a project file
// changed by an action that could not have saved. Every action is a line of the log.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tools/monkey/MonkeyJudge.h"
#include "tools/monkey/MonkeyPlan.h"
#include "tools/monkey/win/cEditorMenus.h"
#include "tools/monkey/win/cEditorRun.h"
#include "tools/monkey/win/cEditorSurvey.h"

struct cMonkeyOptions {
  uint64_t m_nSeed = 1;
  int m_nActions = 300;
  std::string m_strEditor;   // the editor's program
  std::string m_strFolder;   // the scratch working folder
  std::string m_strLog;      // the action log written
  std::string m_strWineLog;  // where the system's messages of the run go (crash reports)
  std::string m_strReplay;   // a log whose actions are made instead of the seed's
};

class cMonkeyDriver {
public:
  explicit cMonkeyDriver(const cMonkeyOptions& options);
  ~cMonkeyDriver();
  // 0 when nothing was found, 1 with findings, 2 when the run could not be made.
  int Run();

private:
  enum class eSettle { kSettled, kBusy, kHung, kGone };

  std::vector<cMonkeyAction> ReplayActions() const;
  bool StartEditor(int number);
  cActionFacts Perform(const cMonkeyAction& action);
  void PerformPointed(const cMonkeyAction& action, cActionFacts& facts);
  void PerformKey(const cMonkeyAction& action, cActionFacts& facts);
  void PerformType(const cMonkeyAction& action, cActionFacts& facts);
  void PerformMenuKeys(const cMonkeyAction& action, cActionFacts& facts);
  void PerformMenuClick(const cMonkeyAction& action, cActionFacts& facts);
  // The window in front if it has a menu bar (one whose items are known, when asked), else one of
  // the windows that have one; -1 with a note when none has.
  int ChooseMenuWindow(const cEditorSurvey& survey, uint32_t draw, bool known);
  // The window chosen is closed as an author closes it: by its close box, its Cancel button or Escape.
  void PerformLeave(const cMonkeyAction& action, cActionFacts& facts);
  // Whether a menu of the editor is open (waiting for it a little).
  bool MenuOpened();
  // Only a name inside the scratch folder with Return, Escape or Cancel reach a file dialog.
  void PerformFileDialog(const cEditorWindow& dialog, uint32_t draw, uint32_t nameDraw, cActionFacts& facts);
  // The window an action aims at (ChooseWindow); -1 with a note without one.
  int ChooseTarget(const cEditorSurvey& survey, uint32_t draw);
  // A press and release with a button at a point (a click), twice for a double click.
  void Click(POINT at, int button, int times);
  // A point of the editor that random input may reach: on a window of the editor that is not a
  // file dialog; false with a note otherwise.
  bool MayAim(POINT at);
  eHitKind HitAt(POINT at) const;
  GUITHREADINFO GuiState() const;
  bool FocusInText() const;
  // The window keys go to now: a file dialog takes only its own moves.
  const cEditorWindow* ActiveFileDialog(const cEditorSurvey& survey) const;
  // Lets the editor take the input made so far: every window answers an empty message.
  void Pace();
  eSettle Settle(std::string& silent);
  void Check(int number, const cActionFacts& facts, eSettle settle, const std::string& silent);
  void CheckModalBreaks(int number);
  // A hidden window of the editor (the main frame far off the screen among them) that is active.
  void CheckActive(int number);
  // Whether the editor has ended, or ends within the time.
  bool EndsWithin(DWORD milliseconds) const;
  cActiveFacts ActiveFacts() const;
  // What the end of the editor would drop: its answer to Windows' end of the session, asked while
  // nothing waits, and the questions to save on the screen.
  void WatchEnd();
  void CheckFiles(int number, const cActionFacts& facts);
  bool CrashReported();
  // A finding, once for each kind and text (later ones are counted), with the windows and the screen.
  void Found(int number, const std::string& kind, const std::string& text);
  void DescribeWindows();
  std::string BesideLog(const std::string& name) const;
  void Note(const std::string& text) { m_strNotes += (m_strNotes.empty() ? "" : "; ") + text; }
  void Write(const std::string& line);

  cMonkeyOptions m_Options;
  cEditorRun m_Run;
  cEditorMenus m_Menus;
  std::FILE* m_pLog = nullptr;
  cFileHashes m_Hashes;
  bool m_bLastSettled = true;
  bool m_bCloseAsked = false;  // since the editor's start, an action may have closed it (MayClose)
  cEndWatch m_EndWatch;
  bool m_bSilent = false;      // a window did not answer during the current action
  long long m_nWineLogRead = 0;
  std::string m_strWhere;  // where the current action landed, for its log line
  std::string m_strNotes;
  std::map<std::string, int> m_Seen;  // each finding by its kind and windows, with its count
  std::vector<std::string> m_vFindings;
  int m_nRestarts = 0;
  int m_nDescribed = -1;  // the action whose windows the log shows last
};
