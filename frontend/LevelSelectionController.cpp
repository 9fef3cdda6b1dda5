/*
 * Fills a panel with a button for each catalogue level and gives each one its list position as
 * level index. Enabling creates the buttons before initialising them, and disabling destroys them,
 * so each opening reads the progress afresh.
 */
#include "frontend/LevelSelectionController.h"

#include "core/GameStateManager.h"
#include "data/catalogue/GameDataManager.h"
#include "engine/object/World.h"

namespace Base::Brimwood {

void LevelSelectionController::OnEnable() {
  if (GameStateManager::CurrentState() != GameState::Main) return;
  CreateLevelButtons();
  FetchData();
}

void LevelSelectionController::Show() {
  if (UIAnim) UIAnim->Show();
}

void LevelSelectionController::Hide() {
  if (UIAnim) UIAnim->Hide();
}

void LevelSelectionController::CreateLevelButtons() {
  const GameDataManager* catalogue = GameDataManager::Instance();
  const std::int32_t count = catalogue ? catalogue->GetTotalLevel() : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    engine::GameObject& button = engine::Instantiate(levelBtnTemplate, levelsPanel.get());
    if (auto* controller = button.GetComponent<LevelButtonController>())
      levelButtons.emplace_back(*controller);
  }
}

void LevelSelectionController::FetchData() {
  // Creation order is the numbering: the first button becomes level 0 and reads 1.
  for (std::size_t i = 0; i < levelButtons.size(); ++i)
    if (levelButtons[i]) levelButtons[i]->Init(static_cast<std::int32_t>(i));
}

void LevelSelectionController::Clear() {
  for (const auto& button : levelButtons)
    if (button) engine::Destroy(button->gameObject());
  // Entries left behind would push new buttons to higher indexes at the next opening.
  levelButtons.clear();
}

}  // namespace Base::Brimwood
