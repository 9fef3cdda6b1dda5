// The base of every mode's gameplay screen: the car's speed and nitro, the switch between on-foot and
// driving controls and cameras, the pause button on the global state, and the repair button's warning
// colours. The mode screens derive from it.
#pragma once

#include <any>
#include <string_view>

#include "core/GameState.h"
#include "core/RepairState.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace engine::ui

namespace Base::Brimwood {

class BrainCameraController;

class UIGamePlayManager : public engine::Behaviour {
 public:
  /// The live gameplay screen (the first created).
  static inline engine::Ref<UIGamePlayManager> Instance;

  engine::Ref<engine::ui::Canvas> UICanvas;
  /// The camera objects for walking and for driving.
  engine::Ref<engine::GameObject> playerCamera;
  engine::Ref<engine::GameObject> vehicleCamera;
  /// The on-foot and the driving control panels.
  engine::Ref<engine::GameObject> uiControlCharacter;
  engine::Ref<engine::GameObject> uiControlCar;
  /// The character choice panel and the map preview's skip button.
  engine::Ref<engine::GameObject> uiSelectCharacter;
  engine::Ref<engine::GameObject> uiSkipPreview;
  engine::Ref<engine::ui::Button> btnPause;
  /// Filled 0 to 1 with the car's nitro.
  engine::Ref<engine::ui::Image> nosImg;
  engine::Ref<engine::ui::Text> carSpeedTxt;
  /// Enter a car, try a locked car, leave the car.
  engine::Ref<engine::GameObject> getInVehicle;
  engine::Ref<engine::GameObject> tryCar;
  engine::Ref<engine::GameObject> getOutVehicle;
  engine::Ref<engine::ui::Image> imgRepairBG;
  engine::Ref<engine::ui::Image> imgRepair;
  RepairState currentRepairState = RepairState::None;
  engine::Ref<BrainCameraController> CMBrainController;

  /// Becomes Instance when none is live.
  void Awake() override;
  /// Subscribes to the global state and puts the pause request on the pause button.
  void OnEnable() override;
  void OnDisable() override;
  /// Takes down the screen held in Instance.
  void OnDestroy() override;
  /// The start handler: AssignCamera().
  void Start() override;
  /// Speed label, nitro gauge and repair indicator from the player's vehicle.
  void LateUpdate() override;

  /// Nothing here; the ramp screen reacts to the states.
  virtual void OnGameStateChanged(GameState /*current*/, GameState /*last*/, const std::any& /*data*/) {}

  /// Switches on the walking character's components and shows the on-foot controls.
  void ActivePlayer(engine::GameObject& player);
  /// Shows the walking camera and controls exactly when `isCharacter`, the driving ones otherwise.
  void SwitchControl(bool isCharacter);
  /// Plays the state's colours on the repair button; setting the current state again does nothing.
  void SetRepairStatus(RepairState state);
  /// Colours the repair button (background and icon) and fades the icon's alpha to `fadeValue` over
  /// `timeFade` seconds, repeating endlessly when `isLoop`.
  void SetBtnRepairVfx(std::string_view hexColor, float fadeValue, float timeFade, bool isLoop);
  /// Draws the screen for the interface camera: on the interface layer, over the 3D frame.
  void AssignCamera();
  /// The speed label from the player's vehicle ("0": a whole number).
  void GetCarValues();
  /// The nitro gauge: nitro amount / 100.
  void GetNosValues();
  /// The repair indicator from the car's damage (RepairStateFor).
  void GetRepairValues();

  /// Damage (0..100) from which the repair button warns, then alerts.
  static constexpr float kWaringDamage = 50;
  static constexpr float kAlertDamage = 80;
  static RepairState RepairStateFor(float damage);

 private:
  engine::ScopedConnection stateSubscription_;
  engine::ScopedConnection pauseSubscription_;
};

}  // namespace Base::Brimwood
