/*
 * Tests the music manager through its static calls, with the engine stepped by frames of 1/60 s so
 * that fades can be checked to the frame. A call starts, switches, fades or holds the one music
 * source, and the following frames carry it out. The volume is a saved preference, kept apart from
 * what the source is playing at, and can also be set through a slider or a toggle. The manager
 * lives in class-wide state, which the fixture resets around each test.
 */
#include "audio/MusicManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "audio/BGMusicController.h"
#include "engine/object/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "tests/audio/AudioFixture.h"

namespace Base {
namespace {

using engine::AudioClip;

/// `seconds` of a steady level at 22050 Hz, named `name`.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds = 4, float level = 0.5f) {
  // One channel of equal samples: 4 s at 22050 Hz make 88200 of them.
  return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 22050), level), 1,
                           22050);
}

class MusicManagerTest : public AudioFixture {
 protected:
  /// Frames stepped until `done`, up to `limit` (limit + 1 when it never happened).
  int FramesUntil(const std::function<bool()>& done, int limit = 200) {
    for (int frame = 1; frame <= limit; ++frame) {
      StepFrames();
      if (done()) return frame;
    }
    return limit + 1;
  }
};

TEST_F(MusicManagerTest, StartFadesTheDefaultClipInToTheStoredVolume) {
  // The preference has to be there before the manager is made, because the stored volume is read
  // as it starts.
  engine::Prefs::SetFloat("MusicManager", 0.5f);
  MakeMusicManager([](MusicManager& m) { m.defaultClip = Tone("Theme"); });

  EXPECT_FLOAT_EQ(MusicManager::Volume(), 0.5f);
  EXPECT_TRUE(MusicManager::IsPlaying());
  EXPECT_EQ(MusicTrack(), "Theme");
  EXPECT_TRUE(Music().loop);
  // 1.5 s in-cubic: an eighth of the way at half time, there at the end.
  StepFrames(44);
  EXPECT_NEAR(Music().volume, 0.5f / 8, 1e-4f);
  StepFrames(45);
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
}

TEST_F(MusicManagerTest, TheTrackAskedForAgainGoesOnWithoutARestart) {
  MakeMusicManager();
  MusicManager::Play("GamePlayMusic", 0.25f);  // Ready
  StepSeconds(1);
  MusicManager::Play("GamePlayMusic", 0.25f);  // Play
  StepFrames();

  EXPECT_EQ(MusicTrack(), "GamePlayMusic");
  EXPECT_TRUE(MusicManager::IsPlaying());
  // 60 frames before the second request and one after it make 61; a restart would leave the time
  // near 0.
  EXPECT_NEAR(Music().time(), 61 / 60.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);
}

TEST_F(MusicManagerTest, AnotherTrackWaitsForTheOldOneToFadeOutThenFadesIn) {
  MakeMusicManager();
  MusicManager::Play("MainMenuMusic", 0.25f);
  StepSeconds(1);
  MusicManager::Play("GamePlayMusic", 0.25f);

  float last = Music().volume;
  // The count stops at the first frame with another track. Until then each frame is compared with
  // the one before, so a volume that rises on the way is caught as well.
  int switched = FramesUntil([&] {
    if (MusicTrack() != "MainMenuMusic") return true;
    EXPECT_LE(Music().volume, last) << "the old track only fades down";
    last = Music().volume;
    return false;
  });
  // The 0.25 s asked for is the new track's fade-in; the switch itself takes 0.55 s, which is 33
  // frames.
  EXPECT_EQ(switched, 33);  // 0.55 s
  EXPECT_EQ(MusicTrack(), "GamePlayMusic");
  EXPECT_EQ(MusicManager::state.currrentClip, Music().clip);
  EXPECT_TRUE(MusicManager::IsPlaying());
  EXPECT_EQ(Music().volume, 0);
  // The new track's fade-in starts with the next frame and lasts 0.25 s.
  EXPECT_EQ(FramesUntil([] { return Music().volume == 0.75f; }), 15);
  // The frame of the switch and the 15 frames of the fade-in, 16 in all.
  EXPECT_NEAR(Music().time(), 16 / 60.0f, 1e-3f);
}

TEST_F(MusicManagerTest, AskingAgainForTheTrackBeingSwitchedToKeepsItsFadeOut) {
  MakeMusicManager();
  MusicManager::Play("MainMenuMusic", 0.25f);
  StepSeconds(1);
  MusicManager::Play("GamePlayMusic", 0.25f);  // Ready
  StepFrames(6);
  MusicManager::Play("GamePlayMusic", 0.25f);  // Play, a tenth of a second later

  // Six of the 33 frames have passed, so 27 are left. Had the second request begun the fade anew,
  // it would take 33 again.
  EXPECT_EQ(FramesUntil([] { return MusicTrack() == "GamePlayMusic"; }), 33 - 6);
}

TEST_F(MusicManagerTest, AskingForTheTrackWhileItFadesOutBringsItBackWithoutARestart) {
  MakeMusicManager();
  MusicManager::Play("GamePlayMusic", 0.25f);
  StepSeconds(1);
  MusicManager::Stop(0.25f);  // the level is lost...
  StepFrames(6);
  // Makes sure the fade-out was really under way, or the next request would prove nothing.
  ASSERT_LT(Music().volume, 0.75f);
  MusicManager::Play("GamePlayMusic", 0.25f);  // ...and restarted at once
  StepSeconds(0.5);

  EXPECT_TRUE(MusicManager::IsPlaying());
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);
  // More than 1 s means the track went on from where it was; started again, it could have reached
  // 0.5 s at most.
  EXPECT_GT(Music().time(), 1.0f);
}

TEST_F(MusicManagerTest, StopAndFadeOutEndSilentAndOnlyStopEndsThePlaying) {
  struct Case {
    const char* name;
    std::function<void(std::function<void()>)> fade;
    bool pitchFalls;
    bool playingAfter;
  };
  // The three ways to go silent differ in two points: whether the pitch drops along with the
  // volume, and whether the track still counts as playing afterwards.
  const Case cases[] = {
      {"Stop", [](auto done) { MusicManager::Stop(0.5f, false, done); }, false, false},
      {"Stop with pitch", [](auto done) { MusicManager::Stop(0.5f, true, done); }, true, false},
      {"FadeOut", [](auto done) { MusicManager::FadeOut(0.5f, done); }, false, true},
  };
  MakeMusicManager();
  MusicManager::Init(Tone("Theme"), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left the music silent and perhaps stopped, so each one brings it back to
    // full volume first.
    MusicManager::Play(0, 0, true);
    StepFrames();
    ASSERT_FLOAT_EQ(Music().volume, 0.75f);
    int done = 0;
    c.fade([&] { ++done; });
    StepFrames(15);
    EXPECT_GT(Music().volume, 0);
    EXPECT_LT(Music().volume, 0.75f);
    if (c.pitchFalls) {
      // The pitch falls in the same proportion as the volume: at half of 0.75 it would be 0.5.
      EXPECT_NEAR(Music().pitch, Music().volume / 0.75f, 1e-5f);
    } else {
      EXPECT_EQ(Music().pitch, 1);
    }
    EXPECT_EQ(done, 0);
    StepFrames(15);
    // The callback comes once, at the end of the 30 frames, and not at half time.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Music().volume, 0);
    // The pitch returns to 1 once the music is silent, so that whatever plays next is not slowed
    // down.
    EXPECT_EQ(Music().pitch, 1);
    EXPECT_EQ(MusicManager::IsPlaying(), c.playingAfter);
  }
}

TEST_F(MusicManagerTest, AVolumeChangeIsSavedAndAnnouncedButTheMusicTakesItAtItsNextFadeIn) {
  MakeMusicManager();
  MusicManager::Play("MainMenuMusic", 0);
  StepFrames();
  std::vector<float> heard;
  engine::ScopedConnection listening =
      MusicManager::OnVolumeChanged.Add([&](float v) { heard.push_back(v); });

  MusicManager::Volume(0.3f);
  MusicManager::Volume(0.3f);
  MusicManager::Volume(std::numeric_limits<float>::quiet_NaN());
  MusicManager::Volume(3);

  // Four calls, two announcements: the repeated 0.3 changes nothing, the one that is not a number
  // is refused, and 3 is brought down to 1.
  EXPECT_EQ(heard, (std::vector<float>{0.3f, 1}));
  EXPECT_TRUE(log().ContainsFragment("[MusicManager] refused a volume that is not a number"));
  EXPECT_TRUE(log().ContainsFragment("is outside 0..1"));
  // The source keeps the volume it had, since a new setting by itself does not touch music that is
  // already playing.
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);
  engine::Prefs::Close();  // read back from the file
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("MusicManager"), 1);

  MusicManager::Volume(0.3f);
  MusicManager::Stop(0);
  StepFrames();
  // The fade-in takes the stored volume as its target, and this is where the 0.3 is heard at last.
  MusicManager::FadeIn(0);
  StepFrames();
  EXPECT_FLOAT_EQ(Music().volume, 0.3f);
}

TEST_F(MusicManagerTest, AnUnknownTrackChangesNothing) {
  MakeMusicManager();
  MusicManager::Play("MainMenuMusic", 0);
  StepFrames();
  MusicManager::Play("NoSuchMusic", 0);
  // Longer than the 0.55 s a switch takes, so a wrongly started one would have shown by now.
  StepSeconds(1);

  EXPECT_EQ(MusicTrack(), "MainMenuMusic");
  EXPECT_TRUE(MusicManager::IsPlaying());
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);
  EXPECT_TRUE(log().ContainsFragment("NoSuchMusic"));
}

TEST_F(MusicManagerTest, TheSliderShowsTheVolumeAndMovingItPausesAndResumes) {
  engine::ui::Slider& slider = MakeSlider();
  MakeMusicManager([&](MusicManager& m) { m.volumeSlider = slider; });
  // The slider ends at the default volume, so its far end stands for 0.75 and not for 1.
  EXPECT_FLOAT_EQ(slider.maxValue(), 0.75f);
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
  MusicManager::Play("MainMenuMusic", 0);
  StepSeconds(1);

  slider.SetValue(0);
  StepSeconds(1);
  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_EQ(MusicManager::Volume(), 0);
  // The fallback of -1 tells a stored 0 from a preference that was never written.
  EXPECT_EQ(engine::Prefs::GetFloat("MusicManager", -1), 0);
  // Two seconds have passed, but the track stands near 1 s: at 0 the slider pauses the music
  // rather than letting it run on in silence.
  float heldAt = Music().time();
  EXPECT_NEAR(heldAt, 1, 0.02f);

  slider.SetValue(0.5f);
  EXPECT_TRUE(MusicManager::IsPlaying());
  // No frame is stepped in between, so the source has to take the slider's value within the call.
  EXPECT_FLOAT_EQ(Music().volume, 0.5f);
  EXPECT_FLOAT_EQ(Music().time(), heldAt);
}

TEST_F(MusicManagerTest, VolumeZeroSilencesAndKeepsTheToggleOffAtTheNextLaunch) {
  // The music's own object carries a BGMusicController, so a new volume is heard at once.
  auto launch = [&] {
    engine::ui::Toggle& toggle = MakeToggle();
    MakeMusicManager([&](MusicManager& m) {
      m.musicToogle = toggle;
      m.gameObject().AddComponent<BGMusicController>();
    });
    MusicManager::Play("MainMenuMusic", 0.25f);
    StepSeconds(1);
    return &toggle;
  };
  engine::ui::Toggle* toggle = launch();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_GT(Loudest(), 0);

  toggle->SetIsOn(false);
  StepFrames();
  EXPECT_EQ(MusicManager::Volume(), 0);
  EXPECT_EQ(Loudest(), 0);

  // The managers go and the preferences are closed, so what follows can only come from the saved
  // file.
  Relaunch();
  toggle = launch();
  // The new toggle starts switched on or off according to the saved volume, and setting it up must
  // not write the default back over the 0.
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(MusicManager::Volume(), 0);
  EXPECT_EQ(Loudest(), 0);

  toggle->SetIsOn(true);
  StepFrames();
  // The saved volume is 0 and holds no earlier level to return to, so switching on gives the
  // default of 0.75.
  EXPECT_FLOAT_EQ(MusicManager::Volume(), 0.75f);
  EXPECT_GT(Loudest(), 0);
}

TEST_F(MusicManagerTest, WithoutAWidgetTheManagerSaysSo) {
  MakeMusicManager();
  EXPECT_TRUE(log().Contains("[MusicManager] volumeSlider or musicToggle NOT FOUND!"));
}

TEST_F(MusicManagerTest, WithoutAManagerEveryCallDoesNothing) {
  // Game code may call these before a manager exists or after it has gone, so each must return
  // without touching the missing instance.
  MusicManager::Play("MainMenuMusic", 0);
  MusicManager::Init(Tone("Theme"), 0);
  MusicManager::Play(1, 0);
  MusicManager::FadeIn(0);
  MusicManager::FadeOut(0);
  MusicManager::Stop(0);
  MusicManager::Pause();
  MusicManager::UnPause(1);
  MusicManager::SetPitch(2, 0);
  MusicManager::ScaleVolume(0.5f, 0);
  StepFrames();

  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_EQ(MusicManager::Transform(), nullptr);
  // Even Init, which was handed a clip, keeps nothing for a manager that might come later.
  EXPECT_EQ(MusicManager::state.currrentClip, nullptr);
}

TEST_F(MusicManagerTest, PitchAndDuckingMoveOverTheirTimes) {
  MakeMusicManager();
  MusicManager::Init(Tone("Theme"), 0);
  StepFrames();
  MusicManager::SetPitch(2, 0.5f);
  // Both changes run side by side over 30 frames. The scale applies to the set volume, so the end
  // is 0.75 × 0.5 = 0.375.
  MusicManager::ScaleVolume(0.5f, 0.5f);
  StepFrames(15);
  EXPECT_GT(Music().pitch, 1);
  EXPECT_LT(Music().pitch, 2);
  EXPECT_LT(Music().volume, 0.75f);
  StepFrames(15);
  EXPECT_FLOAT_EQ(Music().pitch, 2);
  EXPECT_FLOAT_EQ(Music().volume, 0.375f);
}

TEST_F(MusicManagerTest, PauseHoldsTheTrackAndUnPauseFadesItBackIn) {
  MakeMusicManager();
  MusicManager::Init(Tone("Theme"), 0);
  StepSeconds(1);
  MusicManager::Pause();
  StepSeconds(1);
  EXPECT_FALSE(MusicManager::IsPlaying());
  EXPECT_NEAR(Music().time(), 1, 0.02f);

  MusicManager::UnPause(0.5f);
  EXPECT_TRUE(MusicManager::IsPlaying());
  // The track counts as playing straight away but starts from silence, and the fade then lifts it.
  EXPECT_EQ(Music().volume, 0);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);
  // 1 s before the pause and 0.5 s after it; the second spent paused does not count.
  EXPECT_NEAR(Music().time(), 1.5f, 0.02f);
}

TEST_F(MusicManagerTest, TheFirstManagerLivesAcrossSceneLoadsAndASecondOneGoes) {
  MusicManager& first = MakeMusicManager();
  MusicManager::Play("MainMenuMusic", 0);
  // The second manager finds the first in place and is removed, leaving the first one's track
  // playing.
  MakeMusicManager();
  EXPECT_EQ(MusicManager::state.instance.get(), &first);
  EXPECT_EQ(world().FindObjectsOfType<MusicManager>().size(), 1u);

  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes.RegisterScene("Next", [](engine::Scene&) {});
  // Loading a scene clears away the objects of the old one, so the manager and its music survive
  // only if they do not belong to it.
  ASSERT_TRUE(scenes.LoadScene("Next"));
  StepSeconds(1);
  EXPECT_EQ(MusicManager::state.instance.get(), &first);
  EXPECT_TRUE(MusicManager::IsPlaying());
  EXPECT_EQ(MusicManager::Transform(), &first.transform());
}

}  // namespace
}  // namespace Base
