/*
 * Builds the jump level list in step with the panel: Show starts the button routine from the
 * panel's shown callback, and OnDisable destroys what was built. The levelBtns list links the two.
 */
#include "frontend/UIModeJumpController.h"

#include "data/catalogue/GameDataManager.h"
#include "engine/object/World.h"

namespace Base::Brimwood {

void UIModeJumpController::Show() {
  if (!UIAnim) return;
  // The callback runs later, so it holds a Ref and tests it instead of relying on this still being
  // alive.
  engine::Ref<UIModeJumpController> self(*this);
  UIAnim->Show({}, [self] {
    if (self) self->StartCoroutine(self->CreateLevelButtons());
  });
}

void UIModeJumpController::Hide() {
  if (UIAnim) UIAnim->Hide();
}

engine::Routine UIModeJumpController::CreateLevelButtons() {
  const GameDataManager* catalogue = GameDataManager::Instance();
  const std::size_t count = catalogue ? catalogue->GetJumpModeData().levelDatas.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    engine::GameObject& button = engine::Instantiate(levelJumpTemplate, levelsBtnContainer.get());
    if (auto* controller = button.GetComponent<LevelJumpBtnController>()) {
      controller->Init(static_cast<std::int32_t>(i));
      levelBtns.emplace_back(*controller);
    }
    // The wait follows each button, so button i appears no sooner than i × 0.1 s, the fourth after
    // 0.3 s.
    co_await engine::WaitForSeconds{0.1f};
  }
}

void UIModeJumpController::DeleteLevelButtons() {
  for (const auto& button : levelBtns)
    if (button) engine::DestroyImmediate(button->gameObject());
  levelBtns.clear();
}

void UIModeJumpController::OnDisable() {
  DeleteLevelButtons();
}

}  // namespace Base::Brimwood
