/*
 * Drives the jump-specific parts of the gameplay screen. Callers switch label groups on and off
 * separately from writing their text, so an update alone does not make a hidden label visible. The
 * result image is looked up by finish type and then popped in. Each label and image may be left
 * unwired, and the call concerned then skips it.
 */
#include "gameplay/jump/UIJumpGamePlayManager.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Format.h"

namespace Base::Brimwood {
namespace {

// Toggles the parent rather than the label, so whatever else sits under that parent appears and
// disappears with it. A label without a parent stays as it is.
void ShowParent(const engine::Ref<engine::ui::Text>& label, bool visible) {
  if (!label) return;
  if (engine::Transform* parent = label->transform().parent()) parent->gameObject().SetActive(visible);
}

}  // namespace

UIJumpGamePlayManager* UIJumpGamePlayManager::Current() {
  return dynamic_cast<UIJumpGamePlayManager*>(UIGamePlayManager::Instance.get());
}

void UIJumpGamePlayManager::ActiveCounterTimer(bool isActive) {
  ShowParent(counterTimerTxt, isActive);
}

void UIJumpGamePlayManager::ActiveReward(bool isActive) {
  ShowParent(distanceTxt, isActive);
  ShowParent(timeOnAirTxt, isActive);
}

void UIJumpGamePlayManager::UpdateCounterTimer(float seconds) {
  // The doubled backslashes reach the formatter as single ones, which mark the colons as literal
  // text: 75.5 seconds reads 01:15:500.
  if (counterTimerTxt) counterTimerTxt->SetText(engine::ui::Format::Time(seconds, "mm\\:ss\\:fff"));
}

void UIJumpGamePlayManager::UpdateReward(float distance, float timeOnAir) {
  // A distance of 12.5 with an air time of 2 reads "x12.50m" and "2.00s".
  if (distanceTxt) distanceTxt->SetText("x" + engine::ui::Format::Number(distance, "0.00") + "m");
  if (timeOnAirTxt) timeOnAirTxt->SetText(engine::ui::Format::Number(timeOnAir, "0.00") + "s");
}

// Returns null for None and also for an image that is not wired; ShowCompleteImg takes both as
// nothing to show.
engine::ui::Image* UIJumpGamePlayManager::ImageOf(FinishType type) const {
  switch (type) {
    case FinishType::Fail:
      return failImg.get();
    case FinishType::NotBad:
      return notBadImg.get();
    case FinishType::Great:
      return greatImg.get();
    case FinishType::Excellent:
      return excellentImg.get();
    case FinishType::None:
      break;
  }
  return nullptr;
}

void UIJumpGamePlayManager::ShowCompleteImg(FinishType type) {
  if (engine::ui::Image* image = ImageOf(type)) ShowTextFinish(image->transform());
}

void UIJumpGamePlayManager::ShowTextFinish(engine::Transform& image) {
  // The scale is zeroed before the object is shown, so the image never appears at full size ahead
  // of its growth.
  image.SetLocalScale(engine::Vector3::zero());
  image.gameObject().SetActive(true);
  // The result stays readable whatever the time scale.
  engine::DOScale(image, 1.0f, kFinishPopSeconds).SetUpdate(true);
}

}  // namespace Base::Brimwood
