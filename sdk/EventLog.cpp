/*
 * Writes each entry to memory and to a file, under one mutex. The file is opened at the first
 * append and again after each set-aside, and a null file_ is the sign that it needs opening.
 */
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
  // Memory comes first, so the entry is kept even when the file fails below.
  entries_.Append(std::move(entry));
  // After one failed open, failed_ stops further attempts.
  if (!file_ && !failed_) {
    if (path_.empty()) path_ = engine::DataFolder::Path() / fileName_;
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
      failed_ = true;
      engine::Debug::LogError("[Services] cannot open " + path_.string() + ": " + std::strerror(errno));
    } else {
      std::error_code error;
      // Append mode keeps the lines of earlier runs, so their size counts towards the limit.
      fileBytes_ = std::filesystem::file_size(path_, error);
      if (error) fileBytes_ = 0;
    }
  }
  if (!file_) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    engine::Debug::LogError("[Services] cannot append to " + path_.string() + ": " + std::strerror(errno));
    return;
  }
  fileBytes_ += line.size();
  // Checked after the write, so a line is never split: 1,048,500 bytes plus a line of 100 passes
  // the limit of 1,048,576 and the file is set aside whole.
  if (fileBytes_ >= kFileBytes && !asideFailed_) SetAside();
}

// Needs mutex_ held and file_ open. If the rename fails, the next append reopens the same file and
// goes on, and asideFailed_ prevents another try at every line.
void EventLog::SetAside() {
  std::fclose(file_);
  file_ = nullptr;
  fileBytes_ = 0;
  std::filesystem::path aside = path_;
  aside += ".1";
  std::error_code error;
  std::filesystem::rename(path_, aside, error);
  if (error) {
    asideFailed_ = true;
    engine::Debug::LogError("[Services] cannot move " + path_.string() + " aside: " + error.message());
  }
}

std::vector<nlohmann::ordered_json> EventLog::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_.Copy();
}

std::uint64_t EventLog::dropped() const {
  std::lock_guard lock(mutex_);
  return entries_.dropped();
}

std::filesystem::path EventLog::path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

}  // namespace sdk
