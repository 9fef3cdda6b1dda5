// Placing the player's cars: owned cars at the slots in catalogue order, up to two locked cars at slots 3
// and 4 for a try after a video, and the try itself.
#include "gameplay/rig/CarsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/rig/CharactersManager.h"
#include "tests/gameplay/rig/RigFixture.h"

namespace Base::Brimwood {
namespace {

// Spawns a manager with a given number of slots and checks which cars it places, where they stand
// and which may be driven. Ownership has to be settled before Spawn, since the manager sorts the
// cars into owned and locked as it starts. Locked cars on offer take their slots out of the list
// first and the owned cars then fill what is left in order. TryCarTest continues from there: it
// adds a selected character and follows one offered car through its video.
class CarsManagerTest : public RigFixture {
 protected:
  /// A manager with `slots` car slots, started.
  CarsManager& Spawn(int slots) {
    engine::GameObject& object = engine::CreateGameObject("Cars");
    CarsManager& manager = object.AddComponent<CarsManager>();
    // The slots are set before the first frame, because that frame starts the manager and places
    // the cars.
    manager.carSlots = Slots(slots);
    StepFrames(1);
    return manager;
  }
  static float X(const engine::Ref<engine::CarController>& car) { return car->transform().position().x; }
  static bool MarkerShown(const engine::CarController& car) {
    return car.GetComponent<CarAdsController>()->adsGO->activeSelf();
  }
};

TEST_F(CarsManagerTest, WithEveryCarOwnedNoTryCarIsPlacedAndTheSlotsFillFromZero) {
  OwnEveryCar();
  CarsManager& manager = Spawn(10);
  EXPECT_TRUE(manager.tryCars.empty());
  EXPECT_TRUE(manager.idCarsNotUnlocked.empty());
  ASSERT_EQ(manager.playableCars.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(IdOf(*manager.playableCars[k]), k);
    EXPECT_FLOAT_EQ(X(manager.playableCars[k]), SlotX(k));
  }
}

TEST_F(CarsManagerTest, OneLockedCarStandsAtSlotThreeAndTheFourthOwnedCarTakesTheSlotAfterIt) {
  OwnEveryCar(/*except*/ 5);
  CarsManager& manager = Spawn(10);
  ASSERT_EQ(manager.tryCars.size(), 1u);
  EXPECT_EQ(IdOf(*manager.tryCars[0]), 5);
  EXPECT_FLOAT_EQ(X(manager.tryCars[0]), SlotX(3));
  EXPECT_TRUE(MarkerShown(*manager.tryCars[0]));
  ASSERT_EQ(manager.playableCars.size(), 9u);
  EXPECT_EQ(IdOf(*manager.playableCars[3]), 3);
  // The car on offer has taken slot 3 out of the list, so position 3 now holds the former slot 4.
  // Nine owned cars fill the nine slots left, and the last of them, at index 8, stands at slot 9.
  EXPECT_FLOAT_EQ(X(manager.playableCars[3]), SlotX(4));  // the slot that was at position 4
  EXPECT_FLOAT_EQ(X(manager.playableCars[8]), SlotX(9));
  EXPECT_EQ(manager.carSlots.size(), 9u);
}

TEST_F(CarsManagerTest, TwoOfManyLockedCarsAreOfferedAtSlotsThreeAndFour) {
  CarsManager& manager = Spawn(6);  // a fresh player owns car 0 only
  EXPECT_EQ(manager.idCarsUnlocked, std::vector<std::int32_t>{0});
  // Ten cars less the one owned.
  EXPECT_EQ(manager.idCarsNotUnlocked.size(), 9u);
  ASSERT_EQ(manager.tryCars.size(), 2u);
  EXPECT_NE(IdOf(*manager.tryCars[0]), IdOf(*manager.tryCars[1]));
  EXPECT_FLOAT_EQ(X(manager.tryCars[0]), SlotX(3));
  EXPECT_FLOAT_EQ(X(manager.tryCars[1]), SlotX(4));
  for (const auto& car : manager.tryCars) {
    EXPECT_TRUE(MarkerShown(*car));
    // A car on offer is on show but cannot be driven until its video has been watched.
    EXPECT_FALSE(manager.IsCarPlayable(IdOf(*car)));
  }
  ASSERT_EQ(manager.playableCars.size(), 1u);
  EXPECT_FLOAT_EQ(X(manager.playableCars[0]), SlotX(0));
  EXPECT_TRUE(manager.IsCarPlayable(0));
}

TEST_F(CarsManagerTest, TheTryCarsAreADifferentDrawOnEverySpawn) {
  // The inner set ignores order, so the same two cars with their slots swapped count as one draw.
  std::set<std::set<int>> draws;
  // Nine locked cars make 36 pairs. If each is equally likely, six equal draws in a row are far
  // too rare to upset the check.
  for (int run = 0; run < 6; ++run) {
    CarsManager& manager = Spawn(6);
    draws.insert({IdOf(*manager.tryCars[0]), IdOf(*manager.tryCars[1])});
    // Takes this manager out of the world before the next one is spawned.
    engine::DestroyImmediate(manager.gameObject());
  }
  EXPECT_GT(draws.size(), 1u);
}

TEST_F(CarsManagerTest, AnInactiveCarIsNotPlayable) {
  CarsManager& manager = Spawn(6);
  // The car stays in the list, so being listed is not enough: it must be active too. Id 42 is not
  // in the list at all.
  manager.playableCars[0]->gameObject().SetActive(false);
  EXPECT_FALSE(manager.IsCarPlayable(0));
  EXPECT_FALSE(manager.IsCarPlayable(42));
}

TEST_F(CarsManagerTest, TooFewSlotsPlaceWhatFitsAndSayWhich) {
  OwnEveryCar();
  CarsManager& manager = Spawn(4);
  EXPECT_EQ(manager.playableCars.size(), 4u);
  // Slots 0 to 3 are taken by cars 0 to 3, and car 4 is the first one left without a place.
  EXPECT_TRUE(log().Contains("CarsManager: no car slot 4 for car 4"));
}

class TryCarTest : public CarsManagerTest {
 protected:
  // The manager is spawned first so that its cars stand in their slots, and the walker is then
  // selected as the character that TryCar will seat.
  void SetUp() override {
    Init();
    manager = &Spawn(6);
    engine::GameObject& holder = engine::CreateGameObject("Characters");
    auto& characters = holder.AddComponent<CharactersManager>();
    characters.SetEnabled(false);  // it only holds the choice here; spawning is its own test's
    walker = &engine::CreateGameObject("Walker").AddComponent<engine::PlayerCharacter>();
    // Two units beside slot 3, where the first car on offer stands.
    walker->transform().SetPosition({SlotX(3) - 2, 0, 0});
    characters.SelectedCharacter(walker);
    StepFrames(1);
    tried = manager->tryCars[0];
  }
  CarsManager* manager = nullptr;
  engine::PlayerCharacter* walker = nullptr;
  engine::Ref<engine::CarController> tried;
};

TEST_F(TryCarTest, AWatchedVideoMakesTheCarPlayableAndPutsTheDriverIn) {
  const int id = IdOf(*tried);
  manager->TryCar(id);
  // The video's result arrives over later frames, so the car is checked after these.
  Settle(60);
  EXPECT_TRUE(manager->IsCarPlayable(id));
  EXPECT_FALSE(MarkerShown(*tried));
  EXPECT_EQ(engine::PlayerVehicles::current(), tried.get());
  EXPECT_TRUE(walker->inVehicle());
}

TEST_F(TryCarTest, AFailedOrSkippedVideoChangesNothing) {
  // Both reward units are cancelled, and for each show, so that the second one cannot grant the
  // car when the first fails.
  for (sdk::ads::AdUnitScript* unit : {&ironSdk().unit("rewardedVideo"), &admobSdk().unit("reward-a")})
    unit->show.Repeat(sdk::Outcome::Canceled());
  const int id = IdOf(*tried);
  manager->TryCar(id);
  Settle(60);
  EXPECT_FALSE(manager->IsCarPlayable(id));
  EXPECT_TRUE(MarkerShown(*tried));
  EXPECT_FALSE(walker->inVehicle());
}

}  // namespace
}  // namespace Base::Brimwood
