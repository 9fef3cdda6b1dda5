// Plays the one music track of the game with fades and cross-fades between tracks, and keeps the music
// volume in the preferences under "MusicManager". Its object survives scene loads; every operation is
// class-wide and does nothing without a live manager and source.
//
// The fades run on unscaled time, so a pause menu at time scale 0 still fades. Writing the volume does not
// touch the music playing now: it takes the volume at its next fade in, and a BGMusicController on the
// music's object applies it at once.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "audio/VolumeSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Base {

class MusicManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kPrefsKey = "MusicManager";
  /// The fade-out of the old track when another one is asked for.
  static constexpr float kSwitchFadeOut = 0.55f;
  /// The fade-in of `defaultClip` at start.
  static constexpr float kDefaultClipFadeIn = 1.5f;

  /// The music source; the one on the manager's own object when not set.
  engine::Ref<engine::AudioSource> audioSource;
  /// Played (looping) at start when set.
  std::shared_ptr<engine::AudioClip> defaultClip;
  /// The settings screen's widget: the slider when there is one, else the toggle.
  engine::Ref<engine::ui::Slider> volumeSlider;
  engine::Ref<engine::ui::Toggle> musicToogle;
  float maxVolume = 0.75f;

  /// Everything the class keeps between calls; `state = {}` starts a run clean.
  struct State {
    /// The music volume, loaded from the preferences when the manager starts.
    float volume = 0.75f;
    /// The track on the source, or none.
    std::shared_ptr<engine::AudioClip> currrentClip;
    engine::Ref<MusicManager> instance;
    /// The running fades of the source's level and of its pitch.
    engine::TweenHandle volumeFade, pitchFade;
    /// The track waiting for the old one's fade-out, and that fade.
    std::shared_ptr<engine::AudioClip> switchTo;
    engine::TweenHandle switchFade;
  };
  static State state;
  /// Raised with each new volume.
  static inline engine::Event<float> OnVolumeChanged;

  static float Volume() { return state.volume; }
  /// A new value is stored, written to the preferences (saved at once) and raised in OnVolumeChanged.
  static void Volume(float value);
  static bool IsPlaying();
  /// The manager's transform; nullptr without a manager.
  static engine::Transform* Transform();

  /// Plays the track assets/audio/<fileName>; an unknown name changes nothing.
  static void Play(std::string_view fileName, float fadeTime, bool loop = true);
  /// Makes `clip` the playing track. The track already playing goes on without a restart (only its level is
  /// brought back to the volume); another track first fades out over kSwitchFadeOut and is released, then
  /// `clip` fades in over `fadeTime`. Asking again for the track being switched to keeps that fade-out.
  static void Init(std::shared_ptr<engine::AudioClip> clip, float fadeTime, bool loop = true);
  /// Restarts the loaded track from `time` seconds with a fade in.
  static void Play(float time, float fadeTime, bool loop = true);
  /// Starts the source from silence and fades it up to the volume (in-cubic). On a source already playing
  /// it only fades its level from where it is to the volume, so an interrupted fade-out never leaves the
  /// music stuck quiet.
  static void FadeIn(float fadeTime, std::function<void()> onDone = {});
  /// Fades to silence (out-cubic) and keeps playing.
  static void FadeOut(float fadeTime, std::function<void()> onDone = {});
  /// Fades to silence (out-cubic), the pitch falling with the level when `pitch`, then stops the source and
  /// resets its pitch.
  static void Stop(float fadeTime, bool pitch = false, std::function<void()> onDone = {});
  static void Pause();
  /// Resumes the source; with a `fadeTime` its level rises from silence to the volume over it.
  static void UnPause(float fadeTime = 0);
  /// Moves the pitch to `pitch` (in-out circular).
  static void SetPitch(float pitch, float fadeTime);
  /// Fades the source to volume × `value`, to duck the music under something else.
  static void ScaleVolume(float value, float duration);

  /// Shows the volume on the settings screen's slider or toggle and follows it from then on.
  void SetWidgets(engine::Ref<engine::ui::Slider> slider, engine::Ref<engine::ui::Toggle> toggle);

  /// The first manager becomes `instance` and survives scene loads; a later one destroys its object.
  void Awake() override;
  /// Loads the volume, wires the configured widget and starts `defaultClip`.
  void Start() override;
  /// The track goes with the source that held it.
  void OnDestroy() override;

 private:
  /// The live manager's source, or nullptr.
  static engine::AudioSource* Source();
  /// Fades the source's level to `to` over `seconds`, ignoring the time scale.
  static void FadeVolume(engine::AudioSource& source, float to, float seconds, engine::Ease ease,
                         std::function<void(engine::AudioSource&)> onDone, bool pitchFollows = false);
  void OnSliderMoved(float value);

  VolumeSetting setting_;
};

inline MusicManager::State MusicManager::state;

}  // namespace Base
