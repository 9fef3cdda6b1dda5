// The player on foot: the driving keys walk the chosen character, the enter/exit press gets it into the
// nearest playable car within reach and out again, and the screen switches controls with it.
#include "gameplay/rig/PlayerVehicleEntry.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/InputSystem.h"
#include "engine/object/World.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/rig/CarsManager.h"
#include "gameplay/rig/CharactersManager.h"
#include "tests/gameplay/rig/RigFixture.h"

namespace Base::Brimwood {
namespace {

class PlayerVehicleEntryTest : public RigFixture {
 protected:
  void SetUp() override {
    input.emplace(engine());
    OwnEveryCar(/*except*/ 5);  // one locked car, offered at slot 3
    cars = &engine::CreateGameObject("Cars").AddComponent<CarsManager>();
    cars->carSlots = Slots(10);
    characters = &engine::CreateGameObject("Characters").AddComponent<CharactersManager>();
    characters->characterSlots = {engine::CreateGameObject("CharacterSlot").transform()};
    characters->characterSlots[0]->SetPosition({SlotX(3) - 1.5f, 0, -3});
    screen = &engine::CreateGameObject("Screen").AddComponent<UIGamePlayManager>();
    screen->uiControlCharacter = engine::CreateGameObject("OnFoot");
    screen->uiControlCar = engine::CreateGameObject("Driving");
    engine::CreateGameObject("Entry").AddComponent<PlayerVehicleEntry>();
    StepFrames(1);
    walker = characters->GetCharacter(0);
    ASSERT_NE(walker, nullptr);
    characters->SelectedCharacter(walker);
    screen->ActivePlayer(walker->gameObject());
  }
  void TearDown() override {
    input.reset();
    engine::PlayerVehicles::SetCurrent(nullptr);
    RigFixture::TearDown();
  }
  void Tap(engine::KeyCode key) {
    input->InjectKey(key, true);
    StepFrames(1);
    input->InjectKey(key, false);
    StepFrames(1);
  }

  std::optional<engine::InputSystem> input;
  CarsManager* cars = nullptr;
  CharactersManager* characters = nullptr;
  UIGamePlayManager* screen = nullptr;
  engine::PlayerCharacter* walker = nullptr;
};

TEST_F(PlayerVehicleEntryTest, TheDrivingKeysWalkTheCharacter) {
  const engine::Vector3 start = walker->transform().position();
  input->InjectKey(engine::KeyCode::W, true);
  StepSeconds(1);
  input->InjectKey(engine::KeyCode::W, false);
  StepFrames(2);
  EXPECT_NEAR(engine::Vector3::Distance(walker->transform().position(), start), walker->walkSpeed, 0.6f);
}

TEST_F(PlayerVehicleEntryTest, ThePressGetsIntoTheNearestPlayableCarAndOutAgain) {
  // Within reach stands only the locked car of slot 3; the owned car of slot 2 is 5.4 m away.
  Tap(engine::KeyCode::E);
  EXPECT_FALSE(walker->inVehicle());
  walker->transform().SetPosition({SlotX(2) + 1.5f, 0, -2.5f});
  StepFrames(1);
  Tap(engine::KeyCode::E);
  ASSERT_TRUE(walker->inVehicle());
  EXPECT_EQ(IdOf(*engine::PlayerVehicles::current()), 2);
  EXPECT_TRUE(screen->uiControlCar->activeSelf());
  EXPECT_FALSE(screen->uiControlCharacter->activeSelf());
  Tap(engine::KeyCode::E);
  EXPECT_FALSE(walker->inVehicle());
  EXPECT_TRUE(screen->uiControlCharacter->activeSelf());
  EXPECT_FALSE(screen->uiControlCar->activeSelf());
}

}  // namespace
}  // namespace Base::Brimwood
