/*
 * Builds the menu scene in dependency order: the camera, the showroom that takes the camera
 * object, the state component, then a canvas with the banner strip and the screens from the
 * MenuScreens table. Links between screens come last, since they need targets that exist only
 * after the loop. The mode buttons get theirs from the screen registry, the garage panels by name
 * under the canvas.
 */
#include "scenes/menu/MainMenuScene.h"

#include "ads/AdsBannerObj.h"
#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/MainMenuStateController.h"
#include "frontend/ModeButtons.h"
#include "frontend/UIInstance.h"
#include "scenes/menu/GarageScreens.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/Showroom.h"

namespace scenes::menu {
namespace {

using namespace Base::Brimwood;

/// The mode buttons open screens built after theirs.
void LinkModeButtons(const engine::GameObject& canvas) {
  // Without a registry the buttons keep their targets unset and the menu is still built.
  const UIInstance* registry = UIInstance::instance.get();
  if (registry == nullptr) return;
  for (auto* button : canvas.GetComponentsInChildren<RampModeBtnController>(true))
    button->uiRampMode = registry->UIModeRamp;
  // The free city shares the ramp screen with the ramp mode; what differs is the seasonID set in
  // BindSelectMode, 1 against 0.
  for (auto* button : canvas.GetComponentsInChildren<FreeCityModeBtnController>(true))
    button->uiRampMode = registry->UIModeRamp;
  for (auto* button : canvas.GetComponentsInChildren<CarJumpModeBtnController>(true))
    button->uiJumpMode = registry->UIModeJump;
}

/// The banner's strip at the bottom of the menu, under the screens: it measures the banner's share of
/// the screen for the banner-safe rectangles. Clear and never hit, so it neither shows nor takes a touch.
void BuildBannerPlaceholder(engine::GameObject& canvas) {
  engine::GameObject& strip = engine::ui::CreateUiObject("BannerPlaceholder", &canvas.transform());
  auto& rect = static_cast<engine::ui::RectTransform&>(strip.transform());
  // Anchored and pivoted at the middle of the bottom edge, so the strip grows upwards from there
  // as its height changes.
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  auto& image = strip.AddComponent<engine::ui::Image>();
  image.color = engine::Color::clear();
  image.raycastTarget = false;
  auto& fitter = strip.AddComponent<engine::ui::AspectRatioFitter>();
  fitter.aspectMode = engine::ui::AspectRatioFitter::AspectMode::WidthControlsHeight;
  // The ratio comes from the banner component added in this same statement, so the strip starts
  // with that component's default shape.
  fitter.aspectRatio = strip.AddComponent<Base::Ads::AdsBannerObj>().defaultAspectRatio;
}

}  // namespace

void BuildMainMenuScene(engine::Scene& /*scene*/) {
  engine::World::Build build(engine::World::Current());
  engine::GameObject& eye = engine::CreateGameObject("MenuCamera");
  eye.tag = "MainCamera";
  eye.transform().SetPosition({0, 2, -8});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.18f, 0.44f, 0.84f, 1};

  BuildShowroom(eye);
  engine::CreateGameObject("MainMenuState").AddComponent<MainMenuStateController>();

  engine::GameObject& canvas = engine::ui::CreateUiObject("MenuCanvas");
  canvas.AddComponent<engine::ui::Canvas>().sortingOrder = 10;
  BuildBannerPlaceholder(canvas);
  for (const ScreenEntry& screen : MenuScreens()) BuildScreen(screen, &canvas.transform());
  // Must follow the loop: the registry's UIModeRamp and UIModeJump are filled by those screens'
  // binders.
  LinkModeButtons(canvas);
  LinkGaragePanels(canvas);
}

}  // namespace scenes::menu
