// The level files the game ships (assets/levels/*.json): read once per process and registered as
// scenes by name. A file that does not read is left out with its error logged, so loading that level
// fails like loading any scene the game does not contain.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/SceneManager.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelFile.h"

namespace scenes {

class LevelLibrary {
 public:
  /// assets/levels.
  static std::filesystem::path Folder();
  /// Every level file in `folder` that reads, by name; read again only when a file changed.
  static std::vector<std::shared_ptr<const LevelFile>> Load(const std::filesystem::path& folder = Folder());
  /// The level of that name in `folder`, or nullptr (its file missing or refused).
  static std::shared_ptr<const LevelFile> Find(std::string_view name,
                                               const std::filesystem::path& folder = Folder());
  /// What a scene adds to a level it has built (the autopilot).
  using Extension = std::function<void(const LevelFile&, const BuiltLevel&)>;
  /// Registers each level of `folder` under its name, `extend`ed when set.
  static void Register(engine::SceneManager& manager, Extension extend = nullptr,
                       const std::filesystem::path& folder = Folder());
};

}  // namespace scenes
