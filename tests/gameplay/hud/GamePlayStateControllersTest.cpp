// The mode scene's start components put the game into Ready and Play; extra canvases join the interface
// layer.
#include <gtest/gtest.h>

#include "core/GameStateManager.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/hud/GamePlayReadyStateController.h"
#include "gameplay/hud/GamePlayStateController.h"
#include "gameplay/hud/UIGamePlayController.h"
#include "tests/core/GameStateRecorder.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

// Checks start-up components by adding them to a scene and stepping one frame, with the state read
// before and after. A GameStateManager is created first because the state components act through
// it.
class GamePlayStateControllersTest : public testing_support::EngineFixture {
 protected:
  GamePlayStateControllersTest() {
    engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
  }
};

TEST_F(GamePlayStateControllersTest, TheSceneStartsInReadyThenPlay) {
  // It must exist before the frame runs: both changes happen within that one frame, and reading
  // the current state afterwards would show just the last.
  GameStateRecorder recorder;
  engine::GameObject& scene = engine::CreateGameObject("Mode");
  scene.AddComponent<GamePlayReadyStateController>();
  scene.AddComponent<GamePlayStateController>();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);  // nothing before they start
  StepFrames(1);
  std::vector<GameState> states;
  for (const Change& change : recorder.changes) states.push_back(change.current);
  // Compares the whole list, so a swapped, repeated or extra change fails too.
  EXPECT_EQ(states, (std::vector<GameState>{GameState::Ready, GameState::Play}));
}

TEST_F(GamePlayStateControllersTest, ANestedCanvasIsDrawnAsALayerOfItsOwn) {
  engine::GameObject& root = engine::ui::CreateUiObject("Root");
  root.AddComponent<engine::ui::Canvas>();
  engine::GameObject& nested = engine::ui::CreateUiObject("Popup", &root.transform());
  auto& canvas = nested.AddComponent<engine::ui::Canvas>();
  nested.AddComponent<UIGamePlayController>().UICanvas = canvas;
  // Being nested isn't enough to get a layer; the flag has to be false here to show that the
  // controller's first frame sets it.
  ASSERT_FALSE(canvas.drawsOwnLayer());
  StepFrames(1);
  EXPECT_TRUE(canvas.drawsOwnLayer());
}

}  // namespace
}  // namespace Base::Brimwood
