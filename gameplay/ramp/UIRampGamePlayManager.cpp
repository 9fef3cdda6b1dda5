/*
 * Shows the ramp run's feedback: the progress panel when Play begins, event widgets, the
 * checkpoint banner and the wrong-way alert. The banner is a chain of tweens, each step started by
 * the one before, while the alert's fades loop until they are killed. Widget references are tested
 * before use, so a screen lacking one skips that effect.
 */
#include "gameplay/ramp/UIRampGamePlayManager.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "gameplay/missions/EventsShowerController.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {
namespace {

// Each loop restarts from the alpha the graphic had at the start. The graphic is the tween's
// target so that StopAndWhiten can find and kill it.
engine::TweenHandle FadeOutForever(engine::ui::Graphic& graphic, float seconds) {
  engine::Ref<engine::ui::Graphic> faded = graphic;
  return engine::Tweens::To([faded] { return faded->color.a; }, [faded](float a) { faded->SetAlpha(a); },
                            0.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTarget(engine::Ref<engine::Object>(graphic));
}

void StopAndWhiten(const engine::Ref<engine::ui::Graphic>& graphic) {
  if (!graphic) return;
  // The fade has to go first, or its next step would overwrite the alpha set below.
  engine::Tweens::Kill(engine::Ref<engine::Object>(graphic));
  graphic->color = engine::Color::white();
}

}  // namespace

UIRampGamePlayManager* UIRampGamePlayManager::Current() {
  return dynamic_cast<UIRampGamePlayManager*>(UIGamePlayManager::Instance.get());
}

void UIRampGamePlayManager::Start() {
  UIGamePlayManager::Start();
  if (checkPointImg) {
    const engine::Vector2 at = checkPointImg->anchoredPosition();
    checkPointImg->SetAnchoredPosition({-checkPointImg->rect().width, at.y});
  }
}

void UIRampGamePlayManager::OnGameStateChanged(GameState current, GameState /*last*/,
                                               const std::any& /*data*/) {
  if (current != GameState::Play) return;
  const RampGameManager* session = RampGameManager::Current();
  if (session == nullptr || !session->CurrentLevelData()) return;
  // Activating a panel also enables it, and its OnEnable registers it with the session, so this
  // choice decides which panel receives main mission progress. Other kinds show no panel.
  switch (session->CurrentLevelData()->mainMission.missionType) {
    case MainMissionGameData::EMainMissionType::Point:
      if (pointMissionProgress) pointMissionProgress->gameObject().SetActive(true);
      break;
    case MainMissionGameData::EMainMissionType::Time:
      if (timeMissionProgress) timeMissionProgress->gameObject().SetActive(true);
      break;
    default:
      break;
  }
}

void UIRampGamePlayManager::ShowEvent(SubMissionGameData::ESubMissionType type, float value) {
  if (eventsShowerController) eventsShowerController->ShowContent(type, value);
}

float UIRampGamePlayManager::ControlsWidth() const {
  // The width is 0 when the panel is not set or its transform is not a RectTransform.
  const auto* panel =
      uiControlCar ? dynamic_cast<const engine::ui::RectTransform*>(&uiControlCar->transform()) : nullptr;
  return panel ? panel->rect().width : 0;
}

void UIRampGamePlayManager::SlideBanner(float x, std::function<void()> then) {
  engine::Ref<engine::ui::RectTransform> banner = checkPointImg;
  auto tween = engine::Tweens::To([banner] { return banner->anchoredPosition().x; },
                                  [banner](float v) {
                                    banner->SetAnchoredPosition({v, banner->anchoredPosition().y});
                                  },
                                  x, kBannerSlideSeconds)
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(engine::Ref<engine::Object>(banner));
  if (then) tween.OnComplete(std::move(then));
}

void UIRampGamePlayManager::PlayCheckPointVfx() {
  if (!checkPointImg) return;
  const float width = ControlsWidth();
  // Centres the banner, taking x as its left edge: a panel 1000 wide and a banner 200 wide give
  // 500 - 100 = 400.
  const float middle = width / 2 - checkPointImg->rect().width / 2;
  // The callbacks run later, when the screen or banner may be gone, so they hold a Ref and test it
  // instead of using this.
  engine::Ref<UIRampGamePlayManager> self = *this;
  SlideBanner(middle, [self, width] {
    if (!self || !self->checkPointImg) return;
    // Slide, hold and slide take 0.2 + 0.5 + 0.2 = 0.9 seconds; the empty function ends the chain.
    engine::DelayedCall(kBannerHoldSeconds, [self, width] {
      if (self) self->SlideBanner(width, {});
    }).SetTarget(engine::Ref<engine::Object>(self->checkPointImg));
  });
}

void UIRampGamePlayManager::ShowWrongWayAlertVfx() {
  if (wrongWayAlertContainer) wrongWayAlertContainer->SetActive(true);
  if (wrongWayText) FadeOutForever(*wrongWayText, kWrongWayFadeSeconds);
  if (warningIcon) FadeOutForever(*warningIcon, kWrongWayFadeSeconds);
}

void UIRampGamePlayManager::HideWrongWayAlertVfx() {
  if (wrongWayAlertContainer) wrongWayAlertContainer->SetActive(false);
  StopAndWhiten(wrongWayText);
  StopAndWhiten(warningIcon);
}

}  // namespace Base::Brimwood
