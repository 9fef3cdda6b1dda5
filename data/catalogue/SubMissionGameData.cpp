/*
 * Spells sub-mission types as text, one case per name.
 */
#include "data/catalogue/SubMissionGameData.h"

namespace Base::Brimwood {

std::string SubMissionTypeName(SubMissionGameData::ESubMissionType type) {
  using enum SubMissionGameData::ESubMissionType;
  switch (type) {
    case None:
      return "None";
    case NitroMeter:
      return "NitroMeter";
    case NitroPickup:
      return "NitroPickup";
    case AirTime:
      return "AirTime";
    case RaceTime:
      return "RaceTime";
    case ObstacleCrash:
      return "ObstacleCrash";
    case PerfectLevel:
      return "PerfectLevel";
    case Drift:
      return "Drift";
  }
  // Reached when the value matches no case; a new enumerator needs its own case above, or it ends
  // up here.
  return "";
}

}  // namespace Base::Brimwood
