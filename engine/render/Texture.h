// A picture for the GPU: an Image the renderer uploads the first time it draws with it, shared between
// materials and quads through shared_ptr. Its owner may paint into it later (the glyph atlas does): the
// renderer then uploads only the rows that changed.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Point, Bilinear };
/// What texture coordinates outside 0..1 sample: the edge, or the picture again.
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  /// Rows [first, first + count) of the picture, row 0 at the top.
  struct Rows {
    int first = 0;
    int count = 0;
    bool operator==(const Rows&) const = default;
  };

  explicit Texture(Image image, TextureFilter filter = TextureFilter::Bilinear,
                   TextureWrap wrap = TextureWrap::Clamp)
      : image_(std::move(image)), filter_(filter), wrap_(wrap) {}

  const Image& image() const { return image_; }
  TextureFilter filter() const { return filter_; }
  TextureWrap wrap() const { return wrap_; }

  /// Copies `block` into the picture with its top-left pixel at (x, y), clipped to the picture.
  void Paint(int x, int y, const Image& block);
  /// How many paints changed the picture: 0 until the first.
  std::uint64_t revision() const { return revision_; }
  /// The rows painted after `revision` (none when it is the current one); every row when the paints
  /// since then are too many to remember.
  Rows RowsChangedSince(std::uint64_t revision) const;

 private:
  /// Paints remembered for RowsChangedSince; a consumer further behind uploads the whole picture.
  static constexpr std::size_t kRememberedPaints = 256;
  struct Change {
    std::uint64_t revision;
    Rows rows;
  };

  Image image_;
  TextureFilter filter_;
  TextureWrap wrap_;
  std::uint64_t revision_ = 0;
  std::deque<Change> changes_;
};

}  // namespace engine
