/*
 * Makes the catalogue's templates from the files present in the wheels, cars and characters
 * folders. Each file is loaded once, during registration, so later edits to it do not reach a
 * template already made.
 */
#include "scenes/templates/ContentTemplates.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "scenes/templates/CarTemplate.h"
#include "scenes/templates/CharacterTemplate.h"
#include "scenes/templates/WheelTemplate.h"

namespace scenes {
namespace {

/// The ids of the "<id>.json" files of assets/<folder>, in order.
std::vector<int> FileIds(const char* folder) {
  std::vector<int> ids;
  // With an error code the iterator does not throw on a missing folder; the loop is then empty and
  // so is the list.
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(engine::Resources::AssetsRoot() / folder, error)) {
    if (entry.path().extension() != ".json") continue;
    const std::string stem = entry.path().stem().string();
    int id = 0;
    auto [end, failed] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    // The whole stem must be a number: "12.json" gives 12, while "12b.json" stops short of the end
    // and is skipped.
    if (failed == std::errc() && end == stem.data() + stem.size()) ids.push_back(id);
  }
  // Directory order is unspecified, so sorting makes the registration order repeatable.
  std::sort(ids.begin(), ids.end());
  return ids;
}

void Register(engine::World& world, engine::Prefab prefab) {
  std::string name = prefab.name;
  world.RegisterTemplate(std::move(name), std::move(prefab.build));
}

}  // namespace

void RegisterContentTemplates(engine::World& world) {
  using Base::Brimwood::Constant;
  for (int id : FileIds("wheels"))
    Register(world, WheelTemplate::Make("Wheel/wheel_" + std::to_string(id), WheelFile::Load(id)));
  for (int id : FileIds("cars"))
    Register(world, CarTemplate::Make(Constant::CarTemplate(id), id, CarFile::Load(id)));
  for (int id : FileIds("characters"))
    Register(world, CharacterTemplate::Make(Constant::CharacterTemplate(id), id, CharacterFile::Load(id)));
}

}  // namespace scenes
