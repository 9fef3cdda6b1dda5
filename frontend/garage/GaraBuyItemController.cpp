/*
 * Runs an item list and the one action button that fits the browsed record. ChangeBuyType rebuilds
 * the entries and looks for the record in use, while a press on an entry browses another through
 * OnItemChoosen. Both paths lead to UpdateButtonsUI, which reads ownership and selection from the
 * user's progress, shows the matching button and then fires OnItemChanged. Ownership is not stored
 * here, so UpdateUI has to follow a purchase or selection before the screen shows it.
 */
#include "frontend/garage/GaraBuyItemController.h"

#include <algorithm>

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "frontend/garage/GaraButtons.h"
#include "frontend/garage/ItemBtnController.h"
#include "frontend/garage/MainMenuInstance.h"

namespace Base::Brimwood {
namespace {

template <class List>
void Collect(const List& records, GaraBuyItemController::Items& items) {
  // Takes addresses inside the catalogue's own list, so the loop must bind by reference; the
  // address of a copy would dangle.
  for (const auto& record : records) items.push_back(&record);
}

void SetShown(const engine::Ref<GaraBtnBase>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

}  // namespace

GaraBuyItemController::Items GaraBuyItemController::CatalogueItems(ItemType type) {
  Items items;
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (catalogue == nullptr) return items;
  if (type == ItemType::Car) Collect(catalogue->GetCarData().itemDatas, items);
  if (type == ItemType::Character) Collect(catalogue->GetCharData().itemDatas, items);
  if (type == ItemType::Wheel) Collect(catalogue->GetWheelData().itemDatas, items);
  return items;
}

// This is the car on view, which may be one the user is only browsing and does not own.
const BaseItemData* GaraBuyItemController::StandingCar() {
  const MainMenuInstance* showroom = MainMenuInstance::instance.get();
  return showroom ? showroom->currentCar : nullptr;
}

bool GaraBuyItemController::IsOwned(const BaseItemData& item) {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return false;
  if (item.itemType == ItemType::Wheel) {
    const BaseItemData* car = StandingCar();
    // Wheels are unlocked per car, so the same wheel can be owned on one car and locked on
    // another; with no car standing it counts as locked.
    return car != nullptr && progress->IsWheelUnlocked(*car, item.id);
  }
  return progress->IsItemUnlocked(item);
}

bool GaraBuyItemController::IsSelected(const BaseItemData& item) {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return false;
  if (item.itemType == ItemType::Wheel) {
    const BaseItemData* car = StandingCar();
    return car != nullptr && progress->IsWheelSelected(*car, item.id);
  }
  return progress->IsItemSelected(item);
}

std::int32_t GaraBuyItemController::VideosWatched(const BaseItemData& item) {
  UserDataManager* progress = UserDataManager::Instance();
  if (progress == nullptr) return 0;
  const UserItemBaseData* record = nullptr;
  if (item.itemType == ItemType::Wheel) {
    const BaseItemData* car = StandingCar();
    record = car ? progress->GetWheelByCar(*car, item.id) : nullptr;
  } else {
    record = progress->GetUserItemData(item.itemType, item.id);
  }
  if (record == nullptr) return 0;
  // The record counts down what is still to watch: a price of 3 with 2 left gives 1. The clamp
  // keeps the result between 0 and the price, even if the record holds more than the price or less
  // than zero.
  return std::clamp(item.unlockPrice - record->currentUnlockAmount, 0, item.unlockPrice);
}

void GaraBuyItemController::ChangeBuyType(ItemType type, const Items& itemDatas) {
  if (type == currentItemType) return;
  for (const auto& button : buttons)
    if (button) engine::Destroy(button->gameObject());
  // The references go with their entries, so later refreshes reach only the entries generated
  // next.
  buttons.clear();
  GenerateItems(itemDatas);
  std::int32_t current = -1;
  if (UserDataManager* progress = UserDataManager::Instance()) {
    if (type == ItemType::Car) current = progress->GetCurrentCar();
    if (type == ItemType::Character) current = progress->GetCurrentCharacter();
    if (const BaseItemData* car = StandingCar(); type == ItemType::Wheel && car)
      current = progress->GetCarWheelID(car->id);
  }
  if (type != ItemType::None)
    for (const BaseItemData* record : itemDatas)
      if (record->id == current) {
        currentItem = record;
        break;
      }
  // Called directly rather than through OnItemChoosen, so the record is announced even if it was
  // already the browsed one.
  UpdateButtonsUI();
}

void GaraBuyItemController::GenerateItems(const Items& itemDatas) {
  if (!container) return;
  for (const BaseItemData* record : itemDatas) {
    engine::GameObject& entry = engine::Instantiate(itemTemplate, container.get());
    auto* button = entry.GetComponent<ItemBtnController>();
    if (button == nullptr) continue;
    buttons.emplace_back(button);
    button->FetchData(*record, *this);
  }
}

void GaraBuyItemController::OnItemChoosen(const BaseItemData& item) {
  // Compares addresses, not ids, so a car and a wheel with the same id still count as different
  // records.
  if (currentItem == &item) return;
  currentItem = &item;
  UpdateButtonsUI();
}

void GaraBuyItemController::UpdateButtonsUI() {
  if (currentItem == nullptr) return;
  const bool owned = IsOwned(*currentItem);
  // Ownership is tested first; the unlock type matters only for an item the user does not own yet.
  if (owned && IsSelected(*currentItem)) {
    ItemSelectedBehavior();
  } else if (owned) {
    ItemSelectBehavior();
  } else if (currentItem->unlockType == UnlockType::Coins) {
    UnlockByCoinsBehavior();
  } else if (currentItem->unlockType == UnlockType::Ads) {
    UnlockByAdsBehavior();
  } else if (currentItem->unlockType == UnlockType::Level) {
    UnlockByLevelBehavior();
  }
  OnItemChanged(*currentItem);
}

void GaraBuyItemController::UpdateItemsUI() {
  for (const auto& button : buttons)
    if (button) button->UpdateItemUI();
}

void GaraBuyItemController::UpdateUI() {
  UpdateButtonsUI();
  UpdateItemsUI();
}

void GaraBuyItemController::ShowOnly(const engine::Ref<GaraBtnBase>& shown) {
  // Compares the objects behind the references. A null `shown` hides every button that is set, as
  // SetShown skips the unset ones.
  for (const auto* button : {&SelectBtn, &SelectedBtn, &buyCoinBtn, &buyAdsBtn, &unlockByLevelBtn})
    SetShown(*button, button->get() == shown.get());
  // Must follow the loop: a button loses its record when disabled, so it needs it again at each
  // showing. SelectedBtn is left out because its press does nothing.
  if (shown && currentItem && shown.get() != SelectedBtn.get()) shown->InitBtn(*currentItem);
}

void GaraBuyItemController::ItemSelectedBehavior() {
  ShowOnly(SelectedBtn);
}
void GaraBuyItemController::ItemSelectBehavior() {
  ShowOnly(SelectBtn);
}
void GaraBuyItemController::UnlockByCoinsBehavior() {
  ShowOnly(buyCoinBtn);
}
void GaraBuyItemController::UnlockByAdsBehavior() {
  ShowOnly(buyAdsBtn);
}
void GaraBuyItemController::UnlockByLevelBehavior() {
  ShowOnly(unlockByLevelBtn);
}

}  // namespace Base::Brimwood
