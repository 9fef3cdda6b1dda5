// The car's paint and wheels when it is made and when the garage changes them: the player's stored colour
// and wheel on an owned car, the template's own otherwise.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/ColorUtility.h"
#include "gameplay/rig/CarColorController.h"
#include "gameplay/rig/CarWheelChangeController.h"
#include "tests/gameplay/rig/RigFixture.h"

namespace Base::Brimwood {
namespace {

// Builds cars with the paint and wheel controllers on them and checks which colour and wheel they
// wear as they wake and after a change. What the player has stored is written before Car is
// called, because the controllers read it when the car is built. Ownership decides whether the
// stored choice counts; otherwise the car shows this paint and wheel 0. Storing a wheel and
// mounting one are separate calls, and the last test keeps them apart.
constexpr engine::Color kTemplatePaint{0.2f, 0.4f, 0.6f};

class CarPaintAndWheelsTest : public RigFixture {
 protected:
  CarPaintAndWheelsTest() {
    // Each wheel in the catalogue gets a template that makes an object named after its id, such as
    // W4, so a mounted wheel can be told by its name. The lambda copies the name because it is
    // called long after this loop pass has ended.
    for (const WheelItemData& wheel : catalogue().GetWheelData().itemDatas) {
      const std::string name = "W" + std::to_string(wheel.id);
      world().RegisterTemplate(wheel.wheelGO, [name](engine::Transform* parent) -> engine::GameObject& {
        return engine::CreateGameObject(name, parent);
      });
    }
  }
  /// A car of catalogue id `id` with the paint and wheel controllers woken on it.
  engine::CarController& Car(int id) {
    // Waking waits until the function returns, by which time the identifier has its type and id
    // and the controllers have their references.
    engine::World::Build build(world());
    engine::CarBlueprint blueprint;
    blueprint.paint = kTemplatePaint;
    engine::CarController& car = testing_support::ParkedCar({}, blueprint);
    auto& identifier = car.gameObject().AddComponent<ItemIdentifier>();
    identifier.type = ItemType::Car;
    identifier.id = id;
    paint = car.gameObject().AddComponent<CarColorController>();
    paint->meshColor = car.transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>();
    wheels = car.gameObject().AddComponent<CarWheelChangeController>();
    wheels->carController = car;
    return car;
  }
  static std::string WheelModel(const engine::CarController& car) {
    const engine::Transform* pivot = car.wheelPivot(0);
    // Exactly one child is required, so a new wheel mounted on top of an old one gives an empty
    // name and fails the comparison.
    return pivot->childCount() == 1 ? pivot->GetChild(0).gameObject().name() : "";
  }
  // Writes to the user data directly, which lets a test store damaged text or a colour for a car
  // that is not owned. Without an entry for the id nothing is written.
  static void StoreColour(int id, const std::string& text) {
    for (UserCarData& car : progress()._userData.cars)
      if (car.id == id) car.carColor = text;
  }

  engine::Ref<CarColorController> paint;
  engine::Ref<CarWheelChangeController> wheels;
};

TEST_F(CarPaintAndWheelsTest, AnOwnedCarWearsItsStoredColourAndOtherwiseTheTemplatePaint) {
  struct Case {
    const char* what;
    bool owned;
    const char* stored;
    engine::Color expected;
  };
  // The locked row stores a valid red and still expects the template's paint, so it is ownership
  // that decides there and not the text.
  const Case cases[] = {
      {"owned, nothing stored", true, "", kTemplatePaint},
      {"owned, pure red", true, "#FF0000", {1, 0, 0, 1}},
      {"owned, damaged text", true, "#XYZ", kTemplatePaint},
      {"locked", false, "#FF0000", kTemplatePaint},
  };
  // Each case takes a new id, so a car owned in one case does not count as owned in the next.
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.owned) Own(ItemType::Car, id);
    StoreColour(id, c.stored);
    Car(id);
    EXPECT_EQ(paint->GetCarColor(), c.expected);
    EXPECT_EQ(paint->carID, id);
    ++id;
  }
}

TEST_F(CarPaintAndWheelsTest, ASavedColourIsStoredAsSixHexDigitsWithoutAlpha) {
  Car(0);
  paint->SaveUserColor({0, 1, 0, 0.5f});
  EXPECT_EQ(progress().GetCarColor(Item(ItemType::Car, 0)), "#00FF00");
  // The alpha of 0.5 is not stored, so the colour reads back opaque.
  EXPECT_EQ(paint->GetUserColor(), (engine::Color{0, 1, 0, 1}));
  paint->SetCarColor({0, 0, 1, 1});
  EXPECT_EQ(paint->GetCarColor(), (engine::Color{0, 0, 1, 1}));
}

TEST_F(CarPaintAndWheelsTest, AnOwnedCarMountsItsStoredWheelAndALockedOneWheelZero) {
  Own(ItemType::Car, 3);
  progress().SetCarWheel(3, 4);
  EXPECT_EQ(WheelModel(Car(3)), "W4");
  // Car 6 was never given to the player, so it takes wheel 0.
  EXPECT_EQ(WheelModel(Car(6)), "W0");
}

TEST_F(CarPaintAndWheelsTest, SetWheelsReplacesAllFourAndAnUnknownWheelKeepsThem) {
  engine::CarController& car = Car(0);
  wheels->SetWheels(5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(car.wheelPivot(i)->GetChild(0).gameObject().name(), "W5");
  // The catalogue has no wheel 42; the mounted wheels must survive the failed lookup, which is
  // reported in the log.
  wheels->SetWheels(42);
  EXPECT_EQ(WheelModel(car), "W5");
  EXPECT_TRUE(log().Contains("CarWheelChangeController: no wheel template for wheel 42"));
  wheels->SetUserWheels(2);
  EXPECT_EQ(wheels->GetUserWheel(), 2);
  EXPECT_EQ(WheelModel(car), "W5");  // storing a choice does not mount it
}

}  // namespace
}  // namespace Base::Brimwood
