/*
 * Checks what the mixer writes for each frame of engine time: how many samples, at which gain on
 * each side, and with what clipping. Most tests step the engine and read `lastMix`, where left and
 * right samples alternate. The last two open an SDL device, with the driver chosen through the
 * environment before opening.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SdlAudioOutput.h"
#include "engine/object/World.h"
#include "tests/support/SystemFixture.h"

namespace engine {
namespace {

// One second at a constant level, so any mixed sample shows the gain directly, whatever the
// resampling does.
std::shared_ptr<AudioClip> Level(float level, int channels = 1) {
  return AudioClip::Create("level", std::vector<float>(22050 * static_cast<std::size_t>(channels), level),
                           channels, 22050);
}

using AudioMixerTest = testing_support::SystemFixture<AudioMixer>;

TEST_F(AudioMixerTest, MixFollowsTheClockFrameForFrame) {
  // 48000 frames a second at 1/60 s a frame is 800 stereo frames each.
  StepFrames();
  EXPECT_EQ(system().lastMix().size(), 1600u);
  system().Advance(TimeState::ToTicks(1.0 / 7));  // 6857.14 frames: the fraction carries over
  EXPECT_EQ(system().lastMix().size(), 2u * 6857);
  // 41142.86 frames plus the 0.14 carried over make 41143, so both calls add up to exactly 48000.
  // Dropping the fraction would lose a frame.
  system().Advance(TimeState::ToTicks(6.0 / 7));
  EXPECT_EQ(system().lastMix().size(), 2u * 41143);
}

TEST_F(AudioMixerTest, FramesNotDrawnStillMixTheirTime) {
  engine().StepWithoutDrawing(1.0 / 60);
  EXPECT_EQ(system().lastMix().size(), 1600u);
}

TEST_F(AudioMixerTest, GainsFollowVolumeDistanceAndSide) {
  GameObject& ears = CreateGameObject("ears");
  ears.AddComponent<AudioListener>();
  // The expected values are the clip's 0.5 times the gains. Four units to the right gives 0.5 / 4
  // = 0.125 on that side only. At 1000 units the distance counts as `maxDistance`, so 0.5 / 500 =
  // 0.001. Half blended at two units, the right is 0.5 * (0.5 + 0.5 / 2) = 0.375, and the left
  // keeps only its flat half, 0.25.
  struct Case {
    const char* name;
    Vector3 position;
    float blend, volume, master;
    bool mute;
    float left, right;
  } cases[] = {
      {"plain", {50, 0, 0}, 0, 1, 1, false, 0.5f, 0.5f},
      {"quieter", {50, 0, 0}, 0, 0.5f, 1, false, 0.25f, 0.25f},
      {"master volume", {0, 0, 0}, 0, 1, 0.5f, false, 0.25f, 0.25f},
      {"muted", {0, 0, 0}, 0, 1, 1, true, 0, 0},
      {"ahead within reach", {0, 0, 1}, 1, 1, 1, false, 0.5f, 0.5f},
      {"four to the right", {4, 0, 0}, 1, 1, 1, false, 0, 0.125f},
      {"two to the left", {-2, 0, 0}, 1, 1, 1, false, 0.25f, 0},
      {"beyond the far limit", {0, 0, 1000}, 1, 1, 1, false, 0.001f, 0.001f},
      {"half blended", {2, 0, 0}, 0.5f, 1, 1, false, 0.25f, 0.375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& go = CreateGameObject("source");
    go.transform().SetPosition(c.position);
    AudioSource& s = go.AddComponent<AudioSource>();
    s.clip = Level(0.5f);
    s.spatialBlend = c.blend;
    s.volume = c.volume;
    s.mute = c.mute;
    s.maxDistance = 500;
    AudioListener::SetVolume(c.master);
    s.Play();
    StepFrames();
    ASSERT_EQ(system().lastMix().size(), 1600u);
    EXPECT_NEAR(system().lastMix()[0], c.left, 1e-6f);
    EXPECT_NEAR(system().lastMix()[1], c.right, 1e-6f);
    // Destroyed at once, or this source would still sound in the next case's mix.
    DestroyImmediate(go);
  }
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirSidesAndLoudMixesClip) {
  AudioSource& a = CreateGameObject("a").AddComponent<AudioSource>();
  a.clip = AudioClip::Create("lr", {0.75f, -0.25f, 0.75f, -0.25f}, 2, 22050);
  // The clip is only two frames long, so it must loop to be heard in later mixes.
  a.loop = true;
  a.Play();
  StepFrames();
  EXPECT_FLOAT_EQ(system().lastMix()[0], 0.75f);
  EXPECT_FLOAT_EQ(system().lastMix()[1], -0.25f);
  AudioSource& b = CreateGameObject("b").AddComponent<AudioSource>();
  // A mono clip goes to both sides: 0.75 + 0.75 on the left, -0.25 + 0.75 on the right.
  b.clip = Level(0.75f);
  b.Play();
  StepFrames();
  EXPECT_FLOAT_EQ(system().lastMix()[0], 1);  // 1.5 clipped
  EXPECT_FLOAT_EQ(system().lastMix()[1], 0.5f);
}

/// Sets an environment variable for its lifetime, as SDL reads its driver choice from there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // A variable that was not set before is removed again, not left empty.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlAudioOutput, UnknownDriverRunsSilentWithOneLine) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  LogCapture log;
  EXPECT_FALSE(SdlAudioOutput::Open());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.ContainsFragment("running silent"));
}

TEST(SdlAudioOutput, MixerPlaysIntoTheDeviceOnTheSameClock) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  Engine engine;
  std::unique_ptr<AudioOutput> device = SdlAudioOutput::Open();
  ASSERT_TRUE(device);
  // Read now, since the device moves into the mixer on the next line.
  int rate = device->sampleRate();
  AudioMixer mixer(engine, std::move(device));
  EXPECT_FALSE(mixer.silent());
  AudioSource& s = CreateGameObject("s").AddComponent<AudioSource>();
  s.clip = Level(0.5f);
  s.Play();
  // One second is 60 frames, so the clip still plays after 59 and stops on the next.
  HeadlessRunner(engine).RunFrames(59);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(mixer.lastMix().size(), 2u * static_cast<std::size_t>(rate / 60));
  EXPECT_FLOAT_EQ(mixer.lastMix()[0], 0.5f);
  HeadlessRunner(engine).RunFrames(1);
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace engine
