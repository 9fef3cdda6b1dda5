// The simpler splash waits its time on the game clock, then opens the menu in place of its own scene.
#include "frontend/splash/SplashScreenController.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

class SplashScreenControllerTest : public testing_support::EngineFixture {
 protected:
  SplashScreenControllerTest() {
    // The menu is registered too, since the splash can only open a scene the manager knows by
    // name.
    scenes().RegisterScene("MainMenu", [](engine::Scene&) { engine::CreateGameObject("Menu"); });
    scenes().RegisterScene("SimpleSplash", [](engine::Scene&) {
      engine::CreateGameObject("Splash").AddComponent<SplashScreenController>().waitTime = 2;
    });
    EXPECT_TRUE(scenes().LoadScene("SimpleSplash"));
    StepFrames(1);
  }
  engine::SceneManager& scenes() { return world().scenes(); }
  std::string Active() { return scenes().GetActiveScene().name(); }
};

TEST_F(SplashScreenControllerTest, TheMenuReplacesTheSplashOnceItsTimeHasPassed) {
  // The wait is 2 s: 1.9 falls short of it and 0.2 more passes it, leaving about a tenth of a
  // second on each side for frame rounding.
  StepSeconds(1.9);
  EXPECT_EQ(Active(), "SimpleSplash");
  StepSeconds(0.2);
  EXPECT_EQ(Active(), "MainMenu");
  // One scene left and no splash object show that the menu was loaded in place of the splash, not
  // on top of it.
  EXPECT_EQ(scenes().sceneCount(), 1);
  EXPECT_EQ(world().Find("Splash"), nullptr);
  EXPECT_NE(world().Find("Menu"), nullptr);
}

TEST_F(SplashScreenControllerTest, AGamePausedMeanwhileHoldsTheSplash) {
  engine::Time::SetTimeScale(0);
  // Five seconds is well over the wait, so a splash that ignored the time scale would have gone by
  // now.
  StepSeconds(5);
  EXPECT_EQ(Active(), "SimpleSplash");
  engine::Time::SetTimeScale(1);
  StepSeconds(2.1);
  EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
}  // namespace Base
