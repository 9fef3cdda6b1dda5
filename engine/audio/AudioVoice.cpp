/*
 * Plays one clip by resampling it linearly into a stereo buffer. MixInto reads from the stored
 * position without moving it, and Advance then moves that position, so the two need the same pitch
 * and loop to stay in step.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"

namespace engine {

// clip_ is declared before end_, so end_ is computed from the member and not from the moved-from
// argument.
AudioVoice::AudioVoice(std::shared_ptr<const AudioClip> clip, float gain, double seconds)
    : clip_(std::move(clip)),
      gain_(gain),
      end_(static_cast<std::int64_t>(clip_->samples()) * TimeState::kTicksPerSecond) {
  Seek(seconds);
}

double AudioVoice::seconds() const {
  return static_cast<double>(position_) / TimeState::kTicksPerSecond / clip_->frequency();
}

void AudioVoice::Seek(double seconds) {
  // Stopping one unit short of end_ keeps a seek to the clip's end inside the clip.
  position_ = std::min(TimeState::ToTicks(clip_->ClampTime(seconds)) * clip_->frequency(), end_ - 1);
}

float AudioVoice::Sample(std::int64_t frame, int channel, bool loop) const {
  std::int64_t frames = clip_->samples();
  if (frame >= frames) {
    if (!loop) return 0;
    frame %= frames;
  }
  int channels = clip_->channels();
  // A mono clip answers channel 1 with channel 0, so it is heard on both sides.
  return clip_->data()[static_cast<std::size_t>(frame * channels + std::min(channel, channels - 1))];
}

void AudioVoice::MixInto(std::span<float> out, int outRate, float pitch, bool loop, float left,
                         float right) const {
  double frames = clip_->samples();
  double start = static_cast<double>(position_) / TimeState::kTicksPerSecond;
  // Clip frames per output frame: 24000 Hz at pitch 1 into 48000 Hz steps by 0.5.
  double step = static_cast<double>(pitch) * clip_->frequency() / outRate;
  left *= gain_;
  right *= gain_;
  for (std::size_t i = 0; 2 * i + 1 < out.size(); ++i) {
    double at = start + step * static_cast<double>(i);
    if (at >= frames) {
      if (!loop) break;
      at = std::fmod(at, frames);
    }
    auto frame = static_cast<std::int64_t>(at);
    auto t = static_cast<float>(at - static_cast<double>(frame));
    for (int c = 0; c < 2; ++c) {
      // After the last frame, b is the clip's first frame when looping and 0 otherwise.
      float a = Sample(frame, c, loop), b = Sample(frame + 1, c, loop);
      out[2 * i + static_cast<std::size_t>(c)] += (a + (b - a) * t) * (c == 0 ? left : right);
    }
  }
}

bool AudioVoice::Advance(std::int64_t ticks, float pitch, bool loop) {
  position_ += std::llround(static_cast<double>(ticks) * pitch * clip_->frequency());
  if (position_ < end_) return true;
  if (!loop) return false;
  // The remainder keeps the overshoot, so a loop loses no time.
  position_ %= end_;
  return true;
}

}  // namespace engine
