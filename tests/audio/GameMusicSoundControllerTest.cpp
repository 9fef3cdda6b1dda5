/*
 * Drives the game states and checks which music and jingles follow. The controller listens to the
 * state, asks the music manager for the track of the menu or of the play, and at the end of a
 * level stops the music and has the sound manager play a jingle. The loaded scene matters too, as
 * the special city has its own rule for a win.
 */
#include "audio/GameMusicSoundController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameStateManager.h"
#include "engine/object/SceneManager.h"
#include "tests/audio/AudioFixture.h"

namespace Base::Brimwood {
namespace {

using GSM = GameStateManager;

class GameMusicSoundControllerTest : public AudioFixture {
 protected:
  GameMusicSoundControllerTest() {
    engine::GameObject& game = engine::CreateGameObject("Game");
    game.AddComponent<GSM>();
    controller = &game.AddComponent<GameMusicSoundController>();
    MakeMusicManager();
    // The jingles are looked for right after a state change with no frame in between, so their
    // clips are loaded beforehand.
    MakeSoundManager([](SoundManager& m) { m.loadAllSoundsAtStart = true; });
  }
  static std::vector<std::string> Jingles() {
    std::vector<std::string> names;
    for (const SoundObj& pooled : SoundManager::state.soundObjList) {
      // The pool also holds idle sources, so the clip is read only from one that is playing.
      if (pooled.aSource->isPlaying()) names.push_back(pooled.aSource->clip->name());
    }
    return names;
  }

  GameMusicSoundController* controller = nullptr;
};

TEST_F(GameMusicSoundControllerTest, TheMenuAndThePlayHaveTheirOwnMusicKeptAcrossReadyAndPlay) {
  GSM::Main();
  StepSeconds(0.5);
  EXPECT_EQ(MusicTrack(), "MainMenuMusic");
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);

  GSM::Ready();
  // 0.55 s until the menu music gives way, 0.25 s for the new track to fade in, and 0.1 s to
  // spare.
  StepSeconds(0.55 + 0.25 + 0.1);
  EXPECT_EQ(MusicTrack(), "GamePlayMusic");
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);
  float playing = Music().time();
  GSM::Play();
  StepFrames();
  // One frame further on, 1/60 s, shows that the track was left running; a restart would have put
  // it near 0.
  EXPECT_NEAR(Music().time(), playing + 1 / 60.0f, 1e-3f);
  EXPECT_TRUE(Jingles().empty());
}

TEST_F(GameMusicSoundControllerTest, TheEndOfALevelStopsTheMusicForItsJingle) {
  struct Case {
    const char* name;
    GameState end;
    bool specialCity;
    std::vector<std::string> jingles;
  };
  const Case cases[] = {
      {"lost", GameState::GameOver, false, {"LevelFail"}},
      {"won", GameState::WaitComplete, false, {"LevelWin"}},
      {"special city period over", GameState::WaitComplete, true, {}},
      {"lost in the special city", GameState::GameOver, true, {"LevelFail"}},
  };
  engine::SceneManager& scenes = engine::SceneManager::Get();
  // Empty scenes will do, as only the name of the loaded scene is of interest.
  scenes.RegisterScene("GamePlay", [](engine::Scene&) {});
  scenes.RegisterScene("SpecialCityGamePlay", [](engine::Scene&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(scenes.LoadScene(c.specialCity ? "SpecialCityGamePlay" : "GamePlay"));
    GSM::Play();
    StepSeconds(1);
    ASSERT_TRUE(MusicManager::IsPlaying());

    GSM::SetCurrentState(c.end);
    EXPECT_EQ(Jingles(), c.jingles);
    StepSeconds(0.25);
    EXPECT_FALSE(MusicManager::IsPlaying());
    StepSeconds(3);  // the jingles end
  }
}

TEST_F(GameMusicSoundControllerTest, ADisabledControllerLeavesTheMusicAlone) {
  controller->SetEnabled(false);
  GSM::Main();
  StepFrames();
  EXPECT_FALSE(MusicManager::IsPlaying());

  controller->SetEnabled(true);
  // Nothing is playing, so there is no old track to fade out and the new one is there after a
  // single frame.
  GSM::Ready();
  StepFrames();
  EXPECT_EQ(MusicTrack(), "GamePlayMusic");
}

}  // namespace
}  // namespace Base::Brimwood
