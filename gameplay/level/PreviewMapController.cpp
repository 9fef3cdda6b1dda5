/*
 * Ends the map preview by hiding the skip control and showing the character selection and its
 * camera. Start takes that path at once; SkipPreview takes it after stopping the animation last
 * passed to TweenStarted.
 */
#include "gameplay/level/PreviewMapController.h"

#include "engine/tween/Tweens.h"
#include "gameplay/hud/UIGamePlayManager.h"

namespace Base::Brimwood {

void PreviewMapController::Start() {
  FinishPreview();
}

void PreviewMapController::TweenStarted(engine::GameObject& animation) {
  currentTween = animation;
}

void PreviewMapController::SkipPreview() {
  engine::GameObject* animation = currentTween.get();
  if (animation == nullptr) return;
  if (engine::Transform* parent = animation->transform().parent()) parent->gameObject().SetActive(false);
  // Tweens are killed by target, here the transform, so TweenStarted must be given the animated
  // object itself and not its parent.
  engine::Tweens::Kill(engine::Ref<engine::Object>(animation->transform()));
  FinishPreview();
}

void PreviewMapController::FinishPreview() {
  if (UIGamePlayManager* screen = UIGamePlayManager::Instance.get()) {
    if (screen->uiSkipPreview) screen->uiSkipPreview->SetActive(false);
    if (screen->uiSelectCharacter) screen->uiSelectCharacter->SetActive(true);
  }
  if (camCharacterGO) camCharacterGO->SetActive(true);
}

}  // namespace Base::Brimwood
