/*
 * Gives the debug panel shortcuts into the debug mode, the player's car and the user's progress.
 * The toggle goes through the tap counter rather than setting the flag, so count and mode stay in
 * step.
 */
#include "debug/TestController.h"

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "debug/DebugMode.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Base {

using Brimwood::GameDataManager;
using Brimwood::UserDataManager;

void TestController::OnToggle(bool on) {
  if (!isActiveAndEnabled()) return;
  // Exactly the unlock count, 7, switches the mode on; 8 lies above it, which switches the mode
  // off and returns the count to 0.
  DebugMode::Count(on ? DebugMode::kUnlockCount : DebugMode::kUnlockCount + 1);
}

void TestController::OnDropDown(int index) {
  if (!isActiveAndEnabled()) return;
  if (engine::CarController* car = engine::PlayerVehicles::current()) car->SetPreset(index);
}

void TestController::UnlockAllLevel() {
  for (const Brimwood::RampData& season : GameDataManager::Instance()->rampDatas.rampDatas) {
    // A null record marks a season the player has not opened, which stays closed.
    if (UserDataManager::Instance()->GetUserRampSeason(season.seasonID) == nullptr) continue;
    // The number of levels serves as the highest level: a season of 12 is set to 12.
    UserDataManager::Instance()->SetHighestRampSeasonLevel(season.seasonID,
                                                           static_cast<int>(season.levelDatas.size()));
  }
}

void TestController::AddMoney() {
  UserDataManager::Instance()->UpdateUserCoin(999999);
}

void TestController::UnlockJumpLevel() {
  UserDataManager::Instance()->SetHighestJumpModeLevel(
      static_cast<int>(GameDataManager::Instance()->jumpModeDatas.levelDatas.size()));
}

}  // namespace Base
