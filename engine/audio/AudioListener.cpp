/*
 * Forwards the global pause and master volume to the current AudioMixer, which stores them, so
 * they last only as long as that mixer. Without one, reads give unpaused and full volume, and
 * writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace engine {

bool AudioListener::pause() {
  const AudioMixer* mixer = AudioMixer::current();
  return mixer && mixer->pause;
}

void AudioListener::SetPause(bool paused) {
  if (AudioMixer* mixer = AudioMixer::current()) mixer->pause = paused;
}

float AudioListener::volume() {
  const AudioMixer* mixer = AudioMixer::current();
  return mixer ? mixer->volume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioMixer* mixer = AudioMixer::current()) mixer->volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
