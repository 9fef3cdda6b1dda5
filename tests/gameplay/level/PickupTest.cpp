// Coin and nitro pick-ups, crash props and respawning props: each touch of the player's car, once.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleBurst.h"
#include "gameplay/level/CrashAbleItemController.h"
#include "gameplay/level/ItemCollectableCoinController.h"
#include "gameplay/level/ItemCollectableNitroController.h"
#include "gameplay/level/ParticleTrigger.h"
#include "gameplay/level/RespawnableItemController.h"
#include "tests/gameplay/level/LevelObjectFixture.h"

namespace Base::Brimwood {
namespace {

// Teleports the car into a trigger volume at z = 10 and checks what each kind of pick-up or prop
// does with the touch. Volume builds the object, CarAt places the car and runs two frames so that
// the contact is delivered, and CarAway sends it to z = -200 so that a second CarAt counts as a
// new entry. The once-only tests depend on that enter, leave, enter order. The tag and the input
// flag come from the base fixture, and tests change them where they matter.
class PickupTest : public LevelObjectFixture {
 protected:
  /// A pick-up of type T at z = 10 with its visible item, its effect (hidden) and its own trigger.
  template <class T>
  T& Pickup() {
    // The box is 2 m high and centred at y = 1, so it covers y from 0 to 2 and takes in the car
    // body, which CarAt places at y = 0.75. The effect starts hidden, so finding it active later
    // shows that the pick-up switched it on.
    return Volume<T>("Pickup", {0, 1, 10}, {2, 2, 2}, [](T& pickup, engine::GameObject& object) {
      pickup.collider = object.GetComponent<engine::Collider>();
      pickup.item = engine::CreateGameObject("Item", &object.transform());
      engine::GameObject& effect = engine::CreateGameObject("Effect", &object.transform());
      pickup.particle = effect.AddComponent<engine::ParticleBurst>();
      effect.SetActive(false);
    });
  }
};

TEST_F(PickupTest, ACoinPaysTenCoinsOnceAndHides) {
  auto& coin = Pickup<ItemCollectableCoinController>();
  int collected = 0;
  coin.OnCollected.Add([&] { ++collected; });
  // The store may already hold coins, so the payment is measured from this value.
  const int before = progress().GetUserCoin();
  CarAt(10);
  EXPECT_EQ(progress().GetUserCoin(), before + Constant::COLLECTABLE_ITEM_COIN_VALUE);
  EXPECT_FALSE(coin.item->activeSelf());
  EXPECT_FALSE(coin.collider->enabled());
  EXPECT_TRUE(coin.particle->gameObject().activeSelf());
  EXPECT_TRUE(coin.particle->isPlaying());
  EXPECT_EQ(collected, 1);
  // Leaving and coming back would raise a second enter event if the trigger were still on; the
  // disabled collider is what keeps the total and the callback count at one.
  CarAway();
  CarAt(10);
  EXPECT_EQ(progress().GetUserCoin(), before + Constant::COLLECTABLE_ITEM_COIN_VALUE);
  EXPECT_EQ(collected, 1);
}

TEST_F(PickupTest, ACoinChimesOnItsPickUp) {
  // The sound state is static and outlives a test, so it is cleared here and again at the end.
  SoundManager::state = {};
  {
    // The build scope holds back Awake until the block closes, so the manager wakes with its
    // AudioSource already on the object.
    engine::World::Build build(world());
    engine::GameObject& manager = engine::CreateGameObject("SoundManager");
    manager.AddComponent<engine::AudioSource>();
    manager.AddComponent<SoundManager>();
  }
  Pickup<ItemCollectableCoinController>();
  StepFrames();
  // The chime plays on a temporary source, not on the manager's own, so the search goes by object
  // name, playing state and clip name. The clip is read last, for sources that are playing.
  auto chiming = [this] {
    for (engine::AudioSource* source : world().FindObjectsOfType<engine::AudioSource>())
      if (source->gameObject().name().starts_with("TempAudio - ") && source->isPlaying() &&
          source->clip->name() == "sfx_coin")
        return true;
    return false;
  };
  // Silence before the touch shows that the sound heard afterwards comes from the pick-up.
  EXPECT_FALSE(chiming());
  CarAt(10);
  EXPECT_TRUE(chiming());
  SoundManager::state = {};
}

TEST_F(PickupTest, NitroGoesToThePlayersCar) {
  auto& nitro = Pickup<ItemCollectableNitroController>();
  engine::PlayerVehicles::SetCurrent(car.get());
  // Cleared again after SetCurrent, so that the car stays without player input whatever that call
  // does to the flag.
  car->usePlayerInput = false;
  car->nitro = 40;
  CarAt(10);
  EXPECT_EQ(car->nitro, 40 + Constant::COLLECTABLE_ITEM_NITRO_VALUE);
  EXPECT_FALSE(nitro.item->activeSelf());
}

TEST_F(PickupTest, NitroWithoutAPlayerVehicleStillDisappearsAndPlays) {
  auto& nitro = Pickup<ItemCollectableNitroController>();
  // The car still carries the player tag and touches the can, yet its nitro stays at 40: the gain
  // goes to the registered current vehicle, not to whatever touched the trigger.
  engine::PlayerVehicles::SetCurrent(nullptr);
  car->nitro = 40;
  CarAt(10);
  EXPECT_EQ(car->nitro, 40);
  EXPECT_FALSE(nitro.item->activeSelf());
  EXPECT_TRUE(nitro.particle->isPlaying());
}

TEST_F(PickupTest, OnlyThePlayerCollects) {
  auto& coin = Pickup<ItemCollectableCoinController>();
  // The same car at the same place, with just the tag changed, so the tag alone decides.
  car->gameObject().tag = "Untagged";
  CarAt(10);
  EXPECT_TRUE(coin.item->activeSelf());
  EXPECT_TRUE(coin.collider->enabled());
}

TEST_F(PickupTest, ACrashPropCrashesOnce) {
  int crashes = 0;
  auto& prop = Volume<CrashAbleItemController>("Cone", {0, 1, 10}, {2, 2, 2},
                                               [&](CrashAbleItemController& c, engine::GameObject& object) {
                                                 c.collider = object.GetComponent<engine::Collider>();
                                                 c.OnCrash.Add([&] { ++crashes; });
                                               });
  CarAt(10);
  CarAway();
  CarAt(10);
  EXPECT_EQ(crashes, 1);
  EXPECT_FALSE(prop.collider->enabled());
}

TEST_F(PickupTest, AParticleTriggerShowsItsEffects) {
  engine::GameObject& sparks = engine::CreateGameObject("Sparks");
  sparks.SetActive(false);
  // The sparks are not a child of the trigger, so it can reach them through its vfxs list alone.
  Volume<ParticleTrigger>("Fx", {0, 1, 10}, {2, 2, 2},
                          [&](ParticleTrigger& t, engine::GameObject&) { t.vfxs.emplace_back(sparks); });
  CarAt(10);
  EXPECT_TRUE(sparks.activeSelf());
}

TEST_F(PickupTest, ARespawningPropComesBackFifteenSecondsAfterTheLastTouch) {
  int respawns = 0;
  engine::Ref<engine::GameObject> piece;
  auto& prop = Volume<RespawnableItemController>(
      "Barrels", {0, 1, 10}, {2, 2, 2}, [&](RespawnableItemController& r, engine::GameObject& object) {
        engine::GameObject& barrel = engine::CreateGameObject("Barrel", &object.transform());
        barrel.transform().SetLocalPosition({0, 0.5f, 0});
        engine::GameObject& hidden = engine::CreateGameObject("Lid", &barrel.transform());
        hidden.SetActive(false);
        piece = barrel;
        r.viewObjects.emplace_back(barrel);
        r.OnRespawn.Add([&] { ++respawns; });
      });
  ASSERT_EQ(prop.itemsOriginalPosition.size(), 3u);  // itself, the barrel and its inactive lid
  CarAt(10);
  ASSERT_TRUE(prop.isActivated);
  CarAway();
  // Position and active state are both disturbed, so the respawn has to restore both.
  piece->transform().SetPosition({5, 0, 30});  // knocked away
  piece->SetActive(false);
  StepSeconds(10);
  CarAt(10);  // touched again after 10 s: the 15 s start over
  CarAway();
  // The first touch is now about 24.8 s old, so a timer that did not restart would have fired
  // already. Counted from the second touch, 14.8 s and a few frames is still under 15, and the
  // next 0.3 s passes it.
  StepSeconds(14.8);
  EXPECT_EQ(respawns, 0);
  StepSeconds(0.3);
  EXPECT_EQ(respawns, 1);
  EXPECT_FALSE(prop.isActivated);
  EXPECT_TRUE(piece->activeSelf());
  // The prop stands at (0, 1, 10) and the barrel sits 0.5 above it, which gives y = 1.5.
  EXPECT_EQ(piece->transform().position(), (engine::Vector3{0, 1.5f, 10}));
}

}  // namespace
}  // namespace Base::Brimwood
