// Whole-record save files: one record graph in "<name>.gd" of the data folder, written atomically (a failed
// or interrupted write leaves the previous file readable) and read back from `.bak` when damaged.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/app/Clock.h"
#include "engine/log/Debug.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/RecordFile.h"

namespace Base {

class FileData {
 public:
  using ErrorCallback = std::function<void(const std::exception&)>;

  FileData() = delete;

  static std::filesystem::path PathOf(const std::string& fileName) {
    return engine::DataFolder::Path() / (fileName + ".gd");
  }

  /// Writes `obj` whole; on failure logs and hands the failure to `error`, and the previous file stays.
  template <engine::Record T>
  [[nodiscard]] static bool Save(const std::string& fileName, const T& obj, const ErrorCallback& error = {});
  /// The record, or none: "[LoadData] Error <name> NOT found" without a file, a logged error when neither the
  /// file nor its `.bak` holds a `T`. A damaged file is kept aside as `.corrupt-<time>` and never becomes
  /// the `.bak` (AtomicFile::ReadValidated).
  template <engine::Record T>
  static std::optional<T> Load(const std::string& fileName);
  /// Removes the file and its `.bak`, so a deleted save cannot come back from the copy.
  static void Delete(const std::string& fileName);
  /// Whether the file or its `.bak` exists.
  static bool Exists(const std::string& fileName);
};

template <engine::Record T>
bool FileData::Save(const std::string& fileName, const T& obj, const ErrorCallback& error) {
  const std::filesystem::path path = PathOf(fileName);
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  if (!engine::RecordFile::Write(path, obj)) {
    const std::runtime_error failure("[FileData] Save failed: " + fileName + "\n" + path.string());
    engine::Debug::LogException(failure);
    if (error) error(failure);
    return false;
  }
  if (existed) {
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Clock::LocalNow());
    engine::Debug::Log(fmt::format("[FileData] Save Done: {} {:%Y-%m-%d %H:%M:%S}\n{}", fileName,
                                   std::chrono::sys_seconds(now.time_since_epoch()), path.string()));
  } else {
    engine::Debug::Log("[FileData] Save Done: " + fileName + "\n" + path.string());
  }
  return true;
}

template <engine::Record T>
std::optional<T> FileData::Load(const std::string& fileName) {
  if (!Exists(fileName)) {
    engine::Debug::LogWarning("[LoadData] Error " + fileName + " NOT found");
    return std::nullopt;
  }
  std::optional<T> value = engine::RecordFile::Read<T>(PathOf(fileName));
  if (value) engine::Debug::Log("[LoadData] Done: " + fileName);
  return value;
}

}  // namespace Base
