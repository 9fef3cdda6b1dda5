/*
 * Adds the character picker, try-car button, respawn counter and skip button to a gameplay screen
 * that is already built. Add runs one helper per widget, and each works on objects the screen's
 * fields or layout already hold, so GamePlayScreen has to come first. Optional panels are skipped
 * when their field is unset, whereas the respawn counter is looked up unconditionally.
 */
#include "scenes/inlevel/InLevelWidgets.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "frontend/widgets/BtnWatchAdsPlayCarController.h"
#include "frontend/widgets/TryCarOffer.h"
#include "frontend/widgets/UISelectCharacterController.h"
#include "frontend/widgets/UIVehicleController.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/level/PreviewMapController.h"

namespace scenes::InLevelWidgets {
namespace {

using namespace Base::Brimwood;
using engine::GameObject;
using engine::ui::Button;
using engine::ui::UiBind;

// Loads the picker's layout under its panel and puts the controller on the panel itself, so the
// buttons are resolved from the loaded layout and not from the panel.
void AddCharacterPicker(UIGamePlayManager& screen) {
  if (!screen.uiSelectCharacter) return;
  GameObject* layout = engine::ui::UiLayout::Load("SelectCharacter", &screen.uiSelectCharacter->transform());
  if (layout == nullptr) throw std::runtime_error("SelectCharacter: the picker's layout could not be built");
  auto& picker = screen.uiSelectCharacter->AddComponent<UISelectCharacterController>();
  picker.nextBtn = UiBind::Find<Button>(*layout, "BtnNext");
  picker.prevBtn = UiBind::Find<Button>(*layout, "BtnPrev");
  picker.playBtn = UiBind::Find<Button>(*layout, "BtnPlay");
  picker.backBtn = UiBind::Find<Button>(*layout, "BtnHome");
  // The camera is optional; without one the picker keeps its default reference.
  if (screen.playerCamera) picker.playerCamera = screen.playerCamera->GetComponent<VirtualCameraController>();
}

// Needs both the button and the walking controls, since the component that offers the car lives on
// the latter.
void AddTryCar(UIGamePlayManager& screen) {
  if (!screen.tryCar || !screen.uiControlCharacter) return;
  auto& button = screen.tryCar->AddComponent<BtnWatchAdsPlayCarController>();
  button.btn = UiBind::Find<Button>(*screen.tryCar, "");
  // On the walking controls, which stay active while the button comes and goes.
  screen.uiControlCharacter->AddComponent<TryCarOffer>().button = button;
}

void AddRespawnCounter(const GameObject& ui) {
  auto& counter = UiBind::Find<GameObject>(ui, "Respawns").AddComponent<UIVehicleController>();
  counter.respawnIcon = UiBind::Find<GameObject>(ui, "Respawns/Label");
  counter.amountRespawnTxt = UiBind::Find<engine::ui::Text>(ui, "Respawns/Count");
}

/// The skip button ends the level's flight-over, when the level has one.
void AddSkipPreview(UIGamePlayManager& screen) {
  if (!screen.uiSkipPreview) return;
  // The preview is searched for at the click, so the level may be built after the screen.
  UiBind::Find<Button>(*screen.uiSkipPreview, "").onClick.Add([] {
    if (auto* preview = engine::World::Current().FindObjectOfType<PreviewMapController>())
      preview->SkipPreview();
  });
}

}  // namespace

void Add(UIGamePlayManager& screen) {
  engine::World::Build build(engine::World::Current());
  AddCharacterPicker(screen);
  AddTryCar(screen);
  // The screen component sits on the layout's root, which makes its object the starting point for
  // the Respawns paths.
  AddRespawnCounter(screen.gameObject());
  AddSkipPreview(screen);
}

}  // namespace scenes::InLevelWidgets
