/*
 * Shows the Special City's event widgets, flying coin icons and reward offers. For a paid event,
 * EventMoneyVfx finds the widget's icon, converts its position into this screen's local space and
 * hands it to SpawnIconMoney, which creates the icons and staggers their calls to Fly. The icons
 * are decoration and the coins are credited elsewhere. The two popup methods share ShowOneOf, and
 * each has its own way to keep the game moving when there is no offer to show.
 */
#include "gameplay/spcity/UISPCityGamePlayManager.h"

#include <utility>
#include <vector>

#include "ads/AdsManager.h"
#include "engine/app/Random.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "gameplay/missions/EventsShowerController.h"
#include "gameplay/spcity/SPCityGameManager.h"

namespace Base::Brimwood {
namespace {

/// Shows one of `offers` (the live ones) at random; false when there is none.
bool ShowOneOf(std::vector<UIAnim*> offers, std::function<void()> onHideComplete) {
  // Missing popups are removed before the draw, so each remaining offer has the same chance and
  // the chosen pointer is not null.
  std::erase(offers, nullptr);
  if (offers.empty()) return false;
  UIAnim* offer = offers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(offers.size())))];
  offer->Show({}, {}, std::move(onHideComplete));
  return true;
}

}  // namespace

UISPCityGamePlayManager* UISPCityGamePlayManager::Current() {
  return dynamic_cast<UISPCityGamePlayManager*>(UIGamePlayManager::Instance.get());
}

void UISPCityGamePlayManager::ShowEvent(SubMissionGameData::ESubMissionType type, float value) {
  if (eventsShowerController) eventsShowerController->ShowContent(type, value);
}

engine::ui::RectTransform* UISPCityGamePlayManager::ScreenRect() {
  return dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void UISPCityGamePlayManager::EventMoneyVfx(SubMissionGameData::ESubMissionType type) {
  engine::GameObject* widget = eventsShowerController ? eventsShowerController->GetEventGo(type) : nullptr;
  // Found by child path, so renaming either child in the widget stops the coins from flying for
  // that event.
  engine::Transform* icon = widget ? widget->transform().Find("Money/Icon") : nullptr;
  engine::ui::RectTransform* screen = ScreenRect();
  if (icon == nullptr || screen == nullptr) return;
  // The screen is an overlay canvas: its world units are screen pixels.
  const engine::Vector2 point = engine::ui::RectTransformUtility::WorldToScreenPoint(icon->position());
  // SpawnIconMoney expects a local position because it parents the icons to this screen, hence the
  // trip from world through screen to local coordinates.
  if (auto local = engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*screen, point))
    SpawnIconMoney({local->x, local->y, 0}, kEventIcons);
}

void UISPCityGamePlayManager::SpawnIconMoney(engine::Vector3 start, int amount) {
  if (!iconMoneyTemplate.build) {
    engine::Debug::LogError("[UISPCityGamePlayManager] no coin icon template: no coins fly");
    return;
  }
  for (int i = 0; i < amount; ++i) {
    engine::GameObject& icon = engine::Instantiate(iconMoneyTemplate, &transform());
    icon.transform().SetLocalPosition(start);
    engine::Ref<engine::Transform> flying = icon.transform();
    engine::Ref<UISPCityGamePlayManager> self = *this;
    // Icon i waits i intervals, so the first leaves with no delay and the others follow one by
    // one. The references are tested again when the call fires, since the screen or the icon may
    // be gone by then.
    engine::DelayedCall(kIconInterval * static_cast<float>(i), [self, flying] {
      if (self && flying) self->Fly(*flying);
    }).SetTarget(engine::Ref<engine::Object>(icon));
  }
}

void UISPCityGamePlayManager::Fly(engine::Transform& icon) {
  // With no coin counter assigned, the icons fly to the screen's own position instead.
  const engine::Vector3 end = moneyUITransform ? moneyUITransform->position() : transform().position();
  const std::array<engine::Vector3, 3> path = CalculatePath(icon.position(), end);
  engine::Ref<engine::GameObject> object = icon.gameObject();
  // path[0] is left out because it is the icon's current position, where the flight begins anyway.
  engine::DOPath(icon, {path[1], path[2]}, kIconFlightSeconds)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(true)
      .OnComplete([object] {
        if (object) engine::Destroy(*object);
      });
}

std::array<engine::Vector3, 3> UISPCityGamePlayManager::CalculatePath(engine::Vector3 start,
                                                                      engine::Vector3 end) {
  // Drawn separately on x and y within the box between the two ends, so icons sharing a start
  // spread out: from (0, 0) to (100, 40) the middle may be (70, 10).
  const engine::Vector3 middle{engine::Random::Range(start.x, end.x), engine::Random::Range(start.y, end.y),
                               kPathMiddleZ};
  return {start, middle, end};
}

void UISPCityGamePlayManager::ShowRewardPopup() {
  std::vector<UIAnim*> offers = {uiX2Coins.get(), uiX3Coins.get()};
  // Removing ads is offered only while ads are still being shown to this player.
  if (!Ads::AdsManager::IsNotShowAds()) offers.push_back(uiRemoveAds.get());
  if (ShowOneOf(std::move(offers), {})) return;
  engine::Debug::LogError("[UISPCityGamePlayManager] no reward offer: the next period starts at once");
  // With no popup to close, nothing else here would start another period, so it is started
  // directly.
  if (SPCityGameManager* session = SPCityGameManager::Current()) session->NextPeriod();
}

void UISPCityGamePlayManager::ShowCoinRewardPopup(std::function<void()> onHideComplete) {
  // The callback is copied, not moved, because the fallback below still needs it when no offer is
  // shown.
  if (ShowOneOf({uiX2Coins.get(), uiX3Coins.get()}, onHideComplete)) return;
  engine::Debug::LogError("[UISPCityGamePlayManager] no coin offer: nothing to offer");
  // The caller's continuation runs even with nothing to offer, so a caller waiting on it is not
  // left hanging.
  if (onHideComplete) onHideComplete();
}

}  // namespace Base::Brimwood
