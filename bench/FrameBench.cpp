// Cost of the frame loop itself: stepping a world of behaviours that each do a little work, and a
// scene load/teardown, so that engine overhead stays small next to physics and rendering.
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/object/World.h"
#include "engine/routine/Routine.h"

namespace {

struct Spinner : engine::Behaviour {
  void Update() override { transform().Rotate({0, 1, 0}); }
};

struct Idle : engine::Behaviour {
  void Update() override {}
};

engine::Routine Ticker(int* count) {
  for (;;) {
    co_await engine::NextFrame{};
    ++*count;
  }
}

void BM_StepWithBehaviours(benchmark::State& state) {
  engine::Engine engine;
  int ticks = 0;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& go = engine::CreateGameObject("spinner");
    auto& s = go.AddComponent<Spinner>();
    if (i % 10 == 0) s.StartCoroutine(Ticker(&ticks));
  }
  for (auto _ : state) engine.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_StepWithBehaviours)->Arg(100)->Arg(1000)->Arg(5000);

// The loop's own cost per behaviour: three update passes with nothing to do.
void BM_StepIdle(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine::CreateGameObject("idle").AddComponent<Idle>();
  for (auto _ : state) engine.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepIdle)->Arg(1000)->Arg(5000);

void BM_LoadAndTearDownScene(benchmark::State& state) {
  engine::Engine engine;
  auto build = [&](engine::Scene&) {
    for (int i = 0; i < state.range(0); ++i) {
      engine::GameObject& root = engine::CreateGameObject("piece");
      engine::CreateGameObject("child", &root.transform()).AddComponent<Spinner>();
    }
  };
  engine.world().scenes().RegisterScene("A", build);
  engine.world().scenes().RegisterScene("B", build);
  bool toA = true;
  for (auto _ : state) {
    if (!engine.world().scenes().LoadScene(toA ? "A" : "B")) state.SkipWithError("scene not registered");
    engine.Step(1.0 / 60.0);
    toA = !toA;
  }
}
BENCHMARK(BM_LoadAndTearDownScene)->Arg(200)->Arg(2000);

}  // namespace
