// The car jump mode's gameplay screen: the countdown, then the distance and air-time labels of the jump,
// and the image of the result, over the base screen's speed, nitro and controls.
#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/jump/FinishType.h"

namespace Base::Brimwood {

class UIJumpGamePlayManager : public UIGamePlayManager {
 public:
  engine::Ref<engine::ui::Text> counterTimerTxt;
  engine::Ref<engine::ui::Text> distanceTxt;
  engine::Ref<engine::ui::Text> timeOnAirTxt;
  engine::Ref<engine::ui::Image> notBadImg;
  engine::Ref<engine::ui::Image> greatImg;
  engine::Ref<engine::ui::Image> excellentImg;
  engine::Ref<engine::ui::Image> failImg;

  /// Seconds a result image takes to grow from nothing to full size.
  static constexpr float kFinishPopSeconds = 0.5f;

  /// The live screen when it is the jump one, else nullptr.
  static UIJumpGamePlayManager* Current();

  /// Shows or hides the countdown label's parent.
  void ActiveCounterTimer(bool isActive);
  /// Shows or hides the parents of the distance and air-time labels.
  void ActiveReward(bool isActive);
  /// The countdown as "mm:ss:fff".
  void UpdateCounterTimer(float seconds);
  /// "x" + the distance with two decimals + "m", and the air time with two decimals + "s".
  void UpdateReward(float distance, float timeOnAir);
  /// Pops in the image of `type`; None shows nothing.
  void ShowCompleteImg(FinishType type);
  /// Shows `image` and grows it from scale 0 to 1.
  void ShowTextFinish(engine::Transform& image);

 private:
  engine::ui::Image* ImageOf(FinishType type) const;
};

}  // namespace Base::Brimwood
