/*
 * Builds the starting progress with its open content marked by records, because the user data
 * manager treats an id without a record as locked.
 */
#include "data/progress/UserData.h"

namespace Base::Brimwood {

UserData UserData::Fresh() {
  UserData data;
  UserCarData car;
  car.isUnlocked = true;
  data.cars.push_back(car);
  for (int id = 0; id < 3; ++id) data.characters.push_back({{.id = id, .isUnlocked = true}});
  data.modes.push_back({{.id = 0, .isUnlocked = true}});
  UserRampSeasonData season;
  season.isUnlocked = true;
  data.rampSeason.push_back(season);
  return data;
}

}  // namespace Base::Brimwood
