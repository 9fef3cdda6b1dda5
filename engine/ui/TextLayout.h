// Lines and glyph positions of a label's text in a box, measured with the DejaVu fonts.
//
// Lines break at '\n' and, when wrapping, at the last space that keeps the line inside the box (a word
// wider than the box breaks between letters). A line is as tall as its largest size's line height
// times lineSpacing. With truncation, lines that do not fit the box's height entirely are dropped.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class TextLayout {
 public:
  struct Settings {
    float fontSize = 14;
    bool bold = false;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    bool richText = true;
  };
  struct Glyph {
    char32_t codepoint;
    float x;  // pen position from the line's left edge
  };
  struct Span {
    RichText::Style style;
    std::vector<Glyph> glyphs;
  };
  struct Line {
    float left = 0;  // from the box's left edge, after alignment
    float top = 0;   // from the box's top edge, downwards
    float width = 0;
    float height = 0;
    float ascent = 0;
    std::vector<Span> spans;
  };

  /// Lays `text` out in a box of `box` (an infinite width never wraps; an infinite height never
  /// truncates nor aligns vertically).
  static TextLayout Build(std::string_view text, const Settings& settings, Vector2 box);

  std::vector<Line> lines;
  /// Widest line and the lines' total height, of the lines kept.
  Vector2 size;
};

}  // namespace engine::ui
