/*
 * Turns a car's JSON into the CarModel that the car templates are built from. Load names the file
 * and a fallback and passes Read to ReadOrDefault; Read goes through the file section by section,
 * with ReadPart for each piece of trim. Numbers and vectors are read with their limits beside
 * them, so this is the place to widen a range or add a field.
 */
#include "scenes/templates/CarFile.h"

#include "scenes/templates/DataFile.h"

namespace scenes::CarFile {
namespace {

// The format version Read asks for; raise it together with the content files.
constexpr int kVersion = 1;

CarPart ReadPart(const DataFile& part) {
  static const std::vector<std::string> kShapes = {"box", "cylinder", "wedge"};
  CarPart out;
  out.name = part.Text("name");
  const std::string shape = part.Choice("shape", kShapes, "box");
  // Choice has already held the text to kShapes, so the last branch means "box". A shape added to
  // the list but not here would silently become a box.
  out.shape = shape == "cylinder" ? CarPart::Shape::Cylinder
              : shape == "wedge"  ? CarPart::Shape::Wedge
                                  : CarPart::Shape::Box;
  // The lower limit keeps each side above zero, so no part collapses to a flat mesh.
  out.size = part.Vector("size", 0.01f, 6);
  out.position = part.Vector("position", -4, 4);
  out.rotation = part.Vector("rotation", -360, 360, {});
  out.color = part.Colour("color");
  out.glow = part.Flag("glow", false);
  return out;
}

}  // namespace

CarModel Read(const nlohmann::json& json, const std::string& file) {
  const DataFile car(json, file);
  // Checked before the other fields, so a file of another format is reported as such and not as a
  // bad field.
  car.RequireVersion(kVersion);
  CarModel model;
  engine::CarBlueprint& b = model.blueprint;
  b.name = car.Text("name");

  const DataFile body = car.Object("body");
  b.bodySize = body.Vector("size", 0.3f, 6);
  b.paint = body.Colour("color");
  const DataFile cabin = car.Object("cabin");
  b.cabinSize = cabin.Vector("size", 0.2f, 5);
  b.cabinOffset = cabin.Number("offset", -3, 3);
  b.cabinColor = cabin.Colour("color");

  const DataFile wheels = car.Object("wheels");
  b.wheelRadius = wheels.Number("radius", 0.2f, 1.2f);
  b.wheelWidth = wheels.Number("width", 0.1f, 0.9f);
  b.wheelTrack = wheels.Number("track", 0.8f, 3.5f);
  b.wheelBase = wheels.Number("base", 1, 5);
  b.wheelDrop = wheels.Number("drop", -0.5f, 1.5f);
  const std::string drive = wheels.Choice("drive", {"front", "rear", "all"});
  // Each axle is driven unless the other one is named alone: "front" gives true and false, "rear"
  // false and true, "all" true twice. No choice leaves both undriven.
  b.frontDrive = drive != "rear";
  b.rearDrive = drive != "front";

  b.mass = car.Number("mass", 200, 6000);
  b.centerOfMass = car.Vector("centerOfMass", -2, 2);

  engine::CarTuning& t = b.tuning;
  const DataFile engineFigures = car.Object("engine");
  t.maxspeed = engineFigures.Number("maxspeed", 40, 320);
  t.maxEngineTorque = engineFigures.Number("torque", 300, 30000);
  // The last argument is the value CarTuning starts with, so a file that omits the field keeps it.
  // The rear grip share and both dampings work the same way.
  t.brakeTorque = engineFigures.Number("brakeTorque", 100, 10000, t.brakeTorque);
  const DataFile grip = car.Object("grip");
  t.grip = grip.Number("grip", 0.5f, 4);
  t.rearGripShare = grip.Number("rearShare", 0.4f, 1.5f, t.rearGripShare);
  t.steerAngle = grip.Number("steerAngle", 10, 50);
  t.highSpeedSteerAngle = grip.Number("highSpeedSteerAngle", 2, 30);
  const DataFile suspension = car.Object("suspension");
  t.suspensionFrequency = suspension.Number("frequency", 0.6f, 5);
  t.suspensionRestLength = suspension.Number("restLength", 0.1f, 1.2f);
  t.suspensionTravel = suspension.Number("travel", 0.05f, 1);
  t.compressionDamping = suspension.Number("compression", 0.05f, 2, t.compressionDamping);
  t.reboundDamping = suspension.Number("rebound", 0.05f, 2, t.reboundDamping);
  const DataFile nitro = car.Object("nitro");
  t.nitroPerSecond = nitro.Number("perSecond", 2, 100);
  t.boostSpeedFactor = nitro.Number("speedFactor", 1, 2);
  t.boostThrustFactor = nitro.Number("thrustFactor", 1, 3);

  for (const DataFile& part : car.Objects("parts")) model.parts.push_back(ReadPart(part));
  return model;
}

// For id 3 the file is "cars/3.json" and the fallback is named "car_3", with the blueprint's
// default figures and no trim.
CarModel Load(int id) {
  const std::string file = "cars/" + std::to_string(id) + ".json";
  CarModel fallback;
  fallback.blueprint.name = "car_" + std::to_string(id);
  return ReadOrDefault(file, "Car", Read, fallback);
}

}  // namespace scenes::CarFile
