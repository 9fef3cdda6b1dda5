// A picture for the GPU: an Image the renderer uploads the first time it draws with it. Immutable,
// shared between materials and quads through shared_ptr.
#pragma once

#include <utility>

#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Point, Bilinear };
/// What texture coordinates outside 0..1 sample: the edge, or the picture again.
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  explicit Texture(Image image, TextureFilter filter = TextureFilter::Bilinear,
                   TextureWrap wrap = TextureWrap::Clamp)
      : image_(std::move(image)), filter_(filter), wrap_(wrap) {}

  const Image& image() const { return image_; }
  TextureFilter filter() const { return filter_; }
  TextureWrap wrap() const { return wrap_; }

 private:
  Image image_;
  TextureFilter filter_;
  TextureWrap wrap_;
};

}  // namespace engine
