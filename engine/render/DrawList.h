// Everything one frame of one camera draws, gathered from the live renderers, shadows and particles
// before any GL call: culled, sorted and ready for the GPU. Built without GL, so it is tested directly.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

struct DrawList {
  static constexpr int kMaxBlobShadows = 16;
  /// Surfaces this far above a blob shadow's origin still receive it (the ground it stands on).
  static constexpr float kBlobAbove = 0.05f;

  struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 model;
    /// Inverse transpose of the model matrix: turns normals right under non-uniform scale.
    Matrix4x4 normalMatrix;
    Color color;
    Color emission;
    std::shared_ptr<const Texture> texture;
    /// Distance from the camera to the centre of its bounds.
    float depth = 0;
    /// Bit i set: blob shadow i can fall on this draw (it reaches its bounds and is not its own).
    std::uint32_t blobs = 0;
  };
  struct Blob {
    Vector3 origin;
    float opacity;
    /// Horizontal axes of the ellipse, divided by its half-sizes: |(d·axisX, d·axisZ)| = 1 on the rim.
    Vector2 axisX, axisZ;
    float reach;
    /// World box the shadow can darken: the ellipse's square, from `reach` below to just above.
    Bounds volume;
  };
  struct SpriteVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
  };

  int width = 0;
  int height = 0;
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 cameraPosition;
  bool sky = true;
  Color background;
  RenderSettings settings;
  std::vector<MeshDraw> opaque;         // nearest first
  std::vector<MeshDraw> transparent;    // farthest first
  std::vector<Blob> blobs;              // nearest first, at most kMaxBlobShadows
  std::vector<SpriteVertex> particles;  // two triangles each, farthest first
  std::vector<QuadBatch::Quad> quads;
  /// The pixel size the quads are laid out in (the screen); stretched over width × height.
  Vector2 quadCanvas;

  /// What `camera` sees in a target of `width` × `height` pixels.
  static DrawList Collect(const Camera& camera, int width, int height, const RenderSettings& settings);
};

}  // namespace engine
