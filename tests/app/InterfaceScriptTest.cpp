/*
 * Parses interface scripts, JSON lists of timed entries, and checks both halves of the result.
 * Actions such as clicks, taps and keys come out as a list of typed entries, while throttle and
 * steering go to a separate driving script made from the same text. A script that breaks a rule
 * gives no result at all, and the reason is read from the log. The last test covers the key names
 * that a key entry may use.
 */
#include "app/InterfaceScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "app/KeyNames.h"
#include "engine/app/Time.h"
#include "engine/log/LogCapture.h"

namespace app {
namespace {

using engine::TimeState;

TEST(InterfaceScriptTest, ReadsEveryActionInOrderWithTheDrivingFieldsAlongside) {
  std::optional<InterfaceScript> script = InterfaceScript::Parse(R"([
      {"t": 0, "throttle": 1},
      {"t": 1, "click": "MainMenu/Buttons/BtnPlay"},
      {"t": 1.5, "tap": [640, 100], "steer": -0.5},
      {"t": 2, "key": "Escape"},
      {"t": 3, "autopilot": false},
      {"t": 3, "language": "fr"},
      {"t": 4, "screenshot": "pictures/home.png"},
      {"t": 6}])");
  ASSERT_TRUE(script);
  const auto& entries = script->entries();
  // Eight entries are written but six carry an action: the first holds only throttle and the last
  // only a time.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(std::get<InterfaceScript::Click>(entries[0].action).path, "MainMenu/Buttons/BtnPlay");
  // The index is the entry's place in the JSON list, not in this shorter one. The click is the
  // first action yet has index 1, so messages can point at what the script's writer sees.
  EXPECT_EQ(entries[0].index, 1u);
  EXPECT_EQ(entries[0].ticks, TimeState::ToTicks(1));
  EXPECT_EQ(std::get<InterfaceScript::Tap>(entries[1].action).point.y, 100);
  EXPECT_EQ(std::get<InterfaceScript::Key>(entries[2].action).key, engine::KeyCode::Escape);
  EXPECT_FALSE(std::get<InterfaceScript::Autopilot>(entries[3].action).on);
  EXPECT_EQ(std::get<InterfaceScript::Language>(entries[4].action).language, "fr");
  EXPECT_EQ(std::get<InterfaceScript::Screenshot>(entries[5].action).file, "pictures/home.png");
  EXPECT_TRUE(script->takesPictures());
  // The run lasts to the last entry, one without an action included.
  EXPECT_EQ(script->endTicks(), TimeState::ToTicks(6));
  // The driving fields reach the input system's script, the tap's steering included.
  engine::InputScript driving = script->driving();
  EXPECT_EQ(driving.Advance(TimeState::ToTicks(1.6)).steer, -0.5f);
  // The throttle was set at 0 s and no later entry changes it, so it still holds at 1.7 s.
  EXPECT_EQ(driving.Advance(TimeState::ToTicks(1.7)).throttle, 1.0f);
}

TEST(InterfaceScriptTest, RefusesAMalformedScriptNamingTheEntryAndTheReason) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Each script breaks one rule and is paired with the message expected for it. The first lacks
  // its closing bracket; 1e999 does not fit a double, which counts as not being JSON. Entries are
  // counted from 0, so the second one is named as entry 1. With two actions in an entry, the
  // message names the extra one.
  const Case cases[] = {
      {R"([{"t": 0, "click": "A"})", "InterfaceScript: the script is not JSON"},
      {R"([{"t": 1e999, "click": "A"}])", "InterfaceScript: the script is not JSON"},
      {R"({"t": 0, "click": "A"})", "InterfaceScript: expected a JSON list of entries"},
      {R"([{"t": 0, "jump": true}])", "InterfaceScript: entry 0 has an unknown field \"jump\""},
      {R"([{"t": 0}, {"t": 1, "click": "A", "key": "Escape"}])",
       "InterfaceScript: entry 1 names more than one action (\"key\" too)"},
      {R"([{"t": 0, "click": ""}])", "InterfaceScript: entry 0 \"click\" needs a non-empty text"},
      {R"([{"t": 0, "key": "Esc"}])", "InterfaceScript: entry 0 \"key\" needs a key name"},
      {R"([{"t": 0, "tap": [1]}])", "InterfaceScript: entry 0 \"tap\" needs a point [x, y]"},
      {R"([{"t": 0, "autopilot": "on"}])", "InterfaceScript: entry 0 \"autopilot\" must be true or false"},
      // Times and driving values are checked by the driving script, for the same entry.
      {R"([{"t": 2, "click": "A"}, {"t": 1, "click": "B"}])", "InputScript: entry 1 goes back in time"},
      {R"([{"click": "A"}])", "InputScript: entry 0 needs a time"},
      {R"([{"t": 0, "click": "A", "throttle": 3}])", "InputScript: entry 0 \"throttle\" is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A new capture for each case, so that a message logged for an earlier script cannot satisfy
    // the check for this one.
    engine::LogCapture log;
    EXPECT_FALSE(InterfaceScript::Parse(c.script));
    EXPECT_TRUE(log.ContainsFragment(c.error));
  }
}

TEST(InterfaceScriptTest, NamesKeysAsTheKeyCodesAreNamed) {
  // Names must match exactly: case counts, function keys run from F1 to F12 without a leading
  // zero, and Alpha needs its digit. Mouse buttons are not keys here, and an empty name gives no
  // key.
  const std::pair<const char*, std::optional<engine::KeyCode>> cases[] = {
      {"A", engine::KeyCode::A},
      {"Z", engine::KeyCode::Z},
      {"Alpha0", engine::KeyCode::Alpha0},
      {"Alpha9", engine::KeyCode::Alpha9},
      {"F1", engine::KeyCode::F1},
      {"F12", engine::KeyCode::F12},
      {"Return", engine::KeyCode::Return},
      {"RightArrow", engine::KeyCode::RightArrow},
      {"a", std::nullopt},
      {"F13", std::nullopt},
      {"F01", std::nullopt},
      {"Alpha", std::nullopt},
      {"Mouse0", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
}

}  // namespace
}  // namespace app
