// A view into the world: projection, the pixel size of what it renders into, and world points to
// screen pixels. Looks along its transform's forward (+Z), up +Y.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor };

/// Camera::main() is the first enabled camera tagged "MainCamera", else the first enabled camera.
class Camera final : public Behaviour {
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  /// The clear colour with CameraClearFlags::SolidColor.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  /// Layers drawn: bit n set draws objects of layer n.
  unsigned cullingMask = ~0u;
  /// Size of its own render target; 0 × 0 renders to the screen (Screen's size).
  int targetWidth = 0;
  int targetHeight = 0;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  /// World to camera space, OpenGL style: the camera looks down -Z there.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  /// Pixels from the bottom-left corner of the target, and in z the distance in front of the camera
  /// along its forward (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;

  /// The camera the game is seen through, or nullptr when no camera is enabled.
  static Camera* main();

  void OnEnable() override { Live().Add(this); }
  void OnDisable() override { Live().Remove(this); }
  static LiveList<Camera>& Live();
};

}  // namespace engine
