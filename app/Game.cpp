#include "app/Game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/TestAdCard.h"
#include "app/Display.h"
#include "app/GameReport.h"
#include "app/InterfaceScript.h"
#include "app/ScriptPlayer.h"
#include "app/WindowRunner.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"
#include "scenes/SceneRegistry.h"
#include "scenes/StuntMeter.h"
#include "scenes/modes/LevelRun.h"
#include "sdk/Services.h"

namespace app {

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kDefaultHeadlessFrames = 60;
constexpr double kDemoSeconds = 12;
// Every start opens the splash, which boots the services and then opens "Game".
constexpr const char* kDefaultScene = "Splash";
// Without a display the demo drives a course by itself.
constexpr const char* kDemoScene = "Sandbox";
constexpr const char* kDemoPicture = "demo.png";
/// Twenty minutes of game time: far past any level's slowest finish, and the longest a script may run
/// headless unless told otherwise.
constexpr int kLevelFrameCap = 20 * 60 * 60;
/// Exit codes of a script that does not read, and of one whose entry could not be done.
constexpr int kScriptUnreadable = 2, kScriptRefused = 3;

std::unique_ptr<engine::RenderBackend> MakeBackend(bool window, bool pictures) {
  if (window) return engine::RenderBackend::CreateWindow("Stuntline", kWidth, kHeight);
  // Headless runs pay for pixels only when a picture is asked for.
  if (pictures) return engine::RenderBackend::CreateOffscreen(kWidth, kHeight);
  return engine::RenderBackend::CreateNull(kWidth, kHeight);
}

/// The level run's report (its missions included) with the game's after it, at `path`.
bool WriteLevelAndGameReport(const scenes::LevelRun& run, const std::string& path, int frames,
                             double simulated, double wall, bool limited) {
  if (!run.WriteReport(path, frames, simulated, wall, limited)) return false;
  const std::optional<std::string> written = engine::AtomicFile::Read(path);
  return WriteGameReport(path, nlohmann::ordered_json::parse(written.value_or("{}"), nullptr, false));
}

}  // namespace

int RunGame(Options options) {
  using engine::Debug::Log;
  if (!options.logFile.empty() && !engine::Debug::SetLogFile(options.logFile)) return EXIT_FAILURE;
  if (!options.dataDir.empty()) engine::DataFolder::SetOverride(options.dataDir);
  const bool window = !options.headless && HasDisplay();
  if (!options.headless && !window) {
    Log("No display: running the headless demo");
    options.autoplay = true;
    if (!options.frames && !options.seconds) options.seconds = kDemoSeconds;
    // The demo shows its last frame: the picture goes to the data folder unless one was named.
    if (options.screenshot.empty()) options.screenshot = (engine::DataFolder::Path() / kDemoPicture).string();
    if (options.scene.empty()) options.scene = kDemoScene;
  }
  const std::string scene = options.scene.empty() ? kDefaultScene : options.scene;
  std::optional<InterfaceScript> script;
  if (!options.inputScript.empty()) {
    script = InterfaceScript::LoadFile(options.inputScript);
    if (!script) {
      engine::Debug::LogError("The input script " + options.inputScript + " was refused");
      return kScriptUnreadable;
    }
  }

  engine::Engine engine(engine::Engine::Options{options.seed});
  sdk::ServiceSettings serviceSettings = sdk::ServiceSettings::Load();
  if (!options.remoteConfig.empty()) serviceSettings.remoteConfig.source = options.remoteConfig;
  sdk::Services services(std::move(serviceSettings));
  // The mouse, the keyboard and gamepads (or a script's taps and keys) reach the interface's widgets
  // through one event system.
  engine::GameObject& events = engine::CreateGameObject("EventSystem");
  engine::DontDestroyOnLoad(events);
  events.AddComponent<engine::ui::EventSystem>();
  events.AddComponent<engine::ui::InputModule>();
  if (window) {
    // Stand-in ads show as a card the player can see and close; headless they just play their duration.
    engine::GameObject& adCard = engine::CreateGameObject("TestAdCard");
    engine::DontDestroyOnLoad(adCard);
    adCard.AddComponent<Base::Ads::TestAdCard>();
  }
  engine::SceneManager& scenes = engine::SceneManager::Get();
  scenes::RegisterScenes(scenes, options.autoplay ? scenes::Driver::Autopilot : scenes::Driver::Player);
  engine::Ref<scenes::LevelRun> levelRun;
  if (!options.level.empty()) {
    // The game starts as always; once in the menu the level opens the way the level selection opens it.
    // A script decides when a scripted run ends.
    levelRun = scenes::LevelRun::Open(options.level, !window && !script);
    if (!levelRun) return EXIT_FAILURE;
  }
  if (!scenes.LoadScene(scene)) return EXIT_FAILURE;

  engine::Renderer renderer(
      MakeBackend(window, !options.screenshot.empty() || (script && script->takesPictures())));
  // The interface queues its quads before the renderer draws the frame.
  engine::CanvasRenderer canvas(renderer);
  engine.AddSystem(canvas);
  engine.AddSystem(renderer);
  engine::InputSystem input(engine, window ? std::make_unique<engine::SdlInputSource>(engine) : nullptr);
  engine::AudioMixer audio(engine, window ? engine::SdlAudioOutput::Open() : nullptr);
  audio.mixWhenSilent = false;
  engine::Ref<ScriptPlayer> player;
  if (script) {
    engine::GameObject& holder = engine::CreateGameObject("InterfaceScript");
    engine::DontDestroyOnLoad(holder);
    auto& playing = holder.AddComponent<ScriptPlayer>();
    playing.quitWhenDone = !window;
    playing.Play(std::move(*script));
    player = playing;
  }

  const auto started = std::chrono::steady_clock::now();
  int frames = 0;
  if (window) {
    const int limit = options.frames ? *options.frames
                      : options.seconds
                          ? static_cast<int>(*options.seconds / engine::HeadlessRunner::kFrameSeconds + 0.5)
                          : -1;
    frames = WindowRunner(engine).Run(limit);
  } else {
    engine::HeadlessRunner runner(engine);
    // A level runs until its result unless told otherwise; the cap reports a run that never ends.
    frames = options.seconds ? runner.RunSeconds(*options.seconds)
                             : runner.RunFrames(options.frames.value_or(
                                   levelRun || player ? kLevelFrameCap : kDefaultHeadlessFrames));
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  Log("Ran " + std::to_string(frames) + " frames");

  int exitCode = EXIT_SUCCESS;
  if (!options.screenshot.empty()) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !engine::WritePng(renderer.Capture(*camera), options.screenshot)) {
      engine::Debug::LogError("Could not write the picture " + options.screenshot);
      exitCode = EXIT_FAILURE;
    } else {
      Log("Picture written to " + options.screenshot);
    }
  }
  if (const scenes::LevelRun* run = levelRun.get()) {
    const bool limited = options.seconds || options.frames;
    const double simulated = frames * engine::HeadlessRunner::kFrameSeconds;
    std::printf("%s\n", run->Report(frames, simulated, wall, limited).c_str());
    std::fflush(stdout);
    if (!options.report.empty() &&
        !WriteLevelAndGameReport(*run, options.report, frames, simulated, wall, limited))
      exitCode = EXIT_FAILURE;
    if (run->loadFailed()) exitCode = EXIT_FAILURE;
  } else {
    if (const auto* meter = engine.world().FindObjectOfType<scenes::StuntMeter>()) {
      std::printf("%s\n",
                  meter->Report(frames, frames * engine::HeadlessRunner::kFrameSeconds, wall).c_str());
      std::fflush(stdout);
    }
    if (!options.report.empty() && !WriteGameReport(options.report, {})) exitCode = EXIT_FAILURE;
  }
  if (player && player->failed()) exitCode = kScriptRefused;
  engine.Quit();
  engine.RemoveSystem(renderer);
  engine.RemoveSystem(canvas);
  return exitCode;
}

}  // namespace app
