/*
 * Reads a wheel's look from its JSON file, checking the version before the other fields. The first
 * bad field throws out of Read, so a half-filled look is never returned; Load then gives the
 * default look under a name made from the id.
 */
#include "scenes/templates/WheelFile.h"

#include "scenes/templates/DataFile.h"

namespace scenes::WheelFile {
namespace {

constexpr int kVersion = 1;

}  // namespace

WheelLook Read(const nlohmann::json& json, const std::string& file) {
  const DataFile wheel(json, file);
  wheel.RequireVersion(kVersion);
  WheelLook look;
  look.name = wheel.Text("name");
  look.tyre = wheel.Colour("tyre");
  look.rim = wheel.Colour("rim");
  look.rimSize = wheel.Number("rimSize", 0.2f, 0.95f);
  look.widthScale = wheel.Number("widthScale", 0.6f, 1.6f);
  // The only optional field: when absent, it keeps the default of WheelLook.
  look.spokes = wheel.Integer("spokes", 0, 8, look.spokes);
  return look;
}

WheelLook Load(int id) {
  const std::string file = "wheels/" + std::to_string(id) + ".json";
  WheelLook fallback;
  fallback.name = "wheel_" + std::to_string(id);
  return ReadOrDefault(file, "Wheel", Read, fallback);
}

}  // namespace scenes::WheelFile
