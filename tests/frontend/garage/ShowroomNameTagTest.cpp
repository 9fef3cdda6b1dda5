// The showroom's name tag: on the floor in front of the car while the camera is on the car, of the
// character while it is on the character, renamed and moved as the garage browses, away in every other
// view.
#include <gtest/gtest.h>

#include <string>

#include "core/Constant.h"
#include "data/catalogue/BaseItemData.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "frontend/garage/MainMenuInstance.h"
#include "frontend/garage/WorldLabel.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

using engine::Vector3;

BaseItemData Item(ItemType type, std::int32_t id, std::string name) {
  BaseItemData item;
  item.itemType = type;
  item.id = id;
  item.itemName = std::move(name);
  return item;
}

class ShowroomNameTagTest : public testing_support::EngineFixture {
 protected:
  ShowroomNameTagTest() {
    engine::GameObject& root = engine::CreateGameObject("Showroom");
    showroom_ = &root.AddComponent<MainMenuInstance>();
    // The tag lives on the turntable, turned a little as a turn back to the front is under way.
    engine::GameObject& turntable = engine::CreateGameObject("Container", &root.transform());
    // With the turntable turned, its axes differ from the world's, so the position checks below
    // hold only in its local space. That is why Spot reads the local position.
    turntable.transform().SetLocalEulerAngles({0, 25, 0});
    showroom_->carContainer = engine::CreateGameObject("CarContainer", &turntable.transform()).transform();
    engine::GameObject& stand = engine::CreateGameObject("CharContainer", &turntable.transform());
    stand.transform().SetLocalPosition(kCharacterStand);
    showroom_->charContainer = stand.transform();
    tag_ = &engine::CreateGameObject("NameTag", &turntable.transform()).AddComponent<WorldLabel>();
    showroom_->nameTag = *tag_;
    // The templates are registered before the ChangeModels calls below, so the models of the first
    // car and the driver can already be found by name.
    Model(Constant::CarTemplate(rookie_.id), {1.8f, 1.4f, kRookieLength});
    Model(Constant::CarTemplate(boulder_.id), {2.2f, 2.4f, kBoulderLength});
    Model(Constant::CharacterTemplate(driver_.id), {0.6f, 1.8f, 0.4f});
    showroom_->ChangeModels(rookie_);
    showroom_->ChangeModels(driver_);
  }

  /// A template of one box of `size` standing on its origin.
  void Model(const std::string& name, Vector3 size) {
    // The size is captured by value because the world keeps the lambda and runs it after Model has
    // returned.
    world().RegisterTemplate(name, [size](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& model = engine::CreateGameObject("Model", parent);
      engine::GameObject& body = engine::CreateGameObject("Body", &model.transform());
      // The box is raised by half its height so that its underside rests on the origin: a body 1.4
      // high is centred at 0.7.
      body.transform().SetLocalPosition({0, size.y / 2, 0});
      body.AddComponent<engine::MeshRenderer>().mesh = engine::ProceduralMesh::Box(size);
      return model;
    });
  }
  bool Shown() const { return tag_->gameObject().activeSelf(); }
  /// Where the tag stands on the turntable.
  Vector3 Spot() const { return tag_->transform().localPosition(); }

  // The stand is off to the side of the car at x = 0, so the tag's x tells which of the two models
  // it is standing by.
  static constexpr Vector3 kCharacterStand{-2, 0, 1};
  static constexpr float kRookieLength = 4, kBoulderLength = 5;
  // The items are initialised before the constructor body runs, which is what lets it use their
  // ids for the template names.
  BaseItemData rookie_ = Item(ItemType::Car, 0, "Rookie");
  BaseItemData boulder_ = Item(ItemType::Car, 4, "Boulder");
  BaseItemData driver_ = Item(ItemType::Character, 2, "Mia");
  // Both pointers are non-owning: the components belong to objects in the fixture's world.
  MainMenuInstance* showroom_ = nullptr;
  WorldLabel* tag_ = nullptr;
};

TEST_F(ShowroomNameTagTest, NamesTheModelInViewOnTheFloorInFrontOfIt) {
  showroom_->ChangeCamera(Constant::CarGaraCM);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(tag_->text(), "Rookie");
  EXPECT_NEAR(Spot().x, 0, 1e-4f);
  // The car is centred on its container, so its front is at z = 2 and the tag has to be beyond
  // that.
  EXPECT_GT(Spot().z, kRookieLength / 2) << "in front of the car, not inside it";
  EXPECT_LT(Spot().y, 1.4f / 2) << "below the car's roof line";

  showroom_->ChangeCamera(Constant::CharacterGaraCM);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(tag_->text(), "Mia");
  EXPECT_NEAR(Spot().x, kCharacterStand.x, 1e-4f);
  // The character is 0.4 deep and stands at z = 1, so its front is at 1.2.
  EXPECT_GT(Spot().z, kCharacterStand.z + 0.2f);
  EXPECT_LT(Spot().y, 1.8f / 2);
}

TEST_F(ShowroomNameTagTest, BrowsingRenamesAndMovesItOnlyForTheKindInView) {
  showroom_->ChangeCamera(Constant::CarGaraCM);
  // Kept as a copy, since the tag moves when the longer car comes in.
  const Vector3 beforeRookie = Spot();
  showroom_->ChangeModels(boulder_);
  EXPECT_EQ(tag_->text(), "Boulder");
  // The cars are 5 and 4 long, so the front moves out by half the difference, 0.5. The gap between
  // car and tag stays the same.
  EXPECT_NEAR(Spot().z - beforeRookie.z, (kBoulderLength - kRookieLength) / 2, 1e-4f)
      << "a longer car puts it further out";

  showroom_->ChangeCamera(Constant::CharacterGaraCM);
  // The car is swapped while the camera is on the character. The tag must keep the driver's name
  // now and pick up the new car only when the camera returns to it.
  showroom_->ChangeModels(rookie_);
  EXPECT_EQ(tag_->text(), "Mia");
  showroom_->ChangeCamera(Constant::CarGaraCM);
  EXPECT_EQ(tag_->text(), "Rookie");
  EXPECT_NEAR(Spot().z, beforeRookie.z, 1e-4f);
}

TEST_F(ShowroomNameTagTest, IsAwayInEveryOtherView) {
  EXPECT_FALSE(Shown()) << "nothing is named before the garage opens";
  for (std::string_view view :
       {Constant::defaultMainMenuCM, Constant::FreeLockPaintCM, Constant::WheelGaraCM}) {
    SCOPED_TRACE(view);
    // Each pass goes back to the car view first, so the tag starts from a view that shows it.
    // Otherwise a later view could pass merely because the one before had already hidden the tag.
    showroom_->ChangeCamera(Constant::CarGaraCM);
    showroom_->ChangeCamera(view);
    EXPECT_FALSE(Shown());
  }
}

}  // namespace
}  // namespace Base::Brimwood
