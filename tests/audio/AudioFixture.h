// An engine with the silent mixer and the audio managers' class-wide state reset, with the managers made as
// the first scene makes them and a relaunch that starts them again from the saved preferences.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/SystemFixture.h"

namespace Base {

class AudioFixture : public testing_support::SystemFixture<engine::AudioMixer> {
 protected:
  AudioFixture() { ResetAudioState(); }
  ~AudioFixture() override { ResetAudioState(); }

  static void ResetAudioState() {
    MusicManager::state = {};
    SoundManager::state = {};
  }

  /// A music manager with its source on its object, configured by `configure` before it wakes; started.
  MusicManager& MakeMusicManager(const std::function<void(MusicManager&)>& configure = {}) {
    return Make<MusicManager>("MusicManager", configure);
  }
  SoundManager& MakeSoundManager(const std::function<void(SoundManager&)>& configure = {}) {
    return Make<SoundManager>("SoundManager", configure);
  }

  /// Both managers gone and the preferences read again from disk, as at the next launch.
  void Relaunch() {
    for (engine::Object* manager : {static_cast<engine::Object*>(MusicManager::state.instance.get()),
                                    static_cast<engine::Object*>(SoundManager::state.instance.get())}) {
      if (auto* component = dynamic_cast<engine::Component*>(manager)) {
        engine::DestroyImmediate(component->gameObject());
      }
    }
    engine::Prefs::Close();
    ResetAudioState();
  }

  engine::ui::Slider& MakeSlider() {
    return engine::CreateGameObject<engine::ui::RectTransform>("Slider").AddComponent<engine::ui::Slider>();
  }
  engine::ui::Toggle& MakeToggle() {
    return engine::CreateGameObject<engine::ui::RectTransform>("Toggle").AddComponent<engine::ui::Toggle>();
  }

  static engine::AudioSource& Music() { return *MusicManager::state.instance->audioSource; }
  static std::string MusicTrack() {
    const engine::AudioSource& source = Music();
    return source.clip ? source.clip->name() : "";
  }
  /// The loudest sample the mixer put out in the last frame.
  float Loudest() {
    float loudest = 0;
    for (float s : system().lastMix()) loudest = std::max(loudest, std::abs(s));
    return loudest;
  }

 private:
  template <class Manager>
  Manager& Make(const std::string& name, const std::function<void(Manager&)>& configure) {
    Manager* manager = nullptr;
    {
      engine::World::Build build(world());
      engine::GameObject& object = engine::CreateGameObject(name);
      object.AddComponent<engine::AudioSource>();
      manager = &object.AddComponent<Manager>();
      if (configure) configure(*manager);
    }
    StepFrames();
    return *manager;
  }
};

}  // namespace Base
