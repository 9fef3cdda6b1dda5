/*
 * Finds a season's catalogue and player records by its id, then writes the picture and price to
 * the panel. Both data managers must exist before Init is called.
 */
#include "frontend/PanelUnlockGuide.h"

#include <algorithm>
#include <string>

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"

namespace Base::Brimwood {

void PanelUnlockGuide::Init(std::int32_t seasonID, std::int32_t /*price*/) {
  const auto& seasons = GameDataManager::Instance()->GetRampData().rampDatas;
  auto season =
      std::find_if(seasons.begin(), seasons.end(), [&](const RampData& s) { return s.seasonID == seasonID; });
  // Points at the list's own element, not a copy, so it holds only while that list stays
  // unchanged.
  gameRampSeasonData = season == seasons.end() ? nullptr : &*season;
  userRampSeasonData = UserDataManager::Instance()->GetUserRampSeason(seasonID);
  FetchData();
}

void PanelUnlockGuide::FetchData() {
  if (gameRampSeasonData == nullptr) return;
  if (seasonAva) seasonAva->sprite = "art/seasons/" + gameRampSeasonData->seasonAva;
  if (unlockPriceTxt) unlockPriceTxt->SetText(std::to_string(gameRampSeasonData->unlockPrice));
}

}  // namespace Base::Brimwood
