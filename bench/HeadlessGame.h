// The systems of a headless run of the game as the binary makes them (engine, the service stand-ins when
// asked for, renderer on a chosen backend, interface drawing, input, silent mixer), with every scene
// registered for the autopilot; the benchmarks build their runs on it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneManager.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "scenes/SceneRegistry.h"
#include "sdk/Services.h"

namespace bench {

struct HeadlessGame {
  HeadlessGame(std::unique_ptr<engine::RenderBackend> backend, std::uint64_t seed, bool withServices)
      : engine(engine::Engine::Options{seed}),
        services(withServices ? std::make_optional<sdk::Services>(sdk::ServiceSettings::Load())
                              : std::nullopt),
        renderer(std::move(backend)),
        canvas(renderer),
        input(engine),
        audio(engine) {
    audio.mixWhenSilent = false;  // as a headless run
    engine.AddSystem(canvas);
    engine.AddSystem(renderer);
    scenes::RegisterScenes(engine::SceneManager::Get(), scenes::Driver::Autopilot);
  }
  ~HeadlessGame() {
    engine.Quit();
    engine.RemoveSystem(renderer);
    engine.RemoveSystem(canvas);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::Engine engine;
  std::optional<sdk::Services> services;
  engine::Renderer renderer;
  engine::CanvasRenderer canvas;
  engine::InputSystem input;
  engine::AudioMixer audio;
};

}  // namespace bench
