/*
 * Drives the garage panel by linking its tabs, the item list and the showroom. Enabling the panel
 * connects the listeners and opens the car tab; each tab moves the camera, rebuilds the list and
 * repaints both tab buttons. The list answers through OnItemChanged, which sets the customise and
 * upgrade buttons and stands the browsed model in the showroom. The connections last until the
 * panel is disabled.
 */
#include "frontend/garage/GaraController.h"

#include "core/Constant.h"
#include "frontend/garage/GaraBuyItemController.h"
#include "frontend/garage/MainMenuInstance.h"

namespace Base::Brimwood {
void GaraController::OnEnable() {
  if (MainMenuInstance::instance.get() == nullptr) return;
  AddButtonsListener();
  // Comes after the listeners are connected, because building the list already announces the
  // current car, and OnItemChanged must hear it.
  GotoCar();
}

void GaraController::AddButtonsListener() {
  // Dropping the old connections first keeps a repeated call from making one press act twice.
  listeners_.clear();
  if (buyController)
    listeners_.emplace_back(
        buyController->OnItemChanged.Add([this](const BaseItemData& item) { OnItemChanged(item); }));
  const std::pair<engine::Ref<engine::ui::Button>*, void (GaraController::*)()> bindings[] = {
      {&btnBack, &GaraController::ClosePopup},
      {&btnCar, &GaraController::GotoCar},
      {&btnCharacter, &GaraController::GoToCharacter},
  };
  for (const auto& [button, action] : bindings)
    if (*button) listeners_.emplace_back((*button)->onClick.Add([this, action] { (this->*action)(); }));
}

void GaraController::GotoCar() {
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get())
    showroom->ChangeCamera(Constant::CarGaraCM);
  if (buyController)
    buyController->ChangeBuyType(ItemType::Car, GaraBuyItemController::CatalogueItems(ItemType::Car));
  ChangeBtnImage(btnCarBG.get(), btnCarIcon.get(), btnCarTxt.get(), true);
  ChangeBtnImage(btnCharacterBG.get(), btnCharacterIcon.get(), btnCharacterTxt.get(), false);
}

void GaraController::GoToCharacter() {
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get())
    showroom->ChangeCamera(Constant::CharacterGaraCM);
  if (buyController)
    buyController->ChangeBuyType(ItemType::Character,
                                 GaraBuyItemController::CatalogueItems(ItemType::Character));
  ChangeBtnImage(btnCharacterBG.get(), btnCharacterIcon.get(), btnCharacterTxt.get(), true);
  ChangeBtnImage(btnCarBG.get(), btnCarIcon.get(), btnCarTxt.get(), false);
}

// Copies the look of a template image onto the tab, with black ink on the selected tab and white
// on the other. Parts passed as null are skipped.
void GaraController::ChangeBtnImage(engine::ui::Image* btnBG, engine::ui::Image* btnIcon,
                                    engine::ui::Text* btnTxt, bool isSelected) {
  const engine::ui::Image* look = isSelected ? selectedBG.get() : unSelectedBG.get();
  if (btnBG && look) {
    btnBG->sprite = look->sprite;
    btnBG->color = look->color;
  }
  const engine::Color ink = isSelected ? engine::Color::black() : engine::Color::white();
  if (btnIcon) btnIcon->color = ink;
  if (btnTxt) btnTxt->color = ink;
}

void GaraController::ClosePopup() {
  MainMenuInstance* showroom = MainMenuInstance::instance.get();
  if (showroom == nullptr) return;
  showroom->ChangeCamera(Constant::defaultMainMenuCM);
  // Browsing may have left an item standing that the user never selected, so the selected car and
  // character are put back.
  showroom->ShowSelectedItems();
  showroom->EnableTurntable(true);
}

// Also runs when the list refreshes after a purchase, so both buttons appear as soon as the
// browsed car is owned.
void GaraController::OnItemChanged(const BaseItemData& item) {
  // Customising and upgrading are for the car standing in view: an owned car, not while drivers are browsed.
  const bool ownedCar = item.itemType == ItemType::Car && GaraBuyItemController::IsOwned(item);
  if (btnCustomize) btnCustomize->SetActive(ownedCar);
  if (btnUpgrade) btnUpgrade->SetActive(ownedCar);
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get()) showroom->ChangeModels(item);
}

}  // namespace Base::Brimwood
