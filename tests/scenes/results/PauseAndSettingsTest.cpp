// The pause popups and the settings panel in a running ramp level, through the real screens: the stars
// the run is on track for, Resume and Restart at time scale 1, the settings' way back to the pause popup,
// the music switching from the menu to play, and the music switched off staying off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/MusicManager.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Toggle.h"
#include "frontend/UIInstance.h"
#include "frontend/UIPauseRampController.h"
#include "frontend/UISettingControler.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "tests/scenes/results/ResultFixture.h"

namespace scenes::results {
namespace {

using namespace Base::Brimwood;

// Drives the pause popup and the settings panel by pressing their buttons through layout paths,
// then watches the game state, the time scale, the loaded scenes and the music. Each test calls
// Start() first and PlayRampLevel() next, because the popups come from the registry and the pause
// needs a running session. Presses are checked at once where the effect must be immediate, while
// anything that opens, closes or loads is awaited with SettleUntil.
class PauseAndSettingsTest : public ResultFixture {
 protected:
  // Pausing through the game state, not by showing the popup directly, also tests that the state
  // change opens it. The wait uses EXPECT because gtest's ASSERT macros cannot return from a
  // function with a result.
  UIPauseRampController& Paused() {
    Base::GameStateManager::Pause();
    UIPauseRampController& popup = *Registry().uiPauseRamp->GetComponent<UIPauseRampController>();
    EXPECT_TRUE(SettleUntil([&] { return Shown(popup.UIAnim.get()); }));
    return popup;
  }
  // Gives an empty name while no clip is set, so a test can poll it before the music has begun.
  static std::string Track() {
    const auto& clip = Base::MusicManager::state.currrentClip;
    return clip ? clip->name() : "";
  }
  // Counts each star's own active flag, each true adding 1.
  static int StarsShown(const std::vector<engine::Ref<engine::GameObject>>& stars) {
    int shown = 0;
    for (const auto& star : stars) shown += star->activeSelf();
    return shown;
  }
};

TEST_F(PauseAndSettingsTest, ThePausePopupShowsTheStarsTheRunIsOnTrackForAndResumesAtTimeScaleOne) {
  Start();
  ASSERT_TRUE(PlayRampLevel());
  RampGameManager& session = *RampGameManager::Current();
  const std::vector<float>& thresholds = session.GetLevelData()->mainMission.missionValue;
  // The progress set below is the midpoint of the first two limits, so both must exist.
  ASSERT_GE(thresholds.size(), 2u);
  // Past the three-star limit, within the two-star one.
  session.mainMissionProgressController->currentProgress = (thresholds[0] + thresholds[1]) / 2;
  UIPauseRampController& popup = Paused();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // With limits of 30 and 45, for example, the progress would be 37.5: too slow for three stars,
  // still in time for two.
  EXPECT_EQ(StarsShown(popup.mainMissionStars), 2);
  EXPECT_EQ(session.StarMainMission(), 0) << "the result is computed at the finish, not here";
  EXPECT_FALSE(popup.mainMissionTxt[0]->text().empty());

  ASSERT_TRUE(Press(&popup, "Panel/BtnResume"));
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::Play);
  // Read straight after the press, before the popup has finished closing, so the game may not wait
  // for that to run again.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(SettleUntil([&] { return !popup.gameObject().activeSelf(); }));
  EXPECT_EQ(StarsShown(popup.mainMissionStars), 0);
}

TEST_F(PauseAndSettingsTest, RestartFromThePauseRunsAtTimeScaleOneBeforeAnythingElseAndReloadsTheLevel) {
  Start();
  ASSERT_TRUE(PlayRampLevel());
  UIPauseRampController& popup = Paused();
  std::vector<float> scaleAtRestart;
  // Declared after the vector it fills, so the listener is disconnected before the vector is
  // destroyed.
  engine::ScopedConnection restart =
      Base::GameStateManager::OnGameStateChanged.Add([&](GameState state, GameState, const std::any&) {
        if (state == GameState::Restart) scaleAtRestart.push_back(engine::Time::timeScale());
      });
  // Drops the loads of the first start, leaving only those the restart causes.
  sceneLoads.clear();
  ASSERT_TRUE(Press(&popup, "Panel/BtnRestart"));
  // Comparing the whole list also proves that Restart was entered exactly once; a scale still
  // frozen would give 0 here.
  EXPECT_EQ(scaleAtRestart, std::vector<float>{1.0f});
  ASSERT_TRUE(SettleUntil(
      [] { return Base::GameStateManager::CurrentState() == GameState::Play && !OverlayUp(); }, 60 * 30));
  EXPECT_EQ(sceneLoads, (std::vector<std::string>{"RampGamePlay", "SS0_LV0"}));
}

TEST_F(PauseAndSettingsTest, BackFromTheSettingsOpensThePausePopupOnceWithoutRefusedShows) {
  Start();
  ASSERT_TRUE(PlayRampLevel());
  UIPauseRampController& popup = Paused();
  UISettingControler& settings = *Registry().uiSetting->GetComponent<UISettingControler>();
  // Repeating the trip shows up anything one round leaves behind for the next.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Press(&popup, "Panel/BtnSettings"));
    ASSERT_TRUE(SettleUntil([&] { return Shown(Registry().uiSetting.get()); }));
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_TRUE(settings.iapNoAdsBtn->gameObject().activeSelf()) << "ads are on";
    ASSERT_TRUE(Press(&settings, "Panel/BtnBack"));
    // Both halves matter: the next round presses a button on the popup, which must be fully shown
    // with the settings gone.
    ASSERT_TRUE(
        SettleUntil([&] { return Shown(popup.UIAnim.get()) && !settings.gameObject().activeSelf(); }));
  }
  EXPECT_FALSE(log().ContainsFragment(" Show ")) << "no show was refused";
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::Pause);
}

// The saved volume is read with a default of 0.75, so a setting that was never stored fails the
// last check instead of passing as silence.
TEST_F(PauseAndSettingsTest, TheMusicSwitchesFromTheMenuToPlayAndSwitchedOffStaysOff) {
  Start();
  // Seeing the menu track first makes the later wait prove a switch.
  ASSERT_TRUE(SettleUntil([] { return Track() == "MainMenuMusic"; }));
  ASSERT_TRUE(PlayRampLevel());
  ASSERT_TRUE(SettleUntil([] { return Track() == "GamePlayMusic"; }));
  Settle(30);
  const engine::AudioSource* source = Base::MusicManager::state.instance->audioSource.get();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(source->volume, 0.0f);

  Registry().uiSetting->Show();
  ASSERT_TRUE(SettleUntil([] { return Shown(Registry().uiSetting.get()); }));
  auto& music =
      engine::ui::UiBind::Find<engine::ui::Toggle>(Registry().uiSetting->gameObject(), "Panel/Music");
  EXPECT_TRUE(music.isOn());
  // A click goes the way a player's does, so the toggle's effect on the volume is tested along
  // with its state.
  ASSERT_TRUE(engine::ui::Click(music));
  EXPECT_FALSE(music.isOn());
  EXPECT_EQ(Base::MusicManager::Volume(), 0.0f);
  Settle(30);
  EXPECT_EQ(source->volume, 0.0f) << "silent at once";
  // What the next launch reads (the launch itself: MusicManagerTest).
  EXPECT_EQ(engine::Prefs::GetFloat("MusicManager", 0.75f), 0.0f);
}

}  // namespace
}  // namespace scenes::results
