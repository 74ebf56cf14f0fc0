#pragma once
// What a monkey run reports, as rules over what the driver saw: a window of the editor that takes
// input while one of its dialogs or boxes waits, a hidden window of the editor that is active, an
// end of the editor that drops changes it never asked about, and a project file changed by an
// action that could not have saved anything.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/monkey/MonkeyPlan.h"

// Why a window of the editor waits for the author with the others held: a message box, a file or
// folder dialog of the system, or a dialog of the editor run modally.
enum class eWaitKind { kNone, kBox, kFileDialog, kFolderDialog, kModalDialog };

// A visible top-level dialog window of the editor at one moment.
struct cWindowFacts {
  uint64_t m_nId = 0;
  uint64_t m_nOwner = 0;  // 0 without one
  eWaitKind m_eWait = eWaitKind::kNone;
  bool m_bEnabled = true;
  std::string m_strCaption;
};

// A window that takes input while another waits.
struct cModalBreak {
  uint64_t m_nWaiting = 0;
  uint64_t m_nOpen = 0;
  bool operator==(const cModalBreak& other) const {
    return m_nWaiting == other.m_nWaiting && m_nOpen == other.m_nOpen;
  }
};

// While a waiting window takes input (it is enabled), every other window must be disabled, but for
// the windows it owns itself (its own dialogs and boxes, which wait in turn). A disabled waiting
// window waits for one of its own: the rule is checked from the one that is enabled.
std::vector<cModalBreak> FindModalBreaks(const std::vector<cWindowFacts>& windows);

// What an action met when it was made.
enum class eHitKind { kOther, kButton, kToolbar, kMenu, kCloseBox, kList };
struct cActionFacts {
  cMonkeyAction m_Action;
  eHitKind m_eHit = eHitKind::kOther;  // what the press (or a drag's start) landed on
  bool m_bFocusInText = false;         // keys and text went into a text box
  std::string m_strMenuItem;           // the item a menu choice by keys ran; empty when unknown
  bool m_bFileDialogAccept = false;    // a name went into a file dialog with Return
  bool m_bEditorEnded = false;
};

// Whether an action may have saved or confirmed something (a save, an OK, a Yes, a test play,
// which saves the stage, the end of the editor): only after other actions is a changed project
// file a fault. Doubtful cases count as saves: a mnemonic key or letter may press a dialog's OK, a
// click on a toolbar or a menu whose item is unknown may have saved.
bool MayCommit(const cActionFacts& facts);

// Whether an action may have asked a window to close, and so the editor to end: Alt+F4, a click
// on a close box or on an item of a menu (the system menu's close among them), a menu choice of
// the end or one not known. The editor ending after none of these has crashed or quit by itself.
bool MayClose(const cActionFacts& facts);

// The window of the editor that is active after an action.
struct cActiveFacts {
  bool m_bAny = false;        // the editor has an active window
  bool m_bVisible = true;
  bool m_bOnScreen = true;    // some of it lies on the screen
  bool m_bMinimised = false;  // the program lies on the taskbar, where its frame keeps the activation
};
// A window of the editor that the author cannot see takes the keys: one hidden, or the main frame
// far off the screen.
bool ActiveWindowHidden(const cActiveFacts& facts);

// Whether the editor ends with changes that it never asked about. The editor tells whether it has
// changes to ask about by refusing Windows' end of the session; it is asked after each action while
// no dialog or box waits (a wait refuses the end as well). A question to save counts for the end
// that follows it; once the editor is back without a wait, an end needs a question again.
class cEndWatch {
public:
  // After an action: whether a dialog or box waits, the editor's answer to whether the session may
  // end (looked at only without a wait), and whether a question to save is on the screen.
  void Saw(bool waiting, bool mayEnd, bool saveAsked);
  // The editor ended after the actions seen: true when it had changes and asked nothing of them.
  bool EndLosesChanges() const { return m_bChanged && !m_bAsked; }
  // A new start of the editor, on what its files hold.
  void Restart() { *this = cEndWatch(); }

private:
  bool m_bChanged = false;
  bool m_bAsked = false;
};

// The files of a folder tree by their path below it, with a hash of their bytes.
using cFileHashes = std::map<std::string, uint64_t>;
uint64_t HashBytes(const void* bytes, size_t size, uint64_t hash = 14695981039346656037ull);
// The paths added, removed or changed from before to after, in order.
std::vector<std::string> ChangedFiles(const cFileHashes& before, const cFileHashes& after);
