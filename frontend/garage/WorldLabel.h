// A line of text standing in the 3D world, looking like the interface's panels: white writing on a navy
// plate with a lighter border, `height` metres tall and as wide as the text needs, centred on its
// object. Its face looks along the object's -Z, towards a camera looking along the object's forward, so
// a UILookAtController beside it keeps it readable. It glows its own colours: the showroom's or a
// level's light never greys it.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class WorldLabel : public engine::Behaviour {
 public:
  /// Metres from the plate's lower to its upper edge.
  float height = 0.22f;
  /// The writing's em size in the picture; sharper with more, at the cost of texture memory.
  int pixelSize = 48;
  engine::Color ink = engine::Color::white();
  engine::Color plate{0x14 / 255.0f, 0x21 / 255.0f, 0x3D / 255.0f, 1};
  engine::Color border{0x4A / 255.0f, 0x5D / 255.0f, 0x85 / 255.0f, 1};

  /// Writes `text` and sizes the plate to it; the same text again costs nothing, an empty one hides
  /// the label.
  void SetText(std::string_view text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool built_ = false;
};

}  // namespace Base::Brimwood
