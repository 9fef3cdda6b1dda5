// The game's persistent audio: the music with its state-driven tracks and jingles, and the pool of sound
// effects, made once with the game scene.
#pragma once

namespace scenes::menu {

/// Creates "MusicManager" and "SoundManager" objects that survive scene loads.
void BuildGameAudio();

}  // namespace scenes::menu
