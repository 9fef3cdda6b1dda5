/*
 * Feeds the gameplay screen from the player's current vehicle once a frame and connects it to the
 * global game state while enabled. LateUpdate refreshes the speed label, the nitro gauge and the
 * repair warning; the warning goes from damage through RepairStateFor to SetRepairStatus, which
 * starts a new icon fade only when the state changes. Derived screens receive state changes
 * through OnGameStateChanged.
 */
#include "gameplay/hud/UIGamePlayManager.h"

#include <cmath>
#include <string>

#include "core/GameStateManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/hud/InterfaceLayer.h"

namespace Base::Brimwood {
namespace {

// An unset reference is skipped, so a screen may lack some of the cameras or panels.
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

void UIGamePlayManager::Awake() {
  if (!Instance) Instance = *this;
}

void UIGamePlayManager::OnEnable() {
  // The handler captures `this`, so OnDisable must disconnect it before the screen goes away.
  stateSubscription_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState last, const std::any& data) {
        OnGameStateChanged(current, last, data);
      });
  if (btnPause) pauseSubscription_ = btnPause->onClick.Add([] { GameStateManager::Pause(); });
}

void UIGamePlayManager::OnDisable() {
  stateSubscription_.Disconnect();
  pauseSubscription_.Disconnect();
}

void UIGamePlayManager::OnDestroy() {
  if (UIGamePlayManager* live = Instance.get()) engine::Destroy(*live);
}

void UIGamePlayManager::Start() {
  AssignCamera();
}

void UIGamePlayManager::LateUpdate() {
  // Without a vehicle the label, the gauge and the warning keep their last values.
  if (engine::PlayerVehicles::current() == nullptr) return;
  GetCarValues();
  GetNosValues();
  GetRepairValues();
}

void UIGamePlayManager::ActivePlayer(engine::GameObject& player) {
  if (auto* audio = player.GetComponent<engine::AudioSource>()) audio->SetEnabled(true);
  if (auto* walking = player.GetComponent<engine::PlayerCharacter>()) walking->SetEnabled(true);
  SwitchControl(true);
}

void UIGamePlayManager::SwitchControl(bool isCharacter) {
  Show(playerCamera, isCharacter);
  Show(uiControlCharacter, isCharacter);
  Show(vehicleCamera, !isCharacter);
  Show(uiControlCar, !isCharacter);
}

void UIGamePlayManager::SetRepairStatus(RepairState state) {
  // GetRepairValues calls this every frame; without this check the fade would be killed and
  // restarted each time and never progress.
  if (state == currentRepairState) return;
  currentRepairState = state;
  struct Style {
    RepairState state;
    std::string_view color;
    float fadeTo;
    float seconds;
    bool loop;
  };
  // Alert fades twice as fast as Waring, 0.5 s against 1 s, and both loop. None goes to full alpha
  // in 0 s and runs once, which ends the blinking.
  static constexpr Style kStyles[] = {
      {RepairState::Alert, "#f13838", 0.3f, 0.5f, true},
      {RepairState::Waring, "#f1e838", 0.3f, 1.0f, true},
      {RepairState::None, "#ffffff", 1.0f, 0.0f, false},
  };
  for (const Style& style : kStyles) {
    if (style.state == state) SetBtnRepairVfx(style.color, style.fadeTo, style.seconds, style.loop);
  }
}

void UIGamePlayManager::SetBtnRepairVfx(std::string_view hexColor, float fadeValue, float timeFade,
                                        bool isLoop) {
  if (!imgRepair) return;
  engine::ui::Image& icon = *imgRepair;
  // An earlier endless fade would go on writing the icon's alpha against the new one.
  engine::Tweens::Kill(engine::Ref<engine::Object>(icon));
  engine::Color color = icon.color;
  engine::ui::ColorUtility::TryParseHtmlString(hexColor, color);
  // The background takes the colour before the fade starts and keeps its alpha; only the icon
  // fades.
  if (imgRepairBG) imgRepairBG->color = color;
  icon.color = color;
  // The tween can outlive this call, so its callbacks hold a Ref and test it before touching the
  // image.
  engine::Ref<engine::ui::Image> target(icon);
  engine::Tweens::To([target] { return target ? target->color.a : 0.0f; },
                     [target](float alpha) {
                       if (target) target->SetAlpha(alpha);
                     },
                     fadeValue, timeFade)
      .SetEase(engine::Ease::Linear)
      .SetLoops(isLoop ? -1 : 1)
      .SetTarget(engine::Ref<engine::Object>(icon));
}

void UIGamePlayManager::AssignCamera() {
  DrawOnInterfaceLayer(UICanvas.get());
}

void UIGamePlayManager::GetCarValues() {
  const engine::CarController* car = engine::PlayerVehicles::current();
  if (car == nullptr || !carSpeedTxt) return;
  // The package's speed is a magnitude; the engine's is signed along the heading. Whole km/h, as the "0"
  // pattern writes them, without the pattern's cost every frame; the label is only touched when it changes.
  carSpeedTxt->SetText(std::to_string(std::llround(std::abs(car->speed()))));
}

void UIGamePlayManager::GetNosValues() {
  const engine::CarController* car = engine::PlayerVehicles::current();
  if (car == nullptr || !nosImg) return;
  // Nitro 45 fills the gauge to 0.45.
  nosImg->fillAmount = car->nitro / 100.0f;
}

void UIGamePlayManager::GetRepairValues() {
  if (const engine::CarController* car = engine::PlayerVehicles::current())
    SetRepairStatus(RepairStateFor(car->damage()));
}

// The higher threshold is tested first, and both bounds are inclusive: 80 gives Alert, 79 and 50
// give Waring, 49 gives None.
RepairState UIGamePlayManager::RepairStateFor(float damage) {
  if (damage >= kAlertDamage) return RepairState::Alert;
  if (damage >= kWaringDamage) return RepairState::Waring;
  return RepairState::None;
}

}  // namespace Base::Brimwood
