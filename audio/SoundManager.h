// Plays short sound effects by name (assets/audio/Sounds/<name>) on a small pool of reusable sources, and
// keeps the effects' volume in the preferences under "SoundManager". Its object survives scene loads;
// the class-wide operations do nothing without a live manager.
//
// A clip is read once and remembered under its name. When every pooled source is busy (or the pool was
// never filled) an effect plays on a temporary source that removes itself when the clip ends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundObj.h"
#include "audio/VolumeSetting.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Base {

class SoundManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kPrefsKey = "SoundManager";
  /// Played when the sound is switched on, so the player hears the new setting.
  static constexpr std::string_view kClickSound = "sfx_click";
  static constexpr std::string_view kDefaultSoundPath = "Sounds";

  /// Reads every effect of `soundPath` and fills the pool at start.
  bool loadAllSoundsAtStart = false;
  /// The effects' folder under assets/audio/.
  std::string soundPath{kDefaultSoundPath};
  /// A source with `defaultClip` on it, started by each volume change so the player hears the new level.
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> defaultClip;
  /// The settings screen's widget: the slider when there is one, else the toggle.
  engine::Ref<engine::ui::Slider> soundSlider;
  engine::Ref<engine::ui::Toggle> soundToogle;
  float maxVolume = 1;
  /// The pool's size.
  std::int32_t soundObjTempList = 10;

  /// Everything the class keeps between calls; `state = {}` starts a run clean.
  struct State {
    float volume = 1;
    /// The clips read so far, by effect name.
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> allSounds;
    std::vector<SoundObj> soundObjList;
    /// The volume to come back to after Pause; Pause and UnPause never touch the preferences.
    float tempVolume = 1;
    bool paused = false;
    engine::Ref<SoundManager> instance;
    /// The manager's transform, parent of every source it makes.
    engine::Ref<engine::Transform> parrentTransform;
  };
  static State state;
  /// Raised with each new volume.
  static inline engine::Event<float> OnVolumeChanged;

  /// "[SoundManager] ", or empty without a manager: the start of the manager's log lines.
  static std::string TAG();
  static float Volume() { return state.volume; }
  /// A new value is stored, written to the preferences (saved at once) and raised in OnVolumeChanged; a
  /// manager with a `defaultClip` then plays it at the new level.
  static void Volume(float value);

  /// Plays the effect `fileName` once at the volume. Nothing at volume 0 (nothing is read either); an
  /// unknown name is logged.
  static void Play(std::string_view fileName);
  /// Plays `clip` once on a new temporary source under the manager, removed when the clip has played.
  static void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool setPos = false,
                       engine::Vector3 position = {}, float maxDistance = 100, float minDistance = 1,
                       float spatialBlend = 0);
  /// Plays `clip` once on a free pooled source (one holding this clip first), else on a temporary one.
  static void PlayTemp(const std::shared_ptr<engine::AudioClip>& clip, bool setPos = false,
                       engine::Vector3 position = {});
  /// Reads every effect of assets/audio/<path> (the manager's `soundPath` when empty) not yet known.
  static void LoadAllSounds(std::string_view path = "");
  /// Silences further effects and holds the pooled ones until UnPause; a second Pause changes nothing.
  static void Pause();
  static void UnPause();

  /// For actions wired on scene objects.
  void SetPlay(std::string_view fileName);
  void SetPlay(const std::shared_ptr<engine::AudioClip>& clip);
  /// The toggle's switch: the maximum volume or 0; turning on plays "sfx_click".
  void ToggleSound(bool isOn);
  /// Fills the pool up to `soundObjTempList` sources, each on a new object "SoundObj" under the manager.
  void InitSoundObjTempList();
  /// Plays every effect read so far once, to hear them together.
  void TestComboSound();

  /// Shows the volume on the settings screen's slider or toggle and follows it from then on.
  void SetWidgets(engine::Ref<engine::ui::Slider> slider, engine::Ref<engine::ui::Toggle> toggle);

  /// The first manager becomes `instance` and survives scene loads; a later one destroys its object.
  void Awake() override;
  /// Reads the effects and fills the pool when asked, loads the volume, wires the configured widget and
  /// puts `defaultClip` on `audioSource`.
  void Start() override;

 private:
  /// `clip` on `source`, played once at the volume.
  static void PlayOnce(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip);
  /// The free pooled source to play `clip` on, or nullptr.
  static engine::AudioSource* FreeSource(const engine::AudioClip& clip);

  VolumeSetting setting_;
};

inline SoundManager::State SoundManager::state;

}  // namespace Base
