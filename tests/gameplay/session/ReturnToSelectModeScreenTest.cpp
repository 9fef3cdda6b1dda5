// Leaving a level for the menu: behind the loading overlay, then the menu scene and the Main state.
#include <gtest/gtest.h>

#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "core/UILoading.h"
#include "engine/object/SceneManager.h"
#include "gameplay/session/GameManager.h"
#include "tests/core/UIAnimFixture.h"

namespace Base::Brimwood {
namespace {

class ReturnToSelectModeScreenTest : public UIAnimFixture {
 protected:
  ReturnToSelectModeScreenTest() {
    engine::SceneManager::Get().RegisterScene(std::string(Constant::SCENE_HOME), [](engine::Scene&) {});
    engine::SceneManager::Get().RegisterScene("RampGamePlay", [](engine::Scene&) {});
    engine::DontDestroyOnLoad(root.gameObject());  // the overlay stays up while scenes are replaced
    engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
    overlay = Panel("Loading", [this](UIAnim& anim) {
                auto& loading = anim.gameObject().AddComponent<UILoading>();
                loading.imageFill = &Box("Bar", anim.transform(), {600, 40});
              }).GetComponent<UILoading>();
  }
  static std::string ActiveScene() { return engine::SceneManager::Get().GetActiveScene().name(); }

  UILoading* overlay = nullptr;
};

TEST_F(ReturnToSelectModeScreenTest, TheMenuLoadsOnceTheOverlayIsUpAndFilled) {
  ASSERT_TRUE(engine::SceneManager::Get().LoadScene("RampGamePlay"));
  StepFrames(1);
  GameStateManager::Play();
  GameManager::ReturnToSelectModeScreen();
  StepSeconds(0.5);
  EXPECT_EQ(ActiveScene(), "RampGamePlay");  // the bar is still filling
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  StepSeconds(2);
  EXPECT_EQ(ActiveScene(), Constant::SCENE_HOME);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Main);
}

}  // namespace
}  // namespace Base::Brimwood
