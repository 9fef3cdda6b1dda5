// Compact JSON text, byte for byte what nlohmann's `dump(-1, ' ', false, replace)` writes, at a fraction of
// its cost: the store writes a whole save with it on every change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonWriter {
 public:
  JsonWriter() = delete;

  /// The compact text of `value`; invalid UTF-8 in strings is replaced by U+FFFD.
  static std::string Write(const nlohmann::json& value);
  /// Appends the compact text of `value` to `out`.
  static void Append(const nlohmann::json& value, std::string& out);
  /// Appends `text` as a JSON string, invalid UTF-8 replaced.
  static void AppendString(std::string_view text, std::string& out);
  static void AppendInteger(std::int64_t value, std::string& out);
  /// Whether `text` is printable ASCII without quotes or backslashes: written between quotes as it is.
  static constexpr bool IsPlain(std::string_view text) {
    for (char c : text) {
      // One unsigned compare for the printable range: the check runs over every string of a save.
      if (static_cast<unsigned char>(c - 0x20) > 0x7e - 0x20 || c == '"' || c == '\\') return false;
    }
    return true;
  }
  static void AppendInteger(std::uint64_t value, std::string& out);
};

}  // namespace engine
