/*
 * Turns the JSON text of a level into a LevelFile value and stops at the first fault it meets.
 * Text goes from ReadFile through Parse to ReadLevel, which wraps each JSON object in an Entry;
 * the Entry refuses unknown fields at once and then checks fields as they are read. Any fault is
 * thrown from where it is found, and Parse turns it into the refusal text, so the readers in
 * between carry no error codes. Entries refer to the parsed document without owning it, so the
 * document has to outlive them. Order matters in ReadLevel: the version gates what follows, and
 * the finish has to be read before the mode.
 */
#include "scenes/levels/LevelReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/ui/ColorUtility.h"

namespace scenes {
namespace {

using nlohmann::json;

// Factor from degrees to radians: 90 degrees times this is about 1.571.
constexpr float kRadians = std::numbers::pi_v<float> / 180;

/// The first fault found; its text is the error without the file name.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One JSON object of the file with the path it is reached by ("pieces[4] (kicker)",
/// "environment.ground"; empty for the file itself), read field by field. Every field it holds must be
/// one it knows.
class Entry {
 public:
  // Checks every key up front, so a misspelt optional field is refused instead of silently falling
  // back to its default. `known` is used only during construction, so callers may pass a temporary
  // list; `value` is kept by reference.
  Entry(const json& value, std::string where, const std::vector<std::string_view>& known)
      : value_(value), path_(std::move(where)) {
    // Has to come before the loop: items() also walks an array, with its indices as keys, and a
    // list given by mistake would be reported as an unknown field "0".
    if (!value_.is_object()) throw Fault(path() + ": must be an object");
    for (const auto& [key, _] : value_.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end())
        throw Fault(path() + ": unknown field \"" + key + "\"");
    }
  }

  // Wording for messages only. Child tests path_ itself, so that fields of the root do not get
  // "the file." in front of their path.
  std::string path() const { return path_.empty() ? "the file" : path_; }
  bool Has(std::string_view name) const { return value_.contains(name); }
  // Returns a reference into the document, not a copy. Absence is reported as a Fault, because
  // that is what Parse catches around ReadLevel; the library's own exception for a missing key is
  // a different type.
  const json& At(std::string_view name) const {
    if (!Has(name)) throw Fault(path() + ": missing field \"" + std::string(name) + "\"");
    return value_.at(name);
  }

  float Number(std::string_view name) const { return ToNumber(At(name), name); }
  // The fallback stands in for an absent field only. A field that is present with the wrong type
  // or out of range is still a fault.
  float Number(std::string_view name, float fallback) const { return Has(name) ? Number(name) : fallback; }
  float Positive(std::string_view name) const {
    const float number = Number(name);
    if (number <= 0) throw Fault(FieldPath(name) + " must be above 0");
    return number;
  }
  // Accepts 8 and 8.0 alike but refuses 8.5, 0 and 1001. Whole numbers up to 1000 are exact in a
  // float, so the cast below loses nothing.
  int Count(std::string_view name) const {
    const float number = Number(name);
    if (number < 1 || number != std::floor(number) || number > 1000)
      throw Fault(FieldPath(name) + " must be a whole number from 1 to 1000");
    return static_cast<int>(number);
  }
  bool Flag(std::string_view name, bool fallback) const {
    if (!Has(name)) return fallback;
    const json& value = At(name);
    // Strict on purpose of the type: 0, 1 and "true" are refused, not converted.
    if (!value.is_boolean()) throw Fault(FieldPath(name) + " must be true or false");
    return value.get<bool>();
  }
  std::string Text(std::string_view name) const {
    const json& value = At(name);
    if (!value.is_string()) throw Fault(FieldPath(name) + " must be a text");
    return value.get<std::string>();
  }
  engine::Vector3 Point(std::string_view name) const { return ToPoint(At(name), FieldPath(name)); }
  /// Three lengths, each above 0.
  engine::Vector3 Extent(std::string_view name) const {
    const engine::Vector3 size = Point(name);
    if (size.x <= 0 || size.y <= 0 || size.z <= 0)
      throw Fault(FieldPath(name) + " must be above 0 on every axis");
    return size;
  }
  engine::Color Colour(std::string_view name, engine::Color fallback) const {
    if (!Has(name)) return fallback;
    engine::Color colour;
    const json& value = At(name);
    // The type test comes first because get<std::string>() throws a library exception on anything
    // but a string. TryParseHtmlString writes its result into `colour`.
    if (!value.is_string() || !engine::ui::ColorUtility::TryParseHtmlString(value.get<std::string>(), colour))
      throw Fault(FieldPath(name) + " must be a colour like \"#f29b1d\"");
    return colour;
  }
  /// The entry's object under `name`, which may hold only `known` fields.
  Entry Child(std::string_view name, const std::vector<std::string_view>& known) const {
    // Joins paths with a dot, except under the root: "environment" there, then
    // "environment.ground" one level down, or "cameras[0].enter" inside a list.
    return Entry(At(name), path_.empty() ? std::string(name) : path_ + "." + std::string(name), known);
  }
  /// The array under `name` (empty when absent and not `required`).
  const json& List(std::string_view name, bool required) const {
    // Static because a reference to it is returned; a local array would be gone by the time the
    // caller loops over it.
    static const json kEmpty = json::array();
    if (!required && !Has(name)) return kEmpty;
    const json& value = At(name);
    if (!value.is_array()) throw Fault(FieldPath(name) + " must be a list");
    return value;
  }

  std::string FieldPath(std::string_view name) const {
    return path() + ": field \"" + std::string(name) + "\"";
  }

  static engine::Vector3 ToPoint(const json& value, const std::string& where) {
    // The array and size tests guard the indexing below: exactly three elements, in the order x,
    // y, z, and each one a number.
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); }))
      throw Fault(where + " must be a list of three numbers");
    engine::Vector3 point;
    // Read as double and range-checked before it is narrowed to float, so the narrowing cannot
    // overflow.
    for (int i = 0; i < 3; ++i) point[i] = Finite(value[static_cast<std::size_t>(i)].get<double>(), where);
    return point;
  }

 private:
  // All single numbers pass through here, so the type test and the range limit hold for Number,
  // Positive and Count alike.
  float ToNumber(const json& value, std::string_view name) const {
    if (!value.is_number()) throw Fault(FieldPath(name) + " must be a number");
    return Finite(value.get<double>(), FieldPath(name));
  }
  // The limit is inclusive: 1000000 passes, on either side of zero. isfinite is tested separately
  // because a comparison with NaN is false and would let it through.
  static float Finite(double number, const std::string& where) {
    // Past a million metres single-precision physics is meaningless.
    if (!std::isfinite(number) || std::abs(number) > 1e6) throw Fault(where + " is out of range");
    return static_cast<float>(number);
  }

  // Not owned. It points into the document that Parse holds as a local until ReadLevel has
  // returned.
  const json& value_;
  std::string path_;
};

/// A name in the file and the value it stands for.
template <class Kind>
struct Named {
  // A view, so the text has to outlive the table; the tables below use string literals.
  std::string_view name;
  Kind kind;
};

// Looks up the mandatory "kind" of an entry by exact, case-sensitive match. The caller's list of
// known fields has to include "kind", or the Entry refuses it before this runs.
template <class Kind, std::size_t N>
Kind KindOf(const Entry& entry, const Named<Kind> (&table)[N]) {
  const std::string name = entry.Text("kind");
  for (const auto& row : table) {
    if (row.name == name) return row.kind;
  }
  throw Fault(entry.path() + ": unknown kind \"" + name + "\"");
}

/// Each piece kind with the fields it needs and the ones it may have; the surface it has by default.
struct PieceRule {
  // The two lists drive ReadPiece: their union, with the fields common to all pieces, is what the
  // Entry accepts, and the required ones are checked for presence before values are read.
  std::string_view name;
  PieceKind kind;
  Surface surface;
  std::initializer_list<std::string_view> required;
  std::initializer_list<std::string_view> optional;
};

// Values that ReadPiece derives are left out, so giving them is a fault: a kicker has no "rise"
// and a curve has no "length". "width" is required in every row because ReadPiece reads it without
// looking at the kind. A gap takes no "surface" and so keeps the one in its row.
const PieceRule kPieceRules[] = {
    {"platform", PieceKind::Platform, Surface::Asphalt, {"length", "width"}, {"surface"}},
    {"straight", PieceKind::Straight, Surface::Asphalt, {"length", "width"}, {"rise", "surface"}},
    {"kicker", PieceKind::Kicker, Surface::Orange, {"length", "width", "angle"}, {"surface"}},
    {"landing", PieceKind::Landing, Surface::Orange, {"length", "width", "rise"}, {"surface"}},
    {"gap", PieceKind::Gap, Surface::Asphalt, {"length", "width"}, {"rise"}},
    {"curve", PieceKind::Curve, Surface::Orange, {"radius", "angle", "width"}, {"bank", "rise", "surface"}},
    {"beam", PieceKind::Beam, Surface::Orange, {"length", "width"}, {"rise", "surface"}},
    {"stairs", PieceKind::Stairs, Surface::Asphalt, {"length", "width", "rise", "steps"}, {"surface"}},
};
constexpr Named<Surface> kSurfaces[] = {{"asphalt", Surface::Asphalt}, {"orange", Surface::Orange}};
constexpr Named<PropKind> kProps[] = {
    {"crate", PropKind::Crate}, {"barrel", PropKind::Barrel}, {"cone", PropKind::Cone}};
constexpr Named<PickupKind> kPickups[] = {
    {"coin", PickupKind::Coin}, {"nitro", PickupKind::Nitro}, {"special", PickupKind::Special}};
constexpr Named<LevelMode> kModes[] = {
    {"ramp", LevelMode::Ramp}, {"jump", LevelMode::Jump}, {"city", LevelMode::City}};
constexpr Named<GroundKind> kGrounds[] = {{"city", GroundKind::City}, {"terrain", GroundKind::Terrain}};
/// What version 2 added: a version 1 file that uses any of it is refused.
constexpr std::string_view kVersion2Fields[] = {"mode", "jump", "grounds", "blocks"};
constexpr Named<SceneryKind> kScenery[] = {
    {"tree", SceneryKind::Tree},   {"pine", SceneryKind::Pine},         {"rock", SceneryKind::Rock},
    {"hill", SceneryKind::Hill},   {"building", SceneryKind::Building}, {"tower", SceneryKind::Tower},
    {"lamp", SceneryKind::Lamp},   {"bench", SceneryKind::Bench},       {"bush", SceneryKind::Bush},
    {"patch", SceneryKind::Patch}, {"street", SceneryKind::Street},     {"cloud", SceneryKind::Cloud}};
constexpr Named<GroundPattern> kPatterns[] = {
    {"grass", GroundPattern::Grass}, {"sand", GroundPattern::Sand}, {"pavement", GroundPattern::Pavement}};

// Like KindOf for an optional field of any name: absent gives the fallback, while a present but
// unknown text is a fault and does not fall back.
template <class Kind, std::size_t N>
Kind Choice(const Entry& entry, std::string_view field, const Named<Kind> (&table)[N], Kind fallback) {
  if (!entry.Has(field)) return fallback;
  const std::string name = entry.Text(field);
  for (const auto& row : table) {
    if (row.name == name) return row.kind;
  }
  throw Fault(entry.FieldPath(field) + ": unknown value \"" + name + "\"");
}

// Zero-based, as in the JSON array: the fifth piece is "pieces[4]".
std::string Indexed(std::string_view list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

// "position" is mandatory and "yaw" is 0 when absent. An entry read with this has to list both
// among its known fields.
LevelPose Pose(const Entry& entry) {
  return {entry.Point("position"), entry.Number("yaw", 0)};
}

// Reads a piece in two stages: the raw "kind" first, since it decides which fields are allowed,
// then the whole object through an Entry built from that kind's rule.
TrackPiece ReadPiece(const json& value, std::size_t index) {
  const std::string at = Indexed("pieces", index);
  // The order of the tests matters: contains() is false for anything but an object, and
  // value["kind"] on a const object needs the key to exist.
  if (!value.is_object() || !value.contains("kind") || !value["kind"].is_string())
    throw Fault(at + ": missing field \"kind\"");
  const std::string name = value["kind"].get<std::string>();
  const auto rule = std::find_if(std::begin(kPieceRules), std::end(kPieceRules),
                                 [&](const PieceRule& r) { return r.name == name; });
  if (rule == std::end(kPieceRules)) throw Fault(at + ": unknown kind \"" + name + "\"");

  // The fields open to every kind; the rule's own are appended before the Entry checks the object
  // against the list.
  std::vector<std::string_view> known = {"kind", "position", "yaw"};
  known.insert(known.end(), rule->required.begin(), rule->required.end());
  known.insert(known.end(), rule->optional.begin(), rule->optional.end());
  const Entry entry(value, at + " (" + name + ")", known);
  // Reports a missing required field before any value is judged. The results are dropped; At is
  // called for the fault it throws.
  for (std::string_view field : rule->required) (void)entry.At(field);

  TrackPiece piece;
  piece.kind = rule->kind;
  piece.pose = Pose(entry);
  // For a kind without "surface" in its rule the Entry has already refused the field, so this
  // yields the rule's default.
  piece.surface = Choice(entry, "surface", kSurfaces, rule->surface);
  piece.width = entry.Positive("width");
  if (piece.kind == PieceKind::Curve) {
    piece.radius = entry.Positive("radius");
    piece.angle = entry.Number("angle");
    // The sign of the angle is kept in the piece, and a full circle is allowed; only the length
    // below drops the sign.
    if (piece.angle == 0 || std::abs(piece.angle) > 360)
      throw Fault(entry.FieldPath("angle") + " must turn by up to 360 degrees, not 0");
    // The inner edge runs at radius minus half the width, which has to stay above 0: a road 8 wide
    // needs a radius above 4.
    if (piece.radius <= piece.width / 2)
      throw Fault(entry.FieldPath("radius") + " must exceed half the width");
    // Arc length along the middle of the road: radius 20 and angle -90 give 20 * 90 * kRadians,
    // about 31.4.
    piece.length = piece.radius * std::abs(piece.angle) * kRadians;
    piece.bank = entry.Number("bank", 0);
  } else {
    piece.length = entry.Positive("length");
  }
  if (piece.kind == PieceKind::Kicker) {
    // Here the angle is that of the lip. With length 10 and angle 30 the rise below becomes 10 *
    // tan(15 degrees), about 2.68. The limit of 60 is exclusive, as is 0.
    piece.angle = entry.Number("angle");
    if (piece.angle <= 0 || piece.angle >= 60)
      throw Fault(entry.FieldPath("angle") + " must be between 0 and 60");
    // The top is a circular arc tangent to the road: its lip turns by twice the slope of its chord.
    piece.rise = piece.length * std::tan(piece.angle / 2 * kRadians);
  } else if (entry.Has("rise")) {
    // Zero and negative values pass, so a piece can also go down. Without the field the rise stays
    // at TrackPiece's default.
    piece.rise = entry.Number("rise");
  }
  if (std::abs(piece.bank) >= 45) throw Fault(entry.FieldPath("bank") + " must be within 45 degrees");
  if (piece.kind == PieceKind::Stairs) piece.steps = entry.Count("steps");
  return piece;
}

// Braced initialisers are evaluated left to right, so a fault in "center" is reported before one
// in "size". The size is checked to be above 0 on each axis.
LevelVolume Volume(const Entry& entry) {
  return {entry.Point("center"), entry.Extent("size"), entry.Number("yaw", 0)};
}

// Shared by save points and the finish line; unlike yaw, the width has no default.
LevelGate Gate(const Entry& entry) {
  return {Pose(entry), entry.Positive("width")};
}

// Overrides defaults in place: `environment` arrives with its default values, and each one also
// serves as the fallback for its own field.
void ReadEnvironment(const Entry& file, LevelEnvironment& environment) {
  if (!file.Has("environment")) return;
  const Entry entry =
      file.Child("environment", {"skyHorizon", "skyTop", "sunDirection", "sunColor", "ambientSky",
                                 "ambientGround", "fogStart", "fogEnd", "ground"});
  environment.skyHorizon = entry.Colour("skyHorizon", environment.skyHorizon);
  environment.skyTop = entry.Colour("skyTop", environment.skyTop);
  if (entry.Has("sunDirection")) {
    // The zero test runs on the normalised vector, so it depends on normalized() leaving a zero
    // vector at zero.
    environment.sunDirection = entry.Point("sunDirection").normalized();
    if (environment.sunDirection.sqrMagnitude() == 0)
      throw Fault(entry.FieldPath("sunDirection") + " must not be zero");
  }
  environment.sunColor = entry.Colour("sunColor", environment.sunColor);
  environment.ambientSky = entry.Colour("ambientSky", environment.ambientSky);
  environment.ambientGround = entry.Colour("ambientGround", environment.ambientGround);
  environment.fogStart = entry.Number("fogStart", environment.fogStart);
  environment.fogEnd = entry.Number("fogEnd", environment.fogEnd);
  // Compares the merged values, not just those in the file: a file that sets only fogStart is
  // still refused if that reaches the default fogEnd. Equal values are refused too.
  if (environment.fogEnd <= environment.fogStart)
    throw Fault(entry.FieldPath("fogEnd") + " must exceed fogStart");
  // Leaves early without a ground, so reading of any further environment field belongs above this
  // line.
  if (!entry.Has("ground")) return;
  const Entry ground = entry.Child("ground", {"color", "pattern", "height", "size"});
  environment.groundColor = ground.Colour("color", environment.groundColor);
  environment.groundPattern = Choice(ground, "pattern", kPatterns, environment.groundPattern);
  environment.groundHeight = ground.Number("height", environment.groundHeight);
  // Positive has no fallback form, hence the explicit test; without the field the default size
  // stays.
  if (ground.Has("size")) environment.groundSize = ground.Positive("size");
}

/// Calls `read(entry)` for each object of the list `name`, each checked against `known`.
template <class Read>
void ForEach(const Entry& file, std::string_view name, bool required,
             const std::vector<std::string_view>& known, Read read) {
  const json& list = file.List(name, required);
  // The Entry is a temporary that lives for the one call, so `read` must not keep a reference to
  // it. An absent optional list gives no calls at all.
  for (std::size_t i = 0; i < list.size(); ++i) read(Entry(list[i], Indexed(name, i), known));
}

/// The session the level is for and what only a jump level or the city has. Without a "mode" a level
/// with a finish line is a ramp level.
void ReadModeParts(const Entry& file, LevelFile& level) {
  // Relies on level.finish having been filled already; called earlier, this would give every level
  // without a "mode" LevelMode::None.
  level.mode = Choice(file, "mode", kModes, level.finish ? LevelMode::Ramp : LevelMode::None);
  // Once "jump" is present, both its volumes are mandatory, because Child faults on a missing one.
  if (file.Has("jump")) {
    const Entry jump = file.Child("jump", {"start", "end"});
    level.jump = LevelJump{Volume(jump.Child("start", {"center", "size", "yaw"})),
                           Volume(jump.Child("end", {"center", "size", "yaw"}))};
  }
  // Together with the next test this ties the two: level.jump is set exactly when the mode is
  // Jump.
  if (level.mode == LevelMode::Jump && !level.jump) throw Fault("a jump level needs the field \"jump\"");
  if (level.mode != LevelMode::Jump && level.jump)
    throw Fault(file.FieldPath("jump") + " is for jump levels (\"mode\": \"jump\") only");
  // Can only fail for an explicit "mode": "ramp", since the default picks Ramp only when there is
  // a finish.
  if (level.mode == LevelMode::Ramp && !level.finish) throw Fault("a ramp level needs the field \"finish\"");
  ForEach(file, "grounds", false, {"kind", "center", "size", "yaw"}, [&](const Entry& e) {
    level.grounds.push_back({KindOf(e, kGrounds), Volume(e)});
  });
  ForEach(file, "blocks", false, {"center", "size", "yaw", "color"}, [&](const Entry& e) {
    level.blocks.push_back({Volume(e), e.Colour("color", engine::Color::clear())});
  });
}

// Builds the level in a local value, so a fault at any point discards all that was read. Unknown
// top-level fields are refused by the Entry before the version is looked at.
LevelFile ReadLevel(const json& root, const std::string& levelName) {
  const Entry file(root, "",
                   {"version", "environment", "pieces", "props", "pickups", "savePoints", "finish",
                    "outOfLevel", "route", "carSlots", "characterSlots", "characterCamera", "cameras",
                    "scenery", "mode", "jump", "grounds", "blocks"});
  const json& version = file.At("version");
  // The integer test guards the get<int>() calls after it, and refuses 2.0 and "2" as well.
  if (!version.is_number_integer() || version.get<int>() < 1 || version.get<int>() > LevelFile::kVersion)
    throw Fault("version " + version.dump() + " is not supported (this game reads versions 1 to " +
                std::to_string(LevelFile::kVersion) + ")");
  const int read = version.get<int>();
  // Top-level additions are refused here. Those inside entries, the "special" pick-up and the
  // "drift" of a route point, are checked with `read` where the entries are read.
  if (read < 2) {
    for (std::string_view field : kVersion2Fields)
      if (file.Has(field)) throw Fault(file.FieldPath(field) + " needs version 2");
  }
  LevelFile level;
  level.name = levelName;
  ReadEnvironment(file, level.environment);

  // Not read with ForEach, as the allowed fields differ from piece to piece. The list itself is
  // required, but it may be empty.
  const json& pieces = file.List("pieces", true);
  for (std::size_t i = 0; i < pieces.size(); ++i) level.pieces.push_back(ReadPiece(pieces[i], i));
  ForEach(file, "props", false, {"kind", "position", "yaw", "respawn", "crashable"}, [&](const Entry& e) {
    level.props.push_back({KindOf(e, kProps), Pose(e), e.Flag("respawn", true), e.Flag("crashable", false)});
  });
  ForEach(file, "pickups", false, {"kind", "position"}, [&](const Entry& e) {
    level.pickups.push_back({KindOf(e, kPickups), e.Point("position")});
    // Checked after the push, which is harmless: the throw discards the whole level.
    if (read < 2 && level.pickups.back().kind == PickupKind::Special)
      throw Fault(e.path() + ": kind \"special\" needs version 2");
  });
  ForEach(file, "savePoints", false, {"position", "yaw", "width"},
          [&](const Entry& e) { level.savePoints.push_back(Gate(e)); });
  // Has to stay ahead of ReadModeParts, which derives the default mode from it.
  if (file.Has("finish")) level.finish = Gate(file.Child("finish", {"position", "yaw", "width"}));
  ForEach(file, "outOfLevel", false, {"center", "size", "yaw"},
          [&](const Entry& e) { level.outOfLevel.push_back(Volume(e)); });
  ForEach(file, "route", false, {"position", "speed", "drift"}, [&](const Entry& e) {
    level.route.push_back({e.Point("position"), e.Number("speed", 0), e.Number("drift", 0)});
    // Speed and drift are 0 when absent, so 0 passes here and only negative values are refused.
    if (level.route.back().speed < 0) throw Fault(e.FieldPath("speed") + " must not be below 0");
    if (level.route.back().drift < 0) throw Fault(e.FieldPath("drift") + " must not be below 0");
    if (read < 2 && e.Has("drift")) throw Fault(e.FieldPath("drift") + " needs version 2");
  });
  ForEach(file, "carSlots", false, {"position", "yaw"},
          [&](const Entry& e) { level.carSlots.push_back(Pose(e)); });
  ForEach(file, "characterSlots", false, {"position", "yaw"},
          [&](const Entry& e) { level.characterSlots.push_back(Pose(e)); });
  if (file.Has("characterCamera"))
    level.characterCamera = Pose(file.Child("characterCamera", {"position", "yaw"}));
  ForEach(file, "cameras", false, {"enter", "exit", "position"}, [&](const Entry& e) {
    level.cameras.push_back({Volume(e.Child("enter", {"center", "size", "yaw"})),
                             Volume(e.Child("exit", {"center", "size", "yaw"})), e.Point("position")});
  });
  ForEach(file, "scenery", false, {"kind", "position", "yaw", "scale", "size", "color"}, [&](const Entry& e) {
    // Scale starts at 1 and size value-initialised; the two lines below replace them only when the
    // file gives them, and then both have to be above 0.
    LevelScenery item{KindOf(e, kScenery), Pose(e), 1, {}, e.Colour("color", engine::Color::clear())};
    if (e.Has("scale")) item.scale = e.Positive("scale");
    if (e.Has("size")) item.size = e.Extent("size");
    level.scenery.push_back(item);
  });
  // Comes last because it needs level.finish.
  ReadModeParts(file, level);
  return level;
}

// Drops only the last extension: "SS0_LV3.json" gives "SS0_LV3", and "a.b.json" gives "a.b".
std::string StemOf(const std::string& fileName) {
  return std::filesystem::path(fileName).stem().string();
}

}  // namespace

// Works in two steps with a catch each: text to JSON, where the parser's message is passed on,
// then JSON to level, where a Fault's text is. Both get the same prefix with the file name.
LevelReader::Result LevelReader::Parse(std::string_view text, const std::string& fileName) {
  const std::string prefix = "Level file '" + fileName + "': ";
  json root;
  // Every parser error, not only parse_error: a number beyond a double is an out_of_range.
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    return {std::nullopt, prefix + "not valid JSON (" + e.what() + ")"};
  }
  try {
    return {ReadLevel(root, StemOf(fileName)), ""};
  } catch (const Fault& fault) {
    return {std::nullopt, prefix + fault.what()};
  }
}

LevelReader::Result LevelReader::ReadFile(const std::filesystem::path& file) {
  // Binary, so the bytes reach the parser without newline translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "Level file '" + file.filename().string() + "': cannot be read"};
  std::ostringstream text;
  // An empty file leaves `text` empty; Parse then refuses it as not valid JSON.
  text << in.rdbuf();
  return Parse(text.str(), file.filename().string());
}

std::optional<LevelFile> LevelReader::Read(const std::filesystem::path& file) {
  Result result = ReadFile(file);
  if (!result.level) engine::Debug::LogError(result.error);
  // The move is needed because `level` is a member of a local, which a plain return would copy.
  // After a refusal this returns an empty optional.
  return std::move(result.level);
}

}  // namespace scenes
