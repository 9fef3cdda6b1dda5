// The cosmetic randomisers: a non-player car's skin, the police officer's look, and the copy of the
// player's character with the follow camera on it.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "data/progress/UserDataManager.h"
#include "engine/app/Random.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "gameplay/rig/CarSkin.h"
#include "gameplay/rig/CharGenerate.h"
#include "gameplay/rig/PoliceOfficer.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

// Runs cosmetic components for one frame and compares what they changed with the shared materials,
// textures and templates they were given. Objects are made and their fields filled inside the
// scope of a World::Build, which closes before the frame is stepped, so the components find their
// settings complete. Where the choice is random, a test accepts each allowed result, offers a
// single option, or counts outcomes over many seeded rounds.
class CosmeticsTest : public testing_support::EngineFixture {
 protected:
  // Parts given the same pointer share one material, which lets a test tell by pointer whether a
  // part was switched to another one.
  static engine::MeshRenderer& Part(const char* name, std::shared_ptr<engine::Material> material) {
    return engine::CreateGameObject(name).AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Box(),
                                                                             std::move(material));
  }
  // Each call makes a new texture of the same size, so textures are told apart by address and not
  // by content.
  static std::shared_ptr<const engine::Texture> Texture() {
    return std::make_shared<const engine::Texture>(engine::Image(2, 2));
  }
};

TEST_F(CosmeticsTest, ARandomSkinReplacesTheBodyMaterialWhereverItIsUsedAndNothingElse) {
  auto body = std::make_shared<engine::Material>(engine::Color::white());
  auto glass = std::make_shared<engine::Material>(engine::Color::black());
  CarSkin* skin = nullptr;
  engine::MeshRenderer *door = nullptr, *hood = nullptr, *window = nullptr;
  {
    engine::World::Build build(world());
    door = &Part("Door", body);
    hood = &Part("Hood", body);
    window = &Part("Window", glass);
    skin = &engine::CreateGameObject("Skin").AddComponent<CarSkin>();
    // The window is listed as a car part too, yet it uses another material. It shows that a part
    // is reskinned because it carries CarMaterial, not merely because it is in the list.
    skin->carParts = {*door, *hood, *window};
    skin->CarMaterial = body;
    skin->carColors = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    skin->randomCarSkin = true;
  }
  StepFrames(1);
  ASSERT_NE(skin->carCloneMat, nullptr);
  EXPECT_NE(skin->carCloneMat, body);
  EXPECT_EQ(door->sharedMaterial(), skin->carCloneMat);
  EXPECT_EQ(hood->sharedMaterial(), skin->carCloneMat);
  EXPECT_EQ(window->sharedMaterial(), glass);
  const engine::Color picked = skin->carCloneMat->color();
  // The pick is not seeded here, so each of the three colours passes. Components given as 0 to 255
  // come back as 0 to 1: {255, 0, 0} reads as Color(1, 0, 0).
  EXPECT_TRUE(picked == engine::Color(1, 0, 0) || picked == engine::Color(0, 1, 0) ||
              picked == engine::Color(0, 0, 1));
  EXPECT_EQ(body->color(), engine::Color::white());  // the shared asset is untouched
}

TEST_F(CosmeticsTest, TexturesWinOverColoursAndNoRandomSkinLeavesTheCarAlone) {
  auto body = std::make_shared<engine::Material>();
  CarSkin *textured = nullptr, *plain = nullptr;
  engine::MeshRenderer* part = nullptr;
  {
    engine::World::Build build(world());
    part = &Part("Body", body);
    textured = &engine::CreateGameObject("Textured").AddComponent<CarSkin>();
    textured->CarMaterial = body;
    // A single texture makes the random pick certain. The red beside it must go unused, which is
    // why the clone's colour is later compared with that of the body material.
    textured->carTextures = {Texture()};
    textured->carColors = {{255, 0, 0}};
    textured->randomCarSkin = true;
    // This skin has parts, a material and a colour, and lacks only randomCarSkin. That flag alone
    // must keep it from making a clone.
    plain = &engine::CreateGameObject("Plain").AddComponent<CarSkin>();
    plain->carParts = {*part};
    plain->CarMaterial = body;
    plain->carColors = {{255, 0, 0}};
  }
  StepFrames(1);
  EXPECT_EQ(textured->carCloneMat->mainTexture, textured->carTextures[0]);
  EXPECT_EQ(textured->carCloneMat->color(), body->color());
  EXPECT_EQ(plain->carCloneMat, nullptr);
  EXPECT_EQ(part->sharedMaterial(), body);
}

TEST_F(CosmeticsTest, OfficersGetAMoustacheOrAHatWithGlassesAboutHalfTheTime) {
  // The fixed seed makes the counts below repeat from run to run.
  engine::Random::InitState(7);
  auto skin = std::make_shared<engine::Material>();
  const std::vector<std::shared_ptr<const engine::Texture>> textures = {Texture(), Texture(), Texture()};
  int moustaches = 0, hats = 0;
  // Raw addresses are enough to count distinct textures, because the textures vector keeps them
  // alive for the whole loop and no address can be reused.
  std::set<const engine::Texture*> skins;
  constexpr int kOfficers = 200;
  for (int i = 0; i < kOfficers; ++i) {
    PoliceOfficer* officer = nullptr;
    {
      engine::World::Build build(world());
      engine::GameObject& body = engine::CreateGameObject("Officer");
      officer = &body.AddComponent<PoliceOfficer>();
      officer->skinMaterial = skin;
      officer->skinTextures = textures;
      // Each accessory starts inactive, so one that is active after the frame was switched on by
      // the officer.
      auto hidden = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& part = engine::CreateGameObject(name, &body.transform());
        part.SetActive(false);
        return part;
      };
      officer->moustacheObject = hidden("Moustache");
      officer->hatObjects = {hidden("Cap"), hidden("Helmet")};
      officer->glassObject = hidden("Glasses");
    }
    StepFrames(1);
    // The flags add up as 0 or 1 each. The sum may not exceed 1, and the glasses must be shown
    // exactly when a hat is.
    const int hatsShown = officer->hatObjects[0]->activeSelf() + officer->hatObjects[1]->activeSelf();
    EXPECT_LE(hatsShown, 1);
    EXPECT_EQ(officer->glassObject->activeSelf(), hatsShown == 1);
    moustaches += officer->moustacheObject->activeSelf();
    hats += hatsShown;
    // The officers share one skin material, so its texture has to be noted in each round before
    // the next officer can replace it.
    skins.insert(skin->mainTexture.get());
    // The checks above read through the officer, so it goes last; each round then starts without
    // the previous one.
    engine::DestroyImmediate(officer->gameObject());
  }
  // With 200 officers the centre is 100 and the integer tolerance 200 / 6 = 33, so counts from 67
  // to 133 pass.
  EXPECT_NEAR(moustaches, kOfficers / 2, kOfficers / 6);
  EXPECT_NEAR(hats, kOfficers / 2, kOfficers / 6);
  EXPECT_EQ(skins.size(), textures.size());
}

TEST_F(CosmeticsTest, CharGenerateCopiesThePlayersCharacterHereAndPointsTheCameraAtIt) {
  // A loader that does nothing is set before the progress is touched, and cleared at the end
  // because the hook is static and outlives this test.
  UserDataManager::loadScene = [](std::string_view) {};
  UserDataManager::Instance()->SetCurrentCharacter(3);
  // The name is captured by value because the build function runs after this lambda has returned.
  // The added suffix lets Find tell a built copy from its template's name.
  auto named = [](std::string name) {
    return engine::Prefab{name, [name](engine::Transform* parent) -> engine::GameObject& {
                            return engine::CreateGameObject(name + " (copy)", parent);
                          }};
  };
  CharGenerate* generate = nullptr;
  engine::VirtualCamera* camera = nullptr;
  {
    engine::World::Build build(world());
    camera = &engine::CreateGameObject("FollowCamera").AddComponent<engine::VirtualCamera>();
    engine::GameObject& spot = engine::CreateGameObject("Spot");
    spot.transform().SetPosition({4, 0, -2});
    spot.transform().SetEulerAngles({0, 90, 0});
    generate = &spot.AddComponent<CharGenerate>();
    // Character 3 is second of two entries, so its id cannot serve as an index into this list.
    generate->characters = {named("char_0"), named("char_3")};
    generate->playerCamera = *camera;
  }
  StepFrames(1);
  engine::GameObject* copy = world().Find("char_3 (copy)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), (engine::Vector3{4, 0, -2}));
  EXPECT_NEAR(copy->transform().eulerAngles().y, 90, 1e-3f);
  // The camera must follow the new copy, not the spot that generated it.
  EXPECT_EQ(camera->follow.get(), &copy->transform());
  EXPECT_EQ(world().Find("char_0 (copy)"), nullptr);
  UserDataManager::loadScene = nullptr;
}

}  // namespace
}  // namespace Base::Brimwood
