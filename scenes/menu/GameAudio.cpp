/*
 * Builds two objects that outlive scene loads: one carries a looping audio source and the three
 * music components, the other the sound effect manager.
 */
#include "scenes/menu/GameAudio.h"

#include "audio/BGMusicController.h"
#include "audio/GameMusicSoundController.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace scenes::menu {

void BuildGameAudio() {
  engine::GameObject& music = engine::CreateGameObject("MusicManager");
  engine::DontDestroyOnLoad(music);
  // The source goes on first, so it is already on the object when the music components are added.
  music.AddComponent<engine::AudioSource>().loop = true;
  music.AddComponent<Base::MusicManager>();
  // A new volume is heard at once, not only from the next track.
  music.AddComponent<Base::BGMusicController>();
  music.AddComponent<Base::Brimwood::GameMusicSoundController>();

  engine::GameObject& sounds = engine::CreateGameObject("SoundManager");
  engine::DontDestroyOnLoad(sounds);
  sounds.AddComponent<Base::SoundManager>().loadAllSoundsAtStart = true;
}

}  // namespace scenes::menu
