/*
 * Helpers that build byte fixtures, inspect files, set up folders and stand in for the shell.
 * Relative paths are resolved against the current folder, which belongs to the whole process and
 * which cScratchFolder and cCurrentFolder change and put back. Such objects must therefore end in
 * the reverse order of their making, and tests that use them cannot run on parallel threads. The
 * report log is also opened and read back by a relative name, so it depends on the same folder.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#include <direct.h>
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include "app/MessageBox.h"
#include "app/PathLimit.h"
#include "app/PathUtil.h"
#include "app/ReportLog.h"

namespace fs = std::filesystem;

void PrintProgress(const std::string& line) {
  printf("[ progress ] %s\n", line.c_str());
  // Output to a pipe or file is buffered, and a process that is killed loses what the buffer still
  // holds.
  fflush(stdout);
}

std::string BuildTreePath(const char* relative) {
#ifdef _WIN32
  char module[MAX_PATH];
  GetModuleFileNameA(nullptr, module, sizeof module);
  std::string folder(module);
  folder.erase(folder.rfind('\\'));
  return folder + "\\..\\" + relative;
#else
  // The link names the running program wherever it was started, so the result does not change when
  // a test moves the current folder.
  std::string path = fs::read_symlink("/proc/self/exe").parent_path().string() + "/../" + relative;
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
#endif
}

// Digits are paired in order and other characters are skipped even inside a pair, so "0 2" gives
// the byte 02. A last digit without a partner adds nothing.
Bytes Hex(const std::string& text) {
  Bytes bytes;
  int nibble = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else continue;
    if (nibble < 0) nibble = v;
    else {
      bytes.push_back(static_cast<unsigned char>(nibble * 16 + v));
      nibble = -1;
    }
  }
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  std::string text;
  // Room for a blank, two digits and the closing zero.
  char part[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(part, sizeof part, i ? " %02X" : "%02X", bytes[i]);
    text += part;
  }
  return text;
}

namespace {
// A line the box would have broken: wider than fits takes, and of more than one character.
bool TooWide(const std::string& line, const std::function<bool(const std::string&)>& fits) {
  return CharCount(line) > 1 && !fits(line);
}
}  // namespace

std::string BoxTextFault(const std::string& shown, const std::string& written,
                         const std::function<bool(const std::string&)>& fits) {
  std::string line;  // the line shown so far
  int number = 1;
  auto fault = [&](const std::string& what) { return "line " + std::to_string(number) + " " + what + ": " + line; };
  for (size_t at = 0, in = 0; at < shown.size() || in < written.size();) {
    const std::string next = written.substr(in, CharBytes(written.c_str() + in));
    // A break shown where the written text has none.
    const bool added = at < shown.size() && shown[at] == '\n' && next != "\n";
    // An empty next means the written text has ended while the shown one goes on.
    if (!added && (next.empty() || shown.compare(at, next.size(), next) != 0))
      return fault("differs from the text written at \"" + shown.substr(at, 20) + "\", written \"" +
                   written.substr(in, 20) + "\"");
    // Width is judged only once a line is complete, at its break; the last line has no break after
    // it and is judged after the loop.
    if (TooWide(line, fits) && (added || next == "\n")) return fault("is wider than the box allows");
    // A break the box added ends a line that the next character would have made too wide.
    if (added && (line.empty() || fits(line + next))) return fault("breaks where the box needs no break");
    if (added || next == "\n") {
      line.clear();
      ++number;
    } else {
      line += next;
    }
    // An added break exists only in the shown text, so the written position stays where it is.
    at += added ? 1 : next.size();
    in += added ? 0 : next.size();
  }
  return TooWide(line, fits) ? fault("is wider than the box allows") : std::string();
}

std::vector<std::string> NumberedNames(const char* form, int count) {
  std::vector<std::string> names;
  char name[256];
  for (int number = 0; number < count; ++number) {
    // The form must use exactly one int; a name longer than 255 bytes is cut.
    std::snprintf(name, sizeof name, form, number);
    names.push_back(name);
  }
  return names;
}

std::string QuotedNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "\"" : " \"") + name + "\"";
  return text;
}

std::string Joined(const cVector<cString>& rows) {
  std::string text;
  for (const cString& row : rows) text += row + "|";
  return text;
}

Bytes U32(uint32_t value) {
  return Bytes{static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
               static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The count includes the closing zero: "a" gives 02 00 00 00 61 00. An empty text is the count 1
// alone, with no zero byte after it.
Bytes StoredString(const std::string& text) {
  if (text.empty()) return U32(1);
  Bytes bytes = U32(static_cast<uint32_t>(text.size() + 1));
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// A file that cannot be opened gives no bytes, just as an empty file does; FileState tells the two
// apart.
Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(HostPath(path.c_str()), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(HostPath(path.c_str()), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool FileThere(const std::string& path) {
  std::error_code error;
  return fs::exists(HostPath(path.c_str()), error);
}

namespace {
uint32_t Crc32(const Bytes& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // The mask is all ones when the low bit is set and 0 otherwise, so the polynomial is applied
    // without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}
}  // namespace

std::string FileState(const std::string& path) {
  std::error_code error;
  // The form with an error code does not throw for a missing path, which is an expected answer
  // here.
  fs::file_status status = fs::status(HostPath(path.c_str()), error);
  if (!fs::exists(status)) return "missing";
  if (fs::is_directory(status)) return "folder";
  Bytes bytes = ReadFileBytes(path);
  bool writable = (status.permissions() & fs::perms::owner_write) != fs::perms::none;
  char text[80];
  std::snprintf(text, sizeof text, "%zu bytes, CRC-32 %08X, %s", bytes.size(), static_cast<unsigned>(Crc32(bytes)),
                writable ? "writable" : "read-only");
  return text;
}

void SetReadOnly(const std::string& path, bool readOnly) {
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Adding or removing just these bits leaves the file's other permissions alone.
  fs::permissions(HostPath(path.c_str()), write, readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

// The process id keeps programs running side by side apart, and the counter keeps the folders of
// one program apart. A scratch folder made while another is current lies inside it.
cScratchFolder::cScratchFolder() {
  static std::atomic<int> counter{0};
  m_strPrevious = fs::current_path().string();
  // A name of one length in every process: how deep a checkout the tests leave room for is one figure
  // (tools/checkout-depth.sh).
  char name[32];
  std::snprintf(name, sizeof name, "scratch_%07d_%03d", static_cast<int>(getpid()), counter++);
  fs::path folder = fs::current_path() / name;
  std::error_code error;
  // An earlier process with the same id may have left a folder of this name behind.
  fs::remove_all(folder, error);
  fs::create_directories(folder);
  fs::current_path(folder);
  m_strPath = folder.string();
}

cScratchFolder::~cScratchFolder() {
  // The folder must be left first, since Windows does not remove a process's current folder.
  fs::current_path(m_strPrevious);
  std::error_code error;
  fs::remove_all(m_strPath, error);
}

// Each step spends one byte on a backslash and the rest on a name until left is 0. With fewer than
// 2 bytes to spare the test fails, nothing is made and the result is empty.
std::string MakeFolderOfLength(int bytes, const std::string& unit) {
  constexpr int kLongestName = 60;
  int left = bytes - static_cast<int>(WholePath(".").size());
  if (left < 2) ADD_FAILURE() << "no room below " << WholePath(".").GetStr() << " for a folder of " << bytes << " bytes";
  std::string relative;
  while (left > 1) {
    // A backslash and a name; never a last step of a backslash alone.
    int name = std::min(left - 1, left - 1 - kLongestName == 1 ? kLongestName - 2 : kLongestName);
    std::string part;
    while (static_cast<int>(part.size() + unit.size()) <= name) part += unit;
    part.append(name - part.size(), 'a');
    relative += (relative.empty() ? "" : "\\") + part;
    // The path grows by one level a turn, so the parent exists by the time each folder is made.
    MakeDirectory(relative.c_str());
    left -= name + 1;
  }
  return relative;
}

namespace {
void ChangeFolder(const std::string& folder) {
#ifdef _WIN32
  _chdir(folder.c_str());
#else
  if (chdir(HostPath(folder.c_str()).c_str()) != 0) std::perror(folder.c_str());
#endif
}
}  // namespace

// The old folder is read in the initializer, before the body changes it.
cCurrentFolder::cCurrentFolder(const std::string& folder) : m_strPrevious(fs::current_path().string()) {
  ChangeFolder(folder);
}

cCurrentFolder::~cCurrentFolder() { ChangeFolder(m_strPrevious); }

cFakeShell::cFakeShell() { SetShell(this); }

// Clears the shell instead of putting an earlier one back, so a second cFakeShell inside the life
// of the first would leave the first unregistered.
cFakeShell::~cFakeShell() { SetShell(nullptr); }

// The box is recorded first, then answered with the oldest queued answer, which is used up.
int cFakeShell::ShowBox(void* owner, const char* text, const char* caption, unsigned type) {
  m_vBoxes.push_back(cBox{text ? text : "", caption ? caption : "", type, owner});
  if (!m_vAnswers.empty()) {
    int answer = m_vAnswers.front();
    m_vAnswers.erase(m_vAnswers.begin());
    return answer;
  }
  // The low four bits of a message box type choose its buttons; the yes/no sets have no OK button
  // to answer with.
  unsigned buttons = type & 0xF;
  return buttons == kMbYesNo || buttons == kMbYesNoCancel ? kIdYes : kIdOk;
}

cTestReportLog::cTestReportLog() { CreateReportLog("Report_Editor.txt"); }

std::string cTestReportLog::Text() const {
  Bytes bytes = ReadFileBytes("Report_Editor.txt");
  return std::string(bytes.begin(), bytes.end());
}

// Only text closed by CR LF counts as a line: "a\r\nb" gives just "a".
std::vector<std::string> cTestReportLog::Lines() const {
  std::vector<std::string> lines;
  std::string text = Text();
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}
