// A wheel as its content file assets/wheels/<id>.json describes it: tyre and rim colours, the rim's
// size and spokes, and the tyre's width against the car's. The radius is always the car's own, so
// every wheel meets the ground where the suspension puts it. docs/cars.md lists the fields.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"

namespace scenes {

struct WheelLook {
  std::string name = "Wheel";
  engine::Color tyre{0.12f, 0.12f, 0.13f};
  engine::Color rim{0.8f, 0.8f, 0.82f};
  /// Rim radius as a share of the tyre's.
  float rimSize = 0.6f;
  /// Tyre width as a share of the car's wheel width.
  float widthScale = 1;
  /// Spoke bars across the rim (0: a plain disc).
  int spokes = 2;
};

namespace WheelFile {

/// assets/wheels/<id>.json: the file's wheel, or (after one error line naming the file and the field)
/// the default wheel named "wheel_<id>".
WheelLook Load(int id);
/// The wheel of a parsed file; throws DataFileError naming `file` and the bad field.
WheelLook Read(const nlohmann::json& json, const std::string& file);

}  // namespace WheelFile
}  // namespace scenes
