// Reads a JSON file of the assets folder, logging the parser's own reason (line and column) when the
// file is malformed, so a broken layout or string table names where it broke.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::ui {

class JsonAsset {
 public:
  /// assets/<relative> parsed, or none with a log line "<who>: <relative>: …" when unreadable or malformed.
  static std::optional<nlohmann::json> Read(std::string_view relative, std::string_view who);
};

}  // namespace engine::ui
