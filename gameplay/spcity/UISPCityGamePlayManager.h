// The Special City gameplay screen: the event widgets with their coin rewards, the coin icons that fly
// from a retiring widget to the coin counter, and the pick of the reward offer that ends a period.
#pragma once

#include <array>
#include <functional>

#include "core/UIAnim.h"
#include "data/catalogue/SubMissionGameData.h"
#include "engine/math/Vector.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/hud/UIGamePlayManager.h"

namespace Base::Brimwood {

class EventsShowerController;

class UISPCityGamePlayManager : public UIGamePlayManager {
 public:
  /// The coin counter the flying icons head for.
  engine::Ref<engine::ui::RectTransform> moneyUITransform;
  engine::Prefab iconMoneyTemplate;
  /// Holds the Special City drift and air-time widgets.
  engine::Ref<EventsShowerController> eventsShowerController;
  /// The reward offers (the screen registry's popups): remove ads, double and triple coins. Without a
  /// remove-ads offer the pick is among the coin offers.
  engine::Ref<UIAnim> uiRemoveAds;
  engine::Ref<UIAnim> uiX2Coins;
  engine::Ref<UIAnim> uiX3Coins;

  /// Icons flying off a retired widget.
  static constexpr int kEventIcons = 5;
  /// Seconds between two icons taking off, and of one icon's flight (unscaled).
  static constexpr float kIconInterval = 0.1f;
  static constexpr float kIconFlightSeconds = 1;
  /// The height of a flight path's middle point.
  static constexpr float kPathMiddleZ = 100;

  /// The live screen when it is the city one, else nullptr.
  static UISPCityGamePlayManager* Current();

  void ShowEvent(SubMissionGameData::ESubMissionType type, float value);
  /// Coins fly from the "Money/Icon" child of the kind's live widget.
  void EventMoneyVfx(SubMissionGameData::ESubMissionType type);
  /// `amount` icons from the template at `start` (local to the screen), each flying to the coin counter
  /// 0.1 s after the one before and gone when it arrives.
  void SpawnIconMoney(engine::Vector3 start, int amount);
  /// `start`, a point at random between the two (at the height kPathMiddleZ), `end`.
  static std::array<engine::Vector3, 3> CalculatePath(engine::Vector3 start, engine::Vector3 end);
  /// The offer that ends a period: one of the three at random, or of the coin offers when the player
  /// is not shown ads.
  void ShowRewardPopup();
  /// The double or the triple coin offer at random; `onHideComplete` runs once it has been hidden.
  void ShowCoinRewardPopup(std::function<void()> onHideComplete);

 private:
  engine::ui::RectTransform* ScreenRect();
  void Fly(engine::Transform& icon);
};

}  // namespace Base::Brimwood
