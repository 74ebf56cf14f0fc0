#pragma once
// The random input of a monkey run: a seeded stream of actions an author could make, each written
// as one line of text that reads back to the same action. The stream depends on the seed alone;
// where on screen an action lands is settled against the editor's windows when it is made, so a
// run with the same seed over the same project makes the same input.

#include <cstdint>
#include <string>
#include <vector>

// A small generator of its own (splitmix64): the same numbers from every compiler and library.
class cMonkeyRandom {
public:
  explicit cMonkeyRandom(uint64_t seed) : m_nState(seed) {}
  uint32_t Next();
  // A number below n (n > 0).
  uint32_t Below(uint32_t n);

private:
  uint64_t m_nState;
};

// kLeave: the author closes the window in front (its close box, its Cancel button, or Escape).
enum class eMonkeyKind { kClick, kRightClick, kDoubleClick, kDrag, kWheel, kKey, kType, kMenuKeys, kMenuClick, kLeave };
constexpr int kMonkeyKinds = 10;

struct cMonkeyAction {
  eMonkeyKind m_eKind = eMonkeyKind::kClick;
  uint32_t m_nWindow = 0;  // which window: most times the one in front (ChooseWindow)
  uint32_t m_nSpot = 0;    // which control of it, or a free point of the whole window (ChooseSpot)
  int m_nX = 0;            // the point within it, in thousandths of its width and height
  int m_nY = 0;
  int m_nToX = 0;  // where a drag ends, in the same
  int m_nToY = 0;
  int m_nNotches = 0;     // wheel notches, away from the user when positive
  std::string m_strKey;   // a chord by name: "Return", "Ctrl+S", "Alt+F4"
  std::string m_strText;  // typed text, in the program's code page
  // A menu choice: by keys, the top menu and the item (and of a submenu, ChooseMenuItem); by the
  // mouse, the point in the menu bar and in the menu that opens, in thousandths.
  int m_nMenu = 0;
  int m_nItem = 0;

  bool operator==(const cMonkeyAction& other) const;
};

class cActionPlan {
public:
  explicit cActionPlan(uint64_t seed) : m_Random(seed) {}
  cMonkeyAction Next();

private:
  std::string Chord();
  std::string Text();

  cMonkeyRandom m_Random;
};

// One line; ParseAction reads it back.
std::string FormatAction(const cMonkeyAction& action);
// 1 with the action of a line that FormatAction wrote (anything after " | " is a note and is left);
// 0 for any other line.
int ParseAction(const std::string& line, cMonkeyAction& action);

// Whether a byte of the program's code page (932) starts a double-byte character, whose second
// byte may look like any ASCII character ('\\' in "ソ").
bool IsLeadByte(char byte);

// An action of a log line "NNNN action | where | notes" as the driver writes them; 0 for the other
// lines of a log (its comments and findings).
int ParseLogLine(const std::string& line, cMonkeyAction& action);

// A chord as a key and its modifiers; the key is a virtual-key code.
struct cChord {
  bool m_bCtrl = false;
  bool m_bShift = false;
  bool m_bAlt = false;
  int m_nKey = 0;  // 0 for a bare modifier tap ("Alt")
};
// 1 with the chord of a name such as "Ctrl+Shift+Tab", "Alt+F4", "F5", "Q"; 0 for an unknown name.
int ParseChord(const std::string& name, cChord& chord);

// The target window: the front one (index front) most times, any other now and then; -1 with no
// window. count > 0.
int ChooseWindow(uint32_t draw, int count, int front);
// The control of a window to aim at: -1 for a free point of the whole window (caption, menu bar and
// frame included), or an index below count.
int ChooseSpot(uint32_t draw, int count);
// A point within [from, from + length) at thousandths.
int PointAt(int from, int length, int thousandths);
// An item of a menu of count items (count > 0) by the action's draw, and, for a submenu of
// subCount items, the item within it.
int ChooseMenuItem(int draw, int count);
int ChooseSubItem(int draw, int count, int subCount);

// A file dialog gets only names inside the scratch working folder: a path below it, made of a
// folder of the project and a name (an existing file of that folder now and then, so that open
// dialogs open something). existing: names in each of kScratchFolders, in that order.
extern const char* const kScratchFolders[4];
std::string ScratchFileName(uint32_t draw, const std::vector<std::vector<std::string>>& existing);
