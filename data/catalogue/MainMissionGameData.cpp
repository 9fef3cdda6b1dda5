/*
 * Spells main mission types as text; the switch has no default, so a value such as 3 drops to the
 * final return.
 */
#include "data/catalogue/MainMissionGameData.h"

namespace Base::Brimwood {

std::string MainMissionTypeName(MainMissionGameData::EMainMissionType type) {
  using enum MainMissionGameData::EMainMissionType;
  switch (type) {
    case None:
      return "None";
    case Time:
      return "Time";
    case Point:
      return "Point";
  }
  return "";
}

}  // namespace Base::Brimwood
