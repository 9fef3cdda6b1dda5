#include "engine/app/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/app/Random.h"
#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

namespace engine {

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) {
  Random::InitState(options.seed);
  AddSystem(physics_);
}

// The run is over before the world is torn down: OnDestroy sees Application::isPlaying() false.
Engine::~Engine() {
  Quit();
}

Engine& Engine::Get() {
  Engine* e = TryGet();
  if (!e) {
    Debug::LogError("No engine exists");
    std::terminate();
  }
  return *e;
}

void Engine::AddSystem(EngineSystem& system) {
  const auto after = std::upper_bound(systems_.begin(), systems_.end(), system.phase(),
                                      [](Phase phase, const EngineSystem* s) { return phase < s->phase(); });
  systems_.insert(after, &system);
}

void Engine::RemoveSystem(EngineSystem& system) {
  std::erase(systems_, &system);
}

void Engine::Step(double unscaledSeconds) {
  RunFrame(unscaledSeconds, true);
}

void Engine::StepWithoutDrawing(double unscaledSeconds) {
  RunFrame(unscaledSeconds, false);
}

void Engine::RunFrame(double unscaledSeconds, bool draw) {
  time_.BeginFrame(unscaledSeconds);
  for (EngineSystem* s : systems_) s->BeginFrame();

  world_.RunPendingStarts();
  while (time_.NextFixedStep()) {
    world_.FixedUpdate();
    for (EngineSystem* s : systems_) s->FixedStep(time_.fixedDeltaTime);
  }
  time_.EndFixedSteps();
  world_.RunPendingStarts();

  world_.Update();
  world_.routines().Tick();
  tweens_.Update(time_.deltaTicks, time_.unscaledDeltaTicks);
  world_.LateUpdate();
  for (EngineSystem* s : systems_) s->LateStep();
  if (draw)
    for (EngineSystem* s : systems_) s->Render();

  world_.routines().TickEndOfFrame();
  world_.EndOfFrame(Time::time());
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_.BroadcastApplicationPause(paused);
  // A paused application may be killed without a quit: keep the preferences.
  if (paused) (void)Prefs::Save();  // a failure is logged; the changes stay for the next save
}

void Engine::Quit() {
  quitRequested_ = true;
  if (quitSent_) return;
  quitSent_ = true;
  world_.BroadcastApplicationQuit();
  (void)Prefs::Save();  // a failure is logged; nothing more can be done at quit
}

}  // namespace engine
