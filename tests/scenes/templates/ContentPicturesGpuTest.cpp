// Pictures to look at: every car template in a row with the drivers in front, and the ramp HUD over a
// car on simple ground. They are written to <build>/tests/pictures/ for people to judge.
#include <gtest/gtest.h>

#include "core/Constant.h"
#include "data/catalogue/GameDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/object/World.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"
#include "scenes/hud/GamePlayScreen.h"
#include "tests/scenes/templates/ContentFixture.h"
#include "tests/support/RenderFixture.h"

namespace scenes {
namespace {

using namespace Base::Brimwood;

/// Grass to the horizon and an asphalt strip along Z, to stand the pictures on.
void GroundToSee() {
  engine::CreateGameObject("Grass").AddComponent<engine::MeshRenderer>(
      engine::ProceduralMesh::Plane(600, 600),
      std::make_shared<engine::Material>(engine::Color{0.36f, 0.62f, 0.29f}));
  engine::GameObject& road = engine::CreateGameObject("Road");
  // Lifted one centimetre above the grass: at the same height the two surfaces would compete for
  // the same depth and show through each other.
  road.transform().SetPosition({0, 0.01f, 0});
  road.AddComponent<engine::MeshRenderer>(
      engine::ProceduralMesh::Plane(12, 600),
      std::make_shared<engine::Material>(engine::Color{0.29f, 0.3f, 0.33f}));
}

// The picture size passes through ContentFixture's constructor to RenderFixture. The templates and
// the flat ground are in place before GroundToSee adds the visible surfaces.
class ContentPicturesGpuTest : public ContentFixture<testing_support::RenderFixture> {
 protected:
  ContentPicturesGpuTest() : ContentFixture(1280, 720) { GroundToSee(); }
};

TEST_F(ContentPicturesGpuTest, EveryCarAndDriverInARow) {
  REQUIRE_PIXELS();
  const auto& cars = catalogue().GetCarData().itemDatas;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    engine::GameObject* car = engine::Instantiate(Constant::CarTemplate(cars[i].id));
    ASSERT_NE(car, nullptr);
    // Cars stand 3.4 apart and 4.5 is the middle index of ten: car 0 lands at x = -15.3, car 9 at
    // 15.3. With another number of cars the row would sit off centre.
    const float x = (static_cast<float>(i) - 4.5f) * 3.4f;
    // Yaw 150 points the nose towards the camera's side, 30 degrees off straight, so front and
    // flank both show. The car starts above the ground and drops onto its wheels during the frames
    // stepped before the capture.
    car->GetComponent<engine::CarController>()->Teleport({x, 1.2f, 0}, engine::Quaternion::Euler(0, 150, 0));
  }
  const auto& drivers = catalogue().GetCharData().itemDatas;
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    engine::GameObject* person = engine::Instantiate(Constant::CharacterTemplate(drivers[i].id));
    ASSERT_NE(person, nullptr);
    // The same centring for seven drivers, from x = -6.6 to 6.6, on a line between the cars and
    // the camera.
    person->transform().SetPosition({(static_cast<float>(i) - 3) * 2.2f, 0, -5.5f});
    person->transform().SetEulerAngles({0, 180, 0});
  }
  engine::GameObject& eye = engine::CreateGameObject("Main Camera");
  eye.transform().SetPosition({0, 5.5f, -21});
  eye.transform().LookAt({0, 0.6f, -1});
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 50;
  StepFrames(40);  // settled on their suspension
  ASSERT_TRUE(engine::WritePng(renderer().Capture(camera), PicturePath("car_templates")));
}

class HudPictureGpuTest : public ContentFixture<testing_support::RenderFixture> {
 protected:
  HudPictureGpuTest() : ContentFixture(1280, 720) { GroundToSee(); }
};

TEST_F(HudPictureGpuTest, TheRampHudOverACarOnTheGround) {
  REQUIRE_PIXELS();
  engine::InputSystem input(engine());
  engine::CanvasRenderer interface(renderer());
  engine().AddSystem(interface);
  engine::GameObject* object = engine::Instantiate("Car/car_2");
  auto& car = *object->GetComponent<engine::CarController>();
  car.Teleport({0, 1, 0}, engine::Quaternion::identity());
  engine::PlayerVehicles::SetCurrent(&car);
  // Throttle and boost are set by hand below, so the car must not take its controls from the input
  // that receives the injected touch.
  car.usePlayerInput = false;
  UIRampGamePlayManager& screen = GamePlayScreen::BuildRamp();
  input.InjectPointer({5, 5}, true);  // touch was used last: the pedals show
  StepFrames(1);
  input.InjectPointer({5, 5}, false);
  screen.SwitchControl(false);
  screen.timeMissionProgress->gameObject().SetActive(true);
  screen.timeMissionProgress->progressText->SetText("00:42");
  car.nitro = 70;
  car.throttle = 1;
  // The car gathers speed before the boost goes on, and the boost is still on when the picture is
  // taken.
  StepSeconds(2.5);
  car.boost = true;
  StepSeconds(0.5);
  ASSERT_TRUE(engine::WritePng(renderer().Capture(*engine::Camera::main()), PicturePath("hud_ramp")));
  // The canvas renderer is a local of this test while the engine belongs to the fixture, so it
  // must leave the engine before it goes out of scope.
  engine().RemoveSystem(interface);
  engine::PlayerVehicles::SetCurrent(nullptr);
}

}  // namespace
}  // namespace scenes
