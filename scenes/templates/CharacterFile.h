// A driver as its content file assets/characters/<id>.json describes it: height, skin, shirt and
// trousers colours and hair. docs/cars.md lists the fields.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace scenes {

struct CharacterLook {
  enum class Hair { Short, Long, Bun, Cap, Bald };
  std::string name = "Driver";
  /// Metres, feet to the top of the head.
  float height = 1.75f;
  engine::Color skin{0.91f, 0.72f, 0.56f};
  engine::Color shirt{0.23f, 0.53f, 1.0f};
  engine::Color trousers{0.2f, 0.22f, 0.3f};
  Hair hair = Hair::Short;
  engine::Color hairColor{0.25f, 0.16f, 0.1f};
};

namespace CharacterFile {

/// assets/characters/<id>.json: the file's look, or (after one error line naming the file and the field)
/// the default look named "char_<id>".
CharacterLook Load(int id);
/// The look of a parsed file; throws DataFileError naming `file` and the bad field.
CharacterLook Read(const nlohmann::json& json, const std::string& file);

}  // namespace CharacterFile
}  // namespace scenes
