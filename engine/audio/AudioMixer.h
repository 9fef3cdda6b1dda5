// The engine system that plays audio. After LateUpdate of every frame it moves every playing source on
// by the frame's unscaled time (at each one's pitch; loops wrap, other clips end), mixes that span into
// stereo and hands it to the output. Without an output it is the silent mixer of headless runs and
// tests: playback still moves on and the mix of the last frame can be read.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

class AudioMixer final : public EngineSystem {
 public:
  static constexpr int kSilentSampleRate = 48000;

  /// Joins `engine`'s frame loop until destroyed; plays into `output` or, without one, silently.
  explicit AudioMixer(Engine& engine, std::unique_ptr<AudioOutput> output = nullptr);
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  static AudioMixer* current() { return CurrentInstance<AudioMixer>::get(); }

  int sampleRate() const { return sampleRate_; }
  bool silent() const { return !output_; }
  /// Moves every playing source on by `ticks` of time, mixes that span and sends it to the output.
  void Advance(std::int64_t ticks);
  /// Interleaved stereo mixed by the last Advance, clamped to −1..1.
  std::span<const float> lastMix() const { return mix_; }

  /// Whether a silent mixer still mixes (for tests that read lastMix). A headless run turns it off: sources
  /// then only move on, so playback still ends on time at no mixing cost.
  bool mixWhenSilent = true;

  /// Read and written through AudioListener.
  bool pause = false;
  float volume = 1;

  /// Called by a source that starts playing; dropped again once it is silent.
  void Track(AudioSource& source);
  Phase phase() const override { return Phase::Audio; }
  /// Every frame, drawn or not, so that sounds keep time with the game.
  void LateStep() override;

 private:
  struct Gains {
    float left, right;
  };
  Gains GainsFor(const AudioSource& source, const AudioListener* listener) const;
  const AudioListener* Listener();

  Engine& engine_;
  CurrentInstance<AudioMixer> current_{this};
  std::unique_ptr<AudioOutput> output_;
  int sampleRate_;
  /// Ticks × sample rate not yet made into a whole output frame.
  std::int64_t leftover_ = 0;
  std::vector<Ref<AudioSource>> sources_;
  Ref<AudioListener> listener_;
  std::vector<float> mix_;
};

}  // namespace engine
