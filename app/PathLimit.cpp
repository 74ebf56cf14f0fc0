#include "app/PathLimit.h"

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

cString PathOnLines(const char* path) {
  constexpr size_t kLineBytes = 60;
  auto fits = [](const std::string& piece) { return piece.size() <= kLineBytes; };
  cString lines, line;
  for (const char* at = path; *at;) {
    const char* end = at;
    while (*end && *end != '\\') end += CharBytes(end);
    if (*end) ++end;
    // A name longer than a line goes on lines of its own, broken between its characters.
    for (const std::string& piece : BrokenLine(std::string(at, end), fits)) {
      if (!line.empty() && line.size() + piece.size() > kLineBytes) {
        lines.append(line).append("\n");
        line.clear();
      }
      line.append(piece);
    }
    at = end;
  }
  return lines + line;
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
