// Cost of a physics step through our layer against a whole engine frame of the same world (ground,
// ramp, 200 static boxes, 30 props kept awake, no behaviours): the frame should cost at most 1.5×
// the bare step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/Engine.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

engine::GameObject& Box(Vector3 position, Vector3 size, Vector3 euler = {}) {
  engine::GameObject& go = engine::CreateGameObject("Box");
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  go.AddComponent<engine::BoxCollider>().SetSize(size);
  return go;
}

/// Builds the level and lets the props settle; answers the props.
std::vector<engine::Rigidbody*> BuildLevel(engine::Engine& engine) {
  std::vector<engine::Rigidbody*> props;
  {
    engine::World::Build build(engine.world());
    Box({0, -0.5f, 0}, {200, 1, 200});
    Box({0, 2, 20}, {8, 0.5f, 20}, {-15, 0, 0});
    for (int i = 0; i < 200; ++i) {
      Box({-60.0f + 6.0f * static_cast<float>(i % 20), 0.5f, -30.0f - 6.0f * static_cast<float>(i / 20)},
          {2, 1, 2});
    }
    for (int i = 0; i < 30; ++i) {
      Vector3 at{-3.0f + 1.5f * static_cast<float>(i % 5), 1.0f + 1.2f * static_cast<float>(i / 5), 5};
      engine::GameObject& prop = engine::CreateGameObject("Prop");
      prop.transform().SetPosition(at);
      if (i % 2 == 0) {
        prop.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
      } else {
        prop.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
      }
      props.push_back(&prop.AddComponent<engine::Rigidbody>());
    }
  }
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60.0);
  return props;
}

void KeepAwake(const std::vector<engine::Rigidbody*>& props) {
  for (engine::Rigidbody* p : props) p->WakeUp();
}

void BM_PhysicsStep(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::Rigidbody*> props = BuildLevel(engine);
  for (auto _ : state) {
    KeepAwake(props);
    engine.physics().FixedStep(1.0f / 60.0f);
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine engine;
  std::vector<engine::Rigidbody*> props = BuildLevel(engine);
  for (auto _ : state) {
    KeepAwake(props);
    engine.Step(1.0 / 60.0);
  }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
