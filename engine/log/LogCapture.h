// Collects the log lines written while it is alive, for tests that assert the game's exact log texts.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Texts() const;
  /// True when some line equals `text` exactly.
  bool Contains(std::string_view text) const;
  /// True when some line contains `fragment`.
  bool ContainsFragment(std::string_view fragment) const;
  int Count(std::string_view text) const;
  void Clear();

  void Append(LogLevel level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
