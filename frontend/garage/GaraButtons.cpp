/*
 * Gives each kind of garage button its own click action on the item it was set up for. InitBtn
 * stores the item and binds the click, OnclickAction checks the player's progress again before
 * acting, and UpdateUI asks the buy controller to refresh. Coin buttons settle the unlock at once,
 * while video buttons go through OfferVideo and count one video at a time. Wheels are unlocked per
 * car, so their buttons also need the car now standing in the showroom.
 */
#include "frontend/garage/GaraButtons.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/UIAnim.h"
#include "data/progress/UserDataManager.h"
#include "engine/localization/Localization.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Format.h"
#include "frontend/UIInstance.h"
#include "frontend/garage/CoinSpend.h"
#include "frontend/garage/GaraBuyItemController.h"
#include "frontend/garage/GaraController.h"
#include "frontend/garage/MainMenuInstance.h"
#include "gameplay/rig/CarWheelChangeController.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {
namespace {

constexpr const char* kUnlockPlacement = "UnlockItemByAds";

void WriteLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

/// Offers a rewarded video; a completed one counts for `item` (on `car` for a wheel) even when the garage
/// was closed meanwhile, and refreshes the list if it is still there.
void OfferVideo(GaraBtnBase& button, const BaseItemData& item, const BaseItemData* car) {
  // The button is held by a Ref that is tested before the refresh, while the item and car are
  // plain pointers. Those must stay valid until the video ends, so pass catalogue entries and not
  // temporaries.
  engine::Ref<GaraBtnBase> self(button);
  const BaseItemData* watched = &item;
  Ads::AdsManager::ShowVideoReward(
      [self, watched, car](Ads::AdEvent event, Ads::AdType) {
        UserDataManager* progress = UserDataManager::Instance();
        if (event != Ads::AdEvent::ShowSuccess || progress == nullptr) return;
        if (car != nullptr) {
          // Each video moves the wheel's unlock amount on this car by -1; a coin purchase moves it
          // by the whole price in one step.
          progress->UpdateWheelCurrentUnlockAmount(*car, watched->id, -1);
        } else {
          progress->UpdateUserItemCurrentUnlockAmount(*watched, -1);
        }
        if (self) self->UpdateUI();
      },
      kUnlockPlacement, "default");
}

}  // namespace

void GaraBtnBase::InitBtn(const BaseItemData& item) {
  itemData = &item;
  // The old click is dropped first, so a button set up again for another item does not stay bound
  // when btn is missing.
  click_ = {};
  if (btn) click_ = btn->onClick.Add([this] { OnclickAction(); });
}

void GaraBtnBase::UpdateUI() {
  if (garaBuyItemController) garaBuyItemController->UpdateUI();
}

void GaraBtnBase::OnDisable() {
  click_ = {};
  // With the item cleared, the actions that need one return early until InitBtn runs again.
  itemData = nullptr;
}

void GaraBtnSelectController::OnclickAction() {
  UserDataManager* progress = UserDataManager::Instance();
  if (itemData == nullptr || progress == nullptr) return;
  switch (itemData->itemType) {
    // Wheels are fitted through the car on show, so without a current car, or without its wheel
    // component, the choice changes nothing. Characters and cars are recorded in the player's
    // progress instead.
    case ItemType::Wheel:
      if (const MainMenuInstance* showroom = MainMenuInstance::instance.get();
          showroom && showroom->CurrentCarGO())
        if (auto* wheels = showroom->CurrentCarGO()->GetComponent<CarWheelChangeController>())
          wheels->SetUserWheels(itemData->id);
      break;
    case ItemType::Character:
      progress->SetCurrentCharacter(itemData->id);
      break;
    case ItemType::Car:
      progress->SetCurrentCar(itemData->id);
      break;
    case ItemType::None:
      break;
  }
  UpdateUI();
}

void GaraBtnUnlockCoinController::InitBtn(const BaseItemData& item) {
  GaraBtnBase::InitBtn(item);
  WriteLabel(amountRequires, engine::ui::Format::Composite("{0}", {item.unlockPrice}));
}

void GaraBtnUnlockCoinController::OnclickAction() {
  UserDataManager* progress = UserDataManager::Instance();
  if (itemData == nullptr || progress == nullptr) return;
  const BaseItemData& item = *itemData;
  // An item already unlocked is turned away here, so a second press cannot charge for it again.
  if (progress->IsItemUnlocked(item) || !progress->IsEnoughCoin(item.unlockPrice)) return;
  // Everything that is not a car is logged as a character; wheels have their own button and
  // position.
  LogCoinSpend(item.unlockPrice, item.itemType == ItemType::Car
                                     ? FirebaseEvent::CURRENCY_POSITION_UNLOCK_CAR_VALUE
                                     : FirebaseEvent::CURRENCY_POSITION_UNLOCK_CHARACTER_VALUE);
  progress->UpdateUserItemCurrentUnlockAmount(item, -item.unlockPrice);
  progress->UpdateUserCoin(-item.unlockPrice);
  UpdateUI();
}

void GaraBtnUnlockAdsController::InitBtn(const BaseItemData& item) {
  GaraBtnBase::InitBtn(item);
  // For these items unlockPrice is a number of videos, not coins: with two watched and a price of
  // 5 the label reads "2/5".
  WriteLabel(amountRequires, engine::ui::Format::Composite(
                                 "{0}/{1}", {GaraBuyItemController::VideosWatched(item), item.unlockPrice}));
}

void GaraBtnUnlockAdsController::OnclickAction() {
  UserDataManager* progress = UserDataManager::Instance();
  if (itemData == nullptr || progress == nullptr || progress->IsItemUnlocked(*itemData)) return;
  OfferVideo(*this, *itemData, nullptr);
}

void GaraBtnUnlockLevelController::InitBtn(const BaseItemData& item) {
  GaraBtnBase::InitBtn(item);
  // The stored level counts from zero and the label from one, so an unlockPrice of 4 is shown as
  // level 5.
  WriteLabel(amountRequires, engine::ui::Format::Composite(engine::Localization::Get("garage.unlockLevel"),
                                                           {item.unlockPrice + 1}));
}

// Unlocks nothing itself: it closes the garage panel and opens the mode selection, where the
// player can go on to play. The animation and the garage controller are looked up on the buy
// controller's own object, and each step is skipped if its part is missing.
void GaraBtnUnlockLevelController::OnclickAction() {
  if (!garaBuyItemController) return;
  engine::GameObject& panel = garaBuyItemController->gameObject();
  if (auto* anim = panel.GetComponent<UIAnim>()) anim->Hide();
  if (auto* garage = panel.GetComponent<GaraController>()) garage->ClosePopup();
  if (const UIInstance* registry = UIInstance::instance.get(); registry && registry->UISelectMode)
    registry->UISelectMode->Show();
}

void GaraBtnUnlockWheelByCoinController::OnclickAction() {
  UserDataManager* progress = UserDataManager::Instance();
  const BaseItemData* car = GaraBuyItemController::StandingCar();
  if (itemData == nullptr || progress == nullptr || car == nullptr) return;
  const BaseItemData& wheel = *itemData;
  // The car itself must be owned before a wheel can be bought for it, and the wheel is checked
  // against this car alone.
  if (!progress->IsItemUnlocked(*car) || progress->IsWheelUnlocked(*car, wheel.id) ||
      !progress->IsEnoughCoin(wheel.unlockPrice))
    return;
  LogCoinSpend(wheel.unlockPrice, FirebaseEvent::CURRENCY_POSITION_UNLOCK_WHEEL_VALUE);
  progress->UpdateWheelCurrentUnlockAmount(*car, wheel.id, -wheel.unlockPrice);
  progress->UpdateUserCoin(-wheel.unlockPrice);
  UpdateUI();
}

void GaraBtnUnlockWheelByAdsController::OnclickAction() {
  UserDataManager* progress = UserDataManager::Instance();
  const BaseItemData* car = GaraBuyItemController::StandingCar();
  if (itemData == nullptr || progress == nullptr || car == nullptr) return;
  if (!progress->IsItemUnlocked(*car) || progress->IsWheelUnlocked(*car, itemData->id)) return;
  // The car is fixed at the click, so the video counts for it even if another one is standing
  // there when the video ends.
  OfferVideo(*this, *itemData, car);
}

}  // namespace Base::Brimwood
