// Compact JSON text of a document, byte for byte what nlohmann's `dump(-1, ' ', false, replace)` writes, at a
// fraction of its cost: the store writes a whole save with it on every change.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonWriter {
 public:
  JsonWriter() = delete;

  /// The compact text of `value`; invalid UTF-8 in strings is replaced by U+FFFD.
  static std::string Write(const nlohmann::json& value);

 private:
  static void Append(const nlohmann::json& value, std::string& out);
  static void AppendString(const std::string& text, std::string& out);
};

}  // namespace engine
