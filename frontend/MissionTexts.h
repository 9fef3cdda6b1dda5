// The texts of a level's goals as the level detail lists them, in the current language: one per
// main-mission star and one per sub mission.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/catalogue/MainMissionGameData.h"
#include "data/catalogue/SubMissionGameData.h"

namespace Base::Brimwood {

/// One text per value: a Time mission's last value reads "Complete level"; other types give none.
std::vector<std::string> MainMissionTexts(const MainMissionGameData& mission);
/// None for the types the detail leaves as they are (Drift and unknown ones).
std::optional<std::string> SubMissionText(const SubMissionGameData& mission);

}  // namespace Base::Brimwood
