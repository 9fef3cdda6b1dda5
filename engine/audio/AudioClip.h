// Sound data: interleaved samples (−1..1), mono or stereo, at a sample rate; loaded from WAV (PCM 16-bit
// or 32-bit float) or made from samples. Shared between the sources that play it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// nullptr (logged) unless there is at least one frame, 1 or 2 channels and a positive rate.
  /// Samples outside −1..1 are clamped; non-finite ones become 0.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                           int frequency);
  /// nullptr with one log line naming the clip and the reason when the bytes are not a usable WAV.
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::byte> bytes);
  /// assets/audio/<path>.wav, named after the last part of `path`; nullptr (logged) when unusable.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  /// Sample frames (one sample per channel each).
  int samples() const { return static_cast<int>(data_.size()) / channels_; }
  /// Seconds.
  float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
  std::span<const float> data() const { return data_; }
  /// `seconds` kept inside the clip (0..length; not-a-number reads 0).
  double ClampTime(double seconds) const {
    return seconds > 0 ? std::min(seconds, static_cast<double>(length())) : 0;
  }

 private:
  AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

  std::string name_;
  std::vector<float> data_;
  int channels_;
  int frequency_;
};

}  // namespace engine
