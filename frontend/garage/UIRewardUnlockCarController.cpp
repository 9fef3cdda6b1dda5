/*
 * Fills the popup with a car's picture and name and leaves showing and hiding to its animation;
 * Init comes before Show, which sets no content itself.
 */
#include "frontend/garage/UIRewardUnlockCarController.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Sprites.h"
#include "frontend/garage/ItemAvatar.h"

namespace Base::Brimwood {

void UIRewardUnlockCarController::Init(const BaseItemData& carData) {
  if (carAva) {
    carAva->sprite = ItemAvatarSprite(carData);
    // A picture that cannot be found hides the image instead of leaving an empty frame.
    carAva->gameObject().SetActive(engine::ui::Sprites::Find(carAva->sprite) != nullptr);
  }
  if (carName) carName->SetText(carData.itemName);
}

void UIRewardUnlockCarController::Show(Action onShowStart, Action onShowComplete, Action onHideComplete) {
  if (_uiAnim) _uiAnim->Show(std::move(onShowStart), std::move(onShowComplete), std::move(onHideComplete));
}

void UIRewardUnlockCarController::Hide() {
  if (_uiAnim) _uiAnim->Hide();
}

}  // namespace Base::Brimwood
