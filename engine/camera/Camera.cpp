/*
 * Derives the view and projection matrices from the transform and public fields on each call, with
 * nothing cached. WorldToScreenPoint chains the two, and enabled cameras register in the shared
 * Live list that main searches.
 */
#include "engine/camera/Camera.h"

#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

int Camera::pixelWidth() const {
  // Both sizes must be positive; setting just one leaves width and height on the screen's.
  return targetWidth > 0 && targetHeight > 0 ? targetWidth : Screen::width();
}

int Camera::pixelHeight() const {
  return targetWidth > 0 && targetHeight > 0 ? targetHeight : Screen::height();
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Our forward is +Z; OpenGL's camera looks down -Z, hence the flip.
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vector3 ndc = projectionMatrix().MultiplyPoint(view);
  // Maps -1..1 to pixels: ndc.x of 0.5 on a target 800 wide gives 600. View z is negative ahead,
  // so it is negated.
  return {(ndc.x * 0.5f + 0.5f) * pixelWidth(), (ndc.y * 0.5f + 0.5f) * pixelHeight(), -view.z};
}

Camera* Camera::main() {
  const auto& cameras = Live().items();
  for (Camera* c : cameras) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

LiveList<Camera>& Camera::Live() {
  static LiveList<Camera> live;
  return live;
}

}  // namespace engine
