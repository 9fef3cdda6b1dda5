// The content templates: every catalogue car, character and wheel is a data file turned into a template
// carrying what its rig needs; a bad file is refused with one line and the default look.
#include "scenes/templates/ContentTemplates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "core/Constant.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "gameplay/hud/WrongTurnAlert.h"
#include "gameplay/rig/CarAdsController.h"
#include "gameplay/rig/CarBrake.h"
#include "gameplay/rig/CarCOMController.h"
#include "gameplay/rig/CarColorController.h"
#include "gameplay/rig/CarNitroController.h"
#include "gameplay/rig/CarShadowController.h"
#include "gameplay/rig/CarWheelChangeController.h"
#include "gameplay/rig/ItemIdentifier.h"
#include "gameplay/rig/WindVfxController.h"
#include "scenes/templates/CarFile.h"
#include "scenes/templates/CharacterFile.h"
#include "scenes/templates/DataFile.h"
#include "tests/scenes/templates/ContentFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace scenes {
namespace {

using namespace Base::Brimwood;

class ContentTemplatesTest : public ContentFixture<testing_support::EngineFixture> {
 protected:
  engine::GameObject& Make(const std::string& name) {
    engine::GameObject* object = engine::Instantiate(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // The path is walked child by child from the root, as in "Model/Torso". Each step is
  // dereferenced unchecked, so the path must name an existing child that has a renderer with a
  // material.
  static engine::Color ColourOf(const engine::GameObject& root, std::string_view path) {
    return root.transform()
        .Find(path)
        ->gameObject()
        .GetComponent<engine::MeshRenderer>()
        ->sharedMaterial()
        ->color();
  }
};

TEST_F(ContentTemplatesTest, EveryCatalogueItemHasItsTemplate) {
  for (const CarItemData& car : catalogue().GetCarData().itemDatas)
    EXPECT_NE(engine::Resources::LoadTemplate(Constant::CarTemplate(car.id)), nullptr) << car.itemName;
  for (const CharacterItemData& character : catalogue().GetCharData().itemDatas)
    EXPECT_NE(engine::Resources::LoadTemplate(Constant::CharacterTemplate(character.id)), nullptr)
        << character.itemName;
  // A wheel's entry holds its template name itself, while car and character names are built from
  // the id.
  for (const WheelItemData& wheel : catalogue().GetWheelData().itemDatas)
    EXPECT_NE(engine::Resources::LoadTemplate(wheel.wheelGO), nullptr) << wheel.itemName;
  // A refused file still yields a template with the default look, so the null checks above would
  // pass for it. The log is what tells a shipped file that was read from one that was replaced.
  EXPECT_FALSE(log().ContainsFragment("refused"));
}

TEST_F(ContentTemplatesTest, ACarTemplateCarriesEveryComponentOfThePlayersCar) {
  engine::GameObject& car = Make("Car/car_3");
  EXPECT_EQ(car.name(), "car_3");
  EXPECT_EQ(car.tag, Constant::PLAYER_TAG);
  EXPECT_EQ(car.transform().Find("Cabin")->gameObject().tag, "Untagged");  // one touch counts once
  const auto* identifier = car.GetComponent<ItemIdentifier>();
  ASSERT_NE(identifier, nullptr);
  EXPECT_EQ(identifier->type, ItemType::Car);
  EXPECT_EQ(identifier->id, 3);
  auto* controller = car.GetComponent<engine::CarController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->wheelCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(controller->wheelPivot(i)->childCount(), 1);  // a visible wheel each

  const auto* paint = car.GetComponent<CarColorController>();
  ASSERT_NE(paint, nullptr);
  // Compared by address: the paint has to act on the renderer of this car's own body, not merely
  // on one that looks the same.
  EXPECT_EQ(paint->meshColor.get(),
            car.transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>());
  EXPECT_EQ(paint->carID, 3);
  // Each rig component below must refer to the controller or child of this same instance; a
  // reference to another car's would leave this one without its effect.
  EXPECT_EQ(car.GetComponent<CarWheelChangeController>()->carController.get(), controller);
  EXPECT_EQ(car.GetComponent<CarNitroController>()->car.get(), controller);
  EXPECT_EQ(car.GetComponent<CarCOMController>()->carControllerV3.get(), controller);
  EXPECT_EQ(car.GetComponent<CarShadowController>()->shadow.get(),
            &car.transform().Find("shadow")->gameObject());
  EXPECT_EQ(car.GetComponent<CarBrake>()->carController.get(), controller);
  const auto* ads = car.GetComponent<CarAdsController>();
  ASSERT_TRUE(ads->adsGO);
  // The object has to exist but start switched off, as does the wind effect below.
  EXPECT_FALSE(ads->adsGO->activeSelf());
  const auto* wind = car.GetComponent<WindVfxController>();
  EXPECT_EQ(wind->car.get(), controller);
  ASSERT_TRUE(wind->windVfx);
  EXPECT_FALSE(wind->windVfx->activeSelf());
  EXPECT_NE(car.GetComponent<WrongTurnAlert>(), nullptr);
}

TEST_F(ContentTemplatesTest, EachCarHasItsOwnShapeAndColours) {
  // Body size and paint form one key, and the set drops repeats. Two cars may share a size or a
  // paint, but if they share both, the set ends up smaller than the catalogue and the last check
  // fails.
  std::set<std::tuple<float, float, float, float, float, float>> looks;
  for (const CarItemData& item : catalogue().GetCarData().itemDatas) {
    const CarModel model = CarFile::Load(item.id);
    // Ties the file to the catalogue entry with the same id. It also catches a refused file, whose
    // fallback name would be of the form "car_3".
    EXPECT_EQ(model.blueprint.name, item.itemName);
    EXPECT_FALSE(model.parts.empty()) << item.itemName;
    const auto& b = model.blueprint;
    looks.insert({b.bodySize.x, b.bodySize.y, b.bodySize.z, b.paint.r, b.paint.g, b.paint.b});
    engine::GameObject& car = Make(Constant::CarTemplate(item.id));
    EXPECT_EQ(ColourOf(car, "Body"), b.paint);
    EXPECT_EQ(ColourOf(car, "Cabin"), b.cabinColor);
  }
  EXPECT_EQ(looks.size(), catalogue().GetCarData().itemDatas.size());
}

TEST_F(ContentTemplatesTest, ACharacterIsACapsulePersonWaitingForThePlayer) {
  engine::GameObject& person = Make("Character/char_4");
  const CharacterLook look = CharacterFile::Load(4);
  EXPECT_EQ(person.name(), "char_4");
  EXPECT_EQ(person.GetComponent<ItemIdentifier>()->id, 4);
  const auto* walker = person.GetComponent<engine::PlayerCharacter>();
  ASSERT_NE(walker, nullptr);
  // The walking component is present but disabled, so a freshly made person does not walk until
  // something enables it.
  EXPECT_FALSE(walker->enabled());
  EXPECT_EQ(walker->height, look.height);
  EXPECT_EQ(ColourOf(person, "Model/Torso"), look.shirt);
  EXPECT_EQ(ColourOf(person, "Model/Head"), look.skin);
  EXPECT_EQ(ColourOf(person, "Model/Leg"), look.trousers);
  // The head's centre sits at 91.5% of the height in the file, so a person 1.8 tall has it at
  // about 1.65. This reads a world position, which equals the height above the feet because the
  // person has not been moved from the origin.
  EXPECT_NEAR(person.transform().Find("Model/Head")->position().y, look.height * 0.915f, 0.01f);
}

TEST_F(ContentTemplatesTest, ChangingWheelsChangesTheCarsLook) {
  engine::GameObject& car = Make("Car/car_0");
  auto& wheels = *car.GetComponent<CarWheelChangeController>();
  // The path is looked up again on each call, so the second reading finds whichever rim is on the
  // car after the change.
  auto rim = [&] { return ColourOf(car, "WheelFL/Wheel/Tyre/Rim"); };
  const engine::Color standard = rim();
  wheels.SetWheels(6);
  EXPECT_NE(rim(), standard);
  // No frame is stepped after SetWheels, so the old wheel must already be gone from the pivot
  // instead of lingering beside the new one. The colour was read at the front left; this looks at
  // another pivot.
  EXPECT_EQ(car.GetComponent<engine::CarController>()->wheelPivot(3)->childCount(), 1);
}

TEST(CarFileTest, ABadFieldIsRefusedNamingTheFileAndTheField) {
  const nlohmann::json good = nlohmann::json::parse(*engine::Resources::ReadText("cars/0.json"));
  // The unchanged file must pass first; otherwise a case below could be refused for a reason other
  // than the field it breaks.
  ASSERT_NO_THROW(CarFile::Read(good, "cars/0.json"));
  struct Case {
    const char* pointer;
    nlohmann::json value;  // null removes the field
    const char* message;
  };
  // A wrong type and a value out of range share one message, as the two mass cases show. The
  // pointer "/parts/1/size" is reported as "parts[1].size", with the array index in brackets.
  const Case cases[] = {
      {"/mass", nullptr, "cars/0.json: field 'mass': missing"},
      {"/mass", "heavy", "cars/0.json: field 'mass': expected a number in 200..6000"},
      {"/mass", 1e6, "cars/0.json: field 'mass': expected a number in 200..6000"},
      {"/body/size", {1, 2}, "cars/0.json: field 'body.size': expected [x, y, z], each in 0.3..6"},
      {"/body/color", "red", "cars/0.json: field 'body.color': expected a colour \"#RRGGBB\""},
      {"/wheels/drive", "both",
       "cars/0.json: field 'wheels.drive': expected one of \"front\", \"rear\", \"all\""},
      {"/parts/1/size", nullptr, "cars/0.json: field 'parts[1].size': missing"},
      {"/version", 2, "cars/0.json: field 'version': expected 1"},
      {"/engine", 5, "cars/0.json: field 'engine': expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case starts from a fresh copy, so exactly one field is wrong at a time.
    nlohmann::json broken = good;
    const nlohmann::json::json_pointer pointer(c.pointer);
    if (c.value.is_null()) {
      // Removal goes through the parent: for "/parts/1/size" it is the object at "/parts/1", from
      // which "size" is erased. For "/mass" the parent is the whole document.
      broken[pointer.parent_pointer()].erase(pointer.back());
    } else {
      broken[pointer] = c.value;
    }
    try {
      CarFile::Read(broken, "cars/0.json");
      // Reached only when Read did not throw. Without it, a file accepted by mistake would pass
      // the case silently.
      ADD_FAILURE() << "accepted";
    } catch (const DataFileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Points the assets root at an empty temporary folder, so a test sees just the files it writes. It
// builds on EngineFixture directly, because ContentFixture would register the templates before
// those files exist.
class BadContentTest : public testing_support::EngineFixture {
 protected:
  // The old root is stored before the body replaces it.
  BadContentTest() : saved_(engine::Resources::AssetsRoot()) {
    std::filesystem::create_directories(assets_.path() / "cars");
    std::filesystem::create_directories(assets_.path() / "characters");
    engine::Resources::SetAssetsRoot(assets_.path());
  }
  // Runs before the members are destroyed, so the root is back in place by the time the temporary
  // folder goes.
  ~BadContentTest() override { engine::Resources::SetAssetsRoot(saved_); }
  void Write(const std::string& file, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a loader opens the file.
    std::ofstream(assets_.path() / file) << text;
  }

 private:
  testing_support::TempDir assets_;
  std::filesystem::path saved_;
};

// The parser answers a number beyond a double with its own kind of error: the file is refused like any
// malformed one instead of the exception ending the game.
TEST_F(BadContentTest, ANumberBeyondADoubleIsMalformed) {
  // A double ends near 1.8e308. The JSON is otherwise well formed, so the exponent alone causes
  // the refusal.
  Write("cars/4.json", R"({"version": 1, "name": "Boulder", "mass": 8e5524})");
  EXPECT_EQ(CarFile::Load(4).blueprint.name, "car_4");
  EXPECT_TRUE(log().ContainsFragment("Car file refused, using the default: cars/4.json: malformed"));
}

TEST_F(BadContentTest, AMalformedFileIsRefusedWithOneLineAndTheDefaultLook) {
  // Two different failures: the car's text breaks off inside an object and cannot be parsed, while
  // the character's parses but holds text where a number belongs.
  Write("cars/4.json", R"({"version": 1, "name": "Boulder", "body": {)");
  Write("characters/2.json", R"({"version": 1, "name": "Ravi", "height": "tall"})");
  const CarModel car = CarFile::Load(4);
  const CharacterLook driver = CharacterFile::Load(2);
  // The name comes from the id, not the "Boulder" that stands before the break: nothing from a
  // refused file is kept.
  EXPECT_EQ(car.blueprint.name, "car_4");
  EXPECT_EQ(car.blueprint.bodySize, engine::CarBlueprint{}.bodySize);
  EXPECT_TRUE(car.parts.empty());
  EXPECT_EQ(driver.name, "char_2");
  EXPECT_EQ(driver.height, CharacterLook{}.height);
  ASSERT_EQ(log().Lines().size(), 2u);
  EXPECT_TRUE(log().ContainsFragment("Car file refused, using the default: cars/4.json: malformed"));
  EXPECT_TRUE(log().Contains(
      "Character file refused, using the default: characters/2.json: field 'height': expected a number in "
      "1.3..2.1"));
  // Emptied so that the next check can only match a line written for car 7, whose file was never
  // created.
  log().Clear();
  EXPECT_EQ(CarFile::Load(7).blueprint.name, "car_7");
  EXPECT_TRUE(log().Contains("Car file refused, using the default: cars/7.json: cannot be read"));
  // The templates still build: the default car drives, the default driver walks.
  RegisterContentTemplates(world());
  EXPECT_NE(engine::Instantiate("Car/car_4"), nullptr);
  EXPECT_NE(engine::Instantiate("Character/char_2"), nullptr);
}

}  // namespace
}  // namespace scenes
