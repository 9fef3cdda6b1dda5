// The ramp mode's gameplay screen: the main mission's progress panel, the event widgets, the checkpoint
// banner and the wrong-way alert, over the base screen's speed, nitro and controls.
#pragma once

#include <any>
#include <functional>

#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/UIGamePlayManager.h"

namespace Base::Brimwood {

class EventsShowerController;
class MissionProgressController;

class UIRampGamePlayManager : public UIGamePlayManager {
 public:
  /// The two main mission progress panels; Play shows the level's kind.
  engine::Ref<MissionProgressController> pointMissionProgress;
  engine::Ref<MissionProgressController> timeMissionProgress;
  engine::Ref<EventsShowerController> eventsShowerController;
  /// The checkpoint banner; it crosses the car controls panel (uiControlCar).
  engine::Ref<engine::ui::RectTransform> checkPointImg;
  engine::Ref<engine::GameObject> wrongWayAlertContainer;
  engine::Ref<engine::ui::Text> wrongWayText;
  engine::Ref<engine::ui::Image> warningIcon;

  static constexpr float kBannerSlideSeconds = 0.2f;
  static constexpr float kBannerHoldSeconds = 0.5f;
  static constexpr float kWrongWayFadeSeconds = 2;

  /// The live screen when it is the ramp one, else nullptr.
  static UIRampGamePlayManager* Current();

  /// The base start, then the banner parked just left of the screen.
  void Start() override;
  /// Play shows the progress panel of the level's main mission kind.
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;

  void ShowEvent(SubMissionGameData::ESubMissionType type, float value);
  /// Slides the banner to the middle of the car controls, holds it, and slides it off to the right.
  void PlayCheckPointVfx();
  /// Shows the alert with its text and icon fading out over and over.
  void ShowWrongWayAlertVfx();
  /// Hides the alert and puts the text and icon back to opaque white.
  void HideWrongWayAlertVfx();

 private:
  /// The banner's x (its anchored position) tweened to `x`.
  void SlideBanner(float x, std::function<void()> then);
  float ControlsWidth() const;
};

}  // namespace Base::Brimwood
