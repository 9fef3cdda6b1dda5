// The art tool's stage: an engine with an offscreen renderer, an empty scene to build each subject in,
// cameras aimed at it, and the pictures written as PNGs — cut out (true transparency, from one render
// over black and one over white) or opaque with the scene's sky.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace art {

/// The side of the square pictures (avatars and icons), in pixels.
inline constexpr int kSide = 256;

class Studio {
 public:
  /// Pictures go under `out`.
  explicit Studio(std::filesystem::path out);
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  /// False when no GL context could be made (nothing can be drawn).
  bool drawsPixels() const { return renderer_.drawsPixels(); }
  engine::RenderSettings& light() { return renderer_.settings; }

  /// Unloads everything built so far: the next subject starts on an empty stage (the scene `scene`, built
  /// by the scene manager's builder of that name, or an empty one).
  void Clear(std::string_view scene = "Stage");
  void Step(int frames = 1);
  /// A camera rendering `width`×`height` pixels from `eye` towards `target`.
  engine::Camera& Aim(int width, int height, engine::Vector3 eye, engine::Vector3 target, float fieldOfView);

  /// The camera's picture with its background cut away, written to `<out>/<name>.png`.
  bool WriteCutOut(engine::Camera& camera, std::string_view name);
  /// The camera's picture as the scene looks (sky included).
  bool WriteOpaque(engine::Camera& camera, std::string_view name);

  int written() const { return written_; }
  int failed() const { return failed_; }

 private:
  bool Write(const engine::Image& image, std::string_view name);

  engine::Engine engine_;
  engine::Renderer renderer_;
  std::filesystem::path out_;
  int written_ = 0;
  int failed_ = 0;
};

}  // namespace art
