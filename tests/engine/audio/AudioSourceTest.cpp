/*
 * Checks playback state over time: when a source starts, pauses, wraps, stops or refuses to play.
 * Clips have a known length and the engine steps at 60 frames a second, so each expectation is a
 * frame count or a position in seconds. The mixer moves the sources on, which is why even tests
 * that never look at the sound need it running.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/World.h"
#include "tests/support/SystemFixture.h"

namespace engine {
namespace {

/// `seconds` of a constant `level` at 22050 Hz.
std::shared_ptr<AudioClip> Tone(float seconds, float level = 0.5f) {
  // The count is cut to whole samples: 0.25 s gives 5512, not 5512.5.
  return AudioClip::Create("tone", std::vector<float>(static_cast<std::size_t>(seconds * 22050), level), 1,
                           22050);
}

class AudioSourceTest : public testing_support::SystemFixture<AudioMixer> {
 protected:
  AudioSource& Source(std::shared_ptr<AudioClip> clip) {
    AudioSource& s = CreateGameObject("source").AddComponent<AudioSource>();
    s.clip = std::move(clip);
    return s;
  }
  /// Frames stepped until `source` stops, up to `limit`.
  int FramesUntilStopped(const AudioSource& source, int limit = 400) {
    int frames = 0;
    // The limit ends the wait for a looping source, so a result equal to `limit` means it was
    // still playing.
    while (source.isPlaying() && frames < limit) {
      StepFrames();
      ++frames;
    }
    return frames;
  }
};

TEST_F(AudioSourceTest, OneSecondClipPlaysForExactlySixtyFramesMixedOrNot) {
  for (bool mixing : {true, false}) {
    SCOPED_TRACE(mixing ? "mixing" : "only moving on, as headless");
    // Without mixing, the sources must still advance and stop on the same frame, and the mix stays
    // empty.
    system().mixWhenSilent = mixing;
    AudioSource& s = Source(Tone(1));
    s.Play();
    StepFrames(59);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 59 / 60.0f, 1e-6f);
    StepFrames();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0);
    EXPECT_EQ(system().lastMix().empty(), !mixing);
  }
}

TEST_F(AudioSourceTest, PitchSetsThePaceAndLoopsWrap) {
  // Ninety frames are 1.5 s. At pitch 0.5 the position is 0.75, and at pitch 3 it is 4.5, which
  // wraps to 0.5 in a looping one-second clip. A clip that has ended reads 0.
  struct Case {
    float pitch;
    bool loop;
    int frames;  // until it stops (400: still playing)
    float timeAfter90;
  } cases[] = {{1, false, 60, 0},
               {2, false, 30, 0},
               {0.5f, false, 120, 0.75f},
               {1, true, 400, 0.5f},
               {3, true, 400, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop);
    AudioSource& s = Source(Tone(1));
    s.pitch = c.pitch;
    s.loop = c.loop;
    s.Play();
    StepFrames(90);
    EXPECT_NEAR(s.time(), c.timeAfter90, 1e-5f);
    // Stop rewinds, so the count below covers the whole clip and not what was left of it.
    s.Stop();
    s.Play();
    EXPECT_EQ(FramesUntilStopped(s), c.frames);
    DestroyImmediate(s.gameObject());
  }
}

TEST_F(AudioSourceTest, GlobalPauseFreezesEverySource) {
  AudioSource& s = Source(Tone(1));
  s.Play();
  StepFrames(15);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  StepFrames(100);
  // The first 15 frames count and the 100 paused ones don't, which leaves 45 to play. The source
  // still reports that it is playing, though its mix is silent.
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  EXPECT_TRUE(s.isPlaying());
  for (float sample : system().lastMix()) ASSERT_EQ(sample, 0);
  AudioListener::SetPause(false);
  EXPECT_EQ(FramesUntilStopped(s), 45);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipWithoutStoppingIt) {
  AudioSource& s = Source(Tone(1, 0.25f));
  s.loop = true;
  s.Play();
  StepFrames(6);
  s.PlayOneShot(Tone(0.25f, 0.5f), 0.5f);
  StepFrames();
  EXPECT_FLOAT_EQ(system().lastMix()[10], 0.5f);  // 0.25 + 0.5 × 0.5
  StepFrames(14);
  EXPECT_FLOAT_EQ(system().lastMix()[10], 0.5f);  // its fifteenth and last frame
  StepFrames();
  EXPECT_FLOAT_EQ(system().lastMix()[10], 0.25f);  // the shot is over, the clip plays on
  EXPECT_TRUE(s.isPlaying());
  // 6 + 1 + 14 + 1 frames: the one-shot neither moved nor restarted the clip's position.
  EXPECT_NEAR(s.time(), 22 / 60.0f, 1e-6f);

  // A one-shot alone keeps the source playing until it ends.
  s.Stop();
  s.PlayOneShot(Tone(0.5f));
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(FramesUntilStopped(s), 30);
}

TEST_F(AudioSourceTest, PauseStopPlayAndSetTime) {
  AudioSource& s = Source(Tone(1));
  s.SetTime(0.5f);
  s.Play();
  StepFrames(6);
  EXPECT_NEAR(s.time(), 0.6f, 1e-6f);  // started where it was set
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  StepFrames(30);
  EXPECT_NEAR(s.time(), 0.6f, 1e-6f);
  s.Play();  // resumes a paused clip
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.6f, 1e-6f);
  s.Pause();
  // UnPause carries on from the paused position, as Play does after a pause.
  s.UnPause();
  StepFrames(6);
  EXPECT_NEAR(s.time(), 0.7f, 1e-6f);
  s.Play();  // restarts a playing clip
  EXPECT_EQ(s.time(), 0);
  StepFrames(6);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0);

  s.Play();
  // Swapping the clip during playback stops the source by the next frame.
  s.clip = Tone(2);  // a new clip needs a Play of its own
  StepFrames();
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  StepFrames(6);
  s.Pause();
  s.clip = Tone(3);
  s.Play();  // a paused clip that was swapped starts the new one
  EXPECT_EQ(s.time(), 0);
  // Three seconds at 60 frames each: the new clip runs in full, with nothing kept from the paused
  // position.
  EXPECT_EQ(FramesUntilStopped(s), 180);
}

TEST_F(AudioSourceTest, DisabledSourcesStopAndRefuseToPlay) {
  AudioSource& s = Source(Tone(1));
  s.Play();
  StepFrames(3);
  s.SetEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  s.PlayOneShot(Tone(1));
  EXPECT_FALSE(s.isPlaying());
  // One message each for Play and PlayOneShot.
  EXPECT_EQ(log().Count("Can not play a disabled audio source"), 2);
  s.SetEnabled(true);
  s.Play();
  // Destroyed while playing, so the mixer still had it in hand when the next frame starts.
  DestroyImmediate(s.gameObject());
  StepFrames();  // the mixer lets go of a destroyed source
}

}  // namespace
}  // namespace engine
