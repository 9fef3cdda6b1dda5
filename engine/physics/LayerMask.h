// A set of layers (0-31) as a bit mask, for picking what queries and collisions see.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  std::uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t bits) : value(bits) {}  // NOLINT: implicit, as `1u << layer` reads

  static constexpr LayerMask All() { return LayerMask(~0u); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  /// The mask of the given layers; layers outside 0-31 are left out.
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask m;
    for (int layer : layers) {
      if (layer >= 0 && layer < kLayerCount) m.value |= 1u << layer;
    }
    return m;
  }

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (value >> layer & 1u) != 0;
  }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
