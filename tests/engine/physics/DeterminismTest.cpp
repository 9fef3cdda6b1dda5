/*
 * Runs one scene twice from scratch and requires the final poses to match bit for bit. The scene
 * builder drops 36 bodies of three shapes over a ground and a ramp, steps a headless runner and
 * flattens the poses into floats; the test then compares the raw bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

/// Builds a pile of bodies over a ground and a ramp in a fresh engine, runs it and returns every
/// body's final position and rotation.
std::vector<float> RunPile(int frames) {
  // Must exist before the first helper call, since the helpers create their objects without being
  // handed an engine.
  Engine engine;
  testing_support::StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
  GameObject& ramp = testing_support::StaticBox("Ramp", {0, 1, 4}, {6, 0.5f, 8});
  ramp.transform().SetEulerAngles({-20, 0, 0});
  std::vector<Transform*> bodies;
  for (int i = 0; i < 36; ++i) {
    // Six bodies to a row and six rows upwards, with z shifting in a cycle of five so the columns
    // are not straight: i = 7 gives x = -1.5, y = 4, z = 2.74.
    Vector3 at{static_cast<float>(i % 6) - 2.5f, 3.0f + static_cast<float>(i / 6),
               2.0f + 0.37f * static_cast<float>(i % 5)};
    GameObject* go = nullptr;
    switch (i % 3) {
      case 0:
        go = &testing_support::Ball("Ball", at, 0.4f, 1.5f);
        break;
      case 1:
        go = &testing_support::StaticBox("Crate", at, {0.7f, 0.5f, 0.9f});
        go->AddComponent<Rigidbody>().SetMass(3);
        break;
      default: {
        World::Build build(engine.world());
        go = &CreateGameObject("Barrel");
        go->transform().SetPosition(at);
        go->transform().SetEulerAngles({0, 30.0f * static_cast<float>(i), 90});
        go->AddComponent<CapsuleCollider>();
        go->AddComponent<Rigidbody>().SetMass(2);
      }
    }
    bodies.push_back(&go->transform());
  }
  HeadlessRunner(engine).RunFrames(frames);
  std::vector<float> state;
  for (Transform* t : bodies) {
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    // Seven floats a body, 252 in total, copied out while the engine still exists.
    state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return state;
}

TEST(PhysicsDeterminism, SameSceneGivesBitIdenticalPoses) {
  std::vector<float> first = RunPile(600);
  std::vector<float> second = RunPile(600);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // Has the same number of floats, as the body count does not depend on the frames, so the byte
  // count is valid for both arrays.
  std::vector<float> shorter = RunPile(300);
  EXPECT_NE(std::memcmp(first.data(), shorter.data(), first.size() * sizeof(float)), 0)
      << "the pile did move";
}

}  // namespace
}  // namespace engine
