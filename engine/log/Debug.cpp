/*
 * Sends each log line to the live captures, stderr and an optional file, all held in one shared
 * Sinks object behind a mutex. The level helpers all go through Write. A LogCapture registers
 * itself on construction and unregisters on destruction, and keeps its own lines under a second
 * mutex, so tests can read them while other threads log.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/log/LogCapture.h"

namespace engine {
namespace {

struct Sinks {
  std::mutex mutex;
  std::ofstream file;
  LogLevel consoleLevel = LogLevel::Info;
  std::vector<LogCapture*> captures;
};

// A function-local static is built on first use, so logging works even during the start-up of
// other static objects.
Sinks& sinks() {
  static Sinks s;
  return s;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Exception:
      return "exception: ";
  }
  return "";
}

}  // namespace

namespace Debug {

void Write(LogLevel level, std::string_view message) {
  Sinks& s = sinks();
  // Held for the whole call so lines from different threads do not interleave. Append then takes
  // the capture's own mutex, so the order is sinks first, capture second.
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->Append(level, message);
  if (level >= s.consoleLevel) {
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
  }
  if (s.file.is_open()) {
    s.file << Prefix(level) << message << '\n';
    // Flushed after each line so that lines are not left in the stream's buffer if the game stops
    // abruptly.
    s.file.flush();
  }
}

void Log(std::string_view message) {
  Write(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
  Write(LogLevel::Error, message);
}
void LogException(const std::exception& e) {
  Write(LogLevel::Exception, e.what());
}

bool SetLogFile(const std::filesystem::path& path) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  // The old file is closed first, so a failed open leaves file logging off.
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  if (!s.file) {
    // Written directly because LogError would lock the mutex this function already holds.
    std::fprintf(stderr, "error: cannot open log file %s\n", path.c_str());
    return false;
  }
  return true;
}

void SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(sinks().mutex);
  sinks().consoleLevel = level;
}

}  // namespace Debug

LogCapture::LogCapture() {
  std::lock_guard lock(sinks().mutex);
  sinks().captures.push_back(this);
}

LogCapture::~LogCapture() {
  // Taking the shared lock means no Write can be appending to this capture while it is removed.
  std::lock_guard lock(sinks().mutex);
  std::erase(sinks().captures, this);
}

void LogCapture::Append(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const LogLine& l : lines_) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(std::string_view text) const {
  // Takes no lock here because Count locks the same non-recursive mutex.
  return Count(text) > 0;
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
