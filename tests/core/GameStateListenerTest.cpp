/*
 * Checks a component that runs its action list when the game enters the one state it is set to.
 * Each test gets a manager from the fixture, adds listeners through AddListener, then drives the
 * static state requests and compares run counts. The cases cover other states, disabled objects
 * and listeners destroyed while a change is being delivered.
 */
#include "core/GameStateListener.h"

#include <gtest/gtest.h>

#include "core/GameStateManager.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

class GameStateListenerTest : public testing_support::EngineFixture {
 protected:
  GameStateManager& manager = world().CreateGameObject("GameStateManager").AddComponent<GameStateManager>();

  /// A listener for `state` on a new active object, counting its runs in `runs`.
  GameStateListener& AddListener(GameState state, int& runs) {
    auto& listener = world().CreateGameObject("Listener").AddComponent<GameStateListener>();
    listener.state = state;
    listener.onStateChanged.Add([&runs] { ++runs; }, "Count");
    return listener;
  }
};

TEST_F(GameStateListenerTest, RunsItsActionsOnlyWhenItsStateIsEntered) {
  int runs = 0;
  AddListener(GameState::Play, runs);

  GameStateManager::Ready();
  EXPECT_EQ(runs, 0);
  GameStateManager::Play();
  EXPECT_EQ(runs, 1);
  GameStateManager::Pause();
  EXPECT_EQ(runs, 1);
}

TEST_F(GameStateListenerTest, OnADisabledObjectItActsOnlyWhenListeningOnDisable) {
  for (bool listeningOnDisable : {true, false}) {
    SCOPED_TRACE(listeningOnDisable);
    // Back to None, since requesting Play while Play is already current would notify nobody in the
    // second pass.
    GameStateManager::SetCurrentState(GameState::None);
    int runs = 0;
    GameStateListener& listener = AddListener(GameState::Play, runs);
    listener.listeningOnDisable = listeningOnDisable;
    EXPECT_TRUE(listener.isActive);

    listener.gameObject().SetActive(false);
    EXPECT_FALSE(listener.isActive);
    GameStateManager::Play();

    EXPECT_EQ(runs, listeningOnDisable ? 1 : 0);
    // The action holds a reference to this pass's runs, so the listener must go before that
    // variable does.
    engine::DestroyImmediate(listener.gameObject());
  }
}

TEST_F(GameStateListenerTest, ListenerDestroyedDuringANotificationIsNotCalledForIt) {
  int victimRuns = 0;
  int killerRuns = 0;
  // Created first and so notified first; the victim is then gone before its turn comes.
  GameStateListener& killer = AddListener(GameState::Play, killerRuns);
  GameStateListener& victim = AddListener(GameState::Play, victimRuns);
  killer.onStateChanged.Add([&victim] { engine::DestroyImmediate(victim.gameObject()); }, "Kill");

  GameStateManager::Play();

  EXPECT_EQ(killerRuns, 1);
  EXPECT_EQ(victimRuns, 0);
}

}  // namespace
}  // namespace Base
