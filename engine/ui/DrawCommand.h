// One entry of a canvas's draw list: a quad or a run of glyphs in screen pixels (origin lower left,
// y up), with its final colour. The renderer draws a list front to back in order, later on top.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct DrawCommand {
  enum class Kind { Quad, Glyphs };
  struct Glyph {
    char32_t codepoint = 0;
    Vector2 pen;  // on the baseline, screen pixels
  };
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  Kind kind = Kind::Quad;
  const GameObject* object = nullptr;  // valid while the frame's objects are
  /// The quad, or the rectangle the text is laid out in.
  Rect rect;
  /// Colour × transition tint × canvas-group alpha.
  Color color;

  // Quads. Horizontal and vertical fills arrive already cut (rect and uv); radial fills keep the
  // whole rect and carry the fill for the renderer to cut.
  std::string sprite;  // empty: a plain colour
  Rect uv{0, 0, 1, 1};
  ImageType imageType = ImageType::Simple;
  Border border;  // sliced images: the sprite's borders in screen pixels
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;

  // Glyph runs: one font, size and colour.
  bool bold = false;
  float pixelSize = 0;
  std::vector<Glyph> glyphs;
};

}  // namespace engine::ui
