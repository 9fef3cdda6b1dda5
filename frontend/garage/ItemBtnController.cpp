/*
 * Fills one list entry and keeps its lock and background in step with the user's progress.
 * FetchData must run first, as it stores the record and the list that refreshes and presses rely
 * on; a press only passes the record to the list, which decides what happens.
 */
#include "frontend/garage/ItemBtnController.h"

#include <string>

#include "engine/ui/Sprites.h"
#include "frontend/garage/GaraBuyItemController.h"
#include "frontend/garage/ItemAvatar.h"

namespace Base::Brimwood {

void ItemBtnController::FetchData(const BaseItemData& item, GaraBuyItemController& list) {
  itemData = &item;
  buyController = list;
  // An item without a rendered picture is shown by its name alone.
  if (itemAva) {
    const std::string sprite = ItemAvatarSprite(item);
    itemAva->sprite = sprite;
    itemAva->gameObject().SetActive(engine::ui::Sprites::Find(sprite) != nullptr);
  }
  if (itemName) itemName->SetText(item.itemName);
  UpdateItemUI();
}

void ItemBtnController::UpdateItemUI() {
  if (itemData == nullptr) return;
  isUnlocked = GaraBuyItemController::IsOwned(*itemData);
  isSelected = GaraBuyItemController::IsSelected(*itemData);
  if (lockIcon) lockIcon->SetActive(!isUnlocked);
  const std::size_t look = isSelected ? 1 : 0;
  // Without a background for this state, the entry keeps the look it had.
  if (itemBG && look < backgrounds.size() && backgrounds[look]) {
    itemBG->sprite = backgrounds[look]->sprite;
    itemBG->color = backgrounds[look]->color;
  }
}

void ItemBtnController::OnclickButton() {
  if (buyController && itemData) buyController->OnItemChoosen(*itemData);
}

void ItemBtnController::OnEnable() {
  // Assigning replaces the connection held before, so one press browses once.
  if (btn) click_ = btn->onClick.Add([this] { OnclickButton(); });
}

}  // namespace Base::Brimwood
