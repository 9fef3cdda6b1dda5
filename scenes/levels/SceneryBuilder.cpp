/*
 * Turns one scenery entry of a level into triangles in the shared batch. BuildScenery picks shapes
 * by kind and hands them to Item, which places them by the entry's position, yaw and scale and
 * adds them to the StaticBatch; renderers appear once that batch is built. Shapes of fixed form
 * are function statics, made at first use and reused by later entries, which works because the
 * batch stores its own transformed corners. Walls and streets are made anew for each entry because
 * their texture coordinates depend on its size.
 */
#include "scenes/levels/SceneryBuilder.h"

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "scenes/levels/LevelTextures.h"
#include "scenes/levels/RoadMesh.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector3;
using engine::detail::Rgb;
using MeshPtr = std::shared_ptr<const engine::Mesh>;

constexpr Color kBark = Rgb(0x7a5230), kLeaves = Rgb(0x3f8f3a), kNeedles = Rgb(0x2e6b3a),
                kStone = Rgb(0x8d8b86), kHill = Rgb(0x4f8f45), kWall = Rgb(0xc9b79c), kRoof = Rgb(0x5a5f6b),
                kMetal = Rgb(0x3a3d44), kLampLight = Rgb(0xffe9a8), kWood = Rgb(0x8b5a2b),
                kBush = Rgb(0x3d7f35), kPatch = Rgb(0x4a8a3f);

/// The item's colour, or the kind's own.
Color Tint(const LevelScenery& item, Color fallback) {
  // Zero alpha stands for no colour given, so an entry cannot ask for a fully transparent one.
  return item.color.a > 0 ? item.color : fallback;
}
Vector3 SizeOr(const LevelScenery& item, Vector3 fallback) {
  // One non-zero component is enough to take the whole size as given: {0, 10, 0} keeps its zero
  // width and depth.
  return item.size.sqrMagnitude() > 0 ? item.size : fallback;
}

/// Draws the parts of one scenery item into the level's batch.
class Item {
 public:
  // The scale is the same on every axis, which Placement::Then needs to combine the item's
  // placement with a part's.
  Item(const LevelScenery& data, StaticBatch& batch)
      : batch_(batch),
        place_{data.pose.position, engine::Quaternion::Euler(0, data.pose.yaw, 0),
               Vector3::one() * data.scale} {}

  /// `mesh` at `offset` from the item's origin, `scale`d.
  void Part(const MeshPtr& mesh, const std::shared_ptr<engine::Material>& material, Vector3 offset = {},
            Vector3 scale = Vector3::one()) {
    // The item's scale stretches the offset too: at scale 2, a part offset 1.5 m up lands 3 m up.
    batch_.Add(*mesh, place_.Then({offset, engine::Quaternion::identity(), scale}), material);
  }
  void Part(const MeshData& mesh, const std::shared_ptr<engine::Material>& material) {
    batch_.Add(mesh, place_, material);
  }

 private:
  StaticBatch& batch_;
  Placement place_;
};

MeshPtr ConeMesh(float radius, float height) {
  MeshData cone;
  cone.Cone({}, radius, height, 7);
  return cone.ToMesh();
}

/// A block with rows of windows, its texture repeating every 4 m across and up.
MeshData BlockMesh(Vector3 size) {
  MeshData block;
  // One texture repeat covers 16 m, so a 48 m high wall runs from 0 to 3. The block stands on y =
  // 0, which puts the entry's position at its foot.
  block.Box({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2},
            {size.x / 16, size.y / 16, size.z / 16});
  return block;
}

void Tree(Item& item, const LevelScenery& data, LevelMaterials& materials) {
  static const MeshPtr trunk = engine::ProceduralMesh::Cylinder(0.35f, 3, 6);
  static const MeshPtr crown = engine::ProceduralMesh::Sphere(2.2f, 7, 5);
  item.Part(trunk, materials.Get(kBark), {0, 1.5f, 0});
  item.Part(crown, materials.Get(Tint(data, kLeaves)), {0, 4.4f, 0}, {1, 0.9f, 1});
}

void Pine(Item& item, const LevelScenery& data, LevelMaterials& materials) {
  static const MeshPtr trunk = engine::ProceduralMesh::Cylinder(0.3f, 2, 6);
  static const MeshPtr lower = ConeMesh(2.2f, 4.5f);
  static const MeshPtr upper = ConeMesh(1.6f, 3.5f);
  const auto needles = materials.Get(Tint(data, kNeedles));
  item.Part(trunk, materials.Get(kBark), {0, 1, 0});
  // A cone's origin is at its foot: the lower one spans 1.6 to 6.1 m and the upper 4 to 7.5 m, so
  // they overlap without a gap.
  item.Part(lower, needles, {0, 1.6f, 0});
  item.Part(upper, needles, {0, 4, 0});
}

void Building(Item& item, const LevelScenery& data, LevelMaterials& materials, Vector3 fallback) {
  const Vector3 size = SizeOr(data, fallback);
  item.Part(BlockMesh(size), materials.Get(Tint(data, kWall), LevelTextures::Windows()));
  static const MeshPtr roof = engine::ProceduralMesh::Box({1, 1, 1});
  item.Part(roof, materials.Get(kRoof), {0, size.y + 0.3f, 0}, {size.x + 0.6f, 0.6f, size.z + 0.6f});
}

// Takes no entry data, so colour and size have no effect on a lamp. The head sits 0.4 m towards
// +Z, so yaw decides which way it reaches out.
void Lamp(Item& item, LevelMaterials& materials) {
  static const MeshPtr pole = engine::ProceduralMesh::Cylinder(0.12f, 6, 6);
  static const MeshPtr head = engine::ProceduralMesh::Box({0.5f, 0.3f, 1.2f});
  item.Part(pole, materials.Get(kMetal), {0, 3, 0});
  item.Part(head, materials.Glowing(kLampLight, 0.8f), {0, 6.1f, 0.4f});
}

void Bench(Item& item, LevelMaterials& materials) {
  static const MeshPtr seat = engine::ProceduralMesh::Box({2, 0.12f, 0.6f});
  static const MeshPtr back = engine::ProceduralMesh::Box({2, 0.5f, 0.1f});
  static const MeshPtr leg = engine::ProceduralMesh::Box({0.1f, 0.45f, 0.5f});
  const auto wood = materials.Get(kWood);
  item.Part(seat, wood, {0, 0.45f, 0});
  item.Part(back, wood, {0, 0.8f, -0.28f});
  for (float x : {-0.85f, 0.85f}) item.Part(leg, materials.Get(kMetal), {x, 0.22f, 0});
}

}  // namespace

void BuildScenery(const LevelScenery& data, LevelMaterials& materials, StaticBatch& batch) {
  Item item(data, batch);
  static const MeshPtr lump = engine::ProceduralMesh::Sphere(1, 6, 4);
  static const MeshPtr dome = engine::ProceduralMesh::Sphere(1, 12, 6);
  static const MeshPtr disc = engine::ProceduralMesh::Cylinder(1, 0.06f, 12);
  // There is no default case: a kind not listed adds nothing.
  switch (data.kind) {
    case SceneryKind::Tree:
      Tree(item, data, materials);
      break;
    case SceneryKind::Pine:
      Pine(item, data, materials);
      break;
    case SceneryKind::Rock:
      item.Part(lump, materials.Get(Tint(data, kStone)), {0, 0.3f, 0}, {1.4f, 0.9f, 1.1f});
      break;
    case SceneryKind::Bush:
      item.Part(lump, materials.Get(Tint(data, kBush)), {0, 0.5f, 0}, {1, 0.8f, 1});
      break;
    case SceneryKind::Hill:
      // Sunk so only its cap shows.
      item.Part(dome, materials.Get(Tint(data, kHill), LevelTextures::Ground(GroundPattern::Grass)),
                {0, -SizeOr(data, {60, 24, 50}).y * 0.3f, 0}, SizeOr(data, {60, 24, 50}));
      break;
    case SceneryKind::Building:
      Building(item, data, materials, {14, 18, 14});
      break;
    case SceneryKind::Tower:
      Building(item, data, materials, {12, 48, 12});
      break;
    case SceneryKind::Lamp:
      Lamp(item, materials);
      break;
    case SceneryKind::Bench:
      Bench(item, materials);
      break;
    case SceneryKind::Patch: {
      const Vector3 size = SizeOr(data, {8, 1, 6});
      // Size is the full extent while the disc is made with radius 1, hence the halves: the
      // default 8 by 6 m gives scales of 4 and 3. The size's y is not used.
      item.Part(disc, materials.Get(Tint(data, kPatch), LevelTextures::Ground(GroundPattern::Grass)),
                {0, 0.04f, 0}, {size.x / 2, 1, size.z / 2});
      break;
    }
    case SceneryKind::Street: {
      // A strip of asphalt on the ground with a dashed middle line.
      const Vector3 size = SizeOr(data, {12, 1, 60});
      MeshData street;
      street.Box({-size.x / 2, 0, -size.z / 2}, {size.x / 2, 0.05f, size.z / 2}, {size.x / 4, 1, size.z / 4});
      item.Part(street, materials.Get(Rgb(0x3e4047), LevelTextures::Grain()));
      MeshData dashes;
      // Dashes of 3 m with 3 m gaps start 2 m in: a 60 m street gets ten, starting from -28 to 26,
      // and one of 5 m or less gets none. Their tops lie 0.02 m above the asphalt, as surfaces in
      // one plane would flicker.
      for (float z = -size.z / 2 + 2; z + 3 < size.z / 2; z += 6)
        dashes.Box({-0.12f, 0.05f, z}, {0.12f, 0.07f, z + 3});
      if (!dashes.empty()) item.Part(dashes, materials.Get(Rgb(0xe8e2c8)));
      break;
    }
    case SceneryKind::Cloud: {
      // A cloud ignores the entry's colour and size. Scale spreads the three puffs as much as it
      // enlarges them, so the cloud keeps its shape.
      const auto white = materials.Glowing(Color::white(), 0.35f);
      item.Part(dome, white, {0, 0, 0}, {9, 3.5f, 6});
      item.Part(dome, white, {6, -0.8f, 1}, {6, 2.8f, 5});
      item.Part(dome, white, {-6, -1, -1}, {5.5f, 2.4f, 4.5f});
      break;
    }
  }
}

}  // namespace scenes
