/*
 * Implements the byte string and the code page 932 helpers that walk text by whole characters.
 * Formatting goes through a fixed work buffer, and measuring first trims the string itself, so
 * GetLength, Mid and ReverseFind can shorten it. CharBytes is the common step that keeps
 * AppendBounded, CharCount and BrokenLine from splitting a double-byte character.
 */
#include "app/cString.h"

#include <cstdio>
#include <cstring>

#include "app/cDataStream.h"

void FormatBounded(char* buffer, int size, const char* format, va_list args) {
  if (size <= 0) return;
  int n = vsnprintf(buffer, size, format ? format : "", args);
  if (n < 0) buffer[0] = 0;
}

void cString::Set(const char* text) {
  if (text) assign(text);
  else clear();
}

void cString::Format(const char* format, ...) {
  // A separate buffer lets an argument point into this very string, which is replaced only after
  // formatting ends.
  char buffer[kStringWorkSize];
  va_list args;
  va_start(args, format);
  FormatBounded(buffer, sizeof buffer, format, args);
  va_end(args);
  Set(buffer);
}

cString& cString::AppendFormat(const char* format, ...) {
  char buffer[kStringWorkSize];
  va_list args;
  va_start(args, format);
  FormatBounded(buffer, sizeof buffer, format, args);
  va_end(args);
  append(buffer);
  return *this;
}

cString& cString::AppendBounded(const char* text, int maxBytes) {
  if (!text || maxBytes <= 0) return *this;
  int length = 0;
  while (text[length] != 0 && length < maxBytes) {
    int step = CharBytes(text + length);
    // With maxBytes 3 and two double-byte characters, length reaches 2, then 2 + 2 exceeds 3 and
    // the second is left out.
    if (length + step > maxBytes) break;
    length += step;
  }
  append(text, static_cast<size_t>(length));
  return *this;
}

int cString::TrimAtNul() {
  size_t nul = find('\0');
  if (nul != npos) resize(nul);
  // Leaves at most 5119 bytes, so the text and its terminator fit a work buffer.
  if (size() >= static_cast<size_t>(kStringWorkSize)) resize(kStringWorkSize - 1);
  return static_cast<int>(size());
}

int cString::GetLength() { return TrimAtNul(); }

cString cString::Mid(int start, int count) {
  int length = GetLength();
  if (start < 0) {
    count += start;
    start = 0;
  } else if (start > length) {
    return cString();
  }
  if (count == 0) return cString();
  // The sum is widened so that a huge count cannot overflow. For "abcdef", start 4 and count 10
  // give 14 > 6, so the rest, "ef", is returned.
  if (static_cast<long long>(start) + count > length) count = -1;
  if (count < 0) return cString(substr(start));
  return cString(substr(start, count));
}

int cString::ReverseFind(const char* text, int start) {
  int length = GetLength();
  if (start < 0 || start > length || !text) return -1;
  size_t at = rfind(text, static_cast<size_t>(start));
  return at == npos ? -1 : static_cast<int>(at);
}

bool cString::Equals(const char* other) const {
  return std::strcmp(c_str(), other ? other : "") == 0;
}

int cString::Load(cReadStream& stream) {
  return stream.ReadString(*this);
}

void cString::Save(cWriteStream& stream) {
  TrimAtNul();
  stream.WriteString(*this);
}

int IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 1 : 0;
}

int IsDoubleByteChar(const char* text) {
  if (!text) return 0;
  if (!IsLeadByte(static_cast<unsigned char>(text[0]))) return 0;
  // A lead byte at the end of the text is followed by the terminator, which is no trail byte, so a
  // walk never steps past the end.
  unsigned char trail = static_cast<unsigned char>(text[1]);
  return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC) ? 1 : 0;
}

int CharBytes(const char* text) { return IsDoubleByteChar(text) ? 2 : 1; }

int CharCount(const std::string& text) {
  int count = 0;
  for (const char* at = text.c_str(); *at; at += CharBytes(at)) ++count;
  return count;
}

std::vector<std::string> BrokenLine(const std::string& line, const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> pieces;
  std::string piece;
  for (const char* at = line.c_str(); *at;) {
    std::string character(at, CharBytes(at));
    at += character.size();
    if (!piece.empty() && !fits(piece + character)) {
      pieces.push_back(piece);
      piece.clear();
    }
    piece += character;
  }
  // An empty line still gives one empty piece.
  if (!piece.empty() || pieces.empty()) pieces.push_back(piece);
  return pieces;
}
