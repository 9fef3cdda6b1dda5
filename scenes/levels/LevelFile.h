// A level as its file describes it (assets/levels/<SceneName>.json, format in docs/levels.md): plain
// values the builder turns into a level scene. Lengths in metres, angles in degrees, yaw about +Y with
// 0 heading +Z.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace scenes {

/// A place and a heading.
struct LevelPose {
  engine::Vector3 position;
  float yaw = 0;
};

/// An axis-aligned box turned by `yaw`.
struct LevelVolume {
  engine::Vector3 center;
  engine::Vector3 size{1, 1, 1};
  float yaw = 0;
};

enum class PieceKind { Platform, Straight, Kicker, Landing, Gap, Curve, Beam, Stairs };
enum class Surface { Asphalt, Orange };

/// A stretch of road. `pose` is the middle of its near edge on the driving surface; it runs along its
/// local +Z. Fields a kind does not use stay at their defaults.
struct TrackPiece {
  PieceKind kind = PieceKind::Straight;
  LevelPose pose;
  Surface surface = Surface::Asphalt;
  float width = 8;
  /// Along the heading (curves: along the centre line, from `radius` and `angle`).
  float length = 10;
  /// Height gained over the piece (negative: lost). Kickers rise, landings fall.
  float rise = 0;
  /// Kicker: the lip's angle above the road it starts on.
  float angle = 0;
  /// Curve: radius of the centre line and the bank of the road at its middle (raised on the outside).
  float radius = 0;
  float bank = 0;
  /// Stairs: how many steps make up `length` and `rise`.
  int steps = 0;
};

enum class PropKind { Crate, Barrel, Cone };

/// A knockable prop: a physics prop that wakes when the car comes near. `respawn`: it stands again
/// 15 s after the car last touched it; `crashable`: the first touch bursts it into a puff.
struct LevelProp {
  PropKind kind = PropKind::Crate;
  LevelPose pose;
  bool respawn = true;
  bool crashable = false;
};

/// `Special`: the Special City's coin that offers a doubled or tripled reward before it is collected.
enum class PickupKind { Coin, Nitro, Special };

struct LevelPickup {
  PickupKind kind = PickupKind::Coin;
  engine::Vector3 position;
};

/// A point of the racing line and the fastest (km/h) to drive from it to the next; 0: no limit.
struct RoutePoint {
  engine::Vector3 position;
  float speed = 0;
  /// Seconds to drift round in circles on reaching the point (a plaza of the city); 0: drive on.
  float drift = 0;
};

/// A line across the road: save points and the finish.
struct LevelGate {
  LevelPose pose;
  float width = 10;
};

/// A cinematic camera that takes over between two volumes, watching the player's car.
struct LevelCamera {
  LevelVolume enter;
  LevelVolume exit;
  engine::Vector3 position;
};

enum class SceneryKind { Tree, Pine, Rock, Hill, Building, Tower, Lamp, Bench, Bush, Patch, Street, Cloud };

/// Something to look at; never solid (the course stands clear above it).
struct LevelScenery {
  SceneryKind kind = SceneryKind::Tree;
  LevelPose pose;
  float scale = 1;
  /// Width, height and depth of the kinds that have them (buildings, towers, hills, patches, streets);
  /// zero: the kind's own.
  engine::Vector3 size;
  /// Tint; transparent: the kind's own colour.
  engine::Color color = engine::Color::clear();
};

/// The ground volumes of a car jump level's landing field: streets or open ground.
enum class GroundKind { City, Terrain };

/// A volume of a car jump level's ground: the player's car touching it decides the run. It reaches up
/// into a car's body standing on the ground below it (the wheels touch nothing).
struct LevelGroundVolume {
  GroundKind kind = GroundKind::Terrain;
  LevelVolume volume;
};

/// A car jump level's start volume (the countdown starts) and end volume at the ramp's lip (the jump
/// starts and is measured from its position).
struct LevelJump {
  LevelVolume start;
  LevelVolume end;
};

/// A solid block of the city: a building standing on the ground, `volume.size` wide, high and deep.
struct LevelBlock {
  LevelVolume volume;
  /// Tint; transparent: the building's own colour.
  engine::Color color = engine::Color::clear();
};

/// Which session a level scene is played by: the ramp mode (a level with a finish line), the car jump
/// mode or the Special City; none for a level without a session (the sandbox).
enum class LevelMode { None, Ramp, Jump, City };

enum class GroundPattern { Grass, Sand, Pavement };

/// Sky, light and ground.
struct LevelEnvironment {
  engine::Color skyHorizon{0.498f, 0.698f, 1.0f};
  engine::Color skyTop{0.184f, 0.435f, 0.839f};
  /// Towards the sun.
  engine::Vector3 sunDirection{-0.45f, 0.8f, -0.4f};
  engine::Color sunColor{0.62f, 0.57f, 0.48f};
  engine::Color ambientSky{0.5f, 0.53f, 0.6f};
  engine::Color ambientGround{0.36f, 0.34f, 0.32f};
  float fogStart = 60;
  float fogEnd = 400;
  engine::Color groundColor{0.357f, 0.62f, 0.29f};
  GroundPattern groundPattern = GroundPattern::Grass;
  /// Top of the ground plane, and its side.
  float groundHeight = 0;
  float groundSize = 2000;
};

struct LevelFile {
  /// The newest version read; version 1 files (no modes but the ramp's) read too.
  static constexpr int kVersion = 2;

  /// The scene name (the file's name without ".json").
  std::string name;
  LevelMode mode = LevelMode::None;
  LevelEnvironment environment;
  std::vector<TrackPiece> pieces;
  std::vector<LevelProp> props;
  std::vector<LevelPickup> pickups;
  /// In order: index 0 is the start line.
  std::vector<LevelGate> savePoints;
  /// None in a level without a finish line (the sandbox).
  std::optional<LevelGate> finish;
  std::vector<LevelVolume> outOfLevel;
  /// The racing line, start to finish: the wrong-way check and the autopilot follow it.
  std::vector<RoutePoint> route;
  std::vector<LevelPose> carSlots;
  std::vector<LevelPose> characterSlots;
  /// Where the character-choice camera stands, looking at the characters; unused when there are none.
  LevelPose characterCamera;
  std::vector<LevelCamera> cameras;
  std::vector<LevelScenery> scenery;
  /// Car jump levels only.
  std::optional<LevelJump> jump;
  std::vector<LevelGroundVolume> grounds;
  std::vector<LevelBlock> blocks;
};

}  // namespace scenes
