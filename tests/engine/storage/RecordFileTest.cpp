/*
 * Checks how records travel from C++ structs to CBOR and back, and what is reported when the bytes
 * do not fit. STUNTLINE_RECORD ties a struct to a `$type` tag and a field list, which encoding,
 * decoding and JSON text all follow. Most damage tests start from the graph of MakeGame(), change
 * its document through EditedGame() or cut its bytes, then decode the result. A refused record
 * answers an empty optional and logs where it went wrong, so loops over cases clear the captured
 * log before each decode.
 */
#include "engine/storage/RecordFile.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <limits>

#include "engine/log/LogCapture.h"
#include "engine/storage/JsonWriter.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The values leave a gap on purpose of the tests: a stored mode is the enumerator's number, so
// City must appear as 2 and not as its position 1.
enum class Mode { Ramp = 0, City = 2 };

struct Item {
  std::string id;
  int price = 0;
  bool owned = false;
};
// The quoted name is the `$type` tag in the stored data. It is independent of the C++ name, so
// renaming the struct leaves existing files readable, while changing the tag makes them fail to
// read.
STUNTLINE_RECORD(Item, "ItemData", id, price, owned)

struct Vehicle : Item {
  float grip = 1;
  Mode mode = Mode::Ramp;
};
// A derived record is one flat map: the fields of Item sit beside grip and mode under the single
// tag "VehicleData", with no nested map for the base.
STUNTLINE_RECORD_DERIVED(Vehicle, Item, "VehicleData", grip, mode)

struct Profile {
  std::string name = "YOU";
  std::vector<int> playCounts;
  std::vector<float> lapTimes;
};
STUNTLINE_RECORD(Profile, "UserData", name, playCounts, lapTimes)

struct Game {
  // The four members below cover the ways a record can hold others: by shared pointer, by
  // optional, by value in a list and by pointer in a list, where an entry may be null.
  std::shared_ptr<Profile> userData;
  std::optional<Item> featured;
  std::vector<Vehicle> vehicleDatas;
  std::vector<std::shared_ptr<Item>> wheelDatas;
  double version = 1;
};
STUNTLINE_RECORD(Game, "GameData", userData, featured, vehicleDatas, wheelDatas, version)

Vehicle MakeVehicle(std::string id, int price, float grip, Mode mode) {
  Vehicle v;
  v.id = std::move(id);
  v.price = price;
  v.owned = true;
  v.grip = grip;
  v.mode = mode;
  return v;
}

// Builds the reference graph. Values such as version 2.5 and the second grip 1.5 differ from the
// defaults of 1, so a field that was not read shows up. `featured` stays empty, `lapTimes` has no
// entries and the second wheel is null, which covers the absent values too.
Game MakeGame() {
  Game g;
  g.userData = std::make_shared<Profile>(Profile{"Ada", {3, 0, 12}, {}});
  g.vehicleDatas = {MakeVehicle("car_1", 0, 0.75f, Mode::Ramp), MakeVehicle("car_2", 900, 1.5f, Mode::City)};
  g.wheelDatas = {std::make_shared<Item>(Item{"wheel_1", 50, true}), nullptr};
  g.version = 2.5;
  return g;
}

// The CBOR of `MakeGame()` after `edit` changed its document.
std::string EditedGame(const std::function<void(Json&)>& edit) {
  // Going through the encoder first means the result differs from valid bytes only by what `edit`
  // changed, so a failure can be pinned on that change.
  Json document = Json::from_cbor(RecordFile::Encode(MakeGame()));
  edit(document);
  std::string bytes;
  Json::to_cbor(document, bytes);
  return bytes;
}

std::string Bytes(std::initializer_list<unsigned> values) {
  std::string bytes;
  // The cast keeps values above 0x7f as raw bytes, and appending them one by one lets a zero byte
  // stay inside the string instead of ending it.
  for (unsigned v : values) bytes += static_cast<char>(v);
  return bytes;
}

// `dir` has to stay declared before `file`, because the initializer of `file` uses its path.
class RecordFileTest : public testing::Test {
 protected:
  testing_support::TempDir dir;
  fs::path file = dir.path() / "game.gd";
  LogCapture log;
};

TEST_F(RecordFileTest, RecordsAreTaggedMapsOfTheirFields) {
  EXPECT_EQ(Json::from_cbor(RecordFile::Encode(Item{"wheel_2", 75, false})),
            (Json{{"$type", "ItemData"}, {"id", "wheel_2"}, {"price", 75}, {"owned", false}}));
  // The tag is that of the derived type, although three of the fields are declared in Item.
  EXPECT_EQ(Json::from_cbor(RecordFile::Encode(MakeVehicle("car_9", 1, 2.0f, Mode::City))),
            (Json{{"$type", "VehicleData"},
                  {"id", "car_9"},
                  {"price", 1},
                  {"owned", true},
                  {"grip", 2.0},
                  {"mode", 2}}));
}

// Two routes to JSON must agree: WriteText() writes the text directly, ToJson() builds a tree that
// JsonWriter then prints. Both texts are parsed before comparing, so spacing and key order play no
// part.
TEST_F(RecordFileTest, RecordTextHoldsTheValueToJsonBuilds) {
  Game game = MakeGame();
  // This text needs both an escaped quote and a replacement for a byte that is not UTF-8. The NaN
  // below has no JSON number either, so both routes must treat these alike.
  game.featured = Item{"quote\" and \xff invalid", -7, false};
  game.vehicleDatas[0].grip = std::numeric_limits<float>::quiet_NaN();
  std::string text;
  record::WriteText(game, text);
  const Json tree = record::ToJson(game);
  EXPECT_EQ(Json::parse(text), Json::parse(JsonWriter::Write(tree)));
  // Parsed objects compare equal in any key order, so the order is checked on the raw text: the
  // tag comes first, then the fields as the record lists them.
  EXPECT_TRUE(text.starts_with(R"({"$type":"GameData","userData":{"$type":"UserData","name":"Ada")")) << text;
}

TEST_F(RecordFileTest, GraphWithListsAndNullReferencesRoundTrips) {
  ASSERT_TRUE(RecordFile::Write(file, MakeGame()));
  std::optional<Game> read = RecordFile::Read<Game>(file);
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->userData);
  EXPECT_EQ(read->userData->name, "Ada");
  EXPECT_EQ(read->userData->playCounts, (std::vector<int>{3, 0, 12}));
  // An optional that was empty when written comes back empty, not as an Item with default values.
  EXPECT_FALSE(read->featured);
  ASSERT_EQ(read->vehicleDatas.size(), 2u);
  EXPECT_EQ(read->vehicleDatas[1].id, "car_2");
  EXPECT_EQ(read->vehicleDatas[1].price, 900);
  EXPECT_TRUE(read->vehicleDatas[1].owned);
  EXPECT_EQ(read->vehicleDatas[1].grip, 1.5f);
  EXPECT_EQ(read->vehicleDatas[1].mode, Mode::City);
  ASSERT_EQ(read->wheelDatas.size(), 2u);
  ASSERT_TRUE(read->wheelDatas[0]);
  EXPECT_EQ(read->wheelDatas[0]->id, "wheel_1");
  // A null entry keeps its place in the list, so the indexes of later entries would not shift.
  EXPECT_EQ(read->wheelDatas[1], nullptr);
  EXPECT_EQ(read->version, 2.5);

  // The second file swaps what is absent: now userData is null and featured is set. It also
  // overwrites an existing file, and none of this may log anything.
  Game other;
  other.featured = Item{"paint_4", 10, false};
  ASSERT_TRUE(RecordFile::Write(file, other));
  read = RecordFile::Read<Game>(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->userData, nullptr);
  ASSERT_TRUE(read->featured);
  EXPECT_EQ(read->featured->id, "paint_4");
  EXPECT_TRUE(read->vehicleDatas.empty());
  EXPECT_TRUE(log.Lines().empty());
}

// The file is well-formed but carries another tag. Two layers report it: RecordFile gives the
// mismatch, then AtomicFile says that it kept the unreadable file under a new name. What follows
// ".corrupt-" is not fixed here, so that line is compared by its start.
TEST_F(RecordFileTest, FileWrittenAsAnotherTypeAnswersNone) {
  ASSERT_TRUE(RecordFile::Write(file, Profile{}));
  EXPECT_EQ(RecordFile::Read<Game>(file).has_value(), false);
  const std::vector<std::string> lines = log.Texts();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "RecordFile: " + file.string() + ": expected a \"GameData\" record, found \"UserData\"");
  EXPECT_TRUE(lines[1].starts_with("AtomicFile: " + file.string() + " cannot be read; kept as " +
                                   file.string() + ".corrupt-"));
}

// One bad field refuses the whole record. The reason starts with the path to the field, such as
// "vehicleDatas[0].price", and has no path when the outermost record is at fault.
TEST_F(RecordFileTest, DamagedFieldAnswersNoneNamingWhere) {
  struct Case {
    std::function<void(Json&)> edit;
    std::string reason;
  };
  // The numeric cases hold valid CBOR numbers that do not fit the C++ field: 10000000000 is above
  // the int maximum of 2147483647, and 1e300 is above the largest float, about 3.4e38.
  const Case cases[] = {
      {[](Json& d) { d["userData"]["$type"] = "GameData"; },
       "userData: expected a \"UserData\" record, found \"GameData\""},
      {[](Json& d) { d["vehicleDatas"][1]["$type"] = "ItemData"; },
       "vehicleDatas[1]: expected a \"VehicleData\" record, found \"ItemData\""},
      {[](Json& d) { d["wheelDatas"][0].erase("$type"); },
       "wheelDatas[0]: expected a \"ItemData\" record, found an object without a $type tag"},
      {[](Json& d) { d.erase("$type"); },
       "expected a \"GameData\" record, found an object without a $type tag"},
      {[](Json& d) { d["vehicleDatas"][0]["price"] = "cheap"; },
       "vehicleDatas[0].price: expected an integer, found string"},
      {[](Json& d) { d["vehicleDatas"][0]["price"] = 10000000000; },
       "vehicleDatas[0].price: integer out of range: 10000000000"},
      {[](Json& d) { d["vehicleDatas"][0]["grip"] = 1e300; },
       "vehicleDatas[0].grip: number out of range: 1e+300"},
      {[](Json& d) { d["vehicleDatas"][0]["owned"] = 1; },
       "vehicleDatas[0].owned: expected a boolean, found number"},
      {[](Json& d) { d["userData"]["playCounts"][2] = nullptr; },
       "userData.playCounts[2]: expected an integer, found null"},
      {[](Json& d) {
         // Null inside a list of floats refuses the record, unlike null in a single float field,
         // which only warns and keeps the default.
         d["userData"]["lapTimes"] = {41.5, nullptr};
       },
       "userData.lapTimes[1]: expected a number, found null"},
      {[](Json& d) { d["userData"]["lapTimes"] = {std::numeric_limits<double>::quiet_NaN()}; },
       "userData.lapTimes[0]: expected a finite number, found NaN"},
      {[](Json& d) { d["wheelDatas"] = Json::object(); }, "wheelDatas: expected a list, found object"},
      {[](Json& d) { d["featured"] = 4; }, "featured: expected a \"ItemData\" record, found number"},
      {[](Json& d) { d["version"] = "2.5"; }, "version: expected a number, found string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    log.Clear();
    // The second argument names the source in the log. Without it the message says "record bytes",
    // as the tests of raw bytes below expect.
    EXPECT_EQ(RecordFile::Decode<Game>(EditedGame(c.edit), "game.gd").has_value(), false);
    // Comparing the whole list also proves that one fault gives exactly one line.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"RecordFile: game.gd: " + c.reason});
  }
}

// JSON writes NaN and infinities as null, CBOR keeps them: either way a float field that lost its number
// keeps its default, with a warning, and the rest of the record still reads.
TEST_F(RecordFileTest, FloatFieldWithoutANumberKeepsItsDefault) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const std::pair<Json, const char*> cases[] = {
      {Json(nullptr), "null"},
      {Json(std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {Json(kInf), "infinity"},
      {Json(-kInf), "-infinity"},
  };
  for (const auto& [stored, kind] : cases) {
    SCOPED_TRACE(kind);
    log.Clear();
    std::optional<Game> read = RecordFile::Decode<Game>(EditedGame([&](Json& d) {
      // Both a float inside a nested record and a double in the outer one lose their number. Their
      // previous values, 1.5 and 2.5, differ from the defaults, so a result of 1 can only be the
      // default.
      d["vehicleDatas"][1]["grip"] = stored;
      d["version"] = stored;
    }));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->vehicleDatas[1].grip, 1.0f);
    EXPECT_EQ(read->vehicleDatas[1].price, 900);
    EXPECT_EQ(read->vehicleDatas[0].grip, 0.75f);
    EXPECT_EQ(read->version, 1.0);
    // The warnings name the record that owns the field, not the path to it. The vehicle's comes
    // first because vehicleDatas is listed before version.
    EXPECT_EQ(
        log.Texts(),
        (std::vector<std::string>{
            fmt::format("Record \"VehicleData\": grip holds {}, not a number; it keeps its default", kind),
            fmt::format("Record \"GameData\": version holds {}, not a number; it keeps its default", kind)}));
  }
}

TEST_F(RecordFileTest, OlderFileWithoutANewFieldKeepsItsDefaultAndUnknownFieldsAreIgnored) {
  std::optional<Game> read = RecordFile::Decode<Game>(EditedGame([](Json& d) {
    d["vehicleDatas"][0].erase("grip");
    // The unknown field holds a list of mixed kinds, which shows that its content is not checked
    // against any type.
    d["vehicleDatas"][0]["retired"] = Json::array({1, "x"});
    d.erase("version");
  }));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->vehicleDatas[0].grip, 1.0f);
  EXPECT_EQ(read->vehicleDatas[0].id, "car_1");
  EXPECT_EQ(read->version, 1.0);
}

TEST_F(RecordFileTest, TruncatedBytesAnswerNone) {
  const std::string bytes = RecordFile::Encode(MakeGame());
  // Cuts from nothing at all to one missing byte. The reported position equals the number of bytes
  // kept, since the end of the input is where the scan stops: keeping one byte gives "truncated at
  // byte 1".
  for (std::size_t keep :
       {std::size_t{0}, std::size_t{1}, bytes.size() / 4, bytes.size() / 2, bytes.size() - 1}) {
    SCOPED_TRACE(keep);
    log.Clear();
    EXPECT_EQ(RecordFile::Decode<Game>(bytes.substr(0, keep)).has_value(), false);
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{fmt::format("RecordFile: record bytes: truncated at byte {}", keep)});
  }
}

TEST_F(RecordFileTest, BytesThatAreNotARecordAnswerNone) {
  const std::string record = RecordFile::Encode(Item{});
  // Several of these are well-formed CBOR and are still refused, as a record has to be a single
  // map with text keys and nothing after it. That is why "plain integer" and "stray byte after the
  // record" stand beside plain text.
  const std::pair<const char*, std::string> cases[] = {
      {"text", "hello, world"},
      {"JSON", R"({"$type": "ItemData"})"},
      {"stray byte after the record", record + '\0'},
      {"tagged item", Bytes({0xc1, 0x00})},
      {"indefinite-length map", Bytes({0xbf, 0xff})},
      {"map with an integer key", Bytes({0xa1, 0x01, 0x02})},
      {"plain integer", Bytes({0x18, 0x2a})},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    log.Clear();
    EXPECT_EQ(RecordFile::Decode<Item>(bytes).has_value(), false);
    // The reasons differ by case, so only the count and the prefix are checked. The assertion on
    // the count also protects the index on the next line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("RecordFile: record bytes: "));
  }
}

// Declared lengths and counts are checked against the bytes present before nlohmann sees them: a few hostile
// bytes must not reserve gigabytes (AddressSanitizer aborts on such an allocation) or recurse off the stack.
TEST_F(RecordFileTest, HostileSizesAnswerNoneBeforeParsing) {
  // In the first four cases the declared size goes past the end, and the reported position is the
  // length of the input, as in the first one with its 10 bytes. The others hit fixed limits:
  // 100000 levels against 64, 2^21 = 2097152 items against 1048576, and one byte more than
  // kMaxBytes. The 2097152 bytes for the items are really present, so the item limit has to refuse
  // them.
  const std::pair<std::string, std::string> cases[] = {
      {Bytes({0x9b, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xf6}), "truncated at byte 10"},
      {Bytes({0xbb, 0x40, 0, 0, 0, 0, 0, 0, 0, 0x61, 0x61}), "truncated at byte 11"},
      {Bytes({0xa1, 0x61, 0x61, 0x7a, 0xff, 0xff, 0xff, 0xff, 0x00}), "truncated at byte 9"},
      {Bytes({0x5b, 0x40, 0, 0, 0, 0, 0, 0, 0}), "truncated at byte 9"},
      {std::string(100000, '\x81') + '\xf6', "nested deeper than 64 levels"},
      {Bytes({0x9a, 0x00, 0x20, 0x00, 0x00}) + std::string(std::size_t{1} << 21, '\xf6'),
       "more than 1048576 items"},
      {std::string(RecordFile::kMaxBytes + 1, '\xf6'), "larger than the limit of 16777216 bytes"},
  };
  for (const auto& [bytes, reason] : cases) {
    SCOPED_TRACE(reason);
    log.Clear();
    EXPECT_EQ(RecordFile::Decode<Game>(bytes).has_value(), false);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"RecordFile: record bytes: " + reason});
  }
}

TEST_F(RecordFileTest, DamagedFileIsReadFromBackup) {
  Game first = MakeGame();
  first.version = 1;
  ASSERT_TRUE(RecordFile::Write(file, first));
  // The second write moves the first version into the backup. The two differ in version, 1 against
  // 2.5, which tells below which copy was read.
  ASSERT_TRUE(RecordFile::Write(file, MakeGame()));
  // Half a file fails as truncated, so Read() has to turn to the backup.
  fs::resize_file(file, fs::file_size(file) / 2);

  std::optional<Game> read = RecordFile::Read<Game>(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->version, 1.0);
  EXPECT_TRUE(log.ContainsFragment("RecordFile: " + file.string() + ": truncated"));
  EXPECT_TRUE(log.ContainsFragment("reading " + AtomicFile::BackupPath(file).string()));
}

}  // namespace
}  // namespace engine
