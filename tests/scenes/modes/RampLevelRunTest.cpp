// Ramp sessions on shipped level files, opened through their mode scene and driven by the autopilot:
// falls and the revive offer, the finish line's reports, the level's physics layers, stars and coins
// against the thresholds, the next level, and a level file that does not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "scenes/levels/LevelLayers.h"
#include "scenes/levels/LevelLibrary.h"
#include "tests/scenes/LevelRunFixture.h"
#include "tests/support/TempDir.h"

namespace scenes {
namespace {

using Base::Brimwood::Constant;
using Kind = Base::Brimwood::SubMissionGameData::ESubMissionType;

class RampLevelRunTest : public LevelRunFixture {
 protected:
  /// Drops the car beside the course onto the ground, where the out-of-level volume is.
  void Drop() {
    engine::CarController* car = Driving();
    ASSERT_NE(car, nullptr);
    const engine::Vector3 at = car->transform().position();
    car->Teleport({at.x + 40, 1.5f, at.z}, car->transform().rotation());
  }

  /// Runs SS0_LV0 once and answers its race time.
  float RaceTimeOfFirstLevel() {
    EXPECT_TRUE(Open("SS0_LV0"));
    EXPECT_EQ(Finish(), GameState::Complete);
    return Session() ? Session()->CurrentPlayTime() : 0;
  }

  static int IndexOf(const std::vector<Base::Brimwood::SubMissionGameData>& missions, Kind kind) {
    const auto it =
        std::find_if(missions.begin(), missions.end(), [&](const auto& m) { return m.missionType == kind; });
    return it == missions.end() ? -1 : static_cast<int>(it - missions.begin());
  }
};

TEST_F(RampLevelRunTest, FiveFallsSpendFiveRespawnsAndTheSixthOpensTheReviveOffer) {
  ASSERT_TRUE(Open("SS0_LV0"));
  StepSeconds(0.5);  // the session has seen where the car stood when the player took it
  for (int fall = 1; fall <= 5; ++fall) {
    SCOPED_TRACE(fall);
    Drop();
    StepSeconds(2.3);
    EXPECT_EQ(Session()->AmountRespawn(), Constant::AMOUNT_RESPAWN - fall);
    EXPECT_FALSE(Session()->IsReSpawn());
    // Back on the course, high above the ground it fell to.
    EXPECT_GT(Driving()->transform().position().y, 8);
  }
  Drop();
  StepSeconds(1);
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::ReviceContinue);
  EXPECT_EQ(run->falls(), 6);
  EXPECT_EQ(run->respawnsUsed(), 5);

  // A granted revive: three more respawns, one spent at once on putting the car back.
  Session()->AddAmountRespawn();
  Session()->RespawnCar();
  Base::GameStateManager::Play();
  EXPECT_EQ(Session()->AmountRespawn(), 2);
  StepFrames(2);
  EXPECT_GT(Driving()->transform().position().y, 8);
  EXPECT_TRUE(
      RunUntil([] { return Base::GameStateManager::CurrentState() == GameState::Complete; }, 60 * 120));
}

TEST_F(RampLevelRunTest, TheFinishLineReportsTheRaceTimeThenThePerfectRunAndTheNextLevelOpens) {
  ASSERT_TRUE(Open("SS0_LV1"));
  ASSERT_EQ(Finish(), GameState::Complete);
  const auto& missions = Session()->subMissionsProgressController->GetMissions();
  const int raceTime = IndexOf(missions, Kind::RaceTime), perfect = IndexOf(missions, Kind::PerfectLevel);
  ASSERT_GE(raceTime, 0);
  EXPECT_GT(perfect, raceTime);
  EXPECT_FLOAT_EQ(missions[static_cast<std::size_t>(raceTime)].missionValue, Session()->CurrentPlayTime());
  EXPECT_EQ(missions[static_cast<std::size_t>(perfect)].missionValue, 1);
  EXPECT_GT(Session()->CurrentPlayTime(), 5);
  EXPECT_EQ(Progress().GetHighestRampSeasonLevel(0), 2);
}

// Every trigger of the level waits for cars only: none meets another trigger or the road and the ground,
// which would be pairs the physics tests every step (a row of props' wake volumes made the sandbox's
// physics step three times as long). The car still meets them all.
TEST_F(RampLevelRunTest, TheLevelsTriggersMeetNeitherEachOtherNorTheRoad) {
  ASSERT_TRUE(Open("SS0_LV3"));  // props, pick-ups, a camera, save points, gates
  int triggers = 0, ground = 0;
  for (const char* root : {"Level", "Pickups", "Props", "TrackColliders", "Ground"}) {
    const engine::GameObject* object = engine::World::Current().Find(root);
    ASSERT_NE(object, nullptr) << root;
    for (const engine::Collider* collider : object->GetComponentsInChildren<engine::Collider>(true)) {
      const engine::GameObject& owner = collider->gameObject();
      if (collider->isTrigger()) {
        ++triggers;
        EXPECT_EQ(owner.layer, kLevelTriggerLayer) << owner.name();
      } else if (std::string(root) == "TrackColliders" || std::string(root) == "Ground") {
        ++ground;
        EXPECT_EQ(owner.layer, kLevelGroundLayer) << owner.name();
      }
    }
  }
  EXPECT_GT(triggers, 50);
  EXPECT_GT(ground, 10);
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kLevelTriggerLayer, kLevelTriggerLayer));
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kLevelTriggerLayer, kLevelGroundLayer));
  const engine::CarController* car = Driving();
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(kLevelTriggerLayer, car->gameObject().layer));
  EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(kLevelGroundLayer, car->gameObject().layer));
}

// The thresholds of the economy's example (30, 45 and 60 s: 30.0 earns 3 stars, 45.5 one, 61 none), set
// around the race time the autopilot drives in, which is the same on every run.
TEST_F(RampLevelRunTest, StarsAndCoinsFollowTheMainMissionThresholds) {
  const float t = RaceTimeOfFirstLevel();
  ASSERT_GT(t, 5);
  struct Case {
    std::vector<float> thresholds;
    int stars;
    int coins;
  };
  const Case cases[] = {{{t, t + 15, t + 30}, 3, Constant::REWARD_3_STAR},
                        {{t - 15.5f, t - 0.5f, t + 14.5f}, 1, Constant::REWARD_1_STAR},
                        {{t - 31, t - 16, t - 1}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    RampLevel(0, 0).mainMission.missionValue = c.thresholds;
    RampLevel(0, 0).subMission.clear();
    ASSERT_TRUE(Open("SS0_LV0"));
    ASSERT_EQ(Finish(), GameState::Complete);
    EXPECT_FLOAT_EQ(Session()->CurrentPlayTime(), t);
    EXPECT_EQ(Session()->StarMainMission(), c.stars);
    EXPECT_EQ(Session()->LevelReward(), c.coins);
  }
}

// A fresh player has no record of season 1 yet: the level opened must still be the one played, with its
// own record from the catalogue.
TEST_F(RampLevelRunTest, ALevelOfASeasonNotStartedYetPlaysWithItsOwnRecord) {
  ASSERT_TRUE(Open("SS1_LV2"));
  ASSERT_TRUE(Session()->CurrentLevelData());
  EXPECT_EQ(Session()->CurrentLevelData()->name, "SS1_LV2");
  EXPECT_EQ(Session()->Season(), 1);
  EXPECT_EQ(Session()->Level(), 2);
}

TEST_F(RampLevelRunTest, ALevelFileThatDoesNotReadIsRefusedWithItsErrorAndTheGameGoesBackToTheMenu) {
  testing_support::TempDir folder;
  std::ofstream(folder.path() / "SS0_LV20.json")
      << R"({"version": 1, "pieces": [{"kind": "straight", "position": [0, 0, 0], "length": 20, "width": 8},)"
         R"( {"kind": "kicker", "position": [0, 0, 20], "length": 10, "width": 8}]})";
  const std::string error = "Level file 'SS0_LV20.json': pieces[1] (kicker): missing field \"angle\"";
  LevelLibrary::Register(engine::SceneManager::Get(), nullptr, folder.path());
  // Registering reads no file: the start of the game does not pay for every level.
  EXPECT_EQ(log().Count(error), 0);

  run = LevelRun::Open("SS0_LV20", false);
  ASSERT_TRUE(run);
  ASSERT_TRUE(RunUntil([this] { return run->loadFailed(); }, 60 * 5));
  EXPECT_EQ(log().Count(error), 1);
  // The scene loader names the file's fault, not a scene the game lacks.
  EXPECT_TRUE(log().Contains("[SceneHelper] SS0_LV20 was not loaded: " + error));
  StepFrames(3);
  EXPECT_EQ(engine::SceneManager::Get().GetActiveScene().name(), Constant::SCENE_HOME);
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::Main);
  EXPECT_EQ(Session(), nullptr);
}

}  // namespace
}  // namespace scenes
