/*
 * Checks a component that holds a list of state and action pairs and runs the matching one when
 * the game state changes. Build fills the list before the component wakes, and each action appends
 * its name to ran, so the tests read both which action ran and how often. The log is checked too,
 * as the component writes a line for each change it hears.
 */
#include "core/GameStateListeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameStateManager.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

class GameStateListenersTest : public testing_support::EngineFixture {
 protected:
  GameStateManager& manager = world().CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
  std::vector<std::string> ran;

  /// Builds "Car" with the given entries (each action records its name) before its Awake and OnEnable run.
  GameStateListeners& Build(std::vector<std::pair<GameState, std::string>> entries,
                            bool actionOnEnable = false) {
    // Lives until the function returns; without it the component would be enabled before
    // actionOnEnable and its entries are filled in.
    engine::World::Build build(world());
    auto& listeners = world().CreateGameObject("Car").AddComponent<GameStateListeners>();
    listeners.actionOnEnable = actionOnEnable;
    for (auto& [state, name] : entries) {
      GameStateEvent entry{state, {}};
      entry.action.Add([this, name] { ran.push_back(name); }, name);
      listeners.events.push_back(std::move(entry));
    }
    return listeners;
  }
};

TEST_F(GameStateListenersTest, FirstEntryForAStateRunsAndEachChangeIsLogged) {
  Build({{GameState::Play, "first"}, {GameState::Play, "second"}, {GameState::Complete, "done"}});

  GameStateManager::Ready();
  GameStateManager::Play();

  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  EXPECT_TRUE(log().Contains("Car Ready"));
  EXPECT_TRUE(log().Contains("Car Play"));
  EXPECT_TRUE(log().Contains("Car Play ActionList[1]: first"));
  // Ready has no entry, so its change is logged without an action line.
  EXPECT_FALSE(log().ContainsFragment("Car Ready ActionList"));
}

TEST_F(GameStateListenersTest, ReactsWhileItsObjectIsDisabled) {
  GameStateListeners& listeners = Build({{GameState::Play, "play"}});
  listeners.gameObject().SetActive(false);

  GameStateManager::Play();

  EXPECT_EQ(ran, std::vector<std::string>{"play"});
}

TEST_F(GameStateListenersTest, ActionOnEnableRunsTheCurrentStatesActionOnEveryEnable) {
  for (bool actionOnEnable : {true, false}) {
    SCOPED_TRACE(actionOnEnable);
    ran.clear();
    GameStateManager::SetCurrentState(GameState::Play);
    GameStateListeners& listeners = Build({{GameState::Play, "play"}}, actionOnEnable);
    listeners.gameObject().SetActive(false);
    listeners.gameObject().SetActive(true);

    // Two runs: one when Build ends and the object is first enabled, one on re-enabling. Play was
    // entered before the listener existed, so without actionOnEnable nothing runs.
    EXPECT_EQ(ran.size(), actionOnEnable ? 2u : 0u);
    engine::DestroyImmediate(listeners.gameObject());
  }
}

}  // namespace
}  // namespace Base::Brimwood
