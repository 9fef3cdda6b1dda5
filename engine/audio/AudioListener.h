// The ears of the scene: spatial sources are heard from the first active listener's position, with its
// right-hand side to the right. Also the global pause and master volume of all audio.
#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
 public:
  /// While set, every source holds where it is and nothing is heard.
  static bool pause();
  static void SetPause(bool paused);
  /// Master volume, 0..1.
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
