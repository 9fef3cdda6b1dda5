// The interface's sprites, painted by code at start-up: the rounded 9-slice panel and button, and the
// coin, star and padlock icons. Each is registered with ui::Sprites so widgets can slice and fit it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class InterfaceSprites {
 public:
  /// `texture` is tinted by the widget's colour; `overlay` (may be null) is drawn over it with the same
  /// geometry and only the widget's alpha, so a panel keeps a lighter border whatever its tint.
  struct Art {
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Texture> overlay;
  };

  /// Paints every sprite and registers it with ui::Sprites.
  InterfaceSprites();

  /// The sprite of that name, or nullptr.
  const Art* Find(std::string_view name) const;

 private:
  std::map<std::string, Art, std::less<>> art_;
};

}  // namespace engine
