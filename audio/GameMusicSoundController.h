// Plays the music of the game's phases and the jingles that end a level: the menu music on Main, the
// gameplay music on Ready and Play (kept running from one to the other), and on GameOver or WaitComplete
// the music stops for the fail or win jingle. It listens while enabled.
#pragma once

#include <string_view>

#include "core/GameState.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class GameMusicSoundController : public engine::Behaviour {
 public:
  static constexpr std::string_view kMenuMusic = "MainMenuMusic";
  static constexpr std::string_view kGameplayMusic = "GamePlayMusic";
  static constexpr std::string_view kWinJingle = "LevelWin";
  static constexpr std::string_view kFailJingle = "LevelFail";
  /// The music's fade in and out on each change.
  static constexpr float kFade = 0.25f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameStateChanged(GameState current);
  /// A Special City session ends each period with its own countdown and rewards, not the win jingle.
  static bool IsSpecialCitySession();

  engine::ScopedConnection subscription_;
};

}  // namespace Base::Brimwood
