/*
 * Builds the coin label from the amount SPCityGameManager::RewardFor gives for the kind and value.
 */
#include "gameplay/missions/CityCoinsEvent.h"

#include "gameplay/spcity/SPCityGameManager.h"

namespace Base::Brimwood {

std::string CityCoinsLabel(SubMissionGameData::ESubMissionType kind, float value) {
  return "+" + std::to_string(SPCityGameManager::RewardFor(kind, value));
}

}  // namespace Base::Brimwood
