/*
 * Checks the loader that brings in a level behind a loading overlay. LoadScene waits, starts the
 * bar, loads the level beside the current scene, makes it active and then calls back with true; a
 * refused scene calls back with false, and the overlay hides and the menu returns. The tests step
 * frames one stage at a time, and their counts fit 60 frames a second, so 15 frames are 0.25 s.
 */
#include "core/SceneHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/UILoading.h"
#include "engine/object/SceneManager.h"
#include "tests/core/UIAnimFixture.h"

namespace Base {
namespace {

class SceneHelperTest : public UIAnimFixture {
 protected:
  SceneHelperTest() {
    for (const char* name : {"RampGamePlay", "SS0_LV3", "MainMenu"})
      scenes().RegisterScene(name, [](engine::Scene&) {});
    engine::DontDestroyOnLoad(root.gameObject());  // the overlay stays up while scenes are replaced
    helper = &engine::CreateGameObject("SceneHelper").AddComponent<SceneHelper>();
    // A static that would otherwise carry over from an earlier test.
    UILoading::indexSprite = 0;
    overlay = Panel("Loading", [this](UIAnim& anim) {
                auto& loading = anim.gameObject().AddComponent<UILoading>();
                loading.imageFill = &Box("Bar", anim.transform(), {600, 40});
              }).GetComponent<UILoading>();
  }

  static engine::SceneManager& scenes() { return engine::SceneManager::Get(); }
  float bar() const { return overlay->imageFill->fillAmount; }

  SceneHelper* helper = nullptr;
  UILoading* overlay = nullptr;
  std::optional<bool> result;
};

TEST_F(SceneHelperTest, LoadsTheLevelOnTopInTimedStepsAndMakesItActive) {
  overlay->imageFill->fillAmount = 0;
  SceneHelper::LoadScene("SS0_LV3", [&](bool ok) { result = ok; });

  StepFrames(14);
  EXPECT_FLOAT_EQ(bar(), 0);  // nothing moves for the first 0.25 s
  StepFrames(1);
  EXPECT_GT(bar(), 0);  // the bar heads for 0.75, taking 0.75 s
  EXPECT_LT(bar(), 0.75f);
  // Read from the scene manager, since the load itself takes this many frames; a fixed number
  // would break when that setting changes.
  const int loadFrames = scenes().loadFrames;
  StepFrames(loadFrames);
  // Two scenes: the level is added and the one already there is not unloaded.
  ASSERT_EQ(scenes().sceneCount(), 2);
  EXPECT_EQ(scenes().GetSceneAt(1).name(), "SS0_LV3");
  EXPECT_NE(scenes().GetActiveScene().name(), "SS0_LV3");  // made active only after another 0.25 s
  StepFrames(15);
  EXPECT_EQ(scenes().GetActiveScene().name(), "SS0_LV3");
  EXPECT_FALSE(result.has_value());  // the bar fills first, then 0.25 s pass
  StepFrames(15);
  EXPECT_EQ(result, std::optional(true));
  EXPECT_TRUE(log().Contains("OnSceneLoaded: SS0_LV3"));
}

// An unknown scene and a registered one whose check refuses it fail alike, each logged with its own reason.
TEST_F(SceneHelperTest, ARefusedSceneIsReportedWithItsReasonThenTheOverlayHidesAndTheMenuReturns) {
  // The third argument is the scene's check; the text it returns becomes the reason in the log
  // line.
  scenes().RegisterScene(
      "SS0_LV20", [](engine::Scene&) {}, [] { return std::string("its file is damaged"); });
  const struct {
    const char* scene;
    const char* line;
  } cases[] = {{"SS9_LV9", "[SceneHelper] SS9_LV9 was not loaded: it is not in the scene list"},
               {"SS0_LV20", "[SceneHelper] SS0_LV20 was not loaded: its file is damaged"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    result.reset();
    // The overlay must be up before the load, or the later check that it is hidden would prove
    // little.
    UILoading::Show({}, 3, "");
    StepFrames(15);
    SceneHelper::LoadScene(c.scene, [&](bool ok) { result = ok; });
    StepFrames(15);
    EXPECT_EQ(result, std::optional(false));
    EXPECT_TRUE(log().Contains(c.line));
    // One second leaves time for the overlay to hide and the menu to load.
    StepFrames(60);
    EXPECT_EQ(overlay->anim->status(), UIAnimStatus::IsHide);
    EXPECT_EQ(scenes().GetActiveScene().name(), "MainMenu");
  }
}

TEST_F(SceneHelperTest, IsLoadedClearsOnALoadAndReturnsOneFrameLater) {
  ASSERT_TRUE(scenes().LoadScene("RampGamePlay"));
  StepFrames(1);
  EXPECT_FALSE(SceneHelper::isLoaded());
  StepFrames(1);
  EXPECT_TRUE(SceneHelper::isLoaded());
}

TEST_F(SceneHelperTest, SecondLoaderDestroysItself) {
  engine::Ref<SceneHelper> second = &engine::CreateGameObject("Again").AddComponent<SceneHelper>();
  EXPECT_FALSE(second);
  EXPECT_EQ(SceneHelper::instance.get(), helper);
}

TEST_F(SceneHelperTest, WithoutALoaderNothingHappensAndNothingCallsBack) {
  engine::DestroyImmediate(helper->gameObject());
  SceneHelper::LoadScene("SS0_LV3", [&](bool ok) { result = ok; });
  // Four times the 15 frames after which a refused load reports, so a callback that is merely late
  // would show up here.
  StepFrames(60);
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(scenes().sceneCount(), 1);
}

}  // namespace
}  // namespace Base
