/*
 * Builds a person out of simple meshes, with the measures derived from the look's height so that
 * tall and short drivers keep nearly the same proportions. Make stores the look in a closure, and
 * Build creates the identified object, its switched-off walker and sound source, the body under
 * "Model" and a blob shadow. The head's eyes and hair are its children and move with it.
 */
#include "scenes/templates/CharacterTemplate.h"

#include <utility>

#include "core/Constant.h"
#include "data/catalogue/ItemType.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "gameplay/rig/ItemIdentifier.h"
#include "scenes/templates/MeshPart.h"

namespace scenes::CharacterTemplate {
namespace {

namespace mesh = engine::ProceduralMesh;
using Hair = CharacterLook::Hair;

// Offsets and sizes are multiples of r, the head's radius. Bald and Cap return early; the other
// styles go on to the shared hair at the end, with Long and Bun adding their own piece first.
void AddHair(engine::Transform& head, const CharacterLook& look, float r) {
  switch (look.hair) {
    case Hair::Bald:
      return;
    case Hair::Cap:
      MeshPart("Cap", head, {0, r * 0.55f, 0}, mesh::Cylinder(r * 1.02f, r * 0.6f, 16), look.hairColor);
      MeshPart("Brim", head, {0, r * 0.3f, r * 0.9f}, mesh::Box({r * 1.6f, r * 0.12f, r * 0.9f}),
               look.hairColor);
      return;
    case Hair::Long:
      MeshPart("Back", head, {0, -r * 0.6f, -r * 0.55f}, mesh::Box({r * 1.9f, r * 1.9f, r * 0.7f}),
               look.hairColor);
      break;
    case Hair::Bun:
      MeshPart("Bun", head, {0, r * 0.9f, -r * 0.6f}, mesh::Sphere(r * 0.45f, 12, 6), look.hairColor);
      break;
    case Hair::Short:
      break;
  }
  // A slightly larger sphere, flattened and raised. Its top is at 0.28r + 0.78 * 1.06r, about
  // 1.11r, just over the skull, and the small shift back leaves the face free.
  engine::GameObject& top =
      MeshPart("Hair", head, {0, r * 0.28f, -r * 0.1f}, mesh::Sphere(r * 1.06f, 16, 8), look.hairColor);
  top.transform().SetLocalScale({1, 0.78f, 1});
}

engine::GameObject& Build(int id, const CharacterLook& look, engine::Transform* parent) {
  engine::World::Build build(engine::World::Current());
  engine::GameObject& person = engine::CreateGameObject(
      std::string(Base::Brimwood::Constant::CHARACTER_PREFIX) + std::to_string(id), parent);
  auto& identifier = person.AddComponent<Base::Brimwood::ItemIdentifier>();
  identifier.type = Base::Brimwood::ItemType::Character;
  identifier.id = id;
  person.AddComponent<engine::AudioSource>().SetEnabled(false);
  auto& walker = person.AddComponent<engine::PlayerCharacter>();
  walker.height = look.height;
  walker.radius = 0.3f;
  // Parked in its slot until the player takes it (UIGamePlayManager::ActivePlayer).
  walker.SetEnabled(false);

  // Chunky proportions: long legs, a barrel of a shirt, a big head.
  const float h = look.height, legs = 0.45f * h, headR = 0.085f * h;
  const float torsoTop = h - 2 * headR - 0.03f * h, torso = torsoTop - legs;
  engine::GameObject& model = engine::CreateGameObject("Model", &person.transform());
  engine::Transform& m = model.transform();
  for (float side : {-1.0f, 1.0f}) {
    // The sideways offset is 0.11 at the default height of 1.75 and scales with h. The extra 0.05
    // of length lets the leg run into the torso.
    MeshPart("Leg", m, {side * 0.11f * h / 1.75f, legs / 2, 0},
             mesh::Capsule(0.075f * h, legs + 0.05f, 12, 6), look.trousers);
    engine::GameObject& arm = MeshPart("Arm", m, {side * 0.165f * h, torsoTop - torso * 0.45f, 0},
                                       mesh::Capsule(0.05f * h, torso, 12, 6), look.shirt);
    // The sign follows the side, so both arms swing outwards at the bottom. The hand is a child of
    // the arm and takes the same tilt.
    arm.transform().SetLocalEulerAngles({0, 0, side * 8});
    MeshPart("Hand", arm.transform(), {0, -torso / 2, 0}, mesh::Sphere(0.045f * h, 10, 6), look.skin);
  }
  MeshPart("Torso", m, {0, legs + torso / 2, 0}, mesh::Capsule(0.13f * h, torso + 0.1f * h, 16, 8),
           look.shirt);
  // Placed one radius below h, so the crown is exactly at the look's height; hair comes on top of
  // that.
  engine::GameObject& head = MeshPart("Head", m, {0, h - headR, 0}, mesh::Sphere(headR, 16, 8), look.skin);
  for (float side : {-1.0f, 1.0f})
    MeshPart("Eye", head.transform(), {side * headR * 0.38f, headR * 0.12f, headR * 0.9f},
             mesh::Sphere(headR * 0.14f, 8, 4), {0.1f, 0.1f, 0.12f});
  AddHair(head.transform(), look, headR);

  engine::GameObject& shadow = engine::CreateGameObject("shadow", &person.transform());
  auto& blob = shadow.AddComponent<engine::BlobShadow>();
  blob.size = {0.8f, 0.8f};
  blob.opacity = 0.5f;
  return person;
}

}  // namespace

// The look is moved into the closure, so the template can build any number of people from it.
engine::Prefab Make(std::string name, int id, CharacterLook look) {
  return {std::move(name), [id, look = std::move(look)](engine::Transform* parent) -> engine::GameObject& {
            return Build(id, look, parent);
          }};
}

}  // namespace scenes::CharacterTemplate
