// The game as `stuntline --headless --autoplay` starts it, for runs of hundreds of levels: the engine on
// the system clock, the service stand-ins on the shipped settings, the scenes with their autopilots, an
// event system taking presses, the null renderer with the interface renderer, input without a device and
// the silent mixer, over a scratch data folder; "Splash" loaded. Stepped one frame at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"
#include "scenes/SceneRegistry.h"
#include "sdk/Services.h"
#include "tests/support/TempDir.h"

namespace soak {

class SoakGame {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;

  SoakGame() {
    engine::GameObject& events = engine::CreateGameObject("EventSystem");
    engine::DontDestroyOnLoad(events);
    events.AddComponent<engine::ui::EventSystem>();
    events.AddComponent<engine::ui::InputModule>();
    scenes::RegisterScenes(engine::SceneManager::Get(), scenes::Driver::Autopilot);
    audio_.mixWhenSilent = false;
    started_ = engine::SceneManager::Get().LoadScene("Splash");
    engine_.AddSystem(canvas_);
    engine_.AddSystem(renderer_);
  }
  ~SoakGame() {
    engine_.Quit();
    engine_.RemoveSystem(renderer_);
    engine_.RemoveSystem(canvas_);
  }
  SoakGame(const SoakGame&) = delete;
  SoakGame& operator=(const SoakGame&) = delete;

  /// Whether "Splash" loaded.
  bool started() const { return started_; }
  void Step() { engine::HeadlessRunner(engine_).RunFrames(1); }
  const std::filesystem::path& dataFolder() const { return data_.folder.path(); }
  sdk::Services& services() { return services_; }

 private:
  /// The scratch folder, made the data folder before anything reads it and let go after everything.
  struct DataFolder {
    DataFolder() { engine::DataFolder::SetOverride(folder.path()); }
    ~DataFolder() {
      engine::Prefs::Close();
      engine::SaveStore::Close();
      engine::DataFolder::ClearOverride();
    }
    testing_support::TempDir folder;
  };

  DataFolder data_;
  engine::Engine engine_{engine::Engine::Options{}};
  sdk::Services services_{sdk::ServiceSettings::Load()};
  engine::Renderer renderer_{engine::RenderBackend::CreateNull(kWidth, kHeight)};
  engine::CanvasRenderer canvas_{renderer_};
  engine::InputSystem input_{engine_};
  engine::AudioMixer audio_{engine_};
  bool started_ = false;
};

}  // namespace soak
