/*
 * Builds, multiplies and inverts transforms for column vectors: translation sits in column 3, and
 * in a * b the right-hand matrix acts first. The transform methods build on each other:
 * MultiplyVector applies the upper 3×3, MultiplyPoint3x4 adds the translation, and MultiplyPoint
 * adds the divide by w. A default-constructed matrix is all zeros, not identity, so Scale and
 * Perspective write just their non-zero elements.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r(i, i) = 1;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
  // Columns are the rotated, scaled basis vectors.
  Vector3 x = q * Vector3{s.x, 0, 0};
  Vector3 y = q * Vector3{0, s.y, 0};
  Vector3 z = q * Vector3{0, 0, s.z};
  Matrix4x4 r;
  // Listed column by column: three basis vectors with w = 0, then the position with w = 1.
  r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1};
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x;
  r(1, 1) = s.y;
  r(2, 2) = s.z;
  r(3, 3) = 1;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float near, float far) {
  // Cotangent of half the vertical field of view; dividing by 360 instead of 180 halves the angle.
  // At 90 degrees, f = 1.
  float f = 1.0f / std::tan(fovDegrees * std::numbers::pi_v<float> / 360.0f);
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // near and far must differ. With near 1 and far 3 this is -2 and the next element -3: z = -1
  // gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
  r(2, 2) = (far + near) / (near - far);
  r(2, 3) = 2 * far * near / (near - far);
  // Puts -z into w, so the later divide shrinks distant points.
  r(3, 2) = -1;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
  Matrix4x4 r = identity();
  r(0, 0) = 2 / (right - left);
  r(1, 1) = 2 / (top - bottom);
  r(2, 2) = -2 / (far - near);
  // With left 0 and right 10 the scale is 0.2 and the offset -1, so x = 0 lands on -1 and x = 10
  // on 1.
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(far + near) / (far - near);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, c);
      r(row, c) = sum;
    }
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 v = MultiplyPoint3x4(p);
  float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
  // An affine matrix gives w = 1, which leaves the point unchanged; at w = 0 the undivided point
  // is returned.
  return w != 0 ? v / w : v;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return MultiplyVector(p) + Vector3{(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Bounds Matrix4x4::MultiplyBounds(const Bounds& box) const {
  // Extents through |rotation × scale|: the half-size of the box around the turned box.
  Bounds out;
  out.center = MultiplyPoint3x4(box.center);
  const Vector3 e = box.extents;
  for (int r = 0; r < 3; ++r) {
    // Absolute values make the axis contributions add up instead of cancelling. Extents (1, 2, 0)
    // turned 90 degrees about Z become (2, 1, 0).
    out.extents[r] =
        std::abs((*this)(r, 0)) * e.x + std::abs((*this)(r, 1)) * e.y + std::abs((*this)(r, 2)) * e.z;
  }
  return out;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c) r(c, row) = (*this)(row, c);
  }
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Cofactor expansion over 2×2 sub-determinants.
  const auto& a = m;
  // s0 to s5 come from columns 0 and 1, c0 to c5 from columns 2 and 3. The determinant pairs each
  // s with the c of the other two rows.
  float s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[6] - a[4] * a[2], s2 = a[0] * a[7] - a[4] * a[3];
  float s3 = a[1] * a[6] - a[5] * a[2], s4 = a[1] * a[7] - a[5] * a[3], s5 = a[2] * a[7] - a[6] * a[3];
  float c5 = a[10] * a[15] - a[14] * a[11], c4 = a[9] * a[15] - a[13] * a[11];
  float c3 = a[9] * a[14] - a[13] * a[10], c2 = a[8] * a[15] - a[12] * a[11];
  float c1 = a[8] * a[14] - a[12] * a[10], c0 = a[8] * a[13] - a[12] * a[9];
  float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  Matrix4x4 r;
  // Keeps the reciprocal below from dividing by zero; the test is exact, so a tiny determinant is
  // still inverted.
  if (det == 0) return r;
  float inv = 1.0f / det;
  r.m = {(a[5] * c5 - a[6] * c4 + a[7] * c3) * inv,     (-a[1] * c5 + a[2] * c4 - a[3] * c3) * inv,
         (a[13] * s5 - a[14] * s4 + a[15] * s3) * inv,  (-a[9] * s5 + a[10] * s4 - a[11] * s3) * inv,
         (-a[4] * c5 + a[6] * c2 - a[7] * c1) * inv,    (a[0] * c5 - a[2] * c2 + a[3] * c1) * inv,
         (-a[12] * s5 + a[14] * s2 - a[15] * s1) * inv, (a[8] * s5 - a[10] * s2 + a[11] * s1) * inv,
         (a[4] * c4 - a[5] * c2 + a[7] * c0) * inv,     (-a[0] * c4 + a[1] * c2 - a[3] * c0) * inv,
         (a[12] * s4 - a[13] * s2 + a[15] * s0) * inv,  (-a[8] * s4 + a[9] * s2 - a[11] * s0) * inv,
         (-a[4] * c3 + a[5] * c1 - a[6] * c0) * inv,    (a[0] * c3 - a[1] * c1 + a[2] * c0) * inv,
         (-a[12] * s3 + a[13] * s1 - a[14] * s0) * inv, (a[8] * s3 - a[9] * s1 + a[10] * s0) * inv};
  return r;
}

}  // namespace engine
