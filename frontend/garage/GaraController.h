// The garage panel: the car and character tabs over one item list, the showroom following the browsed
// item, the customise button for an owned car, and the way back to the home screen.
#pragma once

#include <vector>

#include "data/catalogue/BaseItemData.h"
#include "engine/event/Connection.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class GaraBuyItemController;

class GaraController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btnCar;
  engine::Ref<engine::ui::Image> btnCarBG;
  engine::Ref<engine::ui::Image> btnCarIcon;
  engine::Ref<engine::ui::Text> btnCarTxt;
  engine::Ref<engine::ui::Button> btnCharacter;
  engine::Ref<engine::ui::Image> btnCharacterBG;
  engine::Ref<engine::ui::Image> btnCharacterIcon;
  engine::Ref<engine::ui::Text> btnCharacterTxt;
  engine::Ref<engine::ui::Button> btnBack;
  /// The looks of a selected and an unselected tab (sprite and colour).
  engine::Ref<engine::ui::Image> selectedBG;
  engine::Ref<engine::ui::Image> unSelectedBG;
  engine::Ref<GaraBuyItemController> buyController;
  engine::Ref<engine::GameObject> btnCustomize;
  /// Opens the upgrade panel; shown with btnCustomize.
  engine::Ref<engine::GameObject> btnUpgrade;

  void GotoCar();
  void GoToCharacter();
  /// Back to the menu view: default camera, the selected car and character, the turntable on.
  void ClosePopup();
  void OnItemChanged(const BaseItemData& item);
  void ChangeBtnImage(engine::ui::Image* btnBG, engine::ui::Image* btnIcon, engine::ui::Text* btnTxt,
                      bool isSelected);
  void AddButtonsListener();
  void RemoveButtonsListener() { listeners_.clear(); }

  /// Binds only where the showroom exists, then opens on the cars.
  void OnEnable() override;
  void OnDisable() override { RemoveButtonsListener(); }

 private:
  std::vector<engine::ScopedConnection> listeners_;
};

}  // namespace Base::Brimwood
