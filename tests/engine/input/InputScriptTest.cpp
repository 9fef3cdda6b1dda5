/*
 * Checks that a JSON list of timed entries is parsed, replayed frame by frame and merged with live
 * input, and that bad scripts are refused with a logged reason. The replay helper parses a script,
 * hands it to the input system and records the driving input after each frame, so tests can
 * compare whole runs. Parsing and loading are also tested alone, without an input system.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/SystemFixture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class InputScriptTest : public testing_support::SystemFixture<InputSystem> {
 protected:
  /// The driving input of each of `frames` frames of `json` replayed from the next frame on.
  std::vector<DrivingInput> Replay(const char* json, int frames) {
    std::optional<InputScript> script = InputScript::Parse(json);
    EXPECT_TRUE(script);
    system().PlayScript(*script);
    std::vector<DrivingInput> seen;
    for (int i = 0; i < frames; ++i) {
      StepFrames();
      seen.push_back(Input::driving());
    }
    return seen;
  }
};

// An entry changes only the fields it names and the others keep their values: the throttle set at
// 0 s is still 1 at 3 s. The exception is enterExit, which is a press and doesn't hold.
constexpr const char* kScript = R"([{"t": 0, "throttle": 1},
                                   {"t": 2.5, "boost": true},
                                   {"t": 3, "enterExit": true, "steer": -0.5},
                                   {"t": 4, "throttle": 0, "boost": false, "brake": 1}])";

TEST_F(InputScriptTest, EntriesTakeEffectOnTheFrameTheirTimeIsReached) {
  std::vector<DrivingInput> frames = Replay(kScript, 300);
  // Frames count from 1, so frame 150 is element 149 and its time is 150 / 60 = 2.5 s.
  auto at = [&](int frame) { return frames[static_cast<std::size_t>(frame - 1)]; };
  EXPECT_EQ(at(1), (DrivingInput{.throttle = 1}));
  EXPECT_EQ(at(149), (DrivingInput{.throttle = 1}));
  EXPECT_EQ(at(150), (DrivingInput{.throttle = 1, .boost = true}));  // 150 frames are exactly 2.5 s
  EXPECT_EQ(at(180), (DrivingInput{.throttle = 1, .steer = -0.5f, .boost = true, .enterExit = true}));
  EXPECT_EQ(at(181), (DrivingInput{.throttle = 1, .steer = -0.5f, .boost = true}));  // a press is one frame
  // At 4 s the last entry clears throttle and boost and sets the brake, while the steer of -0.5
  // from 3 s stays.
  EXPECT_EQ(at(240), (DrivingInput{.steer = -0.5f, .brake = 1}));
  EXPECT_EQ(at(300), at(240));  // the last values hold
  EXPECT_TRUE(system().scriptPlaying());
}

TEST_F(InputScriptTest, ReplayCountsFromItsOwnStartAndRepeatsExactly) {
  std::vector<DrivingInput> first = Replay(kScript, 260);
  // The extra frames and the restart put other activity between the two runs, which must leave no
  // trace in the second.
  StepFrames(37);
  RestartSystem();
  EXPECT_EQ(Replay(kScript, 260), first);
}

TEST_F(InputScriptTest, MergesWithThePlayersKeys) {
  system().InjectKey(KeyCode::LeftArrow, true);
  std::vector<DrivingInput> frames = Replay(R"([{"t": 0, "throttle": 0.5, "steer": 0.25}])", 1);
  EXPECT_EQ(frames[0], (DrivingInput{.throttle = 0.5f, .steer = -1}));  // the stronger steer wins
  // Only the script's share goes away: its throttle drops to 0, while the arrow key is still held
  // and keeps steering at -1.
  system().StopScript();
  StepFrames();
  EXPECT_EQ(Input::driving(), (DrivingInput{.steer = -1}));
}

TEST(InputScriptParse, RefusesMalformedScriptsWithTheReason) {
  struct Case {
    const char* json;
    const char* logged;
  } cases[] = {
      {R"({"t": 0})", "expected a JSON list of entries"},
      {R"([{"t": 0, "throttle": )", "expected a JSON list of entries"},
      {R"([3])", "entry 0 is not an object"},
      {R"([{"throttle": 1}])", "entry 0 needs a time \"t\" from 0 to 10000000 seconds"},
      {R"([{"t": -1}])", "entry 0 needs a time \"t\" from 0 to 10000000 seconds"},
      {R"([{"t": 1e300}])", "entry 0 needs a time \"t\" from 0 to 10000000 seconds"},
      {R"([{"t": 0, "throtle": 1}])", "entry 0 has an unknown field \"throtle\""},
      {R"([{"t": 0, "steer": 1.5}])", "entry 0 \"steer\" is out of range"},
      {R"([{"t": 0, "brake": -0.1}])", "entry 0 \"brake\" is out of range"},
      {R"([{"t": 0, "throttle": "full"}])", "entry 0 \"throttle\" is out of range"},
      {R"([{"t": 0, "boost": 1}])", "entry 0 \"boost\" must be true or false"},
      {R"([{"t": 2}, {"t": 1}])", "entry 1 goes back in time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A new capture for each case keeps a message logged for an earlier script from satisfying
    // this one.
    LogCapture log;
    EXPECT_FALSE(InputScript::Parse(c.json));
    EXPECT_TRUE(log.Contains(std::string("InputScript: ") + c.logged)) << log.Texts().front();
  }
  // An empty list is a valid script with nothing to do.
  EXPECT_TRUE(InputScript::Parse("[]"));
}

TEST(InputScriptFile, LoadsFromDiskAndLogsAMissingFile) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "run.json") << kScript;
  std::optional<InputScript> script = InputScript::LoadFile(dir.path() / "run.json");
  ASSERT_TRUE(script);
  // A single jump to 2.5 s applies both entries due by then, the throttle from 0 s and the boost
  // from 2.5 s.
  EXPECT_EQ(script->Advance(TimeState::ToTicks(2.5)), (DrivingInput{.throttle = 1, .boost = true}));
  LogCapture log;
  EXPECT_FALSE(InputScript::LoadFile(dir.path() / "missing.json"));
  EXPECT_TRUE(log.ContainsFragment("InputScript: cannot read '"));
}

}  // namespace
}  // namespace engine
