// The light and air of the world: sun, ambient, sky gradient and fog. One set per Renderer; levels may
// change it. Colours are display values (no linear-light conversion): the look is flat and bright.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

namespace detail {
constexpr Color Rgb(unsigned hex) {
  return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1};
}
}  // namespace detail

struct RenderSettings {
  Color skyHorizon = detail::Rgb(0x7fb2ff);
  Color skyTop = detail::Rgb(0x2f6fd6);
  /// Towards the sun: high, from the left of a camera looking along +Z and a little behind it.
  Vector3 sunDirection = Vector3{-0.45f, 0.8f, -0.4f}.normalized();
  /// Warm; with the ambient it sums to about 1 on a face turned up, so colours keep their hue.
  Color sunColor{0.62f, 0.57f, 0.48f, 1};
  /// Ambient light from above and from below, blended by a surface's slope.
  Color ambientSky{0.5f, 0.53f, 0.6f, 1};
  Color ambientGround{0.36f, 0.34f, 0.32f, 1};
  bool fog = true;
  Color fogColor = skyHorizon;
  /// Fog starts at this distance from the camera and hides everything past fogEnd.
  float fogStart = 60;
  float fogEnd = 400;
  /// Multisampling of every frame and capture (clamped to what the GPU offers; 1 turns it off).
  int msaaSamples = 4;
};

}  // namespace engine
