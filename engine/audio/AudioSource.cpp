/*
 * Keeps one source's playback state: an optional main voice, a list of one-shots and a pause flag
 * that covers both. Play and PlayOneShot create voices and register the source with the current
 * mixer, which then moves them on each frame until none are left. Setting a time before Play only
 * stores a start position, which the next new main voice uses up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

bool CanPlay(const AudioSource& source) {
  if (source.isActiveAndEnabled()) return true;
  Debug::LogWarning("Can not play a disabled audio source");
  return false;
}

void Track(AudioSource& source) {
  if (AudioMixer* mixer = AudioMixer::current()) mixer->Track(source);
}

}  // namespace

void AudioSource::Play() {
  if (!CanPlay(*this) || !clip) return;
  // Resuming needs the held voice to be playing the clip assigned now; after a swap, Play starts
  // the new clip instead.
  bool resume = paused_ && main_ && &main_->clip() == clip.get();
  paused_ = false;
  if (!resume) {
    // An existing voice means a restart or a changed clip, so it begins at 0; the stored start
    // counts only when there was none.
    main_.emplace(clip, 1.0f, main_ ? 0.0 : startSeconds_);
    startSeconds_ = 0;
  }
  Track(*this);
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
  startSeconds_ = 0;
}

void AudioSource::Pause() {
  // Setting the flag with no voices would silence a later one-shot, because PlayOneShot does not
  // clear it.
  if (hasVoices()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!CanPlay(*this) || !shot) return;
  oneShots_.emplace_back(std::move(shot), std::max(0.0f, volumeScale));
  Track(*this);
}

bool AudioSource::isPlaying() const {
  return !paused_ && hasVoices();
}

float AudioSource::time() const {
  return static_cast<float>(main_ ? main_->seconds() : startSeconds_);
}

void AudioSource::SetTime(float seconds) {
  if (main_) {
    main_->Seek(seconds);
  } else if (clip) {
    // Without a clip there is no length to keep the time within, so the call is ignored.
    startSeconds_ = clip->ClampTime(seconds);
  }
}

void AudioSource::OnDisable() {
  Stop();
}

float AudioSource::clampedPitch() const {
  // A NaN or infinite pitch plays at normal speed; a negative one becomes 0 and holds in place.
  return std::isfinite(pitch) ? std::clamp(pitch, 0.0f, kMaxPitch) : 1.0f;
}

void AudioSource::MixInto(std::span<float> out, int outRate, float left, float right) const {
  if (main_) main_->MixInto(out, outRate, clampedPitch(), loop, left, right);
  for (const AudioVoice& shot : oneShots_) shot.MixInto(out, outRate, clampedPitch(), false, left, right);
}

// A voice is dropped once its own Advance returns false. One-shots are told not to loop, so they
// end even on a looping source.
void AudioSource::Advance(std::int64_t ticks) {
  // A clip swapped while playing ends the old one, as a new clip needs a Play of its own.
  if (main_ && (&main_->clip() != clip.get() || !main_->Advance(ticks, clampedPitch(), loop))) main_.reset();
  std::erase_if(oneShots_, [&](AudioVoice& shot) { return !shot.Advance(ticks, clampedPitch(), false); });
}

}  // namespace engine
