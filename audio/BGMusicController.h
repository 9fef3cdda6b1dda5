// Keeps the audio source on its object at the music volume, following every change while enabled: for
// background loops besides the music, and on the music's own object so a new volume is heard at once.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base {

class BGMusicController : public engine::Behaviour {
 public:
  /// The source on its own object, taken when enabled.
  engine::Ref<engine::AudioSource> audio;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ScopedConnection subscription_;
};

}  // namespace Base
