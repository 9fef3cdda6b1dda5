#include "sdk/EventLog.h"

#include <cerrno>
#include <cstring>

#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"

namespace sdk {

EventLog::EventLog(std::string fileName) : fileName_(std::move(fileName)) {}

EventLog::~EventLog() {
  if (file_) std::fclose(file_);
}

void EventLog::Append(nlohmann::ordered_json entry) {
  // Invalid UTF-8 from a caller is replaced rather than losing the line.
  const std::string line =
      entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  std::lock_guard lock(mutex_);
  entries_.push_back(std::move(entry));
  if (!file_ && !failed_) {
    path_ = engine::DataFolder::Path() / fileName_;
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
      failed_ = true;
      engine::Debug::LogError("[Services] cannot open " + path_.string() + ": " + std::strerror(errno));
    }
  }
  if (!file_) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    engine::Debug::LogError("[Services] cannot append to " + path_.string() + ": " + std::strerror(errno));
  }
}

std::vector<nlohmann::ordered_json> EventLog::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::filesystem::path EventLog::path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

}  // namespace sdk
