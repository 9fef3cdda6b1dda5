// What the interface knows of a sprite by name: its size in pixels and its 9-slice borders.
//
// The code that makes the sprites (the renderer, the asset tools) registers them; an unknown sprite
// still draws, but cannot keep its aspect or slice.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/DrawCommand.h"

namespace engine::ui {

class Sprites {
 public:
  struct Info {
    Vector2 size;
    DrawCommand::Border border;
  };
  static void Register(std::string name, Info info);
  /// The sprite's facts, or nullptr when it was never registered.
  static const Info* Find(std::string_view name);
  static void Clear();
};

}  // namespace engine::ui
