// The level reader takes a file whole or refuses it whole, naming the file, the entry and the field.
#include "scenes/levels/LevelReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace scenes {
namespace {

// Feeds level texts to LevelReader and checks what comes out: a filled level, or no level and one
// error line. This sample is the good case, with entries that leave optional fields out so that
// defaults show as well. Shorter texts then cover the version 2 fields and the mode worked out for
// version 1 files. A table of faulty texts pins the exact wording of the refusals, and the last
// tests cover broken JSON and reading from disk, where the error goes to the log instead of to the
// caller.
constexpr const char* kLevel = R"({
  "version": 1,
  "environment": {"skyTop": "#102030", "sunDirection": [0, 2, 0], "fogEnd": 500,
                  "ground": {"color": "#d8b47a", "pattern": "sand", "height": -1, "size": 900}},
  "pieces": [
    {"kind": "platform", "position": [0, 10, 0], "length": 30, "width": 30},
    {"kind": "kicker", "position": [0, 10, 30], "yaw": 90, "length": 10, "width": 8, "angle": 16},
    {"kind": "curve", "position": [1, 2, 3], "radius": 40, "angle": -90, "width": 9, "bank": 10, "surface": "asphalt"},
    {"kind": "stairs", "position": [0, 0, 0], "length": 12, "width": 8, "rise": -1.2, "steps": 4}
  ],
  "props": [{"kind": "barrel", "position": [1, 2, 3], "respawn": false, "crashable": true}],
  "pickups": [{"kind": "nitro", "position": [4, 5, 6]}],
  "savePoints": [{"position": [0, 10.8, 40], "width": 10}, {"position": [0, 10.8, 80], "yaw": 45, "width": 10}],
  "finish": {"position": [0, 10, 120], "width": 10},
  "outOfLevel": [{"center": [0, 1, 0], "size": [500, 2, 500]}],
  "route": [{"position": [0, 10, 5]}, {"position": [0, 10, 25], "speed": 72}],
  "carSlots": [{"position": [0, 10.8, 14]}],
  "characterSlots": [{"position": [0, 10, 5], "yaw": 180}],
  "scenery": [{"kind": "building", "position": [50, 0, 0], "size": [10, 30, 12], "color": "#ff0000"}]
})";

TEST(LevelReaderTest, ReadsEverySectionOfAFile) {
  // The second argument is only a file name; nothing is read from disk. It gives the level its
  // name, without the extension, and opens every error message.
  const LevelReader::Result read = LevelReader::Parse(kLevel, "SS1_LV4.json");
  ASSERT_TRUE(read.level) << read.error;
  const LevelFile& level = *read.level;
  EXPECT_EQ(level.name, "SS1_LV4");
  // The last pair of hex digits is blue: 0x30 is 48, and 48 / 255 is about 0.188.
  EXPECT_FLOAT_EQ(level.environment.skyTop.b, 0x30 / 255.0f);
  EXPECT_FLOAT_EQ(level.environment.sunDirection.y, 1);  // normalised
  EXPECT_EQ(level.environment.groundPattern, GroundPattern::Sand);
  EXPECT_FLOAT_EQ(level.environment.groundHeight, -1);

  ASSERT_EQ(level.pieces.size(), 4u);
  const TrackPiece& kicker = level.pieces[1];
  EXPECT_EQ(kicker.kind, PieceKind::Kicker);
  // The sample gives this kicker no surface, so Orange is the default; the curve below names its
  // own.
  EXPECT_EQ(kicker.surface, Surface::Orange);
  EXPECT_FLOAT_EQ(kicker.pose.yaw, 90);
  // The file gives only length and angle. An arc that starts level and turns up by 16 degrees
  // climbs along a chord of half that angle, so the rise is 10 × tan 8°, about 1.405.
  EXPECT_NEAR(kicker.rise, 10 * std::tan(8 * 3.14159265 / 180), 1e-4);  // the arc's height
  const TrackPiece& curve = level.pieces[2];
  EXPECT_EQ(curve.surface, Surface::Asphalt);
  // A curve's length is worked out too: the radius times the angle in radians, 40 × π / 2 or about
  // 62.83. The angle is -90 here, so its sign must not reach the length.
  EXPECT_NEAR(curve.length, 40 * 3.14159265 / 2, 1e-3);
  EXPECT_EQ(level.pieces[3].steps, 4);

  // at() throws on an empty list, so a section that was not read fails the test instead of reading
  // past the end; the plain index after it is then in range.
  EXPECT_EQ(level.props.at(0).kind, PropKind::Barrel);
  EXPECT_FALSE(level.props[0].respawn);
  EXPECT_TRUE(level.props[0].crashable);
  EXPECT_EQ(level.pickups.at(0).kind, PickupKind::Nitro);
  ASSERT_EQ(level.savePoints.size(), 2u);
  EXPECT_FLOAT_EQ(level.savePoints[1].pose.yaw, 45);
  ASSERT_TRUE(level.finish);
  EXPECT_FLOAT_EQ(level.finish->pose.position.z, 120);
  ASSERT_EQ(level.route.size(), 2u);
  // A route point without a speed reads as 0, which is also the lowest speed a file may give.
  EXPECT_FLOAT_EQ(level.route[0].speed, 0);
  EXPECT_FLOAT_EQ(level.route[1].speed, 72);
  EXPECT_EQ(level.scenery.at(0).kind, SceneryKind::Building);
  EXPECT_FLOAT_EQ(level.scenery[0].size.y, 30);
  EXPECT_FLOAT_EQ(level.scenery[0].color.r, 1);
}

// The piece list may be empty but its key must be there; the NoPieces refusal below covers a file
// without it.
TEST(LevelReaderTest, OnlyTheVersionAndThePiecesAreRequired) {
  const LevelReader::Result read = LevelReader::Parse(R"({"version": 1, "pieces": []})", "Sandbox.json");
  ASSERT_TRUE(read.level) << read.error;
  EXPECT_FALSE(read.level->finish);
  EXPECT_TRUE(read.level->route.empty());
}

TEST(LevelReaderTest, ReadsTheModeAndWhatOnlyJumpLevelsAndTheCityHave) {
  // The text has to say version 2, because a version 1 file is refused for carrying a mode.
  const LevelReader::Result jump = LevelReader::Parse(R"({"version": 2, "mode": "jump", "pieces": [],
      "jump": {"start": {"center": [0, 1, 20], "size": [16, 6, 2]}, "end": {"center": [0, 30, 800], "size": [20, 10, 2]}},
      "grounds": [{"kind": "city", "center": [0, 0.5, 900], "size": [140, 2, 900]},
                  {"kind": "terrain", "center": [0, 0.5, 0], "size": [900, 2, 900], "yaw": 10}]})",
                                                      "JUMP_LV0.json");
  ASSERT_TRUE(jump.level) << jump.error;
  EXPECT_EQ(jump.level->mode, LevelMode::Jump);
  ASSERT_TRUE(jump.level->jump);
  EXPECT_FLOAT_EQ(jump.level->jump->end.center.y, 30);
  ASSERT_EQ(jump.level->grounds.size(), 2u);
  EXPECT_EQ(jump.level->grounds[0].kind, GroundKind::City);
  EXPECT_EQ(jump.level->grounds[1].kind, GroundKind::Terrain);
  // The first ground leaves its yaw out and this one gives 10, so both forms are accepted.
  EXPECT_FLOAT_EQ(jump.level->grounds[1].volume.yaw, 10);

  const LevelReader::Result city = LevelReader::Parse(R"({"version": 2, "mode": "city", "pieces": [],
      "blocks": [{"center": [0, 10, 0], "size": [40, 20, 40], "color": "#ff0000"}],
      "pickups": [{"kind": "special", "position": [5, 1.6, 5]}],
      "route": [{"position": [0, 0, 0], "drift": 6}, {"position": [0, 0, 50]}]})",
                                                      "SpecialCityLevel.json");
  ASSERT_TRUE(city.level) << city.error;
  EXPECT_EQ(city.level->mode, LevelMode::City);
  ASSERT_EQ(city.level->blocks.size(), 1u);
  EXPECT_FLOAT_EQ(city.level->blocks[0].volume.size.y, 20);
  EXPECT_EQ(city.level->pickups[0].kind, PickupKind::Special);
  EXPECT_FLOAT_EQ(city.level->route[0].drift, 6);
  // A missing drift reads as 0, so only the points that name one count as drift points.
  EXPECT_FLOAT_EQ(city.level->route[1].drift, 0);
}

TEST(LevelReaderTest, AVersionOneFileIsARampLevelWhenItHasAFinishLine) {
  // Version 1 has no mode field, so the mode is derived: a finish line gives Ramp, and its absence
  // gives None rather than an error.
  for (const bool finish : {true, false}) {
    const std::string text =
        finish ? R"({"version": 1, "pieces": [], "finish": {"position": [0, 0, 9], "width": 9}})"
               : R"({"version": 1, "pieces": []})";
    const LevelReader::Result read = LevelReader::Parse(text, "LV_0.json");
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(read.level->mode, finish ? LevelMode::Ramp : LevelMode::None);
  }
}

// One faulty file and the message it must produce. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits; the error leaves out the file prefix, which the
// test adds. The pointers are not owned and are meant for string literals.
struct Refusal {
  const char* name;
  const char* text;
  const char* error;
};

// Carries no state of its own; it only ties the table of refusals to the test below.
class LevelReaderRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(LevelReaderRefusalTest, RefusesTheFileWithOneLineNamingTheEntryAndTheField) {
  const LevelReader::Result read = LevelReader::Parse(GetParam().text, "SS0_LV3.json");
  EXPECT_FALSE(read.level);
  // The whole line is compared, so any change to a message in the reader has to be repeated in the
  // table.
  EXPECT_EQ(read.error, std::string("Level file 'SS0_LV3.json': ") + GetParam().error);
}

// Wraps the fields in a file by joining neighbouring literals, so the argument must be a string
// literal too. The faulty piece is the only one, which is why the messages name pieces[0].
#define PIECE(fields) R"({"version": 1, "pieces": [)" fields "]}"
// Does the same for any other list, with an empty piece list. The entry may hold several objects
// separated by commas: RouteSpeed passes two and expects the fault at index 1. The text is fixed
// to version 1, so version 2 cases have to spell out their file.
#define LIST(name, entry) R"({"version": 1, "pieces": [], ")" name R"(": [)" entry "]}"

// A message names an entry's kind once that is known, as in "pieces[0] (kicker)", and only its
// index when the kind itself is wrong. Each row should hold a single fault, or the order of the
// reader's checks would decide the result: MisspeltField therefore gives the correct "length" as
// well, so that no field is missing. Limits differ by field: a width of 0 is refused, while a
// route speed is refused only below 0. HugeNumber is valid JSON that fails the reader's own range.
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelReaderRefusalTest,
    ::testing::Values(
        Refusal{"NotAnObject", "[1, 2]", "the file: must be an object"},
        Refusal{"NewerVersion", R"({"version": 3, "pieces": []})",
                "version 3 is not supported (this game reads versions 1 to 2)"},
        Refusal{"Version2FieldInVersion1", R"({"version": 1, "pieces": [], "mode": "jump"})",
                "the file: field \"mode\" needs version 2"},
        Refusal{"SpecialCoinInVersion1", LIST("pickups", R"({"kind": "special", "position": [0, 1, 0]})"),
                "pickups[0]: kind \"special\" needs version 2"},
        Refusal{"JumpLevelWithoutVolumes", R"({"version": 2, "pieces": [], "mode": "jump"})",
                "a jump level needs the field \"jump\""},
        Refusal{"JumpVolumesOutsideAJumpLevel",
                R"({"version": 2, "pieces": [], "mode": "city", "jump": {"start": {"center": [0, 0, 0],
                    "size": [1, 1, 1]}, "end": {"center": [0, 0, 9], "size": [1, 1, 1]}}})",
                "the file: field \"jump\" is for jump levels (\"mode\": \"jump\") only"},
        Refusal{"UnknownGroundKind",
                R"({"version": 2, "pieces": [], "grounds": [{"kind": "lava", "center": [0, 0, 0],
                    "size": [1, 1, 1]}]})",
                "grounds[0]: unknown kind \"lava\""},
        Refusal{"FlatBlock",
                R"({"version": 2, "pieces": [], "blocks": [{"center": [0, 0, 0], "size": [10, 0, 10]}]})",
                "blocks[0]: field \"size\" must be above 0 on every axis"},
        Refusal{"NoPieces", R"({"version": 1})", "the file: missing field \"pieces\""},
        Refusal{"UnknownSection", R"({"version": 1, "pieces": [], "ramps": []})",
                "the file: unknown field \"ramps\""},
        Refusal{"UnknownPieceKind", PIECE(R"({"kind": "loopdeloop", "position": [0, 0, 0]})"),
                "pieces[0]: unknown kind \"loopdeloop\""},
        Refusal{"MissingField",
                PIECE(R"({"kind": "kicker", "position": [0, 0, 0], "length": 10, "width": 8})"),
                "pieces[0] (kicker): missing field \"angle\""},
        Refusal{
            "MisspeltField",
            PIECE(R"({"kind": "straight", "position": [0, 0, 0], "lenght": 10, "length": 1, "width": 8})"),
            "pieces[0] (straight): unknown field \"lenght\""},
        Refusal{"FieldOfAnotherKind",
                PIECE(R"({"kind": "straight", "position": [0, 0, 0], "length": 10, "width": 8, "bank": 5})"),
                "pieces[0] (straight): unknown field \"bank\""},
        Refusal{"NotANumber", PIECE(R"({"kind": "gap", "position": [0, 0, 0], "length": "far", "width": 8})"),
                "pieces[0] (gap): field \"length\" must be a number"},
        Refusal{"NotAbove0", PIECE(R"({"kind": "beam", "position": [0, 0, 0], "length": 10, "width": 0})"),
                "pieces[0] (beam): field \"width\" must be above 0"},
        Refusal{"BadPoint", PIECE(R"({"kind": "beam", "position": [0, 0], "length": 10, "width": 3})"),
                "pieces[0] (beam): field \"position\" must be a list of three numbers"},
        Refusal{"SteepKicker",
                PIECE(R"({"kind": "kicker", "position": [0, 0, 0], "length": 10, "width": 8, "angle": 75})"),
                "pieces[0] (kicker): field \"angle\" must be between 0 and 60"},
        Refusal{
            "WholeSteps",
            PIECE(
                R"({"kind": "stairs", "position": [0, 0, 0], "length": 10, "width": 8, "rise": -1, "steps": 2.5})"),
            "pieces[0] (stairs): field \"steps\" must be a whole number from 1 to 1000"},
        Refusal{"UnknownProp", LIST("props", R"({"kind": "anvil", "position": [0, 0, 0]})"),
                "props[0]: unknown kind \"anvil\""},
        Refusal{"GateWidth", LIST("savePoints", R"({"position": [0, 0, 0], "width": -2})"),
                "savePoints[0]: field \"width\" must be above 0"},
        Refusal{"RouteSpeed",
                LIST("route", R"({"position": [0, 0, 0]}, {"position": [0, 0, 9], "speed": -5})"),
                "route[1]: field \"speed\" must not be below 0"},
        Refusal{"VolumeSize", LIST("outOfLevel", R"({"center": [0, 0, 0], "size": [10, 0, 10]})"),
                "outOfLevel[0]: field \"size\" must be above 0 on every axis"},
        Refusal{"BadColour", R"({"version": 1, "pieces": [], "environment": {"skyTop": "blue"}})",
                "environment: field \"skyTop\" must be a colour like \"#f29b1d\""},
        Refusal{"UnknownPattern",
                R"({"version": 1, "pieces": [], "environment": {"ground": {"pattern": "lava"}}})",
                "environment.ground: field \"pattern\": unknown value \"lava\""},
        Refusal{"HugeNumber", LIST("pickups", R"({"kind": "coin", "position": [1e9, 0, 0]})"),
                "pickups[0]: field \"position\" is out of range"}),
    [](const auto& info) { return info.param.name; });

TEST(LevelReaderTest, MalformedJsonIsRefusedWithTheParsersReason) {
  // A number beyond a double is the parser's refusal too, not an exception that escapes.
  for (const char* text : {R"({"version": 1, "pieces": [)", R"({"version": 1, "pieces": [], "x": 1e999})"}) {
    // The first text stops inside the piece list. The second also has an unknown field, but its
    // number stops the parser before any field is checked.
    const LevelReader::Result read = LevelReader::Parse(text, "SS0_LV3.json");
    EXPECT_FALSE(read.level);
    // Only the start is compared, because the rest is the JSON parser's own wording.
    EXPECT_TRUE(read.error.starts_with("Level file 'SS0_LV3.json': not valid JSON (")) << read.error;
  }
}

TEST(LevelReaderTest, ReadingAFileLogsItsRefusalOnce) {
  // The capture has to exist before the reads, or their log lines would be missed.
  engine::LogCapture log;
  testing_support::TempDir folder;
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before it is read.
  std::ofstream(folder.path() / "LV_2.json") << R"({"version": 1, "pieces": [{"kind": "ramp"}]})";
  EXPECT_FALSE(LevelReader::Read(folder.path() / "LV_2.json"));
  // This file was never written: a missing file gives an empty result and one log line, just as a
  // faulty one does.
  EXPECT_FALSE(LevelReader::Read(folder.path() / "LV_3.json"));
  EXPECT_EQ(log.Count("Level file 'LV_2.json': pieces[0]: unknown kind \"ramp\""), 1);
  EXPECT_EQ(log.Count("Level file 'LV_3.json': cannot be read"), 1);
}

}  // namespace
}  // namespace scenes
