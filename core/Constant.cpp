/*
 * Joins the fixed prefixes with decimal ids to form scene names, resource paths and a label, so
 * changing a prefix renames everything built from it.
 */
#include "core/Constant.h"

namespace Base::Brimwood {

std::string Constant::RampLevelScene(int seasonId, int levelId) {
  return std::string(RAMP_SEASON_PREFIX) + std::to_string(seasonId) + "_" + std::string(RAMP_LEVEL_PREFIX) +
         std::to_string(levelId);
}

std::string Constant::JumpLevelScene(int levelId) {
  // JUMP_MODE_PREFIX carries no separator, so the underscore is added here; LEVEL_PREFIX ends in
  // one, and LevelScene adds none.
  return std::string(JUMP_MODE_PREFIX) + "_" + std::string(JUMP_LEVEL_PREFIX) + std::to_string(levelId);
}

std::string Constant::LevelScene(int levelId) {
  return std::string(LEVEL_PREFIX) + std::to_string(levelId);
}

std::string Constant::CarTemplate(int carId) {
  return std::string(CAR_RESOURCE_PATH) + std::string(CAR_PREFIX) + std::to_string(carId);
}

std::string Constant::CharacterTemplate(int characterId) {
  return std::string(CHAR_RESOURCE_PATH) + std::string(CHARACTER_PREFIX) + std::to_string(characterId);
}

std::string Constant::JumpLevelLabel(int levelId) {
  return std::string(JUMP_MODE_PREFIX) + "_" + std::to_string(levelId);
}

}  // namespace Base::Brimwood
