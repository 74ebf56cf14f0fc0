/*
 * Shows boxes through the shell. The formatted ones build their whole text first, then show it
 * under the error caption, owned by the active window unless the caller passes an owner.
 */
#include "app/MessageBox.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "app/ReportLog.h"
#include "app/cShellSeam.h"

const char* const kErrorCaption = "エラー";
const char* const kOutOfMemoryText = "メモリが不足しています！";

int ShowMessageBox(void* owner, const char* text, const char* caption, unsigned type) {
  return Shell().ShowBox(owner, text, caption, type);
}

int MessageBoxActive(const char* text, const char* caption, unsigned type) {
  return Shell().ShowBox(Shell().ActiveWindow(), text, caption, type);
}

int ErrorBox(const char* text) { return MessageBoxActive(text, kErrorCaption, kMbOk); }

namespace {
// The whole text of a format, however long its pieces: a box cuts nothing of what it names.
std::string WholeText(const char* format, va_list args) {
  // Measuring uses up an argument list, so it runs on a copy and leaves args for the second pass.
  va_list measure;
  va_copy(measure, args);
  int length = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // A negative length means the format failed; the box then still appears, with an empty text.
  if (length <= 0) return std::string();
  // One more for the zero that vsnprintf writes: "abc" measures 3, takes 4 bytes and is cut back
  // to 3.
  std::string text(length + 1, '\0');
  vsnprintf(&text[0], text.size(), format, args);
  text.resize(length);
  return text;
}
}  // namespace

int ErrorBoxF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = WholeText(format, args);
  va_end(args);
  return MessageBoxActive(text.c_str(), kErrorCaption, kMbOk);
}

int ErrorBoxOwnerF(void* owner, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = WholeText(format, args);
  va_end(args);
  return ShowMessageBox(owner, text.c_str(), kErrorCaption, kMbOk);
}

int DebugBoxF(const char* format, ...) {
  // With the error log off, nothing is formatted or shown and the result is 0.
  if (!ErrorLogEnabled()) return 0;
  va_list args;
  va_start(args, format);
  std::string text = WholeText(format, args);
  va_end(args);
  return MessageBoxActive(text.c_str(), kErrorCaption, kMbOk);
}

void OutOfMemory() {
  ErrorBox(kOutOfMemoryText);
  Shell().PostCloseRequest();
}
