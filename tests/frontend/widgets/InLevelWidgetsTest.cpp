// The in-level widgets: the respawn counter follows the session while shown and is fresh whenever it is
// shown again; the try-car button forgets its car when it goes; the picker wraps around the characters.
#include <gtest/gtest.h>

#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "frontend/widgets/BtnWatchAdsPlayCarController.h"
#include "frontend/widgets/UISelectCharacterController.h"
#include "frontend/widgets/UIVehicleController.h"
#include "gameplay/rig/CharactersManager.h"
#include "gameplay/session/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

class InLevelWidgetsTest : public testing_support::EngineFixture {
 protected:
  InLevelWidgetsTest() {
    engine::World::Build build(world());
    session_ = &engine::CreateGameObject("Session").AddComponent<GameManager>();
    canvas_ = &engine::ui::CreateUiObject("Canvas");
    canvas_->AddComponent<engine::ui::Canvas>();
    engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
  }

  // Builds a counter panel with its icon and text wired up. Call it after setting the session's
  // count, so that the counter's first display has something to show.
  UIVehicleController& Counter() {
    engine::World::Build build(world());
    engine::GameObject& panel = engine::ui::CreateUiObject("Vehicle", &canvas_->transform());
    auto& counter = panel.AddComponent<UIVehicleController>();
    counter.respawnIcon = engine::ui::CreateUiObject("Icon", &panel.transform());
    counter.amountRespawnTxt =
        engine::ui::CreateUiObject("Count", &panel.transform()).AddComponent<engine::ui::Text>();
    return counter;
  }

  // Both are non-owning; the objects belong to the fixture's world.
  GameManager* session_ = nullptr;
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(InLevelWidgetsTest, TheRespawnCounterIsFreshWhenShownAgainAndFollowsRespawnsWhileShown) {
  StepFrames(1);
  // Set after the session's first frame, so nothing the session does on starting can overwrite it.
  session_->amountRespawn = 3;
  UIVehicleController& counter = Counter();
  StepFrames(1);
  EXPECT_EQ(counter.amountRespawnTxt->text(), "X3");
  EXPECT_TRUE(counter.respawnIcon->activeSelf());

  // A get-out hides the counter; respawns change meanwhile.
  counter.gameObject().SetActive(false);
  session_->amountRespawn = 1;
  // The call announces a respawn while the panel is inactive. The text staying at X3 shows that a
  // hidden counter does not react.
  session_->OnRespawn();
  EXPECT_EQ(counter.amountRespawnTxt->text(), "X3");
  counter.gameObject().SetActive(true);
  // No frame runs between showing the panel and this check, so the refresh has to happen as part
  // of the activation itself.
  EXPECT_EQ(counter.amountRespawnTxt->text(), "X1");

  // Zero is the edge case: the text still shows the count, but the icon is hidden.
  session_->amountRespawn = 0;
  session_->OnRespawn();
  EXPECT_EQ(counter.amountRespawnTxt->text(), "X0");
  EXPECT_FALSE(counter.respawnIcon->activeSelf());
}

TEST_F(InLevelWidgetsTest, TheTryCarButtonForgetsItsCarWhenItGoes) {
  // Declared outside the block so that the object can be reached after the Build scope has closed,
  // before the first frame.
  engine::GameObject* object = nullptr;
  {
    engine::World::Build build(world());
    object = &engine::ui::CreateUiObject("BtnTryCar", &canvas_->transform());
    // The cast relies on CreateUiObject giving its objects a RectTransform.
    static_cast<engine::ui::RectTransform&>(object->transform()).SetSizeDelta({200, 100});
    object->AddComponent<engine::ui::Image>();
    auto& button = object->AddComponent<BtnWatchAdsPlayCarController>();
    button.btn = object->AddComponent<engine::ui::Button>();
  }
  StepFrames(1);
  auto& button = *object->GetComponent<BtnWatchAdsPlayCarController>();
  // -1 stands for no car, and is also what the button must return to below.
  EXPECT_EQ(button.carID, -1);
  button.SetCarID(3);
  // Off and on with no frame between, so the car must be forgotten by the switch itself and not by
  // a later update.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(button.carID, -1);
}

TEST_F(InLevelWidgetsTest, ThePickerWrapsAroundThePlayableCharactersBothWays) {
  // The progress store Play reads stays in this test's world: no menu to ask for.
  UserDataManager::loadScene = [](std::string_view) {};
  CharactersManager* characters = nullptr;
  {
    engine::World::Build build(world());
    characters = &engine::CreateGameObject("Characters").AddComponent<CharactersManager>();
    engine::CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
  }
  StepFrames(1);
  // Cleared after the first frame, so the list holds just the three characters below whatever the
  // manager did while starting.
  characters->playableCharacters.clear();
  for (const char* name : {"char_0", "char_1", "char_2"}) {
    engine::World::Build build(world());
    auto& walker = engine::CreateGameObject(name).AddComponent<engine::PlayerCharacter>();
    // The walkers are only there to be picked, so their components are left disabled.
    walker.SetEnabled(false);
    characters->playableCharacters.emplace_back(walker);
  }
  UISelectCharacterController* picker = nullptr;
  {
    engine::World::Build build(world());
    engine::GameObject& panel = engine::ui::CreateUiObject("SelectCharacter", &canvas_->transform());
    picker = &panel.AddComponent<UISelectCharacterController>();
    float x = -300;
    // The slots are addresses of the picker's own fields, so the loop makes and wires the buttons
    // in the order previous, next, play.
    for (auto* slot : {&picker->prevBtn, &picker->nextBtn, &picker->playBtn}) {
      engine::GameObject& button = engine::ui::CreateUiObject("Button", &panel.transform());
      auto& rect = static_cast<engine::ui::RectTransform&>(button.transform());
      rect.SetSizeDelta({150, 100});
      // x is advanced before it is used, so the buttons land at -100, 100 and 300. At 150 wide
      // they leave gaps of 50, and a click on one cannot land on its neighbour.
      rect.SetAnchoredPosition({x += 200, 0});
      button.AddComponent<engine::ui::Image>();
      *slot = button.AddComponent<engine::ui::Button>();
    }
  }
  StepFrames(1);
  EXPECT_EQ(characters->SelectedCharacter()->gameObject().name(), "char_0");
  // Going back from index 0 wraps to the last of the three, index 2; the next click goes forward
  // from 2 to 0.
  ASSERT_TRUE(engine::ui::Click(*picker->prevBtn));
  EXPECT_EQ(picker->currentChar, 2);
  // Browsing changes the manager's selection straight away, before Play is pressed.
  EXPECT_EQ(characters->SelectedCharacter()->gameObject().name(), "char_2");
  ASSERT_TRUE(engine::ui::Click(*picker->nextBtn));
  EXPECT_EQ(picker->currentChar, 0);
  // Moves from 0 to 1, so Play is tested on a character other than the one the picker opened with.
  ASSERT_TRUE(engine::ui::Click(*picker->nextBtn));
  ASSERT_TRUE(engine::ui::Click(*picker->playBtn));
  // Play hands over the browsed character and the picker goes.
  EXPECT_EQ(characters->SelectedCharacter()->gameObject().name(), "char_1");
  EXPECT_FALSE(picker->gameObject().activeSelf());
  UserDataManager::loadScene = {};
}

}  // namespace
}  // namespace Base::Brimwood
