/*
 * Moves the game through its states and checks what becomes of the object that carries the audio
 * listener. It is kept in the persistent scene, active in the menu as a child of the music
 * manager, and inactive in the other states tried.
 */
#include "audio/AudioListenerTarget.h"

#include <gtest/gtest.h>

#include "core/GameStateManager.h"
#include "engine/audio/AudioListener.h"
#include "tests/audio/AudioFixture.h"

namespace Base {
namespace {

class AudioListenerTargetTest : public AudioFixture {};

TEST_F(AudioListenerTargetTest, TheListenerJoinsTheMusicInTheMenuAndIsOffElsewhere) {
  engine::CreateGameObject("Game").AddComponent<GameStateManager>();
  MusicManager& music = MakeMusicManager();
  music.transform().SetPosition({5, 0, 0});
  engine::GameObject& ears = engine::CreateGameObject("Listener");
  ears.transform().SetPosition({1, 2, 3});
  ears.AddComponent<engine::AudioListener>();
  ears.AddComponent<AudioListenerTarget>();
  EXPECT_EQ(&ears.scene(), &engine::SceneManager::Get().persistentScene());

  GameStateManager::Play();
  EXPECT_FALSE(ears.activeSelf());

  // The object is inactive by now, so the component must still hear state changes then, or the
  // listener could not come back.
  GameStateManager::Main();
  EXPECT_TRUE(ears.activeSelf());
  EXPECT_EQ(ears.transform().parent(), &music.transform());
  // The music stands at x 5, yet the listener ends at the world's origin.
  EXPECT_EQ(ears.transform().position(), engine::Vector3(0, 0, 0));

  GameStateManager::Ready();
  EXPECT_FALSE(ears.activeSelf());
}

}  // namespace
}  // namespace Base
