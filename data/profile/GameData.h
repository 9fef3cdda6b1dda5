// The unit the data manager saves: configuration, profile and the save lists of the four collections.
#pragma once

#include <memory>
#include <vector>

#include "data/config/GameConfig.h"
#include "data/items/ItemData.h"
#include "data/profile/UserData.h"
#include "data/stage/StageData.h"
#include "data/vehicle/VehicleData.h"

namespace Base {

struct GameData {
  std::shared_ptr<GameConfig> gameConfig;
  std::shared_ptr<UserData> userData;
  std::vector<StageData> stageDatas;
  std::vector<VehicleData> vehicleDatas;
  std::vector<ItemData> wheelDatas;
  std::vector<ItemData> paintDatas;

  /// A new configuration, a new profile named "YOU" and empty lists.
  static GameData New() {
    GameData data;
    data.gameConfig = std::make_shared<GameConfig>();
    data.userData = std::make_shared<UserData>();
    data.userData->name = "YOU";
    return data;
  }
  /// Member by member: the copy shares the configuration and the profile.
  GameData Clone() const { return *this; }
};
STUNTLINE_RECORD(GameData, "GameData", gameConfig, userData, stageDatas, vehicleDatas, wheelDatas, paintDatas)

}  // namespace Base
