// The level preview: the level opens on the character choice at once, and skipping a running flight ends
// it the same way.
#include "gameplay/level/PreviewMapController.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

// Checks how the preview hands the level over to the character choice, using a bare screen with a
// skip button, a selection panel and a camera. The first frame already makes the switch, so the
// skip tests let it pass and then put the screen back by hand. A flight has to be announced
// through TweenStarted before SkipPreview can end it.
class PreviewMapControllerTest : public testing_support::EngineFixture {
 protected:
  PreviewMapControllerTest() {
    screen = &engine::CreateGameObject("GamePlay").AddComponent<UIGamePlayManager>();
    screen->uiSkipPreview = engine::CreateGameObject("Skip");
    screen->uiSelectCharacter = engine::CreateGameObject("SelectCharacter");
    screen->uiSelectCharacter->SetActive(false);
    camera = engine::CreateGameObject("CharacterCamera");
    camera->SetActive(false);
    // The build scope delays Awake until the constructor ends, so the preview wakes with its
    // camera set.
    engine::World::Build build(engine::World::Current());
    preview = &engine::CreateGameObject("Preview").AddComponent<PreviewMapController>();
    preview->camCharacterGO = camera;
  }

  UIGamePlayManager* screen = nullptr;
  PreviewMapController* preview = nullptr;
  engine::Ref<engine::GameObject> camera;
};

TEST_F(PreviewMapControllerTest, TheLevelOpensOnTheCharacterChoice) {
  StepFrames(1);
  EXPECT_FALSE(screen->uiSkipPreview->activeSelf());
  EXPECT_TRUE(screen->uiSelectCharacter->activeSelf());
  EXPECT_TRUE(camera->activeSelf());
}

TEST_F(PreviewMapControllerTest, SkippingStopsTheRunningFlightAndHidesItsRig) {
  StepFrames(1);
  // Restores the look of a running preview, since the first frame has already opened the choice.
  screen->uiSkipPreview->SetActive(true);
  screen->uiSelectCharacter->SetActive(false);
  engine::GameObject& rig = engine::CreateGameObject("FlyOver");
  engine::GameObject& flight = engine::CreateGameObject("Flight", &rig.transform());
  // At 10 s long the move is still running when the skip comes.
  engine::DOMove(flight.transform(), {0, 50, 200}, 10);
  preview->TweenStarted(flight);
  preview->SkipPreview();
  // The rig is the parent of the announced flight, so skipping hides the whole rig.
  EXPECT_FALSE(rig.activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::Ref<engine::Object>(flight.transform())));
  EXPECT_FALSE(screen->uiSkipPreview->activeSelf());
  EXPECT_TRUE(screen->uiSelectCharacter->activeSelf());
}

TEST_F(PreviewMapControllerTest, SkippingWithNoFlightRunningDoesNothing) {
  StepFrames(1);
  // Hidden by hand, so a skip that wrongly opened the choice would show.
  screen->uiSelectCharacter->SetActive(false);
  preview->SkipPreview();
  EXPECT_FALSE(screen->uiSelectCharacter->activeSelf());
}

}  // namespace
}  // namespace Base::Brimwood
