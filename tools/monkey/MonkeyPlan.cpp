/*
 * Draws random actions from a seeded generator, writes each as one line of text and reads such
 * lines back. cActionPlan::Next picks a kind by weight and fills the fields that kind uses;
 * FormatAction writes those same fields, and ParseAction takes a line only if formatting its
 * result gives the line again. Window, control and menu draws stay raw in the action until the
 * Choose functions reduce them to indexes by the counts they are given. The draws of a plan share
 * one generator state, so adding, removing or reordering a draw or a table entry changes what a
 * seed produces.
 */
#include "tools/monkey/MonkeyPlan.h"

#include <cstdlib>
#include <sstream>

namespace {

struct cKeyName {
  const char* m_pName;
  int m_nKey;  // virtual-key code
};

// The keys an author uses, by the names the log writes.
const cKeyName kKeys[] = {
    {"Return", 0x0D}, {"Escape", 0x1B}, {"Tab", 0x09},   {"Space", 0x20},  {"Delete", 0x2E}, {"Back", 0x08},
    {"Left", 0x25},   {"Up", 0x26},     {"Right", 0x27}, {"Down", 0x28},   {"Home", 0x24},   {"End", 0x23},
    {"PageUp", 0x21}, {"PageDown", 0x22}, {"F1", 0x70},  {"F4", 0x73},     {"F5", 0x74},     {"F7", 0x76},
    {"F10", 0x79},
};

struct cWeighted {
  const char* m_pName;
  int m_nWeight;
};

// How often each chord comes; "Alt+?" stands for Alt with a letter drawn from the alphabet.
const cWeighted kChords[] = {
    {"Return", 30}, {"Escape", 30}, {"Tab", 14},    {"Shift+Tab", 5}, {"Space", 10},  {"Delete", 8},
    {"Back", 4},    {"Left", 6},    {"Right", 6},   {"Up", 6},        {"Down", 6},    {"Home", 2},
    {"End", 2},     {"PageUp", 2},  {"PageDown", 2}, {"Ctrl+N", 6},   {"Ctrl+S", 6},  {"Ctrl+Z", 6},
    {"Ctrl+Y", 4},  {"Ctrl+C", 4},  {"Ctrl+V", 4},  {"Ctrl+X", 4},    {"Ctrl+O", 2},  {"Ctrl+T", 2},
    {"F5", 2},      {"F7", 2},      {"F10", 3},     {"Alt", 3},       {"Alt+F", 3},   {"Alt+E", 2},
    {"Alt+V", 2},   {"Alt+S", 2},   {"Alt+P", 2},   {"Alt+R", 2},     {"Alt+O", 2},   {"Alt+?", 4},
    {"Alt+F4", 3},  {"D", 2},       {"Q", 2},       {"R", 2},         {"Y", 2},       {"N", 2},
};

const char* const kWords[] = {"zz", "a", "stage", "Hero", "test", "0", "99999999", "-1", "abc def", "x1"};
// Katakana and kanji of the kind an author types into names, in the program's code page; the
// second bytes of "ソ表能" read as backslashes to a scan by bytes.
const char* const kJapanese[] = {"テスト", "ステージ", "ソ表能", "キャラ", "ブロック", "アイテム", "ｶﾅ"};

// Indexed by the value of eMonkeyKind, so the order must follow the enum. ParseAction matches
// these same words, so renaming one makes its lines in earlier logs unreadable.
const char* const kKindNames[kMonkeyKinds] = {"click", "rclick", "dclick",   "drag",      "wheel",
                                              "key",   "type",   "menukeys", "menuclick", "leave"};

// The present weights add up to 213, so "Return" at 30 comes about one time in seven. Weights can
// change freely, as no total is written down elsewhere.
int WeightTotal() {
  int total = 0;
  for (const cWeighted& chord : kChords) total += chord.m_nWeight;
  return total;
}

std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    // A double-byte character is copied whole: a backslash put before its second byte would split
    // it.
    if (IsLeadByte(text[i]) && i + 1 < text.size()) {
      quoted += text.substr(i++, 2);
      continue;
    }
    if (text[i] == '"' || text[i] == '\\') quoted += '\\';
    quoted += text[i];
  }
  return quoted + "\"";
}

// The quoted text at the start of a line's rest; the position after its closing quote, or 0 for a
// broken quote.
size_t Unquote(const std::string& rest, std::string& text) {
  // A closed quote gives at least 2 (for an empty text), which leaves 0 free to mean failure.
  if (rest.empty() || rest[0] != '"') return 0;
  text.clear();
  for (size_t i = 1; i < rest.size(); ++i) {
    // Taken whole as Quote wrote it, or a second byte equal to a backslash would count as an
    // escape and be lost.
    if (IsLeadByte(rest[i]) && i + 1 < rest.size()) {
      text += rest.substr(i++, 2);
      continue;
    }
    if (rest[i] == '"') return i + 1;
    if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
    text += rest[i];
  }
  return 0;
}

bool ReadPair(const std::string& value, int& a, int& b) {
  char comma = 0;
  std::istringstream in(value);
  // The peek refuses anything after the second number: "12,34" is a pair, "12,34x" is not.
  return static_cast<bool>(in >> a >> comma >> b) && comma == ',' && in.peek() == EOF;
}

bool ReadNumber(const std::string& value, long long& number) {
  if (value.empty()) return false;
  char* end = nullptr;
  number = std::strtoll(value.c_str(), &end, 10);
  return *end == 0;
}

bool IsPointed(eMonkeyKind kind) {
  return kind == eMonkeyKind::kClick || kind == eMonkeyKind::kRightClick || kind == eMonkeyKind::kDoubleClick ||
         kind == eMonkeyKind::kDrag || kind == eMonkeyKind::kWheel;
}

// One "name=value" field of an action line into the action; false for an unknown or broken one.
bool ReadField(const std::string& name, const std::string& value, cMonkeyAction& action) {
  long long number = 0;
  // A number too large for its field is narrowed here without complaint and refused later by the
  // comparison in ParseAction: w=4294967296 becomes 0, which is written back as w=0.
  if (name == "w" && ReadNumber(value, number)) action.m_nWindow = static_cast<uint32_t>(number);
  else if (name == "c" && ReadNumber(value, number)) action.m_nSpot = static_cast<uint32_t>(number);
  else if (name == "at") return ReadPair(value, action.m_nX, action.m_nY);
  else if (name == "to") return ReadPair(value, action.m_nToX, action.m_nToY);
  else if (name == "n" && ReadNumber(value, number)) action.m_nNotches = static_cast<int>(number);
  else if (name == "menu") return ReadPair(value, action.m_nMenu, action.m_nItem);
  else return false;
  return true;
}

}  // namespace

// The state moves on by a fixed odd step, and a mixed copy of it gives the result from its upper
// 32 bits. Unsigned arithmetic wraps by definition, so any seed will do, 0 included.
uint32_t cMonkeyRandom::Next() {
  uint64_t z = (m_nState += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Scales the draw instead of taking a remainder: a draw of 0x80000000 with n = 1000 gives 500. The
// product needs 64 bits.
uint32_t cMonkeyRandom::Below(uint32_t n) { return static_cast<uint32_t>((static_cast<uint64_t>(Next()) * n) >> 32); }

// Fields the kind does not use count too. An action read back still equals the planned one because
// Next and ParseAction both start from a default action and leave those fields alone.
bool cMonkeyAction::operator==(const cMonkeyAction& other) const {
  return m_eKind == other.m_eKind && m_nWindow == other.m_nWindow && m_nSpot == other.m_nSpot && m_nX == other.m_nX &&
         m_nY == other.m_nY && m_nToX == other.m_nToX && m_nToY == other.m_nToY && m_nNotches == other.m_nNotches &&
         m_strKey == other.m_strKey && m_strText == other.m_strText && m_nMenu == other.m_nMenu &&
         m_nItem == other.m_nItem;
}

cMonkeyAction cActionPlan::Next() {
  // Thousandths of the actions of each kind, in the order of eMonkeyKind.
  static const int kShares[kMonkeyKinds] = {245, 60, 70, 80, 40, 240, 110, 90, 40, 25};
  cMonkeyAction action;
  // The loop takes off one share after another: 300 passes the 245 of clicks, and the 55 left is
  // under 60, so the action is a right click. The shares must add up to 1000; any shortfall would
  // go to the last kind.
  int draw = static_cast<int>(m_Random.Below(1000));
  int kind = 0;
  while (kind < kMonkeyKinds - 1 && draw >= kShares[kind]) draw -= kShares[kind++];
  action.m_eKind = static_cast<eMonkeyKind>(kind);
  if (IsPointed(action.m_eKind)) {
    // Kept as full 32-bit draws, since the windows and controls are counted only when the action
    // is made.
    action.m_nWindow = m_Random.Next();
    action.m_nSpot = m_Random.Next();
    action.m_nX = static_cast<int>(m_Random.Below(1000));
    action.m_nY = static_cast<int>(m_Random.Below(1000));
  }
  switch (action.m_eKind) {
    case eMonkeyKind::kDrag:
      action.m_nToX = static_cast<int>(m_Random.Below(1000));
      action.m_nToY = static_cast<int>(m_Random.Below(1000));
      break;
    case eMonkeyKind::kWheel:
      action.m_nNotches = static_cast<int>(m_Random.Below(9)) - 4;
      // A wheel action must turn something, so 0 out of -4 to 4 becomes 1, which thus comes twice
      // as often as any other value.
      if (action.m_nNotches == 0) action.m_nNotches = 1;
      break;
    case eMonkeyKind::kKey:
      action.m_strKey = Chord();
      break;
    case eMonkeyKind::kType:
      action.m_strText = Text();
      break;
    case eMonkeyKind::kMenuKeys:
      action.m_nWindow = m_Random.Next();
      action.m_nMenu = static_cast<int>(m_Random.Below(16));
      // One number serves both menu levels: ChooseMenuItem uses its remainder and ChooseSubItem
      // its quotient. With 12 items and a submenu of 5, 200 gives item 8 and subitem 16 % 5 = 1.
      action.m_nItem = static_cast<int>(m_Random.Below(256));
      break;
    case eMonkeyKind::kMenuClick:
      action.m_nWindow = m_Random.Next();
      action.m_nMenu = static_cast<int>(m_Random.Below(1000));
      action.m_nItem = static_cast<int>(m_Random.Below(1000));
      break;
    case eMonkeyKind::kLeave:
      action.m_nWindow = m_Random.Next();
      break;
    default:
      break;
  }
  return action;
}

// A draw of 65 passes Return and Escape, and the 5 left falls under Tab's 14. The draw is below
// the sum of the weights, so the loop always returns. Each name must be one that ParseChord knows,
// or its log line cannot be read back.
std::string cActionPlan::Chord() {
  static const int total = WeightTotal();
  int draw = static_cast<int>(m_Random.Below(static_cast<uint32_t>(total)));
  for (const cWeighted& chord : kChords) {
    if (draw >= chord.m_nWeight) {
      draw -= chord.m_nWeight;
      continue;
    }
    std::string name = chord.m_pName;
    if (name == "Alt+?") name = std::string("Alt+") + static_cast<char>('A' + m_Random.Below(26));
    return name;
  }
  return "Escape";
}

std::string cActionPlan::Text() {
  // Of a hundred texts about 40 are numbers, 25 plain words, 15 Japanese names and 20 long
  // strings.
  uint32_t kind = m_Random.Below(100);
  if (kind < 40) {
    // A number of one to ten digits, negative now and then.
    std::string text = m_Random.Below(8) == 0 ? "-" : "";
    uint32_t digits = 1 + m_Random.Below(10);
    for (uint32_t i = 0; i < digits; ++i) text += static_cast<char>('0' + m_Random.Below(10));
    return text;
  }
  if (kind < 65) return kWords[m_Random.Below(sizeof kWords / sizeof kWords[0])];
  if (kind < 80) return kJapanese[m_Random.Below(sizeof kJapanese / sizeof kJapanese[0])];
  // A long string of letters, digits and spaces (below the length that breaks the system's own
  // file dialog).
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
  // Gives 40 to 259 characters. The size less one below keeps the array's closing null out of the
  // text.
  uint32_t length = 40 + m_Random.Below(220);
  std::string text;
  for (uint32_t i = 0; i < length; ++i) text += kLetters[m_Random.Below(sizeof kLetters - 1)];
  return text;
}

// An action has a single spelling, with fields in fixed order and one space between them, as in
// "drag w=7 c=3 at=500,250 to=10,990". ParseAction depends on that.
std::string FormatAction(const cMonkeyAction& action) {
  std::ostringstream out;
  out << kKindNames[static_cast<int>(action.m_eKind)];
  if (IsPointed(action.m_eKind))
    out << " w=" << action.m_nWindow << " c=" << action.m_nSpot << " at=" << action.m_nX << ',' << action.m_nY;
  switch (action.m_eKind) {
    case eMonkeyKind::kDrag: out << " to=" << action.m_nToX << ',' << action.m_nToY; break;
    case eMonkeyKind::kWheel: out << " n=" << action.m_nNotches; break;
    case eMonkeyKind::kKey: out << ' ' << action.m_strKey; break;
    case eMonkeyKind::kType: out << ' ' << Quote(action.m_strText); break;
    case eMonkeyKind::kMenuKeys:
    case eMonkeyKind::kMenuClick:
      out << " w=" << action.m_nWindow << " menu=" << action.m_nMenu << ',' << action.m_nItem;
      break;
    case eMonkeyKind::kLeave: out << " w=" << action.m_nWindow; break;
    default: break;
  }
  return out.str();
}

int ParseAction(const std::string& line, cMonkeyAction& action) {
  size_t space = line.find(' ');
  std::string kindName = line.substr(0, space);
  std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  // Filled apart from the caller's action, which stays untouched when the line is refused.
  cMonkeyAction read;
  int kind = 0;
  while (kind < kMonkeyKinds && kindName != kKindNames[kind]) ++kind;
  if (kind == kMonkeyKinds) return 0;
  read.m_eKind = static_cast<eMonkeyKind>(kind);
  size_t end = rest.find(" | ");
  if (read.m_eKind == eMonkeyKind::kType) {
    // The text may hold anything, the note's mark too: the note starts after its closing quote.
    end = Unquote(rest, read.m_strText);
    if (end == 0) return 0;
  } else if (read.m_eKind == eMonkeyKind::kKey) {
    read.m_strKey = rest.substr(0, end);
  } else {
    std::istringstream fields(rest.substr(0, end));
    std::string field;
    while (fields >> field) {
      size_t equals = field.find('=');
      if (equals == std::string::npos || !ReadField(field.substr(0, equals), field.substr(equals + 1), read)) return 0;
    }
  }
  // Only a line as FormatAction writes it, every field there: a line cut short is no action.
  std::string body = end == std::string::npos ? line : line.substr(0, space + 1 + end);
  // The comparison refuses missing, repeated or misplaced fields and those of another kind. Typed
  // text ends at its closing quote, so the second test is needed to refuse stray characters right
  // after it.
  if (FormatAction(read) != body || (end < rest.size() && rest.compare(end, 3, " | ") != 0)) return 0;
  cChord chord;
  // FormatAction copies a chord's name unchanged, so the comparison above accepts any name; this
  // is the test that refuses an unknown one.
  if (read.m_eKind == eMonkeyKind::kKey && !ParseChord(read.m_strKey, chord)) return 0;
  action = read;
  return 1;
}

int ParseLogLine(const std::string& line, cMonkeyAction& action) {
  size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  if (digits == 0 || digits >= line.size() || line[digits] != ' ') return 0;
  std::string rest = line.substr(digits + 1);
  // A line from a file with CR LF endings may keep its CR, which would fail ParseAction's
  // comparison when no note follows.
  if (!rest.empty() && rest.back() == '\r') rest.pop_back();
  return ParseAction(rest, action);
}

bool IsLeadByte(char byte) {
  // Where char is signed, bytes from 0x80 up are negative and would miss both ranges. Half-width
  // katakana, 0xA1 to 0xDF, are single bytes and lie between them.
  unsigned char value = static_cast<unsigned char>(byte);
  return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

int ParseChord(const std::string& name, cChord& chord) {
  cChord read;
  std::string rest = name;
  for (;;) {
    size_t plus = rest.find('+');
    // A plus at the very end stays in the name, so "Ctrl+" matches no key and is refused.
    if (plus == std::string::npos || plus + 1 == rest.size()) break;
    std::string modifier = rest.substr(0, plus);
    if (modifier == "Ctrl") read.m_bCtrl = true;
    else if (modifier == "Shift") read.m_bShift = true;
    else if (modifier == "Alt") read.m_bAlt = true;
    else return 0;
    rest = rest.substr(plus + 1);
  }
  // Only a lone "Alt" may go without a key; "Ctrl+Alt" is refused.
  if (rest == "Alt" && !read.m_bCtrl && !read.m_bShift && !read.m_bAlt) {
    read.m_bAlt = true;
    chord = read;
    return 1;
  }
  // Virtual-key codes of capitals and digits equal their ASCII codes. Small letters are refused,
  // as their codes belong to other keys.
  if (rest.size() == 1 && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) {
    read.m_nKey = rest[0];
    chord = read;
    return 1;
  }
  for (const cKeyName& key : kKeys)
    if (rest == key.m_pName) {
      read.m_nKey = key.m_nKey;
      chord = read;
      return 1;
    }
  return 0;
}

// The last two digits decide on the front window and the rest picks an index, so the two choices
// stay apart: with 5 windows, 1290 has 90, not under 80, and gives 12 % 5 = 2. That index may be
// the front one again.
int ChooseWindow(uint32_t draw, int count, int front) {
  if (count <= 0) return -1;
  if (front >= 0 && front < count && draw % 100 < 80) return front;
  return static_cast<int>((draw / 100) % static_cast<uint32_t>(count));
}

int ChooseSpot(uint32_t draw, int count) {
  // A quarter of the draws aim at the window itself, as do all of them when it has no controls.
  if (count <= 0 || draw % 100 < 25) return -1;
  return static_cast<int>((draw / 100) % static_cast<uint32_t>(count));
}

int PointAt(int from, int length, int thousandths) {
  if (length <= 1) return from;
  // Dividing by 999 lets the largest draw reach the last pixel: from 10 with length 100, 999 gives
  // 109 and 500 gives 59.
  return from + static_cast<int>(static_cast<long long>(length - 1) * thousandths / 999);
}

int ChooseMenuItem(int draw, int count) { return count > 0 ? draw % count : 0; }

int ChooseSubItem(int draw, int count, int subCount) {
  return count > 0 && subCount > 0 ? (draw / count) % subCount : 0;
}

// ScratchFiles lists its names in this order and ScratchFileName indexes both by draw % 4. The
// empty entry is the scratch folder itself.
const char* const kScratchFolders[4] = {"data\\stg4", "data", "data\\stg4\\old_ver", ""};

std::string ScratchFileName(uint32_t draw, const std::vector<std::vector<std::string>>& existing) {
  static const char* const kNewNames[] = {"mk", "Default", "zz", "stage_a"};
  static const char* const kExtensions[] = {".stg4", ".stg4", ".dat", ""};
  size_t folder = draw % 4;
  std::string path = kScratchFolders[folder];
  if (!path.empty()) path += '\\';
  draw /= 4;
  // One draw in three takes an existing file; in a folder without any it goes on to a new name.
  if (folder < existing.size() && !existing[folder].empty() && draw % 3 == 0)
    return path + existing[folder][(draw / 3) % existing[folder].size()];
  // Each choice uses up its part of the draw. 53 picks folder 1 and leaves 13, then 4, which picks
  // "mk" and leaves 1 for the number and 0 for the extension: "data\mk1.stg4".
  draw /= 3;
  std::string name = kNewNames[draw % 4];
  draw /= 4;
  if (draw % 5 == 0) name += std::string(40 + draw % 80, 'n');  // long, yet far from the path limit
  else name += std::to_string(draw % 100);
  draw /= 5;
  return path + name + kExtensions[draw % 4];
}
