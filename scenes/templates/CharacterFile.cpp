/*
 * Reads a driver's look field by field through DataFile; Load offers ReadOrDefault a look with the
 * struct's own defaults, named after the id.
 */
#include "scenes/templates/CharacterFile.h"

#include <algorithm>
#include <vector>

#include "scenes/templates/DataFile.h"

namespace scenes::CharacterFile {
namespace {

constexpr int kVersion = 1;

}  // namespace

CharacterLook Read(const nlohmann::json& json, const std::string& file) {
  // Keep the same order as CharacterLook::Hair: the position in this list becomes the enum value.
  static const std::vector<std::string> kHair = {"short", "long", "bun", "cap", "bald"};
  const DataFile character(json, file);
  character.RequireVersion(kVersion);
  CharacterLook look;
  look.name = character.Text("name");
  look.height = character.Number("height", 1.3f, 2.1f);
  look.skin = character.Colour("skin");
  look.shirt = character.Colour("shirt");
  look.trousers = character.Colour("trousers");
  const DataFile hair = character.Object("hair");
  const std::string style = hair.Choice("style", kHair);
  // "bun" is at index 2, which is Hair::Bun. Choice has limited the style to the list, so the
  // search finds it.
  look.hair = static_cast<CharacterLook::Hair>(std::find(kHair.begin(), kHair.end(), style) - kHair.begin());
  look.hairColor = hair.Colour("color");
  return look;
}

CharacterLook Load(int id) {
  const std::string file = "characters/" + std::to_string(id) + ".json";
  CharacterLook fallback;
  fallback.name = "char_" + std::to_string(id);
  return ReadOrDefault(file, "Character", Read, fallback);
}

}  // namespace scenes::CharacterFile
