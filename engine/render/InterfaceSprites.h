// The interface's sprites: painted by code (the rounded 9-slice panel and button, and the coin, star and
// padlock icons), and the generated art of assets/ui/art, "art/<path without .png>" ("art/cars/car_0").
// Each is registered with ui::Sprites at once (a picture by its size, read from the file's header), so
// widgets can slice and fit it, and painted or read the first time it is drawn, so runs that draw no
// pixels never paint or read it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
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

  /// Registers every sprite with ui::Sprites.
  InterfaceSprites();

  /// The sprite of that name, painted on the first call; nullptr for an unknown name.
  const Art* Find(std::string_view name);

 private:
  struct Sprite {
    std::function<Art()> paint;
    std::optional<Art> art;
  };
  void RegisterArt();

  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
