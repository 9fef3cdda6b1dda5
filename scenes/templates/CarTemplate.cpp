/*
 * Builds the player's car each time its template is used. Make keeps the model in a closure; Build
 * takes a copy of the blueprint, applies the upgrades and has CarFactory make the driving car.
 * Trim, wind streaks and the video marker are then hung under its root, sized from the same
 * blueprint, and the rig components are added and pointed at the one CarController they share.
 */
#include "scenes/templates/CarTemplate.h"

#include <utility>

#include "core/Constant.h"
#include "data/catalogue/ItemType.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarFactory.h"
#include "gameplay/hud/WrongTurnAlert.h"
#include "gameplay/rig/CarAdsController.h"
#include "gameplay/rig/CarBrake.h"
#include "gameplay/rig/CarCOMController.h"
#include "gameplay/rig/CarColorController.h"
#include "gameplay/rig/CarHandling.h"
#include "gameplay/rig/CarNitroController.h"
#include "gameplay/rig/CarShadowController.h"
#include "gameplay/rig/CarWheelChangeController.h"
#include "gameplay/rig/ItemIdentifier.h"
#include "gameplay/rig/WindVfxController.h"
#include "scenes/templates/MeshPart.h"

namespace scenes::CarTemplate {
namespace {

using namespace Base::Brimwood;

std::shared_ptr<const engine::Mesh> PartMesh(const CarPart& part) {
  switch (part.shape) {
    case CarPart::Shape::Cylinder:
      // The x size is a diameter, so it is halved for the radius, and y is the length; z is not
      // read for a cylinder.
      return engine::ProceduralMesh::Cylinder(part.size.x / 2, part.size.y, 12);
    case CarPart::Shape::Wedge:
      return engine::ProceduralMesh::Wedge(part.size);
    case CarPart::Shape::Box:
      break;
  }
  return engine::ProceduralMesh::Box(part.size);
}

// Each part takes two objects. The holder carries the position and rotation from the file, and its
// "Mesh" child carries the correction the shape needs, so the file's angles act on a shape that is
// already centred and aligned.
void AddTrim(engine::Transform& car, const std::vector<CarPart>& parts) {
  engine::GameObject& trim = engine::CreateGameObject("Trim", &car);
  for (const CarPart& part : parts) {
    engine::GameObject& holder = engine::CreateGameObject(part.name, &trim.transform());
    holder.transform().SetLocalPosition(part.position);
    // Cylinders lie along X like axles; wedges are centred like boxes.
    const engine::Vector3 turn =
        part.shape == CarPart::Shape::Cylinder ? engine::Vector3{0, 0, 90} : engine::Vector3{};
    // Moves the wedge back by half its height and depth: a size of {1, 0.4, 2} gives {0, -0.2,
    // -1}.
    const engine::Vector3 centre = part.shape == CarPart::Shape::Wedge
                                       ? engine::Vector3{0, -part.size.y / 2, -part.size.z / 2}
                                       : engine::Vector3{};
    holder.transform().SetLocalEulerAngles(part.rotation);
    MeshPart("Mesh", holder.transform(), centre, PartMesh(part), part.color, part.glow)
        .transform()
        .SetLocalEulerAngles(turn);
  }
}

/// Streaks of air off the body's corners and the roof, trailing behind: shown while boosting.
engine::GameObject& AddWind(engine::Transform& car, const engine::CarBlueprint& b) {
  engine::GameObject& wind = engine::CreateGameObject("Wind", &car);
  const engine::Color streak{0.85f, 0.95f, 1, 0.4f};
  // Half sizes, because the body is centred on the car's origin. A body 1.8 wide and 4.2 long
  // gives x = 1.0, just clear of the side, and back = -2.1.
  const float x = b.bodySize.x / 2 + 0.1f, back = -b.bodySize.z / 2;
  // With a body 0.6 high and a cabin of 0.5, side is 0.15 and roof is 0.3 + 0.5 + 0.05 = 0.85.
  const float side = b.bodySize.y * 0.25f, roof = b.bodySize.y / 2 + b.cabinSize.y + 0.05f;
  struct Streak {
    engine::Vector3 at;
    float length;
  };
  // Each centre lies half a length behind the streak's front end. The lower two begin at the rear
  // of the body (0.7 for 1.4, 0.9 for 1.8) and the roof pair 0.2 ahead of the cabin's offset. A
  // new length needs a new centre.
  const Streak streaks[] = {{{-x, side, back - 0.7f}, 1.4f},
                            {{x, side, back - 0.9f}, 1.8f},
                            {{-b.cabinSize.x * 0.35f, roof, b.cabinOffset - 0.6f}, 1.6f},
                            {{b.cabinSize.x * 0.35f, roof, b.cabinOffset - 0.4f}, 1.2f}};
  for (const Streak& s : streaks)
    MeshPart("Streak", wind.transform(), s.at, engine::ProceduralMesh::Box({0.035f, 0.035f, s.length}),
             streak,
             /*glow*/ true);
  // Starts hidden; Build hands it to WindVfxController.
  wind.SetActive(false);
  return wind;
}

/// A video sign floating over a locked car.
engine::GameObject& AddAdsMarker(engine::Transform& car, const engine::CarBlueprint& b) {
  // The centre is 1.1 above the roof and the box is 0.7 high, which leaves a gap of 0.75.
  const float y = b.bodySize.y / 2 + b.cabinSize.y + 1.1f;
  engine::GameObject& marker =
      MeshPart("AdsMarker", car, {0, y, b.cabinOffset}, engine::ProceduralMesh::Box({1.0f, 0.7f, 0.7f}),
               {0.23f, 0.53f, 1.0f}, true);
  // Half of the box's width of 1.0 puts one plate on each side face, where half its thickness
  // stands out. The turn of 45 degrees sets the square on its corner.
  for (float side : {-1.0f, 1.0f})
    MeshPart("Play", marker.transform(), {side * 0.5f, 0, 0},
             engine::ProceduralMesh::Box({0.04f, 0.32f, 0.32f}), engine::Color::white(), true)
        .transform()
        .SetLocalEulerAngles({45, 0, 0});
  marker.SetActive(false);
  return marker;
}

engine::GameObject& Build(int id, const CarModel& model, engine::Transform* parent) {
  engine::World::Build build(engine::World::Current());
  // Upgrades go into a copy, so each build starts from the file's figures and they do not add up
  // from one car to the next.
  engine::CarBlueprint blueprint = model.blueprint;
  // The object is named by its id, replacing the name from the file.
  blueprint.name = std::string(Constant::CAR_PREFIX) + std::to_string(id);
  blueprint.tuning = CarHandling::ForCar(blueprint.tuning, id);
  engine::GameObject& car = engine::CarFactory::Build(parent, blueprint);
  engine::Transform& root = car.transform();
  // Level objects react to the player's car by its tag; the body collider on this object carries it, so
  // one touch counts once (the cabin's child collider stays untagged).
  car.tag = std::string(Constant::PLAYER_TAG);
  AddTrim(root, model.parts);
  engine::GameObject& wind = AddWind(root, blueprint);
  engine::GameObject& marker = AddAdsMarker(root, blueprint);

  // Used without a check: CarFactory must leave a CarController on the root.
  auto& controller = *car.GetComponent<engine::CarController>();
  auto& identifier = car.AddComponent<ItemIdentifier>();
  identifier.type = ItemType::Car;
  identifier.id = id;
  // Without a "Body" child the colour controller is left out altogether, whereas a missing
  // "shadow" below only leaves that controller's field unset.
  if (engine::Transform* body = root.Find("Body"))
    car.AddComponent<CarColorController>().meshColor =
        body->gameObject().GetComponent<engine::MeshRenderer>();
  car.AddComponent<CarWheelChangeController>().carController = controller;
  car.AddComponent<CarNitroController>().car = controller;
  car.AddComponent<CarCOMController>().carControllerV3 = controller;
  auto& shadow = car.AddComponent<CarShadowController>();
  shadow.carController = controller;
  if (engine::Transform* blob = root.Find("shadow")) shadow.shadow = blob->gameObject();
  car.AddComponent<CarBrake>().carController = controller;
  car.AddComponent<CarAdsController>().adsGO = marker;
  auto& windVfx = car.AddComponent<WindVfxController>();
  windVfx.car = controller;
  windVfx.windVfx = wind;
  car.AddComponent<WrongTurnAlert>();
  return car;
}

}  // namespace

// The closure owns the model, so the template does not depend on the caller's copy. The return
// type is spelled out because a lambda would otherwise return the object by value.
engine::Prefab Make(std::string name, int id, CarModel model) {
  return {std::move(name), [id, model = std::move(model)](engine::Transform* parent) -> engine::GameObject& {
            return Build(id, model, parent);
          }};
}

}  // namespace scenes::CarTemplate
