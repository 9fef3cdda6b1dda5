// One entry of the garage list: the item's picture, its lock, and a background that marks the item the
// player has selected; a press browses the item.
#pragma once

#include <vector>

#include "data/catalogue/BaseItemData.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class GaraBuyItemController;

class ItemBtnController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn;
  engine::Ref<engine::ui::Image> itemAva;
  engine::Ref<engine::ui::Image> itemBG;
  /// The name label; the list writes the item's name there.
  engine::Ref<engine::ui::Text> itemName;
  bool isUnlocked = false;
  bool isSelected = false;
  engine::Ref<GaraBuyItemController> buyController;
  const BaseItemData* itemData = nullptr;
  engine::Ref<engine::GameObject> lockIcon;
  /// [0] not selected, [1] selected.
  std::vector<engine::Ref<engine::ui::Image>> backgrounds;

  void FetchData(const BaseItemData& item, GaraBuyItemController& list);
  void UpdateItemUI();
  void OnclickButton();
  void OnEnable() override;
  void OnDisable() override { click_ = {}; }

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
