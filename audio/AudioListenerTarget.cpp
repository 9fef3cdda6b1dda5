/*
 * Switches a listener object on and off by game state, through a subscription that lasts from
 * Awake to OnDestroy.
 */
#include "audio/AudioListenerTarget.h"

#include <any>

#include "audio/MusicManager.h"
#include "core/GameState.h"
#include "core/GameStateManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace Base {

void AudioListenerTarget::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  subscription_ =
      GameStateManager::OnGameStateChanged.Add([this](GameState current, GameState, const std::any&) {
        if (current != GameState::Main) {
          gameObject().SetActive(false);
          return;
        }
        // The parent is set before the position, so the object ends at the origin wherever the
        // manager stands. Without a manager it keeps its parent.
        if (engine::Transform* music = MusicManager::Transform()) transform().SetParent(music);
        transform().SetPosition({0, 0, 0});
        gameObject().SetActive(true);
      });
}

void AudioListenerTarget::OnDestroy() {
  subscription_.Disconnect();
}

}  // namespace Base
