#include "engine/storage/JsonStore.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonWriter.h"

namespace engine {

JsonStore::JsonStore(std::string owner, std::string defaultFileName)
    : owner_(std::move(owner)), defaultFileName_(std::move(defaultFileName)) {}

void JsonStore::Open(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  Load(path);
}

void JsonStore::Close() {
  std::lock_guard lock(mutex_);
  path_.reset();
  root_ = nlohmann::json::object();
  texts_.clear();
  unparsed_.clear();
  unsaved_ = false;
}

bool JsonStore::Save(AtomicFile::Backup backup) {
  std::lock_guard lock(mutex_);
  if (!unsaved_) return true;
  // Strings are stored as given; invalid UTF-8 is replaced rather than failing the whole save. Compact: the
  // file is for the game, and indentation made a progress save half again as long to write and to sync.
  // JsonWriter writes what nlohmann's dump with the replace handler would, several times faster.
  for (const auto& [key, value] : root_.get_ref<const nlohmann::json::object_t&>()) {
    if (!texts_.contains(key)) texts_.emplace(key, JsonWriter::Write(value));
  }
  std::size_t size = 2;
  for (const auto& [key, value] : texts_) size += key.size() + value.size() + 4;
  std::string text;
  text.reserve(size);
  text += '{';
  for (const auto& [key, value] : texts_) {
    if (text.size() > 1) text += ',';
    JsonWriter::AppendString(key, text);
    text += ':';
    text += value;
  }
  text += '}';
  if (!AtomicFile::Write(*path_, text, backup)) return false;
  unsaved_ = false;
  return true;
}

std::filesystem::path JsonStore::Path() {
  std::lock_guard lock(mutex_);
  return path_ ? *path_ : DataFolder::Path() / defaultFileName_;
}

void JsonStore::SetText(const std::string& key, std::string text) {
  std::lock_guard lock(mutex_);
  if (!path_) Load(DataFolder::Path() / defaultFileName_);
  root_.erase(key);  // the old value would only be parsed over
  texts_.insert_or_assign(key, std::move(text));
  unparsed_.insert(key);
  unsaved_ = true;
}

nlohmann::json& JsonStore::Root() {
  if (!path_) Load(DataFolder::Path() / defaultFileName_);
  for (const std::string& key : unparsed_) root_[key] = nlohmann::json::parse(texts_.at(key));
  unparsed_.clear();
  return root_;
}

void JsonStore::Load(const std::filesystem::path& path) {
  path_ = path;
  unsaved_ = false;
  root_ = nlohmann::json::object();
  texts_.clear();
  unparsed_.clear();
  auto parse = [&](std::string_view text, const std::filesystem::path& source) {
    // nlohmann parses iteratively, but copying and writing a document recurse: refuse deep nesting up front.
    auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxDepth) throw std::runtime_error(fmt::format("nested deeper than {} levels", kMaxDepth));
      return true;
    };
    try {
      nlohmann::json parsed = nlohmann::json::parse(text, limitDepth);
      if (!parsed.is_object())
        throw std::runtime_error(fmt::format("holds {}, not an object", parsed.type_name()));
      root_ = std::move(parsed);
      return true;
    } catch (const std::exception& e) {
      Debug::LogError(fmt::format("{}: {}: {}", owner_, source.string(), e.what()));
      return false;
    }
  };
  AtomicFile::ReadValidated(path, parse, kMaxBytes);
}

}  // namespace engine
