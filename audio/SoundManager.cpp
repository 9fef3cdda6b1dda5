/*
 * Turns a clip name into a sound through a cache, a pool and a fallback. Play looks the name up in
 * the shared map, reading the file on a miss, and hands the clip to PlayTemp, which asks
 * FreeSource for an idle pooled source or falls back to PlayClip's temporary object. These static
 * functions work on one class-wide state whose instance is claimed in Awake, so nothing plays
 * before that. Volume changes pass through VolumeSetting, while Pause and UnPause swap the level
 * in memory.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/SingleInstance.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace Base {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

std::string SoundManager::TAG() {
  return state.instance ? "[SoundManager] " : "";
}

void SoundManager::Volume(float value) {
  // Change clamps before it compares, so with the volume at 1 a request for 1.5 becomes 1, returns
  // false and raises no event.
  if (!VolumeSetting::Change(state.volume, value, kPrefsKey)) return;
  OnVolumeChanged.Invoke(state.volume);
  SoundManager* manager = state.instance.get();
  if (manager == nullptr || !manager->defaultClip || !manager->audioSource) return;
  manager->audioSource->volume = state.volume;
  // A source already playing only takes the new level, so dragging a slider does not restart the
  // clip.
  if (!manager->audioSource->isPlaying()) manager->audioSource->Play();
}

void SoundManager::Play(std::string_view fileName) {
  SoundManager* manager = state.instance.get();
  if (fileName.empty() || manager == nullptr || state.volume <= 0) return;
  auto known = state.allSounds.find(fileName);
  if (known == state.allSounds.end()) {
    if (auto clip = AudioClip::Load(manager->soundPath + "/" + std::string(fileName))) {
      // On success known points at the new entry, so cached and fresh clips share the branch
      // below. A failed load stores nothing, and the next call tries the file again.
      known = state.allSounds.emplace(std::string(fileName), std::move(clip)).first;
    }
  }
  if (known != state.allSounds.end()) {
    PlayTemp(known->second);
    return;
  }
  engine::Debug::LogWarning(TAG() + " There is no sound file with the name [" + std::string(fileName) +
                            "]: check the name and that assets/audio/" + manager->soundPath + "/" +
                            std::string(fileName) + ".wav exists");
}

void SoundManager::PlayClip(const std::shared_ptr<AudioClip>& clip, bool setPos, engine::Vector3 position,
                            float maxDistance, float minDistance, float spatialBlend) {
  if (!state.instance || !clip) return;
  GameObject& object = engine::CreateGameObject("TempAudio - " + clip->name(), state.parrentTransform.get());
  if (setPos) object.transform().SetPosition(position);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.maxDistance = maxDistance;
  source.minDistance = minDistance;
  PlayOnce(source, clip);
  source.spatialBlend = spatialBlend;
  // Sounds play on unscaled time, so the removal counts unscaled time too: at time scale 0 (a pause menu)
  // the clip still ends and its object goes.
  Ref<GameObject> temp(object);
  // The callback holds a Ref, so an object destroyed before the delay has passed tests false and
  // is not destroyed twice.
  engine::DelayedCall(clip->length(), [temp] {
    if (temp) engine::Destroy(*temp);
  }).SetTarget(temp);
}

void SoundManager::PlayTemp(const std::shared_ptr<AudioClip>& clip, bool setPos, engine::Vector3 position) {
  if (!state.instance || !clip) return;
  AudioSource* source = FreeSource(*clip);
  if (source == nullptr) {
    PlayClip(clip, setPos, position);
    return;
  }
  if (setPos) source->transform().SetPosition(position);
  PlayOnce(*source, clip);
}

void SoundManager::LoadAllSounds(std::string_view path) {
  std::string folder(path);
  if (folder.empty()) folder = state.instance ? state.instance->soundPath : std::string(kDefaultSoundPath);
  std::error_code error;
  std::filesystem::path directory = engine::Resources::AssetsRoot() / "audio" / folder;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (entry.path().extension() == ".wav") names.push_back(entry.path().stem().string());
  }
  if (error) {
    engine::Debug::LogError("[LoadAllSounds] " + folder + " is not correct!?");
    return;
  }
  // Sorted, so that every run reads (and TestComboSound plays) them in the same order.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    // Keys leave out the folder, so when two folders hold a file of the same name, the first one
    // read stays.
    if (state.allSounds.contains(name)) continue;
    if (auto clip = AudioClip::Load(folder + "/" + name)) state.allSounds.emplace(name, std::move(clip));
  }
}

void SoundManager::Pause() {
  // Without the paused check a second Pause would save 0 in tempVolume, and UnPause would come
  // back silent.
  if (!state.instance || state.paused) return;
  state.paused = true;
  state.tempVolume = state.volume;
  state.volume = 0;
  for (const SoundObj& pooled : state.soundObjList) {
    if (pooled.aSource) pooled.aSource->Pause();
  }
}

void SoundManager::UnPause() {
  if (!state.instance || !state.paused) return;
  state.paused = false;
  state.volume = state.tempVolume;
  for (const SoundObj& pooled : state.soundObjList) {
    if (pooled.aSource) pooled.aSource->UnPause();
  }
}

void SoundManager::SetPlay(std::string_view fileName) {
  Play(fileName);
}

void SoundManager::SetPlay(const std::shared_ptr<AudioClip>& clip) {
  if (state.volume > 0) PlayTemp(clip);
}

void SoundManager::ToggleSound(bool isOn) {
  // The level has to rise first, because Play returns at once at volume 0.
  Volume(isOn ? maxVolume : 0);
  if (isOn) Play(kClickSound);
}

void SoundManager::InitSoundObjTempList() {
  // Entries whose source is gone are dropped so that the loop replaces them: with a size of 10 and
  // 3 dead entries, 7 stay and 3 are made.
  std::erase_if(state.soundObjList, [](const SoundObj& pooled) { return !pooled.aSource; });
  while (static_cast<std::int32_t>(state.soundObjList.size()) < soundObjTempList) {
    GameObject& object = engine::CreateGameObject("SoundObj", &transform());
    AudioSource& source = object.AddComponent<AudioSource>();
    state.soundObjList.push_back({object, source});
  }
}

void SoundManager::TestComboSound() {
  for (const auto& [name, clip] : state.allSounds) PlayTemp(clip);
}

void SoundManager::SetWidgets(Ref<engine::ui::Slider> slider, Ref<engine::ui::Toggle> toggle) {
  soundSlider = slider;
  soundToogle = toggle;
  setting_.Bind(slider, toggle, maxVolume, state.volume,
                {[](float value) { Volume(value); }, [this](bool on) { ToggleSound(on); }},
                "[SoundManager] volumeSlider or soundToggle NOT FOUND!");
}

void SoundManager::Awake() {
  // A manager that loses the claim returns here, so the shared parent stays the first manager's
  // transform.
  if (!ClaimInstance(state.instance, *this, InstanceRule::FirstWinsAndPersists)) return;
  state.parrentTransform = transform();
}

void SoundManager::Start() {
  if (loadAllSoundsAtStart) {
    LoadAllSounds(soundPath);
    InitSoundObjTempList();
  }
  Volume(VolumeSetting::Load(kPrefsKey, maxVolume));
  SetWidgets(soundSlider, soundToogle);
  if (defaultClip && audioSource) {
    audioSource->clip = defaultClip;
    // Set here as well, since Volume returns early when the loaded level equals the current one
    // and then never reaches this source.
    audioSource->volume = state.volume;
  }
}

void SoundManager::PlayOnce(AudioSource& source, const std::shared_ptr<AudioClip>& clip) {
  source.clip = clip;
  source.loop = false;
  source.volume = state.volume;
  source.Play();
}

// Remembers the first idle source but keeps looking for one that already holds the clip, compared
// by pointer. If sources 2 and 5 are idle and 5 holds it, 5 is returned; otherwise 2.
AudioSource* SoundManager::FreeSource(const AudioClip& clip) {
  AudioSource* anyFree = nullptr;
  for (const SoundObj& pooled : state.soundObjList) {
    AudioSource* source = pooled.aSource.get();
    if (source == nullptr || source->isPlaying() || !source->isActiveAndEnabled()) continue;
    if (source->clip.get() == &clip) return source;
    if (anyFree == nullptr) anyFree = source;
  }
  return anyFree;
}

}  // namespace Base
