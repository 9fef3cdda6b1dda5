/*
 * Copies the music volume to an audio source when enabled, and again on each change until
 * disabled.
 */
#include "audio/BGMusicController.h"

#include "audio/MusicManager.h"
#include "engine/object/GameObject.h"

namespace Base {

void BGMusicController::OnEnable() {
  audio = GetComponent<engine::AudioSource>();
  // Catches up with changes missed while disabled.
  if (audio) audio->volume = MusicManager::Volume();
  subscription_ = MusicManager::OnVolumeChanged.Add([this](float volume) {
    if (audio) audio->volume = volume;
  });
}

void BGMusicController::OnDisable() {
  subscription_.Disconnect();
}

}  // namespace Base
