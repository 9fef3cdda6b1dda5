// The rich-text subset of labels: <b>…</b>, <color=#RRGGBB[AA]>…</color> and <size=N>…</size>, nested.
//
// A tag that is unknown, malformed or closes something other than the innermost open tag stays as
// literal text; a tag left open runs to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

class RichText {
 public:
  struct Style {
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    float size = 0;
    bool operator==(const Style&) const = default;
  };
  struct Run {
    std::string text;
    Style style;
    bool operator==(const Run&) const = default;
  };

  /// `text` split into runs of one style each, starting from `base`; neighbouring runs differ in style.
  static std::vector<Run> Parse(std::string_view text, const Style& base);
};

}  // namespace engine::ui
