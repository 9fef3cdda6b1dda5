// The low-poly shapes the game is built from, made in code with flat (per-face) normals; closed
// shapes are watertight.
#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace engine::ProceduralMesh {

/// Box, cylinder, sphere, capsule and plane are centred on the origin (Y up); ramps and the loop start
/// at the origin on the ground and run along +Z.
std::shared_ptr<const Mesh> Box(Vector3 size = Vector3::one());
/// A straight ramp: width `size.x`, rising from 0 at z = 0 to `size.y` at z = `size.z`.
std::shared_ptr<const Mesh> Wedge(Vector3 size = {4, 1.5f, 6});
/// Axis along Y. Bounds reach the full radius on X and Z when `segments` is a multiple of 4.
std::shared_ptr<const Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 16);
/// Bounds reach the full radius when `segments` is a multiple of 4 and `rings` is even.
std::shared_ptr<const Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
/// A cylinder with half-sphere ends; `height` is the whole length (at least 2 × radius).
std::shared_ptr<const Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 16, int rings = 8);
/// One face up; not closed.
std::shared_ptr<const Mesh> Plane(float width = 10, float length = 10);
/// A kicker: solid to the ground, its top a circular arc tangent to the ground at z = 0 that reaches
/// `height` at z = `length` (`height` is at most `length`: a quarter circle).
std::shared_ptr<const Mesh> CurvedRamp(float width = 4, float length = 8, float height = 3,
                                       int segments = 12);
/// A full vertical loop of road `width` wide and `thickness` thick: it starts at the origin heading +Z,
/// climbs a circle of `radius` (road surface on the inside) and comes down `lateralOffset` to the side
/// (+X), so its two ends do not meet.
std::shared_ptr<const Mesh> Loop(float radius = 8, float width = 4, float thickness = 0.4f,
                                 float lateralOffset = 5, int segments = 48);

}  // namespace engine::ProceduralMesh
