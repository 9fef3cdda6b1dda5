// One clip being played: where it is and how loud. The position is kept in exact integer units so that
// playback time follows the engine clock tick for tick (a 1 s clip ends on frame 60, not 61).
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioVoice {
 public:
  AudioVoice(std::shared_ptr<const AudioClip> clip, float gain, double seconds = 0);

  const AudioClip& clip() const { return *clip_; }
  double seconds() const;
  void Seek(double seconds);

  /// Adds out.size() / 2 stereo frames at `outRate`, from the current position, scaled by `left` and
  /// `right`; the position does not move.
  void MixInto(std::span<float> out, int outRate, float pitch, bool loop, float left, float right) const;
  /// Moves on by `ticks` of engine time at `pitch`; false once a non-looping voice has run off its end.
  bool Advance(std::int64_t ticks, float pitch, bool loop);

 private:
  float Sample(std::int64_t frame, int channel, bool loop) const;

  std::shared_ptr<const AudioClip> clip_;
  float gain_;
  /// Sample frames × TimeState::kTicksPerSecond, so that whole ticks at whole pitches add exactly.
  std::int64_t position_ = 0;
  std::int64_t end_;
};

}  // namespace engine
