// The level files the game ships (assets/levels/*.json), registered as scenes by file name without being
// read. A file is read and checked when its level is first asked for and kept until it changes; one that
// does not read is logged and its scene refuses to load with the file's error.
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
  /// Registers each level file of `folder` under its name, `extend`ed when set; reads none of them.
  static void Register(engine::SceneManager& manager, Extension extend = nullptr,
                       const std::filesystem::path& folder = Folder());
};

}  // namespace scenes
