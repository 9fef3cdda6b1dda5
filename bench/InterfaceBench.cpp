// Cost of the interface pass: a menu of N buttons among M plain objects of a level. A frame of it
// gathers the draw list, turns it into quads and hit-tests a hovering pointer, as the window build does;
// the level's objects should cost it nothing.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/Engine.h"
#include "engine/object/World.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
/// Plain objects come in small trees, as a level's props do: a root and this many children.
constexpr int kChildrenPerProp = 3;

nlohmann::json Menu(int buttons) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < buttons; ++i)
    items.push_back({{"name", "Item" + std::to_string(i)},
                     {"kind", "Button"},
                     {"style", "button.secondary"},
                     {"text", "Level " + std::to_string(i + 1)}});
  return {
      {"name", "Menu"},
      {"anchors", "stretch"},
      {"layoutGroup", {{"type", "Grid"}, {"cellSize", {90, 24}}, {"spacing", 4}, {"constraint", "Flexible"}}},
      {"children", items}};
}

struct InterfaceWorld {
  InterfaceWorld(int buttons, int objects)
      : renderer(engine::RenderBackend::CreateNull(1920, 1080)), canvasRenderer(renderer) {
    for (int i = 0; i < objects; i += 1 + kChildrenPerProp) {
      engine::GameObject& prop = engine::CreateGameObject("Prop");
      for (int c = 0; c < kChildrenPerProp; ++c) engine::CreateGameObject("Part", &prop.transform());
    }
    engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    auto& canvas = engine::ui::CreateUiObject("Canvas").AddComponent<engine::ui::Canvas>();
    engine::ui::UiLayout::Build(Menu(buttons), &canvas.transform(), "Menu.json");
    engine.Step(kFrame);
  }

  engine::Engine engine;
  engine::Renderer renderer;
  engine::CanvasRenderer canvasRenderer;
  engine::QuadBatch quads;
};

/// Args: buttons, plain objects.
void BM_InterfaceFrame(benchmark::State& state) {
  InterfaceWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::size_t drawn = 0;
  for (auto _ : state) {
    world.quads.Clear();
    world.canvasRenderer.Draw(engine::ui::Canvas::CollectAll(), world.quads);
    benchmark::DoNotOptimize(engine::ui::EventSystem::current());
    benchmark::DoNotOptimize(engine::ui::EventSystem::Raycast({960, 540}));
    drawn = world.quads.quads().size();
  }
  state.counters["quads"] = static_cast<double>(drawn);
}
BENCHMARK(BM_InterfaceFrame)
    ->ArgNames({"buttons", "objects"})
    ->ArgsProduct({{20, 200}, {0, 1000, 10000}})
    ->Unit(benchmark::kMicrosecond);

/// The interface renderer's set-up, which every run pays before its first frame, and then what the first
/// drawn frame adds: painting the sprites a menu shows (the fonts are read once per process, so only
/// the first iteration would pay for them: see the start-up figures instead).
void BM_InterfaceRendererSetUp(benchmark::State& state) {
  engine::Renderer renderer(engine::RenderBackend::CreateNull(1920, 1080));
  engine::QuadBatch quads;
  std::vector<engine::ui::DrawCommand> panel(1);
  panel[0].sprite = "ui/panel";
  panel[0].rect = {0, 0, 400, 300};
  for (auto _ : state) {
    engine::CanvasRenderer canvasRenderer(renderer);
    if (state.range(0)) canvasRenderer.Draw(panel, quads);
    quads.Clear();
  }
}
BENCHMARK(BM_InterfaceRendererSetUp)->ArgName("firstPanel")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
