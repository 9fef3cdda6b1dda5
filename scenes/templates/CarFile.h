// A car as its content file assets/cars/<id>.json describes it: the blueprint the driving layer builds
// (body and cabin boxes, wheels, mass, engine, grip, suspension, nitro) and the trim parts that give
// each car its own shape. docs/cars.md lists the fields.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/vehicle/CarBlueprint.h"

namespace scenes {

/// A box or a cylinder of trim: bumpers, lights, spoilers, roll bars, stripes.
struct CarPart {
  enum class Shape { Box, Cylinder, Wedge };
  std::string name;
  Shape shape = Shape::Box;
  /// Box and wedge: the size; cylinder: diameter, length and diameter (its axis along X).
  engine::Vector3 size;
  engine::Vector3 position;
  engine::Vector3 rotation;
  engine::Color color;
  /// Lights glow in their own colour.
  bool glow = false;
};

struct CarModel {
  engine::CarBlueprint blueprint;
  std::vector<CarPart> parts;
};

namespace CarFile {

/// assets/cars/<id>.json: the file's car, or (after one error line naming the file and the field) the
/// default car named "car_<id>".
CarModel Load(int id);
/// The car of a parsed file; throws DataFileError naming `file` and the bad field.
CarModel Read(const nlohmann::json& json, const std::string& file);

}  // namespace CarFile
}  // namespace scenes
