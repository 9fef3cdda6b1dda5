// UTF-8 to code points, for text layout: malformed bytes become U+FFFD so bad text still measures.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
};

}  // namespace engine::ui
