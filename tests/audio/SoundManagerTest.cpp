/*
 * Plays effects through the sound manager's static calls and checks which source each lands on,
 * how the volume is kept, muted and announced, and how the widgets follow it. The tests read the
 * manager's shared static state directly and search the world for sources, telling temporary ones
 * from pooled ones by the "TempAudio - " object name. Where the starting volume matters, the
 * preference is written before the manager is made. Simulated time is then stepped so that clips
 * run out.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/storage/Prefs.h"
#include "tests/audio/AudioFixture.h"

namespace Base {
namespace {

using engine::AudioClip;
using engine::AudioSource;

class SoundManagerTest : public AudioFixture {
 protected:
  // The flag fills the pool of ten sources; with a plain MakeSoundManager() the pool stays empty
  // and effects go to temporary sources.
  SoundManager& MakePooledManager() {
    return MakeSoundManager([](SoundManager& m) { m.loadAllSoundsAtStart = true; });
  }
  /// The names of the clips sounding on temporary sources.
  std::vector<std::string> TemporaryClips() {
    std::vector<std::string> names;
    for (AudioSource* source : world().FindObjectsOfType<AudioSource>()) {
      // The name prefix leaves out the pooled sources, whose objects are called "SoundObj".
      if (source->gameObject().name().starts_with("TempAudio - ") && source->isPlaying()) {
        names.push_back(source->clip->name());
      }
    }
    return names;
  }
  // Counts silent sources too, so zero means that the objects are gone and not merely stopped.
  int TemporaryObjects() {
    int count = 0;
    for (AudioSource* source : world().FindObjectsOfType<AudioSource>()) {
      count += source->gameObject().name().starts_with("TempAudio - ") ? 1 : 0;
    }
    return count;
  }
  // Names come in pool order, which matches the order of playing as long as each effect takes the
  // next free source.
  static std::vector<std::string> PooledClips() {
    std::vector<std::string> names;
    for (const SoundObj& pooled : SoundManager::state.soundObjList) {
      if (pooled.aSource->isPlaying()) names.push_back(pooled.aSource->clip->name());
    }
    return names;
  }
};

TEST_F(SoundManagerTest, TwelveEffectsAtOnceUseTheTenPooledSourcesAndTwoTemporaryOnes) {
  MakePooledManager();
  ASSERT_EQ(SoundManager::state.soundObjList.size(), 10u);
  for (const SoundObj& pooled : SoundManager::state.soundObjList) {
    EXPECT_EQ(pooled.sceneObject->name(), "SoundObj");
    EXPECT_EQ(pooled.sceneObject->transform().parent(), SoundManager::state.parrentTransform.get());
  }
  // No time passes between the calls, so no source comes free: plays 1 to 10 fill the pool and
  // plays 11 and 12 go to temporary sources.
  for (int i = 0; i < 12; ++i) SoundManager::Play("CheckPoint");

  EXPECT_EQ(PooledClips(), std::vector<std::string>(10, "CheckPoint"));
  EXPECT_EQ(TemporaryClips(), std::vector<std::string>(2, "CheckPoint"));
  // The temporary sources go once their clip (1.2 s) has played.
  StepSeconds(1.1);
  EXPECT_EQ(TemporaryObjects(), 2);
  StepSeconds(0.1);
  EXPECT_EQ(TemporaryObjects(), 0);
  EXPECT_TRUE(PooledClips().empty());
}

TEST_F(SoundManagerTest, ATemporarySourceGoesWhenItsClipEndsEvenAtTimeScaleZero) {
  MakeSoundManager();
  // Scaled time stands still here, so a removal timed by it would never come. The same steps of
  // 1.1 s and 0.1 s must still end the source.
  engine::Time::SetTimeScale(0);  // a pause menu
  SoundManager::Play("CheckPoint");
  StepSeconds(1.1);
  EXPECT_EQ(TemporaryClips(), std::vector<std::string>{"CheckPoint"});
  StepSeconds(0.1);
  EXPECT_EQ(TemporaryObjects(), 0);
}

TEST_F(SoundManagerTest, WithoutThePoolEveryEffectPlaysOnATemporarySource) {
  MakeSoundManager();
  // A repeated name gets a second source instead of restarting the first.
  for (const char* name : {"sfx_coin", "sfx_coin", "CheckPoint"}) SoundManager::Play(name);

  EXPECT_TRUE(SoundManager::state.soundObjList.empty());
  EXPECT_EQ(TemporaryClips(), (std::vector<std::string>{"sfx_coin", "sfx_coin", "CheckPoint"}));
}

TEST_F(SoundManagerTest, AFreeSourceThatHoldsTheClipIsTakenBeforeTheFirstFreeOne) {
  MakePooledManager();
  SoundManager::Play("sfx_coin");
  // The coin still sounds on pool[0], so the click goes to pool[1].
  SoundManager::Play("sfx_click");
  StepSeconds(0.5);  // both have ended
  // Both sources are free now. Taking the first free one would pick pool[0], but pool[1] still
  // holds the click clip and wins.
  SoundManager::Play("sfx_click");

  const std::vector<SoundObj>& pool = SoundManager::state.soundObjList;
  EXPECT_FALSE(pool[0].aSource->isPlaying());
  EXPECT_TRUE(pool[1].aSource->isPlaying());
  // No source holds this clip, so the choice falls back to the first free one and replaces the
  // coin clip in pool[0].
  SoundManager::Play("CheckPoint");
  EXPECT_EQ(pool[0].aSource->clip->name(), "CheckPoint");
}

TEST_F(SoundManagerTest, AtVolumeZeroNothingIsPlayedOrRead) {
  engine::Prefs::SetFloat("SoundManager", 0);
  MakeSoundManager();
  SoundManager::Play("CheckPoint");

  // Nothing is preloaded without the pool flag, so an entry could only come from Play(). An empty
  // map shows that Play() stops before it reads the clip.
  EXPECT_TRUE(SoundManager::state.allSounds.empty());
  EXPECT_EQ(TemporaryObjects(), 0);
}

TEST_F(SoundManagerTest, AnUnknownEffectIsLoggedAndPlaysNothing) {
  MakePooledManager();
  SoundManager::Play("NoSuchSound");
  SoundManager::Play("");

  EXPECT_TRUE(log().Contains(
      "[SoundManager]  There is no sound file with the name [NoSuchSound]: check the name and that "
      "assets/audio/Sounds/NoSuchSound.wav exists"));
  EXPECT_TRUE(PooledClips().empty());
  EXPECT_EQ(TemporaryObjects(), 0);
}

TEST_F(SoundManagerTest, EveryEffectTheGamePlaysIsShipped) {
  MakePooledManager();
  const std::vector<std::string> names = {"CheckPoint", "Alert",    "LevelWin", "LevelFail",
                                          "sfx_click",  "sfx_coin", "sfx_crash"};
  // Seven effects fit in the ten pooled sources, so slot i holds names[i]. With more than ten
  // names the rest would go to temporary sources and the comparison would fail.
  for (const std::string& name : names) SoundManager::Play(name);

  EXPECT_EQ(PooledClips(), names);
  EXPECT_FALSE(log().ContainsFragment("There is no sound file"));
}

TEST_F(SoundManagerTest, LoadAllSoundsReadsEveryEffectOfTheFolderAndKeepsTheKnownOnes) {
  MakeSoundManager();
  auto mine = AudioClip::Create("mine", std::vector<float>(100, 0.1f), 1, 22050);
  // Puts a different clip under a shipped name. The pointer comparison below shows that loading
  // adds the missing effects but does not replace an entry already there.
  SoundManager::state.allSounds["Alert"] = mine;
  SoundManager::LoadAllSounds();

  std::vector<std::string> names;
  for (const auto& [name, clip] : SoundManager::state.allSounds) names.push_back(name);
  // The order is that of the map, with capitals before lower case, so a new effect has to be added
  // at its sorted place.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Alert", "CheckPoint", "LevelFail", "LevelWin", "sfx_click", "sfx_coin",
                                      "sfx_crash", "sfx_engine_loop", "sfx_nitro", "sfx_tyre_squeal"}));
  EXPECT_EQ(SoundManager::state.allSounds["Alert"], mine);

  SoundManager::LoadAllSounds("Nowhere");
  EXPECT_TRUE(log().Contains("[LoadAllSounds] Nowhere is not correct!?"));
}

TEST_F(SoundManagerTest, PauseSilencesAndHoldsTheEffectsUntilUnPauseWithoutTouchingThePreferences) {
  engine::Prefs::SetFloat("SoundManager", 0.8f);
  MakePooledManager();
  SoundManager::Play("CheckPoint");
  // Six frames make 0.1 s, the playing position the held source must still show after the pause.
  StepFrames(6);
  SoundManager::Pause();
  SoundManager::Pause();  // twice: the volume to come back to stays the player's
  SoundManager::Play("sfx_click");
  // Longer than the 1.2 s clip: a source that kept running would have ended, leaving nothing to
  // resume.
  StepSeconds(2);

  EXPECT_EQ(SoundManager::Volume(), 0);
  EXPECT_TRUE(PooledClips().empty());
  EXPECT_EQ(TemporaryObjects(), 0);
  const AudioSource& held = *SoundManager::state.soundObjList[0].aSource;
  EXPECT_NEAR(held.time(), 0.1f, 1e-3f);

  SoundManager::UnPause();
  EXPECT_FLOAT_EQ(SoundManager::Volume(), 0.8f);
  // Only the held effect comes back; the click asked for during the pause is dropped, not queued.
  EXPECT_EQ(PooledClips(), std::vector<std::string>{"CheckPoint"});
  engine::Prefs::Close();
  // Pausing reports a volume of 0 but must not store it.
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("SoundManager"), 0.8f);
}

TEST_F(SoundManagerTest, ANewVolumeIsSavedAnnouncedAndPreviewedOnTheDefaultClip) {
  SoundManager& manager = MakePooledManager();
  std::vector<float> heard;
  // Declared after the vector it fills, so the connection is dropped first and the callback cannot
  // reach a dead vector.
  engine::ScopedConnection listening =
      SoundManager::OnVolumeChanged.Add([&](float v) { heard.push_back(v); });
  auto preview = AudioClip::Create("preview", std::vector<float>(22050, 0.1f), 1, 22050);
  manager.audioSource = manager.GetComponent<AudioSource>();
  manager.defaultClip = preview;
  manager.audioSource->clip = preview;

  SoundManager::Volume(0.4f);
  SoundManager::Play("sfx_coin");

  EXPECT_EQ(heard, std::vector<float>{0.4f});
  EXPECT_TRUE(manager.audioSource->isPlaying());
  EXPECT_FLOAT_EQ(manager.audioSource->volume, 0.4f);
  // The next pooled effect takes the new volume as well, not just the preview source.
  EXPECT_FLOAT_EQ(SoundManager::state.soundObjList[0].aSource->volume, 0.4f);
  engine::Prefs::Close();
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("SoundManager"), 0.4f);
}

TEST_F(SoundManagerTest, TheToggleSwitchesFullOrSilentClicksWhenTurnedOnAndIsOffAtTheNextLaunch) {
  engine::ui::Toggle& toggle = MakeToggle();
  MakePooledManager();  // configured without a widget: one comes with the settings screen
  SoundManager::state.instance->SetWidgets(nullptr, toggle);
  EXPECT_TRUE(toggle.isOn());

  toggle.SetIsOn(false);
  EXPECT_EQ(SoundManager::Volume(), 0);
  EXPECT_TRUE(PooledClips().empty());
  toggle.SetIsOn(true);
  // Turning on gives full volume. The click is heard only on this change, since turning off has
  // just set the volume to 0.
  EXPECT_EQ(SoundManager::Volume(), 1);
  EXPECT_EQ(PooledClips(), std::vector<std::string>{"sfx_click"});

  toggle.SetIsOn(false);
  Relaunch();
  engine::ui::Toggle& next = MakeToggle();
  // Starts the new widget in the wrong state without running its handlers, so only the manager,
  // reading the stored 0, can turn it off.
  next.SetIsOnWithoutNotify(true);
  MakeSoundManager([&](SoundManager& m) { m.soundToogle = next; });
  EXPECT_FALSE(next.isOn());
  EXPECT_EQ(SoundManager::Volume(), 0);
}

TEST_F(SoundManagerTest, TheSliderRunsToTheMaximumAndSetsTheVolume) {
  engine::ui::Slider& slider = MakeSlider();
  engine::Prefs::SetFloat("SoundManager", 0.5f);
  MakeSoundManager([&](SoundManager& m) {
    m.soundSlider = slider;
    m.maxVolume = 0.9f;
  });
  EXPECT_FLOAT_EQ(slider.maxValue(), 0.9f);
  // The stored 0.5 appears as it is, not as a share of the 0.9 maximum.
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);

  slider.SetValue(0.2f);
  EXPECT_FLOAT_EQ(SoundManager::Volume(), 0.2f);
  // A slider alone is enough; the message comes only when both widgets are missing.
  EXPECT_FALSE(log().ContainsFragment("NOT FOUND"));
}

TEST_F(SoundManagerTest, WithoutAWidgetTheManagerSaysSoAndWithoutAManagerNothingPlays) {
  // No manager exists yet, so the static calls must cope without an instance.
  EXPECT_EQ(SoundManager::TAG(), "");
  SoundManager::Play("CheckPoint");
  SoundManager::PlayClip(AudioClip::Load("Sounds/sfx_click"));
  EXPECT_EQ(TemporaryObjects(), 0);

  MakeSoundManager();
  EXPECT_EQ(SoundManager::TAG(), "[SoundManager] ");
  EXPECT_TRUE(log().Contains("[SoundManager] volumeSlider or soundToggle NOT FOUND!"));
}

TEST_F(SoundManagerTest, TestComboSoundPlaysEveryLoadedEffectOnce) {
  SoundManager& manager = MakePooledManager();
  manager.TestComboSound();

  std::vector<std::string> played = PooledClips();
  // The effects folder holds ten, exactly the size of the pool. An eleventh would play on a
  // temporary source, which PooledClips() does not see.
  EXPECT_EQ(played.size(), SoundManager::state.allSounds.size());
  // The set drops repeats, so equal sizes mean that no effect played twice.
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), played.size());
}

}  // namespace
}  // namespace Base
