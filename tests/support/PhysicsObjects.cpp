/*
 * Builds single physics objects for tests, each with its collider configured inside one
 * World::Build scope. Both box functions go through one helper and differ in the trigger flag
 * alone; the ball also gets a Rigidbody with a mass.
 */
#include "tests/support/PhysicsObjects.h"

#include <utility>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace testing_support {
namespace {

engine::GameObject& Box(std::string name, engine::Vector3 position, engine::Vector3 size, bool trigger) {
  // Stays open until the function returns, so position, size and trigger flag are all set before
  // the build ends and OnEnable sees them.
  engine::World::Build build(engine::World::Current());
  engine::GameObject& go = engine::CreateGameObject(std::move(name));
  go.transform().SetPosition(position);
  auto& box = go.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  return go;
}

}  // namespace

engine::GameObject& StaticBox(std::string name, engine::Vector3 position, engine::Vector3 size) {
  return Box(std::move(name), position, size, false);
}

engine::GameObject& TriggerBox(std::string name, engine::Vector3 position, engine::Vector3 size) {
  return Box(std::move(name), position, size, true);
}

engine::GameObject& Ball(std::string name, engine::Vector3 position, float radius, float mass) {
  engine::World::Build build(engine::World::Current());
  engine::GameObject& go = engine::CreateGameObject(std::move(name));
  go.transform().SetPosition(position);
  go.AddComponent<engine::SphereCollider>().SetRadius(radius);
  go.AddComponent<engine::Rigidbody>().SetMass(mass);
  return go;
}

}  // namespace testing_support
