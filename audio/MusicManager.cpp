/*
 * Drives one audio source through static calls that share `state`: the volume, the current track,
 * the track waiting to replace it and the running fades. Play by name reuses or loads a clip and
 * hands it to Init, which starts it, brings it back up, or fades the old track out first. Fades of
 * the level go through FadeVolume, which kills the one before, so two do not pull at the level
 * together. The playback calls get the source from Source(), and do nothing when it is nullptr.
 */
#include "audio/MusicManager.h"

#include <string>
#include <utility>

#include "core/SingleInstance.h"
#include "engine/tween/Tweens.h"

namespace Base {

using engine::AudioSource;
using engine::Ease;
using engine::Ref;

void MusicManager::Volume(float value) {
  if (VolumeSetting::Change(state.volume, value, kPrefsKey)) OnVolumeChanged.Invoke(state.volume);
}

bool MusicManager::IsPlaying() {
  AudioSource* source = Source();
  return source != nullptr && source->isPlaying();
}

engine::Transform* MusicManager::Transform() {
  MusicManager* manager = state.instance.get();
  return manager != nullptr ? &manager->transform() : nullptr;
}

void MusicManager::Play(std::string_view fileName, float fadeTime, bool loop) {
  if (Source() == nullptr) return;
  // The track asked for again (every Ready and Play asks) is not read from disk again.
  std::shared_ptr<engine::AudioClip> clip = state.currrentClip && state.currrentClip->name() == fileName
                                                ? state.currrentClip
                                                : engine::AudioClip::Load(fileName);
  if (!clip) return;
  // Names the clip after the request, so the comparisons by name here and in Init recognise the
  // track when it is asked for again.
  clip->SetName(std::string(fileName));
  Init(std::move(clip), fadeTime, loop);
}

void MusicManager::Init(std::shared_ptr<engine::AudioClip> clip, float fadeTime, bool loop) {
  AudioSource* source = Source();
  if (source == nullptr || !clip) return;
  // A waiting track alone does not prove that a switch is under way, since another fade may have
  // killed the fade-out. switchFade must still be active too, or the request is handled afresh.
  if (state.switchTo && state.switchFade.IsActive() && state.switchTo->name() == clip->name()) return;
  state.volumeFade.Kill();
  state.pitchFade.Kill();
  // Drops a switch that is overtaken: with A fading out for B, a request for A kills the fade,
  // forgets B and brings A back up. That works because A stays currrentClip until its fade-out
  // completes.
  state.switchTo.reset();
  if (!state.currrentClip) {
    state.currrentClip = clip;
    source->clip = std::move(clip);
    Play(0, fadeTime, loop);
  } else if (clip->name() == state.currrentClip->name()) {
    FadeIn(fadeTime);
  } else {
    state.switchTo = clip;
    Stop(kSwitchFadeOut, false, [fadeTime, loop] {
      // The old track's samples go with the last reference to them.
      if (AudioSource* s = Source()) s->clip.reset();
      state.currrentClip.reset();
      // With currrentClip now empty, this Init takes the first branch and starts the new track.
      // The exchange clears switchTo beforehand, so the track is no longer marked as waiting.
      Init(std::exchange(state.switchTo, nullptr), fadeTime, loop);
    });
    // Stop has just put its fade in volumeFade; this handle lets a later Init tell whether that
    // very fade-out is still running.
    state.switchFade = state.volumeFade;
  }
}

void MusicManager::Play(float time, float fadeTime, bool loop) {
  AudioSource* source = Source();
  if (source == nullptr) return;
  state.volumeFade.Kill();
  state.pitchFade.Kill();
  source->SetTime(time);
  source->loop = loop;
  // FadeIn silences only a source that is not playing, so a restart in the middle of a track needs
  // the level set to 0 here.
  source->volume = 0;
  source->pitch = 1;
  FadeIn(fadeTime);
}

void MusicManager::FadeIn(float fadeTime, std::function<void()> onDone) {
  AudioSource* source = Source();
  if (source == nullptr) return;
  if (!source->isPlaying()) {
    source->volume = 0;
    source->pitch = 1;
    source->Play();
  }
  FadeVolume(*source, state.volume, fadeTime, Ease::InCubic, [onDone = std::move(onDone)](AudioSource&) {
    if (onDone) onDone();
  });
}

void MusicManager::FadeOut(float fadeTime, std::function<void()> onDone) {
  AudioSource* source = Source();
  if (source == nullptr) return;
  FadeVolume(*source, 0, fadeTime, Ease::OutCubic, [onDone = std::move(onDone)](AudioSource&) {
    if (onDone) onDone();
  });
}

void MusicManager::Stop(float fadeTime, bool pitch, std::function<void()> onDone) {
  AudioSource* source = Source();
  if (source == nullptr) return;
  state.pitchFade.Kill();
  // Resumes a paused source so that its fade-out plays.
  source->UnPause();
  FadeVolume(
      *source, 0, fadeTime, Ease::OutCubic,
      [onDone = std::move(onDone)](AudioSource& s) {
        // The pitch goes back to 1 after the source has stopped, so the jump is not heard. onDone
        // comes last because it may start another track, as it does in Init.
        s.Stop();
        s.pitch = 1;
        if (onDone) onDone();
      },
      pitch);
}

void MusicManager::Pause() {
  if (AudioSource* source = Source()) source->Pause();
}

void MusicManager::UnPause(float fadeTime) {
  AudioSource* source = Source();
  if (source == nullptr) return;
  source->UnPause();
  if (fadeTime > 0) {
    source->volume = 0;
    FadeVolume(*source, state.volume, fadeTime, Ease::InCubic, {});
  }
}

void MusicManager::SetPitch(float pitch, float fadeTime) {
  AudioSource* source = Source();
  if (source == nullptr) return;
  // Only the pitch fade is replaced, so a fade of the level goes on beside it.
  state.pitchFade.Kill();
  Ref<AudioSource> ref(source);
  state.pitchFade =
      engine::Tweens::To([ref] { return ref->pitch; }, [ref](float p) { ref->pitch = p; }, pitch, fadeTime)
          .SetEase(Ease::InOutCirc)
          .SetUpdate(true)
          .SetTarget(ref);
}

void MusicManager::ScaleVolume(float value, float duration) {
  // With a volume of 0.75, a `value` of 0.5 fades the source to 0.375. state.volume is unchanged,
  // so a later call with 1 brings the full level back.
  if (AudioSource* source = Source()) FadeVolume(*source, state.volume * value, duration, Ease::OutQuad, {});
}

void MusicManager::SetWidgets(Ref<engine::ui::Slider> slider, Ref<engine::ui::Toggle> toggle) {
  volumeSlider = slider;
  musicToogle = toggle;
  // The toggle only writes the volume, maxVolume for on and 0 for off, while the slider also acts
  // on the source itself.
  setting_.Bind(
      slider, toggle, maxVolume, state.volume,
      {[this](float value) { OnSliderMoved(value); }, [this](bool on) { Volume(on ? maxVolume : 0); }},
      "[MusicManager] volumeSlider or musicToggle NOT FOUND!");
}

void MusicManager::Awake() {
  if (!ClaimInstance(state.instance, *this, InstanceRule::FirstWinsAndPersists)) return;
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void MusicManager::Start() {
  // Loaded first, so that the widget is bound with the stored volume and the default clip fades in
  // towards it.
  Volume(VolumeSetting::Load(kPrefsKey, maxVolume));
  SetWidgets(volumeSlider, musicToogle);
  if (defaultClip) Init(defaultClip, kDefaultClipFadeIn);
}

void MusicManager::OnDestroy() {
  // A later manager that lost the claim is destroyed too, and must not clear the live manager's
  // track and fades.
  if (state.instance.get() != this) return;
  state.currrentClip.reset();
  state.switchTo.reset();
  state.volumeFade.Kill();
  state.pitchFade.Kill();
}

AudioSource* MusicManager::Source() {
  MusicManager* manager = state.instance.get();
  return manager != nullptr ? manager->audioSource.get() : nullptr;
}

void MusicManager::FadeVolume(AudioSource& source, float to, float seconds, Ease ease,
                              std::function<void(AudioSource&)> onDone, bool pitchFollows) {
  state.volumeFade.Kill();
  Ref<AudioSource> ref(source);
  // The starting level is read once, as the base for the pitch: from 0.6, a level of 0.3 gives a
  // pitch of 0.5. Starting from silence the pitch is set to 0, which avoids dividing by zero.
  float from = source.volume;
  state.volumeFade = engine::Tweens::To([ref] { return ref->volume; },
                                        [ref, from, pitchFollows](float v) {
                                          ref->volume = v;
                                          if (pitchFollows) ref->pitch = from > 0 ? v / from : 0;
                                        },
                                        to, seconds)
                         .SetEase(ease)
                         .SetUpdate(true)
                         .SetTarget(ref)
                         .OnComplete([ref, onDone = std::move(onDone)] {
                           // The source may be gone by the time the fade ends; the callback is
                           // then skipped.
                           if (ref && onDone) onDone(*ref);
                         });
}

void MusicManager::OnSliderMoved(float value) {
  AudioSource* source = audioSource.get();
  // Set directly, so that the drag is heard without a fade; Volume then stores the value and tells
  // the listeners.
  if (source != nullptr) source->volume = value;
  Volume(value);
  if (source == nullptr) return;
  // At 0 the source is paused, not stopped; a move to a higher value sets it going again below.
  if (value == 0) {
    source->Pause();
  } else if (source->isPlaying()) {
    source->UnPause();
  } else {
    source->Play();
  }
}

}  // namespace Base
