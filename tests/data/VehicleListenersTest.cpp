// The scene listeners of the vehicle collections: the current vehicle's model with its wheels and paint,
// rust on wheel materials, the paint's upgrade flash and glass materials. No GL: materials are plain data.
#include <gtest/gtest.h>

#include "data/profile/DataManager.h"
#include "data/vehicle/GlassDatasListener.h"
#include "data/vehicle/PaintDatasListener.h"
#include "data/vehicle/VehicleDatasListener.h"
#include "data/vehicle/WheelDatasListener.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Transform;

// Drives the scene listeners from the shared collections in DataManager and checks what they do to
// models and materials. Selecting a vehicle makes the garage listener build its model, whose wheel
// and paint listeners then apply the parts named in the vehicle's attachment list. Wheels, paint
// and glass can also be changed directly through their own data or events. Colours are compared
// with a small tolerance, and alpha is left out of the comparison.
void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f);
  EXPECT_NEAR(actual.g, expected.g, 1e-3f);
  EXPECT_NEAR(actual.b, expected.b, 1e-3f);
}

// Sets up two cars with the same parts, of which only the first is owned, so that differences
// between them come from ownership alone. The collections are static and must be in place before a
// listener is created.
class VehicleListenersTest : public testing_support::EngineFixture {
 protected:
  VehicleListenersTest() {
    // A car: two wheel positions with their listener, a painted body.
    auto car = [](Transform* parent) -> GameObject& {
      GameObject& root = engine::CreateGameObject("Car", parent);
      // The wheel listener sits on a child object, so the tests must search the children for it,
      // while the paint listener is on the root.
      auto& wheels = engine::CreateGameObject("Wheels", &root.transform()).AddComponent<WheelDatasListener>();
      for (const char* name : {"FrontLeft", "FrontRight"}) {
        wheels.wheelPosList.emplace_back(engine::CreateGameObject(name, &wheels.transform()).transform());
      }
      // Created inside the lambda, so each car gets its own body material and painting one leaves
      // the other alone.
      root.AddComponent<PaintDatasListener>().materials = {std::make_shared<Material>()};
      return root;
    };
    world().RegisterTemplate("car_a", car);
    world().RegisterTemplate("car_b", car);
    // All wheels get the one material held by the fixture. The lambda reads it through this when a
    // wheel is built, so the fixture has to outlive its use.
    world().RegisterTemplate("wheel_big", [this](Transform* parent) -> GameObject& {
      GameObject& wheel = engine::CreateGameObject("Wheel", parent);
      wheel.AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Cylinder(), wheelMaterial);
      return wheel;
    });

    auto vehicles = std::make_shared<VehicleDatas>();
    vehicles->list.resize(2);
    for (int i = 0; i < 2; ++i) {
      VehicleBase& v = vehicles->list[i];
      v.name = v.id = i == 0 ? "car_a" : "car_b";
      // These names refer to the name field of the wheel and paint collections, not to the
      // template ids: "Big" leads to "wheel_big".
      v._specialList = {{VehicleBase::kWheel, "Big"}, {VehicleBase::kPaint, "Red"}};
    }
    vehicles->list[0].isOwner = vehicles->list[0].isSelected = true;
    auto wheels = std::make_shared<WheelDatas>();
    wheels->list.resize(2);
    wheels->list[0].name = "Small";
    wheels->list[0].id = "wheel_small";  // no template
    wheels->list[1].name = "Big";
    wheels->list[1].id = "wheel_big";
    auto paints = std::make_shared<PaintDatas>();
    paints->list.resize(1);
    paints->list[0].name = paints->list[0].id = "Red";
    paints->list[0].color = {1, 0, 0, 1};
    DataManager::VehicleDatas = vehicles;
    DataManager::WheelDatas = wheels;
    DataManager::PaintDatas = paints;
  }
  // Static pointers would carry this test's collections into the next one. They are cleared before
  // the base fixture is torn down, as a derived destructor runs first.
  ~VehicleListenersTest() override {
    DataManager::VehicleDatas = nullptr;
    DataManager::WheelDatas = nullptr;
    DataManager::PaintDatas = nullptr;
  }

  std::shared_ptr<Material> wheelMaterial = std::make_shared<Material>(Color(0.2f, 0.2f, 0.2f));
};

TEST_F(VehicleListenersTest, ShowsTheCurrentVehicleWithItsWheelsAndPaintOnlyWhenOwned) {
  // Adding the component is enough to show the current vehicle; the checks below run without
  // stepping a frame.
  auto& garage = engine::CreateGameObject("Garage").AddComponent<VehicleDatasListener>();
  GameObject* car = garage.currentGO.get();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->transform().parent(), &garage.transform());
  EXPECT_EQ(garage.currentData->id, "car_a");
  auto* wheels = car->GetComponentInChildren<WheelDatasListener>();
  // The listening flag is on because the vehicle is owned; the unowned car at the end of this test
  // has it off.
  ASSERT_TRUE(wheels && wheels->isListener());
  ASSERT_EQ(wheels->objectList.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Wheel i hangs under position i, so the two lists must keep the same order.
    EXPECT_EQ(wheels->objectList[i]->transform().parent(), wheels->wheelPosList[i].get());
  }
  auto* paint = car->GetComponent<PaintDatasListener>();
  ExpectNear(paint->materials[0]->GetColor("_Color"), Color(1, 0, 0));
  EXPECT_TRUE(log().Contains("Wheel OnDataChanged: Big"));
  EXPECT_TRUE(log().Contains("Paint OnDataChanged: Red"));

  // The listener follows the wheel collection: a wheel without a model takes the old wheels away.
  engine::Ref<GameObject> oldWheel = wheels->objectList[0];
  // Selecting the wheel in its own collection reaches the car without going through the vehicle.
  // The old wheel is held as a Ref, which tests false once its object is gone, where a plain
  // pointer would dangle.
  DataManager::WheelDatas->current(&DataManager::WheelDatas->list[0]);
  StepFrames(1);
  EXPECT_FALSE(oldWheel);
  EXPECT_TRUE(wheels->objectList.empty());
  // The data is taken over even when there is no model to show for it.
  EXPECT_EQ(wheels->wheelBase->name, "Small");

  // Another vehicle, not owned: its model replaces the old one, its parts stay off.
  engine::Ref<GameObject> oldCar = garage.currentGO;
  // Selecting a vehicle does not require owning it, so the player can look at one before having
  // it.
  DataManager::VehicleDatas->current(&DataManager::VehicleDatas->list[1]);
  StepFrames(1);
  EXPECT_FALSE(oldCar);
  ASSERT_TRUE(garage.currentGO);
  auto* unowned = garage.currentGO->GetComponentInChildren<WheelDatasListener>();
  EXPECT_FALSE(unowned->isListener());
  EXPECT_TRUE(unowned->objectList.empty());
}

TEST_F(VehicleListenersTest, WheelRustFollowsTheCurveClampedOnTheWheelsOwnMaterials) {
  // Built straight from the template, without a garage, so the wheel data has to be handed to the
  // listener by hand below.
  GameObject& car = *engine::Instantiate("car_a");
  auto& wheels = *car.GetComponentInChildren<WheelDatasListener>();
  // The curve runs from 0 at 0 to 2 at 1, so its upper half exceeds the allowed amount: 0.25 gives
  // 0.5, while 0.75 gives 1.5 and is cut to 1.
  wheels.rustyCurve = {{{0, 0}, {1, 2}}};
  wheels.OnDataChanged(DataManager::WheelDatas->list[1]);
  // Two positions with one material per wheel make two entries. They exist only after the wheels
  // have been built.
  ASSERT_EQ(wheels.rustyMaterials.size(), 2u);
  const struct { float value, amount; } cases[] = {{0.25f, 0.5f}, {0.75f, 1.0f}, {-1.0f, 0.0f}};
  for (const auto& c : cases) {
    wheels.SetRusty(c.value);
    for (const auto& m : wheels.rustyMaterials) EXPECT_FLOAT_EQ(m->GetFloat("_Rusty"), c.amount) << c.value;
  }
  // Rust is written to copies belonging to the wheels, so the material given to the template keeps
  // its value.
  EXPECT_EQ(wheelMaterial->GetFloat("_Rusty"), 0.0f) << "the template's material is shared by every wheel";

  // The 9 is a marker that shows whether SetRusty writes at all. The loop above ended with -1, so
  // repeating -1 is skipped and the marker survives; forcing it writes 0 again.
  wheels.rustyMaterials[0]->SetFloat("_Rusty", 9);
  wheels.SetRusty(-1.0f);
  EXPECT_EQ(wheels.rustyMaterials[0]->GetFloat("_Rusty"), 9.0f) << "unchanged value, not forced";
  wheels.SetRusty(-1.0f, true);
  EXPECT_EQ(wheels.rustyMaterials[0]->GetFloat("_Rusty"), 0.0f);
}

TEST_F(VehicleListenersTest, PaintFlashesWhiteOnUpgradesOnlyWhileEnabled) {
  auto& paint = engine::CreateGameObject("Body").AddComponent<PaintDatasListener>();
  auto body = std::make_shared<Material>();
  paint.materials = {body};
  // Gives the body its red, the colour that a flash has to return to.
  paint.OnDataChanged(DataManager::PaintDatas->list[0]);
  UpgradeItem upgrade;

  VehicleBase::OnUpgradeChanged(upgrade);
  // The flash reaches full white at the end of its first phase. The extra 0.05 seconds in the
  // second wait lets the fade finish before the colour is checked.
  StepSeconds(PaintDatasListener::kFlashIn);
  ExpectNear(body->color(), Color::white());
  StepSeconds(PaintDatasListener::kFlashOut + 0.05);
  ExpectNear(body->color(), Color(1, 0, 0));

  VehicleBase::OnUpgradeChanged(upgrade);
  StepSeconds(0.1);
  // Disabling in mid-flash must restore the paint at once, with no further frame stepped.
  paint.SetEnabled(false);
  // A flash cut short leaves the paint colour.
  ExpectNear(body->color(), Color(1, 0, 0));
  // The event is static and still raised while the component is disabled, so it has to be ignored
  // there.
  VehicleBase::OnUpgradeChanged(upgrade);
  StepSeconds(0.2);
  ExpectNear(body->color(), Color(1, 0, 0));
}

TEST_F(VehicleListenersTest, GlassTakesKnownMaterialsWhileListening) {
  auto& glass = engine::CreateGameObject("Windows").AddComponent<GlassDatasListener>();
  auto tinted = std::make_shared<Material>(Color(0, 0, 0, 0.5f));
  auto clear = std::make_shared<Material>(Color(1, 1, 1, 0.2f));
  // The key is what an element's material field is matched against; its name serves only for the
  // log line.
  glass.materials = {{"tinted", tinted}, {"clear", clear}};
  for (int i = 0; i < 2; ++i) {
    // Both panes start with the clear material, so a switch to tinted can be seen.
    glass.renderList.emplace_back(
        engine::CreateGameObject("Pane", &glass.transform())
            .AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Box(), clear));
  }
  // Raises the collection's static event directly, so no glass collection is needed.
  auto raise = [](const std::string& material) {
    GlassBase element;
    element.name = material + " glass";
    element.material = material;
    ItemDatas<GlassBase>::OnChanged(element);
  };

  raise("tinted");
  EXPECT_EQ(glass.renderList[0]->sharedMaterial(), clear) << "not listening yet";
  glass.isListener(true);
  raise("tinted");
  for (const auto& r : glass.renderList) EXPECT_EQ(r->sharedMaterial(), tinted);
  EXPECT_TRUE(log().Contains("Glass OnDataChanged: tinted glass"));
  raise("frosted");
  EXPECT_EQ(glass.renderList[1]->sharedMaterial(), tinted) << "an unknown material changes nothing";
  glass.isListener(false);
  // "clear" is a known material, so only the switched-off listening can explain why tinted stays.
  raise("clear");
  EXPECT_EQ(glass.renderList[1]->sharedMaterial(), tinted);
}

}  // namespace
}  // namespace Base
