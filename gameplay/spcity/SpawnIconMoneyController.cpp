/*
 * Passes the configured icon count to the live Special City screen, and does nothing without one.
 */
#include "gameplay/spcity/SpawnIconMoneyController.h"

#include "gameplay/spcity/UISPCityGamePlayManager.h"

namespace Base::Brimwood {

void SpawnIconMoneyController::SpawnIcon() {
  if (UISPCityGamePlayManager* screen = UISPCityGamePlayManager::Current())
    screen->SpawnIconMoney({}, iconAmount);
}

}  // namespace Base::Brimwood
