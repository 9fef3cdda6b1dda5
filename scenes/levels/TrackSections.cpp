#include "scenes/levels/TrackSections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenes {
namespace {

using engine::Vector3;

constexpr float kRadians = std::numbers::pi_v<float> / 180;
/// Sections per metre of a curved profile: enough that a car's wheels feel no facets.
constexpr float kSectionsPerMetre = 0.5f;
/// Banks and rises of a curve blend in over this share of it at each end, so it meets flat road level.
constexpr float kCurveBlend = 0.25f;

float Smoothstep(float t) {
  return t * t * (3 - 2 * t);
}

int SectionCount(float length, int least) {
  return std::max(least, static_cast<int>(std::ceil(length * kSectionsPerMetre)));
}

/// A road running straight ahead whose height follows `height(t)` for t from 0 to 1.
template <class Height>
std::vector<RoadSection> Profile(float length, int count, Height height) {
  std::vector<RoadSection> sections;
  for (int i = 0; i <= count; ++i) {
    const float t = static_cast<float>(i) / count;
    sections.push_back({{0, height(t), t * length}, Vector3::right(), Vector3::up(), t * length});
  }
  // The surface's up follows the slope between neighbours.
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Vector3 ahead = sections[std::min(i + 1, sections.size() - 1)].centre;
    const Vector3 behind = sections[i == 0 ? 0 : i - 1].centre;
    sections[i].up = Vector3::Cross(ahead - behind, Vector3::right()).normalized();
  }
  return sections;
}

std::vector<RoadSection> Kicker(const TrackPiece& piece) {
  // A circular arc tangent to the road, turning up to the lip's angle.
  const float lip = piece.angle * kRadians;
  const float radius = piece.length / std::sin(lip);
  const int count = SectionCount(piece.length, 8);
  std::vector<RoadSection> sections;
  for (int i = 0; i <= count; ++i) {
    const float a = lip * i / count;
    const Vector3 up(0, std::cos(a), -std::sin(a));
    sections.push_back(
        {{0, radius * (1 - std::cos(a)), radius * std::sin(a)}, Vector3::right(), up, radius * a});
  }
  return sections;
}

std::vector<RoadSection> Curve(const TrackPiece& piece) {
  const float turn = piece.angle * kRadians;
  const float side = turn > 0 ? 1.0f : -1.0f;  // right turns bend towards +X
  const int count = SectionCount(piece.length, 8);
  std::vector<RoadSection> sections;
  for (int i = 0; i <= count; ++i) {
    const float t = static_cast<float>(i) / count;
    const float a = std::abs(turn) * t;
    const float blend = Smoothstep(std::clamp(std::min(t, 1 - t) / kCurveBlend, 0.0f, 1.0f));
    // The inside of the turn is lower: the road leans into the bend.
    const float bank = piece.bank * kRadians * blend;
    const Vector3 heading(side * std::sin(a), 0, std::cos(a));
    const Vector3 flatRight(std::cos(a), 0, -side * std::sin(a));
    const Vector3 right = (flatRight * std::cos(bank) - Vector3::up() * (side * std::sin(bank))).normalized();
    const Vector3 centre(side * piece.radius * (1 - std::cos(a)), piece.rise * Smoothstep(t),
                         piece.radius * std::sin(a));
    sections.push_back({centre, right, Vector3::Cross(heading, right).normalized(), piece.length * t});
  }
  return sections;
}

std::vector<RoadSection> Stairs(const TrackPiece& piece) {
  const float run = piece.length / piece.steps;
  const float step = piece.rise / piece.steps;
  std::vector<RoadSection> sections;
  for (int i = 0; i < piece.steps; ++i) {
    const float y = step * i;
    sections.push_back({{0, y, run * i}, Vector3::right(), Vector3::up(), run * i});
    sections.push_back({{0, y, run * (i + 1)}, Vector3::right(), Vector3::up(), run * (i + 1)});
  }
  sections.push_back({{0, piece.rise, piece.length}, Vector3::right(), Vector3::up(), piece.length});
  return sections;
}

}  // namespace

std::vector<RoadSection> SectionsOf(const TrackPiece& piece) {
  switch (piece.kind) {
    case PieceKind::Gap:
      return {};
    case PieceKind::Kicker:
      return Kicker(piece);
    case PieceKind::Curve:
      return Curve(piece);
    case PieceKind::Stairs:
      return Stairs(piece);
    case PieceKind::Landing:
      // Steepest where the car comes down, flat where it drives on.
      return Profile(piece.length, SectionCount(piece.length, 6),
                     [&](float t) { return piece.rise * t * (2 - t); });
    case PieceKind::Platform:
    case PieceKind::Straight:
    case PieceKind::Beam:
      if (piece.rise == 0) return Profile(piece.length, 1, [](float) { return 0.0f; });
      return Profile(piece.length, SectionCount(piece.length, 6),
                     [&](float t) { return piece.rise * Smoothstep(t); });
  }
  return {};
}

LevelPose EndOf(const TrackPiece& piece) {
  const float yaw = piece.pose.yaw * kRadians;
  const Vector3 forward(std::sin(yaw), 0, std::cos(yaw));
  const Vector3 right(std::cos(yaw), 0, -std::sin(yaw));
  Vector3 local(0, piece.rise, piece.length);
  float turn = 0;
  if (piece.kind == PieceKind::Kicker) {
    local.z = piece.length;
  } else if (piece.kind == PieceKind::Curve) {
    const float a = piece.angle * kRadians;
    const float side = a > 0 ? 1.0f : -1.0f;
    local = {side * piece.radius * (1 - std::cos(a)), piece.rise, piece.radius * std::sin(std::abs(a))};
    turn = piece.angle;
  }
  return {piece.pose.position + right * local.x + Vector3::up() * local.y + forward * local.z,
          piece.pose.yaw + turn};
}

}  // namespace scenes
