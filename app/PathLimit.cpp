#include "app/PathLimit.h"

#include <cstring>
#include <vector>

#include "app/PathUtil.h"
#include "app/cDataStream.h"

cString OwnFilePath(const char* path) {
  cString own = path ? path : "";
  // A dot or a space is never the second byte of a double-byte character.
  size_t end = own.size();
  while (end > 0 && (own[end - 1] == '.' || own[end - 1] == ' ')) --end;
  if (static_cast<int>(end) > LastSeparator(own.GetStr()) + 1) own.resize(end);
  return own;
}

int MostPathBytes(int spare) { return kMaxPath - 1 - spare; }

int PathFits(const char* path, int spare) {
  cString whole = WholePath(path);
  return !whole.IsEmpty() && whole.size() <= static_cast<size_t>(MostPathBytes(spare)) ? 1 : 0;
}

// The temporary is the file's own path and a suffix that ends in neither a dot nor a space: the
// system resolves both alike.
int SavedPathFits(const char* path) { return PathFits(OwnFilePath(path).GetStr(), kTemporarySpare); }

namespace {
constexpr size_t kLineBytes = 60;
// Of a path longer than kPathLines lines, the first and the last lines kept around the mark: as
// many lines as a path has at most.
constexpr size_t kPathHeadLines = 5, kPathTailLines = 4;
static_assert(kPathHeadLines + 1 + kPathTailLines == kPathLines, "a shortened path takes kPathLines lines");

// The path's lines, each ended after a separator; a name longer than a line on lines of its own,
// broken between its characters.
std::vector<std::string> PathLines(const char* path) {
  auto fits = [](const std::string& piece) { return piece.size() <= kLineBytes; };
  std::vector<std::string> lines;
  std::string line;
  for (const char* at = path; *at;) {
    const char* end = at;
    while (*end && *end != '\\') end += CharBytes(end);
    if (*end) ++end;
    for (const std::string& piece : BrokenLine(std::string(at, end), fits)) {
      if (!line.empty() && line.size() + piece.size() > kLineBytes) {
        lines.push_back(line);
        line.clear();
      }
      line.append(piece);
    }
    at = end;
  }
  lines.push_back(line);
  return lines;
}
}  // namespace

cString PathOnLines(const char* path) {
  std::vector<std::string> lines = PathLines(path);
  if (lines.size() > static_cast<size_t>(kPathLines)) {
    auto left = lines.begin() + kPathHeadLines, kept = lines.end() - kPathTailLines;
    size_t leftOut = 0;
    for (auto line = left; line != kept; ++line) leftOut += line->size();
    cString mark;
    mark.Format("…（中略 %d バイト。全 %d バイト）…", static_cast<int>(leftOut), static_cast<int>(std::strlen(path)));
    *left = mark;
    lines.erase(left + 1, kept);
  }
  cString text = lines.front();
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) text.append("\n").append(*line);
  return text;
}

cString PathTooLongText(const char* path, int spare) {
  cString whole = WholePath(path), text;
  if (whole.IsEmpty()) whole = path;
  text.Format("パスが長すぎます！（%d バイト。%d バイトまでです）\n%s", static_cast<int>(whole.size()),
              MostPathBytes(spare), PathOnLines(whole.GetStr()).GetStr());
  return text;
}

cString ChoiceRefusal(const cString& why) { return "選択されたファイルを使えません！\n" + why; }

namespace {
int ChoiceSpare(int forSave) { return forSave ? kTemporarySpare : 0; }
}  // namespace

cString ChosenPathRefusal(const char* path, int forSave) {
  cString measured = OwnFilePath(path);
  int spare = ChoiceSpare(forSave);
  if (PathFits(measured.GetStr(), spare)) return cString();
  return ChoiceRefusal(PathTooLongText(measured.GetStr(), spare));
}

cString DialogPathRefusal(const std::string& path, int most) {
  int characters = CharCount(path);
  if (characters <= most) return cString();
  cString text;
  text.Format("パスが長すぎます！（%d 文字。%d 文字までです）\n%s", characters, most,
              PathOnLines(path.c_str()).GetStr());
  return ChoiceRefusal(text);
}

cString UnknownChoiceRefusal(const char* cut, int forSave) {
  cString text;
  text.Format("パスが長すぎます！（%d バイトまでです）", MostPathBytes(ChoiceSpare(forSave)));
  if (*cut) text.append("\n").append(PathOnLines(cut)).append("…");
  return ChoiceRefusal(text);
}

cString SavedPathReason(const char* path) {
  if (SavedPathFits(path)) return cString();
  return "\n" + PathTooLongText(OwnFilePath(path).GetStr(), kTemporarySpare);
}
