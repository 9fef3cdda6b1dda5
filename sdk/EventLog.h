// What a service received, as JSON lines appended to a file in the data folder (one line per entry, in
// order, flushed after each); the newest kKeptEntries are kept in memory for tests. A file that reaches
// kFileBytes becomes "<name>.1" (replacing the one before) and a new one is begun, so neither memory nor the
// data folder grows with a long run. Safe to use from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/RecentItems.h"

namespace sdk {

class EventLog {
 public:
  /// More than a test appends; a long session fills it within its first 80 levels (the attribution log,
  /// the slowest, gets about 6 entries a level) and from then on lets the oldest go from memory.
  static constexpr std::size_t kKeptEntries = 512;
  /// The size at which the file is set aside as "<name>.1".
  static constexpr std::uintmax_t kFileBytes = 1 << 20;

  /// `fileName` is resolved in the data folder at the first append, so an override set before it counts.
  explicit EventLog(std::string fileName);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  /// Appends `entry` as one line. A file that cannot be written is logged once; memory still keeps it. A
  /// file that cannot be set aside is logged and written on.
  void Append(nlohmann::ordered_json entry);
  /// The newest kKeptEntries appended in this run, in order.
  std::vector<nlohmann::ordered_json> Entries() const;
  /// Entries appended in this run and let go from memory (the file still has them).
  std::uint64_t dropped() const;
  /// The file, once the first entry was appended.
  std::filesystem::path path() const;

 private:
  /// Closes the full file and moves it to "<name>.1"; the next append begins the file anew.
  void SetAside();

  const std::string fileName_;
  mutable std::mutex mutex_;
  RecentItems<nlohmann::ordered_json> entries_{kKeptEntries};
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  /// Bytes in the open file, what it had before this run included.
  std::uintmax_t fileBytes_ = 0;
  bool failed_ = false;
  bool asideFailed_ = false;
};

}  // namespace sdk
