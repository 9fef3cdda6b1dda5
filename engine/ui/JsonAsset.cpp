#include "engine/ui/JsonAsset.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace engine::ui {

std::optional<nlohmann::json> JsonAsset::Read(std::string_view relative, std::string_view who) {
  std::optional<std::string> text = Resources::ReadText(relative);
  if (!text) {
    Debug::LogError(std::string(who) + ": " + std::string(relative) + ": cannot be read");
    return std::nullopt;
  }
  // Every parser error, not only parse_error: a number beyond a double is an out_of_range.
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(std::string(who) + ": " + std::string(relative) + ": malformed JSON: " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine::ui
