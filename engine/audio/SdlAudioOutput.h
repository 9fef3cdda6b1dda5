// The window build's sound device through SDL2: the mixer's frames are queued to the device as they are
// made, after a short lead of silence that absorbs uneven frame times.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput final : public AudioOutput {
 public:
  /// The default device, float stereo; nullptr with one log line when there is none, so the game
  /// carries on silent.
  static std::unique_ptr<AudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int sampleRate() const override { return sampleRate_; }
  void Submit(std::span<const float> stereo) override;

 private:
  SdlAudioOutput(std::uint32_t device, int sampleRate);

  std::uint32_t device_;
  int sampleRate_;
};

}  // namespace engine
