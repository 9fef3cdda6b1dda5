/*
 * Answers changes of game state with music or a jingle while enabled; states without a case leave
 * the music as it is.
 */
#include "audio/GameMusicSoundController.h"

#include <any>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "engine/object/SceneManager.h"

namespace Base::Brimwood {

void GameMusicSoundController::OnEnable() {
  subscription_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState, const std::any&) { OnGameStateChanged(current); });
}

void GameMusicSoundController::OnDisable() {
  subscription_.Disconnect();
}

void GameMusicSoundController::OnGameStateChanged(GameState current) {
  switch (current) {
    case GameState::Main:
      MusicManager::Play(kMenuMusic, kFade);
      break;
    case GameState::Ready:
    case GameState::Play:
      // Play after Ready asks for the same track, which MusicManager fades back to the volume
      // without a restart.
      MusicManager::Play(kGameplayMusic, kFade);
      break;
    case GameState::GameOver:
      // Stop only begins the fade, so the jingle starts over the music's last quarter of a second.
      MusicManager::Stop(kFade);
      SoundManager::Play(kFailJingle);
      break;
    case GameState::WaitComplete:
      MusicManager::Stop(kFade);
      // In a Special City session the music still stops; only the jingle is left out.
      if (!IsSpecialCitySession()) SoundManager::Play(kWinJingle);
      break;
    default:
      break;
  }
}

bool GameMusicSoundController::IsSpecialCitySession() {
  // The session is the mode scene's: its controller lives in a folder above this one, the scene does not.
  return engine::SceneManager::Get().GetSceneByName(Constant::SPCITY_SCENE_GAMEPLAY) != nullptr;
}

}  // namespace Base::Brimwood
