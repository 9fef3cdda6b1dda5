/*
 * Checks that an audio source beside the controller takes the music volume at once and again at
 * each change, as long as the controller is enabled.
 */
#include "audio/BGMusicController.h"

#include <gtest/gtest.h>

#include "tests/audio/AudioFixture.h"

namespace Base {
namespace {

class BGMusicControllerTest : public AudioFixture {};

TEST_F(BGMusicControllerTest, ItsSourceFollowsTheMusicVolumeWhileEnabled) {
  MakeMusicManager();
  engine::GameObject& ambience = engine::CreateGameObject("Ambience");
  engine::AudioSource& source = ambience.AddComponent<engine::AudioSource>();
  source.volume = 1;
  BGMusicController& controller = ambience.AddComponent<BGMusicController>();
  EXPECT_EQ(controller.audio.get(), &source);
  EXPECT_FLOAT_EQ(source.volume, 0.75f);

  MusicManager::Volume(0.2f);
  EXPECT_FLOAT_EQ(source.volume, 0.2f);

  controller.SetEnabled(false);
  MusicManager::Volume(0.6f);
  EXPECT_FLOAT_EQ(source.volume, 0.2f);
  // Enabling catches up with the change to 0.6 that was missed, without waiting for another one.
  controller.SetEnabled(true);
  EXPECT_FLOAT_EQ(source.volume, 0.6f);
}

}  // namespace
}  // namespace Base
