#include "scenes/levels/TrackBuilder.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderSettings.h"
#include "scenes/levels/LevelLayers.h"
#include "scenes/levels/LevelTextures.h"
#include "scenes/levels/RoadMesh.h"
#include "scenes/levels/TrackSections.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vector3;
using engine::detail::Rgb;

constexpr Color kOrange = Rgb(0xf29b1d), kAsphalt = Rgb(0x4a4d55), kConcrete = Rgb(0x9a9ca3);
constexpr float kThickness = 0.8f;
constexpr float kTextureMetres = 4;
/// Pillars stand this far apart along a piece, this thick.
constexpr float kPillarSpacing = 18;
constexpr float kPillarSize = 1.1f;
/// How far the road may stray from one collider box: below what a wheel on its suspension notices.
constexpr float kFlatness = 0.03f;
/// Sections whose right directions are this close (cosine, about half a degree) neither bend nor lean
/// apart: a bend keeps a box per stretch.
constexpr float kSameTurn = 0.99996f;

/// The white paint: edge stripes on orange, a dashed centre line and thin edge lines on asphalt.
MeshData Markings(const TrackPiece& piece, const std::vector<RoadSection>& sections) {
  const float half = piece.width / 2;
  MeshData marks;
  auto add = [&](const MeshData& band) { marks.Append(band); };
  if (piece.surface == Surface::Orange) {
    const float stripe = piece.width < 5 ? 0.25f : 0.4f;
    add(RoadBand(sections, -half + 0.15f, -half + 0.15f + stripe));
    add(RoadBand(sections, half - 0.15f - stripe, half - 0.15f));
  } else {
    add(RoadBand(sections, -half + 0.3f, -half + 0.45f));
    add(RoadBand(sections, half - 0.45f, half - 0.3f));
    if (piece.kind != PieceKind::Platform && piece.kind != PieceKind::Stairs)
      add(RoadBand(sections, -0.13f, 0.13f, 2.5f));
  }
  return marks;
}

/// Columns from under the road down to the ground, one every kPillarSpacing metres.
MeshData Pillars(const std::vector<RoadSection>& sections, float groundBelow) {
  MeshData pillars;
  const float length = sections.back().distance;
  const int count = std::max(1, static_cast<int>(length / kPillarSpacing));
  const float step = length / count;
  for (int i = 0; i < count; ++i) {
    const float at = step * (i + 0.5f);
    std::size_t k = 0;
    while (k + 1 < sections.size() && sections[k + 1].distance < at) ++k;
    const Vector3 top = sections[k].centre - Vector3::up() * kThickness;
    if (top.y <= groundBelow) continue;
    const float h = kPillarSize / 2;
    pillars.Box({top.x - h, groundBelow, top.z - h}, {top.x + h, top.y, top.z + h});
  }
  return pillars;
}

/// Whether the stretch from section `a` to `b` drops (or climbs) straight down: a riser of stairs.
bool Riser(const RoadSection& a, const RoadSection& b) {
  const Vector3 along = b.centre - a.centre;
  const float length = along.magnitude();
  return length < 1e-3f || std::abs(along.y / length) > 0.9f;
}

/// Whether sections [first, last] are one flat stretch: every section between lies within kFlatness of
/// the line from the first to the last, with the road turned and banked the same.
bool Flat(const std::vector<RoadSection>& sections, std::size_t first, std::size_t last) {
  const Vector3 a = sections[first].centre;
  const Vector3 chord = sections[last].centre - a;
  for (std::size_t k = first + 1; k <= last; ++k) {
    if (Riser(sections[k - 1], sections[k])) return false;
    if (Vector3::Dot(sections[k].right, sections[first].right) < kSameTurn) return false;
    const Vector3 offset = sections[k].centre - a;
    const Vector3 off = offset - chord * (Vector3::Dot(offset, chord) / chord.sqrMagnitude());
    if (off.magnitude() > kFlatness) return false;
  }
  return true;
}

/// The road as boxes under `colliders`, each over as long a flat stretch of sections as there is: a car's
/// body sliding over a triangle mesh catches on the edges inside it, over boxes it slides. Each box is a
/// little longer than its stretch so that neighbours overlap where the road bends; risers of stairs get none
/// (the step above covers them to its full depth).
void Colliders(const Placement& piece, const std::vector<RoadSection>& sections, float width,
               engine::Transform& colliders) {
  std::size_t first = 0;
  while (first + 1 < sections.size()) {
    std::size_t last = first + 1;
    if (Riser(sections[first], sections[last])) {
      first = last;
      continue;
    }
    while (last + 1 < sections.size() && Flat(sections, first, last + 1)) ++last;
    const RoadSection& a = sections[first];
    const RoadSection& b = sections[last];
    const Vector3 along = b.centre - a.centre;
    const Vector3 ahead = along.normalized();
    const Vector3 up = (a.up + b.up).normalized();
    const Vector3 right = Vector3::Cross(up, ahead).normalized();
    const float bend = 1 - Vector3::Dot(a.right, b.right);
    engine::GameObject& box = engine::CreateGameObject("Collider", &colliders);
    OnGroundLayer(box);
    box.transform().SetPosition(piece.Apply((a.centre + b.centre) / 2 - up * (kThickness / 2)));
    box.transform().SetRotation(piece.rotation *
                                engine::Quaternion::LookRotation(ahead, Vector3::Cross(ahead, right)));
    box.AddComponent<engine::BoxCollider>().SetSize(
        {width, kThickness, along.magnitude() + 0.05f + width * std::sqrt(2 * bend)});
    first = last;
  }
}

}  // namespace

void BuildTrackPiece(const TrackPiece& piece, float groundHeight, LevelMaterials& materials,
                     StaticBatch& batch, engine::Transform& colliders) {
  const std::vector<RoadSection> sections = SectionsOf(piece);
  if (sections.empty()) return;
  const Placement place{piece.pose.position, engine::Quaternion::Euler(0, piece.pose.yaw, 0)};
  const MeshData slab = RoadSlab(sections, piece.width, kThickness, kTextureMetres);
  const Color colour = piece.surface == Surface::Orange ? kOrange : kAsphalt;
  batch.Add(slab, place, materials.Get(colour, LevelTextures::Grain()));
  Colliders(place, sections, piece.width, colliders);
  batch.Add(Markings(piece, sections), place, materials.Get(Color::white()));
  batch.Add(Pillars(sections, groundHeight - piece.pose.position.y), place,
            materials.Get(kConcrete, LevelTextures::Grain()));
}

}  // namespace scenes
