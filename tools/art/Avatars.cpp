#include "tools/art/Avatars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/vehicle/CarController.h"
#include "tools/art/Framing.h"
#include "tools/art/Studio.h"

namespace art {
namespace {

/// The ids of assets/<folder>/<id>.json in order.
std::vector<int> Ids(const char* folder) {
  std::vector<int> ids;
  std::error_code error;
  for (const auto& file :
       std::filesystem::directory_iterator(engine::Resources::AssetsRoot() / folder, error)) {
    if (file.path().extension() != ".json") continue;
    try {
      ids.push_back(std::stoi(file.path().stem().string()));
    } catch (const std::exception&) {
      continue;
    }
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

/// Frames `subject` seen from `direction` (from the subject towards the eye) so its box fills the picture;
/// a `portrait` keeps the upper part (a character's head and shoulders).
void Photograph(Studio& studio, engine::GameObject& subject, engine::Vector3 direction,
                const std::string& name, bool portrait = false) {
  studio.Step(2);
  const std::optional<engine::Bounds> box = DrawnBounds(subject);
  if (!box) {
    std::fprintf(stderr, "art: %s draws nothing\n", name.c_str());
    return;
  }
  constexpr float kFieldOfView = 30;
  // The box's corners stand further out than the shape: the sphere around it, a little inside.
  const float radius = box->extents.magnitude() * (portrait ? 0.6f : 0.9f);
  const engine::Vector3 centre = box->center + engine::Vector3(0, portrait ? box->extents.y * 0.55f : 0, 0);
  const float distance = radius / std::tan(kFieldOfView * 0.5f * 3.14159265f / 180);
  engine::Camera& camera =
      studio.Aim(kSide, kSide, centre + direction.normalized() * distance, centre, kFieldOfView);
  studio.WriteCutOut(camera, name);
}

}  // namespace

void RenderAvatars(Studio& studio) {
  for (int id : Ids("cars")) {
    studio.Clear();
    engine::GameObject* car = engine::Instantiate("Car/car_" + std::to_string(id));
    if (car == nullptr) continue;
    if (auto* drive = car->GetComponent<engine::CarController>()) {
      drive->usePlayerInput = false;
      drive->Teleport({0, 0, 0}, engine::Quaternion::Euler(0, 0, 0));
    }
    // Three quarters from the front left, a little above.
    Photograph(studio, *car, {-0.75f, 0.42f, 0.9f}, "cars/car_" + std::to_string(id));
  }
  for (int id : Ids("characters")) {
    studio.Clear();
    engine::GameObject* person = engine::Instantiate("Character/char_" + std::to_string(id));
    if (person == nullptr) continue;
    person->transform().SetPosition({0, 0, 0});
    Photograph(studio, *person, {-0.35f, 0.15f, 1}, "characters/char_" + std::to_string(id), true);
  }
  for (int id : Ids("wheels")) {
    studio.Clear();
    engine::GameObject* wheel = engine::Instantiate("Wheel/wheel_" + std::to_string(id));
    if (wheel == nullptr) continue;
    wheel->transform().SetPosition({0, 0, 0});
    // Its outer face, turned a little so the tread shows.
    Photograph(studio, *wheel, {1, 0.25f, 0.45f}, "wheels/wheel_" + std::to_string(id));
  }
}

}  // namespace art
