// 4×4 float matrices for model, view and projection transforms; column-major, as OpenGL reads them.
#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct Matrix4x4 {
  /// m[column * 4 + row].
  std::array<float, 16> m{};

  static Matrix4x4 identity();
  /// Translation × rotation × scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Scale(Vector3 scale);
  /// OpenGL perspective projection: looks down -Z, maps depth to [-1, 1].
  static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float near, float far);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

  float operator()(int row, int column) const { return m[column * 4 + row]; }
  float& operator()(int row, int column) { return m[column * 4 + row]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;

  /// Transforms a point, dividing by w (for projections).
  Vector3 MultiplyPoint(Vector3 p) const;
  /// Transforms a point by an affine matrix (no divide).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  /// The axis-aligned box around `box` moved by this affine matrix.
  Bounds MultiplyBounds(const Bounds& box) const;

  Matrix4x4 transpose() const;
  /// The inverse; the zero matrix when the matrix is singular.
  Matrix4x4 inverse() const;
};

}  // namespace engine
