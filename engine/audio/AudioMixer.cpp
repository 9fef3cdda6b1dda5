/*
 * Produces one span of sound per frame: Advance sizes a buffer from the elapsed ticks, has each
 * tracked source add its voices at gains set by its position, moves the source on, then clamps and
 * submits the result. Sources enter the list through Track when they start and leave once they
 * have no voices.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace engine {

AudioMixer::AudioMixer(Engine& engine, std::unique_ptr<AudioOutput> output)
    : engine_(engine),
      output_(std::move(output)),
      sampleRate_(output_ ? output_->sampleRate() : kSilentSampleRate) {
  engine_.AddSystem(*this);
}

// The engine must outlive the mixer, since this calls into it.
AudioMixer::~AudioMixer() {
  engine_.RemoveSystem(*this);
}

void AudioMixer::Track(AudioSource& source) {
  Ref<AudioSource> ref(source);
  // A second entry for the same source would mix it twice and move it on at double speed.
  if (std::find(sources_.begin(), sources_.end(), ref) == sources_.end()) sources_.push_back(ref);
}

void AudioMixer::LateStep() {
  Advance(engine_.time().unscaledDeltaTicks);
}

void AudioMixer::Advance(std::int64_t ticks) {
  ticks = std::max<std::int64_t>(0, ticks);
  // The part of a frame left over carries to the next, so odd frame lengths never drift from the clock.
  std::int64_t scaled = ticks * sampleRate_ + leftover_;
  // At 48,000 Hz a frame of 25,000 ticks is 333 1/3 output frames: 333 are mixed and the third is
  // carried, so every third such frame yields 334.
  leftover_ = scaled % TimeState::kTicksPerSecond;
  const bool mixing = output_ || mixWhenSilent;
  // Zero-filled because sources add to it, and so that a paused mixer still submits silence of the
  // right length.
  mix_.assign(mixing ? static_cast<std::size_t>(scaled / TimeState::kTicksPerSecond) * 2 : 0, 0.0f);

  if (!pause) {
    for (const Ref<AudioSource>& ref : sources_) {
      AudioSource* source = ref.get();
      if (!source || source->paused_) continue;
      if (mixing) {
        const AudioListener* listener = source->spatialBlend > 0 ? Listener() : nullptr;
        Gains g = GainsFor(*source, listener);
        source->MixInto(mix_, sampleRate_, g.left, g.right);
      }
      // Follows the mixing, so that the span just mixed starts where the source stood before this
      // frame's time was added.
      source->Advance(ticks);
    }
  }
  // Paused sources still have voices, so they stay listed and continue after UnPause without being
  // tracked again.
  std::erase_if(sources_, [](const Ref<AudioSource>& ref) { return !ref || !ref->hasVoices(); });
  for (float& s : mix_) s = std::clamp(s, -1.0f, 1.0f);
  if (output_) output_->Submit(mix_);
}

const AudioListener* AudioMixer::Listener() {
  // The listener found is kept while it stays active, so enabling another one does not take over
  // from it.
  if (!listener_ || !listener_->isActiveAndEnabled()) {
    listener_.reset();
    for (AudioListener* l : FindObjectsOfType<AudioListener>()) {
      if (l->isActiveAndEnabled()) {
        listener_ = l;
        break;
      }
    }
  }
  return listener_.get();
}

AudioMixer::Gains AudioMixer::GainsFor(const AudioSource& source, const AudioListener* listener) const {
  float base = source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f) * volume;
  float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  if (!listener || blend == 0) return {base, base};

  Vector3 offset = source.transform().position() - listener->transform().position();
  float distance = offset.magnitude();
  float near = std::max(source.minDistance, 1e-3f);
  // Never below near, which the clamp on the next line requires of its bounds.
  float far = std::max(source.maxDistance, near);
  // With the default distances of 1 and 500, a source 4 units away plays at 1/4; past 500 it stays
  // at 1/500.
  float attenuation = near / std::clamp(distance, near, far);
  float pan = distance > 1e-4f ? Vector3::Dot(offset / distance, listener->transform().right()) : 0.0f;
  // Linear balance: the near side keeps full level, the far side fades out at full pan.
  float left = attenuation * std::min(1.0f, 1 - pan);
  float right = attenuation * std::min(1.0f, 1 + pan);
  // With blend 0.5, attenuation 0.25 and pan 1 (fully right), left is 0.5 and right 0.625 of the
  // base level.
  return {base * (1 - blend + blend * left), base * (1 - blend + blend * right)};
}

}  // namespace engine
