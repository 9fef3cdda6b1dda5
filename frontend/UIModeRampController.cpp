/*
 * Opens a ramp season and builds its level buttons. Init has to set the season before the panel is
 * up, because the shown callback started by Show reads currentSelectedSeason to choose the levels.
 * The buttons gather in levelBtns, which OnDisable destroys and empties so that the next show
 * starts from nothing.
 */
#include "frontend/UIModeRampController.h"

#include "core/GameStateManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/localization/Localization.h"
#include "engine/object/World.h"

namespace Base::Brimwood {

void UIModeRampController::OnEnable() {
  // In other states the selection is left as it was.
  if (GameStateManager::CurrentState() != GameState::Main) return;
  const UserDataManager* progress = UserDataManager::Instance();
  currentSelectedSeason = progress ? progress->GetCurrentRampSeason() : 0;
  Init(currentSelectedSeason);
}

void UIModeRampController::Init(std::int32_t seasonID) {
  currentSelectedSeason = seasonID;
  const GameDataManager* catalogue = GameDataManager::Instance();
  UserDataManager* progress = UserDataManager::Instance();
  if (catalogue != nullptr && progress != nullptr &&
      catalogue->GetRampSeasonUnlockType(seasonID) == RampData::UnlockType::HasStar) {
    const std::int32_t price = catalogue->GetRampSeasonUnlockPrice(seasonID);
    // The comparison is inclusive: at a price of 20, a total of 20 stars passes -20 to the unlock
    // amount, while 19 stars change nothing.
    if (progress->GetTotalAllRampSeasonStar() >= price)
      progress->UpdateUserRampSeasonUnlockAmount(seasonID, -price);
  }
  // This exit stands after the unlock step, so a panel without a title still unlocks its season.
  if (!title) return;
  // Only seasons 0 and 1 have a title here; with another id the text stays as it was.
  if (seasonID == 0) title->SetText(engine::Localization::Get("modeRamp.seasonDodiDere"));
  if (seasonID == 1) title->SetText(engine::Localization::Get("modeRamp.seasonCity"));
}

void UIModeRampController::Show() {
  if (!UIAnim) return;
  engine::Ref<UIModeRampController> self(*this);
  UIAnim->Show({}, [self] {
    // The season is read when the panel is up, not when Show is called, so an Init in between
    // decides which levels are listed.
    if (self) self->StartCoroutine(self->CreateLevelButtons(self->currentSelectedSeason));
  });
}

void UIModeRampController::Hide() {
  if (UIAnim) UIAnim->Hide();
}

engine::Routine UIModeRampController::CreateLevelButtons(std::int32_t seasonID) {
  const GameDataManager* catalogue = GameDataManager::Instance();
  // A missing catalogue counts as no levels, and the routine ends without making a button.
  const std::size_t count = catalogue ? catalogue->GetRampSeasonLevels(seasonID).size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    engine::GameObject& button = engine::Instantiate(levelRampTemplate, levelsBtnContainer.get());
    if (auto* controller = button.GetComponent<LevelRampBtnController>()) {
      controller->Init(seasonID, static_cast<std::int32_t>(i));
      levelBtns.emplace_back(*controller);
    }
    co_await engine::WaitForSeconds{0.1f};
  }
}

void UIModeRampController::DeleteLevelButtons() {
  for (const auto& button : levelBtns)
    if (button) engine::DestroyImmediate(button->gameObject());
  levelBtns.clear();
}

void UIModeRampController::OnDisable() {
  DeleteLevelButtons();
}

}  // namespace Base::Brimwood
