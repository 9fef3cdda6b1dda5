// The garage's item list with its one action button: an entry per catalogue car, character or wheel,
// the browsed record, and the button that fits the record's state (select, selected, buy with coins,
// unlock by videos, reach a level). The wheel shop of the customisation panel is the same list.
#pragma once

#include <vector>

#include "data/catalogue/BaseItemData.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Base::Brimwood {

class GaraBtnBase;
class ItemBtnController;

class GaraBuyItemController : public engine::Behaviour {
 public:
  using Items = std::vector<const BaseItemData*>;

  /// Builds one entry with its ItemBtnController on the root.
  engine::Prefab itemTemplate;
  engine::Ref<engine::Transform> container;
  std::vector<engine::Ref<ItemBtnController>> buttons;
  /// The panel's setting; nothing in the garage changes it, so every opening rebuilds the list.
  ItemType currentItemType = ItemType::None;
  engine::Ref<GaraBtnBase> SelectBtn;
  engine::Ref<GaraBtnBase> SelectedBtn;
  engine::Ref<GaraBtnBase> buyCoinBtn;
  engine::Ref<GaraBtnBase> buyAdsBtn;
  engine::Ref<GaraBtnBase> unlockByLevelBtn;
  /// The browsed record; catalogue records live as long as the catalogue.
  const BaseItemData* currentItem = nullptr;
  engine::Event<const BaseItemData&> OnItemChanged;

  /// Every catalogue record of a list, in catalogue order.
  static Items CatalogueItems(ItemType type);
  /// The catalogue record of the car standing in the showroom; wheel operations apply to it.
  static const BaseItemData* StandingCar();
  /// A wheel's state on the standing car, a car's or character's in the user record; other types are
  /// neither owned nor selected.
  static bool IsOwned(const BaseItemData& item);
  static bool IsSelected(const BaseItemData& item);
  /// Videos watched towards an item unlocked by videos: its price less what its record still asks.
  static std::int32_t VideosWatched(const BaseItemData& item);

  /// Rebuilds the list for `type` unless it is the panel's own setting.
  void ChangeBuyType(ItemType type, const Items& itemDatas);
  void GenerateItems(const Items& itemDatas);
  void OnItemChoosen(const BaseItemData& item);
  /// Shows the action button for the browsed record's state, then announces the record.
  void UpdateButtonsUI();
  void UpdateItemsUI();
  /// After a purchase or a selection: the action button and every entry.
  void UpdateUI();

  void ItemSelectedBehavior();
  void ItemSelectBehavior();
  void UnlockByCoinsBehavior();
  void UnlockByAdsBehavior();
  void UnlockByLevelBehavior();

 private:
  /// Shows `shown` alone among the five buttons and hands it the browsed record.
  void ShowOnly(const engine::Ref<GaraBtnBase>& shown);
};

}  // namespace Base::Brimwood
