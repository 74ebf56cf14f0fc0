#pragma once
// The text of a file dialog's name box as the dialog reads it at its OK: the names in it, the path
// each comes to with the dialog's folder, and what the dialog does with it. The dialogs' guard
// judges these while the dialog waits, by the rule the editor keeps after it.

#include <string>
#include <vector>

#include "app/PathLimit.h"
#include "app/cString.h"

// The names in the text: each between quotes, or else the whole text.
std::vector<std::string> TypedNames(const std::string& text);
// The path a dialog makes of its folder and a name: a whole path as it is, a path from the root on
// the folder's drive, else the name inside the folder.
std::string JoinedPath(const std::string& folder, const std::string& name);
// What a dialog adds to a single name without an extension, with its dot: the extension of the
// chosen filter's first pattern where that is a plain one, else the default extension; nothing
// without a default. filter holds the dialog's label and pattern pairs; chosen counts from 0.
std::string AddedExtension(const char* filter, int chosen, const char* defaultExtension);

// What a dialog does with a typed path.
enum eTypedUse {
  kUseChoice,  // hands it back as chosen
  kUseFolder,  // goes into the folder it names
  kUseFilter   // shows the names its wildcard matches
};
struct cTypedPath {
  eTypedUse m_nUse;
  std::string m_strHeld;    // as the dialog holds it in its path buffer, with the extension it adds
  std::string m_strChosen;  // the file's own path of what the dialog hands back; empty but for a choice
};

// A dialog's name box at its OK.
struct cNameBox {
  std::string m_strFolder;     // the folder the dialog shows
  std::string m_strText;       // typed, pasted or filled in by files chosen with the mouse
  std::string m_strExtension;  // AddedExtension
  int m_bForSave = 0;
  int m_bSeveral = 0;          // the editor takes several files at once from the dialog
  int m_bListed = 0;           // the dialog writes even one file as a list (OFN_ALLOWMULTISELECT)
  int m_nRoom = kMaxPath;      // the size of the dialog's buffer (its nMaxFile)
};

// The most characters of a path that the dialog hands back: its buffer holds the path and a zero,
// and one zero more where it writes a list; it joins the folder and a name in a path buffer too.
int MostHeldCharacters(const cNameBox& box);

// Each name of the box: several are each a choice inside the folder; a single one is a folder to go
// into, a wildcard or a choice, given the extension where it has none.
std::vector<cTypedPath> TypedPaths(const cNameBox& box);
// The box that refuses the text before the dialog reads it: one that says one file is chosen there
// for several names where the editor takes one, listing the first few on lines of their own (a long
// one shortened as a path is) and counting the rest; one that says how many fit for more than the
// dialog's buffer holds; the editor's for the first choice that it would refuse after the dialog;
// or one that says a path is too long where the dialog could not hand it back (MostHeldCharacters).
// Empty when the dialog may read the text.
cString NameBoxRefusal(const cNameBox& box);

// How many files chosen at once, from the first, a dialog's buffer of room bytes holds: it writes
// the folder, each name and an empty text, each ended by a zero.
size_t ChoicesHeld(const std::string& folder, const std::vector<std::string>& names, int room);
// The box that refuses more files chosen at once than the dialog's buffer holds: how many it holds
// from the first, how many were chosen where that is known (else 0), and their folder.
cString TooManyChoicesRefusal(const std::string& folder, size_t held, size_t chosen);
