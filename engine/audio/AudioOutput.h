// Where mixed sound goes: a sound device in the window build. Without one the mixer runs silent.
#pragma once

#include <span>

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Frames per second the mixer must produce.
  virtual int sampleRate() const = 0;
  /// Plays interleaved stereo samples (−1..1) after those submitted before.
  virtual void Submit(std::span<const float> stereo) = 0;
};

}  // namespace engine
