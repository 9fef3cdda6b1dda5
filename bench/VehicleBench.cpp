// Cost of one engine frame with a car on full throttle (ground, a ramp, one car, its controller)
// against the bare physics step of the same world: the driving layer's share of a frame.
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarFactory.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
// The car is put back at the start this often, so it never runs off the ground.
constexpr int kLapFrames = 600;

void Box(Vector3 position, Vector3 size, Vector3 euler = {}) {
  engine::GameObject& go = engine::CreateGameObject("Box");
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  go.AddComponent<engine::BoxCollider>().SetSize(size);
}

engine::CarController& BuildWorld(engine::Engine& engine) {
  engine::CarController* car = nullptr;
  {
    engine::World::Build build(engine.world());
    Box({0, -0.5f, 0}, {600, 1, 600});
    Box({0, 1, 60}, {8, 0.5f, 12}, {-10, 0, 0});
    car = engine::CarFactory::Build(nullptr, {}).GetComponent<engine::CarController>();
  }
  car->Teleport({0, 0.75f, -250}, engine::Quaternion::identity());
  car->throttle = 1;
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  return *car;
}

void Lap(engine::CarController& car, int& frame) {
  if (++frame % kLapFrames == 0) car.Teleport({0, 0.75f, -250}, engine::Quaternion::identity());
}

void BM_VehiclePhysicsStep(benchmark::State& state) {
  engine::Engine engine;
  engine::CarController& car = BuildWorld(engine);
  int frame = 0;
  for (auto _ : state) {
    engine.physics().FixedStep(static_cast<float>(kFrame));
    Lap(car, frame);
  }
}
BENCHMARK(BM_VehiclePhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_VehicleEngineFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::CarController& car = BuildWorld(engine);
  int frame = 0;
  for (auto _ : state) {
    engine.Step(kFrame);
    Lap(car, frame);
  }
}
BENCHMARK(BM_VehicleEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
