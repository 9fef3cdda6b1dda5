// A level named on the command line waits for the game's start: the splash makes the managers and opens
// the game scene, the menu requests Main, and only then does the run open its level, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneManager.h"
#include "scenes/modes/LevelRun.h"
#include "tests/scenes/GameStartFixture.h"

namespace scenes {
namespace {

class LevelRunStartTest : public GameStartFixture {
 protected:
  LevelRunStartTest() : GameStartFixture(Driver::Autopilot) {
    loads_ = engine::SceneManager::Get().sceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
  }

  std::vector<std::string> loaded;

 private:
  engine::ScopedConnection loads_;
};

TEST_F(LevelRunStartTest, ALevelNamedBeforeTheStartOpensOnceTheMenuRequestsMainAndOnlyOnce) {
  ReturningPlayer();
  engine::Ref<LevelRun> run = LevelRun::Open("SS0_LV0", false);
  ASSERT_TRUE(run);
  ASSERT_NE(StartSplash(), nullptr);
  bool startedEarly = false;
  ASSERT_TRUE(SettleUntil(
      [&] {
        if (!AtMain() && run->started()) startedEarly = true;
        return AtMain();
      },
      60 * 20));
  EXPECT_FALSE(startedEarly);
  ASSERT_TRUE(
      SettleUntil([] { return engine::SceneManager::Get().GetActiveScene().name() == "SS0_LV0"; }, 60 * 10));
  EXPECT_TRUE(run->started());
  EXPECT_FALSE(run->loadFailed());
  EXPECT_EQ(loaded, (std::vector<std::string>{"Splash", "Game", "MainMenu", "RampGamePlay", "SS0_LV0"}));
}

TEST_F(LevelRunStartTest, ANameThatIsNoLevelIsRefusedBeforeTheStart) {
  EXPECT_EQ(LevelRun::Open("Nowhere", true), nullptr);
  EXPECT_TRUE(log().ContainsFragment("'Nowhere' is not a level"));
  EXPECT_EQ(world().FindObjectOfType<LevelRun>(), nullptr);
}

}  // namespace
}  // namespace scenes
