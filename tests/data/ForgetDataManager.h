// What the process forgets when it ends: the data manager's object and every class-wide record it holds,
// so that each test launches the manager afresh.
#pragma once

#include "data/profile/DataManager.h"
#include "engine/object/World.h"

namespace Base::data_testing {

inline void ForgetDataManager() {
  if (DataManager* live = DataManager::instance.get()) engine::DestroyImmediate(live->gameObject());
  DataManager::IsLoaded = false;
  DataManager::GameData = nullptr;
  DataManager::UserData = nullptr;
  DataManager::GameConfig = nullptr;
  DataManager::StageDatas = nullptr;
  DataManager::VehicleDatas = nullptr;
  DataManager::WheelDatas = nullptr;
  DataManager::PaintDatas = nullptr;
}

}  // namespace Base::data_testing
