#include "engine/app/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/app/Random.h"
#include "engine/log/Debug.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : previous_(current_) {
  current_ = this;
  Random::InitState(options.seed);
  AddSystem(physics_);
}

Engine::~Engine() {
  if (!quitSent_) {
    quitSent_ = true;
    world_.BroadcastApplicationQuit();
  }
  if (current_ == this) current_ = previous_;
}

Engine& Engine::Get() {
  if (!current_) {
    Debug::LogError("No engine exists");
    std::terminate();
  }
  return *current_;
}

void Engine::AddSystem(EngineSystem& system) {
  systems_.push_back(&system);
}

void Engine::RemoveSystem(EngineSystem& system) {
  std::erase(systems_, &system);
}

void Engine::Step(double unscaledSeconds) {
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
  world_.LateUpdate();
  for (EngineSystem* s : systems_) s->Render();

  world_.routines().TickEndOfFrame();
  world_.EndOfFrame(Time::time());
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_.BroadcastApplicationPause(paused);
}

void Engine::Quit() {
  quitRequested_ = true;
  if (quitSent_) return;
  quitSent_ = true;
  world_.BroadcastApplicationQuit();
}

}  // namespace engine
