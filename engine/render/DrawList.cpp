/*
 * Gathers what one camera draws in a frame by walking the live lists of blob shadows, mesh
 * renderers and particle bursts. Collect first sets the camera's matrices and position, which
 * culling and sorting rest on. Blob shadows come before meshes, because each mesh draw stores a
 * bit mask of indices into the finished blob list. The quads stay empty here, with only their
 * canvas size set.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"

namespace engine {
namespace {

bool OnLayer(const Camera& camera, const GameObject& object) {
  // The range check comes before the shift, which is undefined for negative counts and for 32 or
  // more. A mask of 5 shows layers 0 and 2.
  return object.layer >= 0 && object.layer < 32 && (camera.cullingMask >> object.layer & 1u) != 0;
}

// The object's world matrix, built down the parent chain (exact under rotated, scaled parents).
Matrix4x4 ModelMatrix(const Transform& t) {
  Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  const Transform* parent = t.parent();
  return parent ? ModelMatrix(*parent) * local : local;
}

// The renderer's world matrix, its spin turned in between its parent's space and its own.
Matrix4x4 DrawnMatrix(const MeshRenderer& r) {
  const Transform& t = r.transform();
  Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  if (r.spin != 0) {
    // Wrapped in double, so the angle keeps its precision however long the game runs.
    const auto angle = static_cast<float>(std::fmod(r.spin * Time::time(), 360.0));
    // Multiplied on the left, the spin turns about the parent's origin, so a renderer placed off
    // that origin circles it. Spin 90 at time 10 gives 900, wrapped to 180 degrees. Child objects
    // do not inherit it, as ModelMatrix leaves it out.
    local = Matrix4x4::TRS({}, Quaternion::AngleAxis(angle, Vector3::up()), Vector3::one()) * local;
  }
  const Transform* parent = t.parent();
  return parent ? ModelMatrix(*parent) * local : local;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  for (int i = 0; i < 3; ++i) {
    // A gap on one axis is enough to part the boxes; boxes that just touch count as overlapping.
    if (std::abs(a.center[i] - b.center[i]) > a.extents[i] + b.extents[i]) return false;
  }
  return true;
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (; object != nullptr; object = object->parentObject()) {
    if (object == ancestor) return true;
  }
  return false;
}

float BlobReach(const BlobShadow& b) {
  // Floored so that a reach of zero or less still gives the volume some depth; the list entry and
  // the volume both use this value.
  return std::max(b.reach, 1e-3f);
}

// Where a blob shadow can fall: the ellipse's square, from `reach` below its origin to just above.
Bounds BlobVolume(const BlobShadow& b) {
  const Vector3 origin = b.transform().position();
  // Half the longer side covers the ellipse at any yaw: a size of 2 by 6 gets a square reaching 3
  // to each side.
  const float radius = std::max(std::max(b.size.x, b.size.y) * 0.5f, 1e-3f), reach = BlobReach(b);
  return Bounds::FromMinMax(origin - Vector3{radius, reach, radius},
                            origin + Vector3{radius, DrawList::kBlobAbove, radius});
}

// Nearest blob shadows in view first, as many as the shader takes; remembers whose object each belongs
// to. One out of view darkens no pixel, though every pixel of what it reaches would pay for it.
void CollectBlobs(DrawList& list, const Frustum& frustum, std::vector<const GameObject*>& owners) {
  std::vector<std::pair<float, const BlobShadow*>> found;
  for (const BlobShadow* b : BlobShadow::Live().items()) {
    if (!frustum.Intersects(BlobVolume(*b))) continue;
    found.emplace_back((b->transform().position() - list.cameraPosition).sqrMagnitude(), b);
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Cut after sorting, so the farthest are the ones dropped.
  found.resize(std::min<std::size_t>(found.size(), DrawList::kMaxBlobShadows));
  for (const auto& [distance, b] : found) {
    const Transform& t = b->transform();
    Vector3 forward = t.forward();
    Vector2 z = Vector2{forward.x, forward.z};
    // Facing straight up or down leaves no horizontal direction to normalise, so world Z stands
    // in.
    z = z.sqrMagnitude() > 1e-8f ? z / z.magnitude() : Vector2{0, 1};
    Vector2 x{z.y, -z.x};  // right of forward, seen from above
    float halfX = std::max(b->size.x * 0.5f, 1e-3f), halfZ = std::max(b->size.y * 0.5f, 1e-3f);
    // Dividing by the half-size puts the rim at 1: with size.x 4, a point 2 to the side gives 2 /
    // 2 = 1.
    list.blobs.push_back({t.position(), std::clamp(b->opacity, 0.0f, 1.0f), x / halfX, z / halfZ,
                          BlobReach(*b), BlobVolume(*b)});
    // Pushed in step with list.blobs, so index i means the same shadow in both.
    owners.push_back(&b->gameObject());
  }
}

void CollectMeshes(DrawList& list, const Camera& camera, const Frustum& frustum,
                   const std::vector<const GameObject*>& blobOwners) {
  for (MeshRenderer* r : MeshRenderer::Live().items()) {
    if (!r->mesh || r->mesh->indices().empty() || !OnLayer(camera, r->gameObject())) continue;
    Matrix4x4 model = DrawnMatrix(*r);
    const Bounds world = model.MultiplyBounds(r->mesh->bounds());
    if (!frustum.Intersects(world)) continue;
    const Material& m = *r->sharedMaterial();
    DrawList::MeshDraw draw{r->mesh,
                            model,
                            model.inverse().transpose(),
                            m.color(),
                            m.GetColor(Material::kEmissionColor),
                            m.mainTexture,
                            (world.center - list.cameraPosition).magnitude(),
                            0};
    for (std::size_t i = 0; i < blobOwners.size(); ++i) {
      if (Overlap(world, list.blobs[i].volume) && !IsWithin(&r->gameObject(), blobOwners[i])) {
        // Blobs 0 and 2 give 1 | 4 = 5; the cap of 16 blobs keeps each index inside the 32 bits.
        draw.blobs |= 1u << i;
      }
    }
    (m.transparent() ? list.transparent : list.opaque).push_back(std::move(draw));
  }
  // Drawing near opaque surfaces first lets the depth test reject what they hide. Transparent ones
  // must blend over what lies behind them, hence the swapped arguments in their sort.
  auto nearer = [](const DrawList::MeshDraw& a, const DrawList::MeshDraw& b) { return a.depth < b.depth; };
  std::sort(list.opaque.begin(), list.opaque.end(), nearer);
  std::sort(list.transparent.begin(), list.transparent.end(),
            [&](const auto& a, const auto& b) { return nearer(b, a); });
}

void CollectParticles(DrawList& list, const Camera& camera) {
  struct Item {
    float depth;
    Vector3 position;
    float halfSize;
    Color color;
  };
  std::vector<Item> items;
  const Vector3 forward = camera.transform().forward();
  for (const ParticleBurst* burst : ParticleBurst::Live().items()) {
    if (!OnLayer(camera, burst->gameObject())) continue;
    for (const ParticleBurst::Particle& p : burst->particles()) {
      float t = std::clamp(burst->LifeFraction(p), 0.0f, 1.0f);
      // Depth along the view direction, not straight distance as for meshes, so zero or less means
      // level with the camera or behind it.
      float depth = Vector3::Dot(p.position - list.cameraPosition, forward);
      if (depth <= 0) continue;
      // Shrinks to nothing over its life: size 0.4 at t = 0.25 gives a half-size of 0.2 * 0.75 =
      // 0.15.
      items.push_back({depth, p.position, burst->size * 0.5f * (1 - t),
                       Color::Lerp(burst->startColor, burst->endColor, t)});
    }
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  const Vector3 right = camera.transform().right(), up = camera.transform().up();
  for (const Item& it : items) {
    // Built on the camera's right and up axes, so each square faces the view; its two triangles
    // share the diagonal from a to c.
    Vector3 r = right * it.halfSize, u = up * it.halfSize;
    DrawList::SpriteVertex a{it.position - r - u, {0, 0}, it.color}, b{it.position + r - u, {1, 0}, it.color};
    DrawList::SpriteVertex c{it.position + r + u, {1, 1}, it.color}, d{it.position - r + u, {0, 1}, it.color};
    list.particles.insert(list.particles.end(), {a, b, c, a, c, d});
  }
}

}  // namespace

DrawList DrawList::Collect(const Camera& camera, int width, int height, const RenderSettings& settings) {
  DrawList list;
  // At least 1 each, so that the aspect ratio below does not divide by zero.
  list.width = std::max(width, 1);
  list.height = std::max(height, 1);
  list.view = camera.worldToCameraMatrix();
  list.projection = Matrix4x4::Perspective(camera.fieldOfView, static_cast<float>(list.width) / list.height,
                                           camera.nearClipPlane, camera.farClipPlane);
  list.cameraPosition = camera.transform().position();
  list.sky = camera.clearFlags == CameraClearFlags::Skybox;
  list.background = camera.backgroundColor;
  list.settings = settings;
  list.quadCanvas = {static_cast<float>(list.width), static_cast<float>(list.height)};
  const Frustum frustum(list.projection * list.view);
  std::vector<const GameObject*> blobOwners;
  CollectBlobs(list, frustum, blobOwners);
  CollectMeshes(list, camera, frustum, blobOwners);
  CollectParticles(list, camera);
  return list;
}

}  // namespace engine
