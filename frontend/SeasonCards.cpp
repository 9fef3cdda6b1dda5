/*
 * Fills the season list from the catalogue on enable, empties it on disable and turns a press into
 * a season change or the unlock guide. Choose asks IsOpen first, then saves the season, has the
 * screen rebuild its level buttons and moves the outline. The cards list serves both the outline
 * and the teardown.
 */
#include "frontend/SeasonCards.h"

#include "core/UIAnim.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "frontend/PanelUnlockGuide.h"
#include "frontend/UIInstance.h"

namespace Base::Brimwood {

bool SeasonCards::IsOpen(std::int32_t seasonID) {
  UserDataManager* progress = UserDataManager::Instance();
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (progress == nullptr || catalogue == nullptr) return false;
  // A stored unlock opens the season whatever its unlock type or price.
  if (const UserRampSeasonData* entry = progress->GetUserRampSeason(seasonID); entry && entry->isUnlocked)
    return true;
  // Stars from all ramp seasons count together and none are spent here. Meeting the price is
  // enough: at a price of 30, 30 stars open the season and 29 don't.
  return catalogue->GetRampSeasonUnlockType(seasonID) == RampData::UnlockType::HasStar &&
         progress->GetTotalAllRampSeasonStar() >= catalogue->GetRampSeasonUnlockPrice(seasonID);
}

void SeasonCards::OnEnable() {
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (catalogue == nullptr || !cardTemplate.build) return;
  for (const RampData& season : catalogue->GetRampData().rampDatas) {
    engine::GameObject& card = engine::Instantiate(cardTemplate, container.get());
    auto* controller = card.GetComponent<SeasonBtnController>();
    if (controller == nullptr) continue;
    controller->Init(season.seasonID, screen.get());
    cards.emplace_back(*controller);
    // Copied because the click handler outlives this loop's reference to the season.
    const std::int32_t id = season.seasonID;
    if (controller->btn) clicks_.emplace_back(controller->btn->onClick.Add([this, id] { Choose(id); }));
  }
  // The screen opens on the player's current season (its own OnEnable may run after this one).
  const UserDataManager* progress = UserDataManager::Instance();
  Outline(progress ? progress->GetCurrentRampSeason() : 0);
}

void SeasonCards::Choose(std::int32_t seasonID) {
  if (!IsOpen(seasonID)) {
    UIInstance* registry = UIInstance::instance.get();
    PanelUnlockGuide* guide = registry ? registry->UIUnlockGuide.get() : nullptr;
    if (guide == nullptr) return;
    const GameDataManager* catalogue = GameDataManager::Instance();
    guide->Init(seasonID, catalogue ? catalogue->GetRampSeasonUnlockPrice(seasonID) : 0);
    if (auto* anim = guide->gameObject().GetComponent<UIAnim>()) anim->Show();
    return;
  }
  // Pressing the season already shown keeps its level buttons instead of rebuilding them.
  if (!screen || screen->currentSelectedSeason == seasonID) return;
  if (UserDataManager* progress = UserDataManager::Instance()) progress->SetCurrentRampSeason(seasonID);
  // Coroutines stop first, since a CreateLevelButtons still running for the old season could add
  // buttons after the deletion. Only then is the screen set to the new season and its buttons
  // started.
  screen->StopAllCoroutines();
  screen->DeleteLevelButtons();
  screen->Init(seasonID);
  screen->StartCoroutine(screen->CreateLevelButtons(seasonID));
  Outline(seasonID);
}

void SeasonCards::Outline(std::int32_t seasonID) {
  for (const auto& card : cards) {
    if (!card) continue;
    if (card->seasonID == seasonID) {
      card->OnRampSeasonButtonSelected();
    } else {
      card->OnRampSeasonButtonUnSelect();
    }
  }
}

void SeasonCards::OnDisable() {
  // Handlers go before the buttons they listen to are destroyed; emptying both lists lets the next
  // OnEnable start afresh.
  clicks_.clear();
  for (const auto& card : cards)
    if (card) engine::DestroyImmediate(card->gameObject());
  cards.clear();
}

}  // namespace Base::Brimwood
