// The binary file of one record graph: CBOR (RFC 8949), each record a map of its fields plus a "$type" tag
// (see Record.h). Reading checks size, nesting and every tag before it answers; damage is logged and answers
// none.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Record.h"

namespace engine {

class RecordFile {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
  /// Arrays and maps open at once; the game's deepest graph needs a handful.
  static constexpr std::size_t kMaxDepth = 64;
  /// Values, keys included; bounds what a file of many tiny items can make the parser allocate.
  static constexpr std::size_t kMaxItems = std::size_t{1} << 20;

  RecordFile() = delete;

  /// Writes `value` to `path` atomically (AtomicFile), keeping the previous file as `.bak`.
  template <Record T>
  [[nodiscard]] static bool Write(const std::filesystem::path& path, const T& value) {
    return AtomicFile::Write(path, Encode(value));
  }
  /// The record in `path`, or in its `.bak` when the main file is damaged; none when neither holds a good
  /// `T`.
  template <Record T>
  static std::optional<T> Read(const std::filesystem::path& path);

  template <Record T>
  static std::string Encode(const T& value) {
    return EncodeDocument(record::ToJson(value));
  }
  /// The `T` in `bytes`, or none with one logged error line naming `source` and the damage.
  template <Record T>
  static std::optional<T> Decode(std::string_view bytes, std::string_view source = "record bytes");

 private:
  static std::string EncodeDocument(const nlohmann::json& document);
  static std::optional<nlohmann::json> DecodeDocument(std::string_view bytes, std::string_view source);
  static void LogDamage(std::string_view source, std::string_view reason);
};

template <Record T>
std::optional<T> RecordFile::Read(const std::filesystem::path& path) {
  std::optional<T> value;
  AtomicFile::ReadValidated(
      path,
      [&](std::string_view bytes, const std::filesystem::path& source) {
        value = Decode<T>(bytes, source.string());
        return value.has_value();
      },
      kMaxBytes);
  return value;
}

template <Record T>
std::optional<T> RecordFile::Decode(std::string_view bytes, std::string_view source) {
  std::optional<nlohmann::json> document = DecodeDocument(bytes, source);
  if (!document) return std::nullopt;
  T value{};
  try {
    record::ReadValue(*document, value);
  } catch (const RecordError& e) {
    LogDamage(source, e.what());
    return std::nullopt;
  }
  return value;
}

}  // namespace engine
