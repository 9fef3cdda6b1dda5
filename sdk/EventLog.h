// What a service received, as JSON lines appended to a file in the data folder (one line per entry, in
// order, flushed after each) and kept in memory for tests. Safe to use from any thread.
#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

class EventLog {
 public:
  /// `fileName` is resolved in the data folder at the first append, so an override set before it counts.
  explicit EventLog(std::string fileName);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  /// Appends `entry` as one line. A file that cannot be written is logged once; memory still keeps it.
  void Append(nlohmann::ordered_json entry);
  /// Everything appended in this run, in order.
  std::vector<nlohmann::ordered_json> Entries() const;
  /// The file, once the first entry was appended.
  std::filesystem::path path() const;

 private:
  const std::string fileName_;
  mutable std::mutex mutex_;
  std::vector<nlohmann::ordered_json> entries_;
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace sdk
