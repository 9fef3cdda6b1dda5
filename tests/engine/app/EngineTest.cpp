/*
 * Checks when the engine saves preferences, in what order it calls its systems, and which engine
 * is current once another has gone. The preference test reads the file on disk, because asking
 * Prefs would not prove a save. For the order, recording systems append to one shared list, which
 * is compared whole with an expected list, so a missing, extra or misplaced call fails alike.
 */
#include "engine/app/Engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using EngineTest = testing_support::EngineFixture;
using Calls = std::vector<std::string>;

// A file that does not exist gives an empty string, which the tests use to tell that nothing has
// been saved yet.
std::string ReadPrefsFile(const std::filesystem::path& dir) {
  std::ifstream in(dir / "prefs.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records every hook it is called in as "<name>.<hook>".
class RecordingSystem final : public EngineSystem {
 public:
  // The list is held by reference and shared between systems, so it must outlive them all.
  RecordingSystem(Phase phase, std::string name, Calls& calls)
      : phase_(phase), name_(std::move(name)), calls_(calls) {}
  Phase phase() const override { return phase_; }
  void BeginFrame() override { Record("BeginFrame"); }
  void FixedStep(float) override { Record("FixedStep"); }
  void LateStep() override { Record("LateStep"); }
  void Render() override { Record("Render"); }

 private:
  void Record(const char* hook) { calls_.push_back(name_ + "." + hook); }
  Phase phase_;
  std::string name_;
  Calls& calls_;
};

// `names` called in each of `hooks` in turn.
Calls Expected(const std::vector<const char*>& hooks, const std::vector<const char*>& names) {
  Calls calls;
  // Hooks form the outer loop: every system finishes BeginFrame before the first one gets
  // FixedStep.
  for (const char* hook : hooks)
    for (const char* name : names) calls.push_back(std::string(name) + "." + hook);
  return calls;
}

TEST_F(EngineTest, PreferencesAreSavedWhenTheApplicationPausesAndQuits) {
  Prefs::SetInt("RateCount", 3);
  EXPECT_EQ(ReadPrefsFile(dataDir().path()), "");
  engine().SetPaused(true);
  EXPECT_NE(ReadPrefsFile(dataDir().path()).find("\"RateCount\""), std::string::npos);
  engine().SetPaused(false);
  // Set after the pause has ended, so only the save made on quitting can bring this key into the
  // file.
  Prefs::SetInt("isRate", 1);
  engine().Quit();
  EXPECT_NE(ReadPrefsFile(dataDir().path()).find("\"isRate\""), std::string::npos);
}

class EngineSystemsTest : public EngineTest {
 protected:
  // Added out of order on purpose; the two render systems share a phase.
  EngineSystemsTest() {
    for (RecordingSystem* s : {&renderA, &audio, &interface, &renderB, &input}) engine().AddSystem(*s);
  }
  // The systems are members of this fixture, so they are removed while both they and the engine
  // still exist.
  void TearDown() override {
    for (RecordingSystem* s : {&renderA, &audio, &interface, &renderB, &input}) engine().RemoveSystem(*s);
    EngineTest::TearDown();
  }

  // Declared before the systems, so it is constructed first and destroyed last.
  Calls calls;
  RecordingSystem renderA{Phase::Render, "renderA", calls};
  RecordingSystem audio{Phase::Audio, "audio", calls};
  RecordingSystem interface { Phase::Interface, "interface", calls };
  RecordingSystem renderB{Phase::Render, "renderB", calls};
  RecordingSystem input{Phase::Input, "input", calls};
};

TEST_F(EngineSystemsTest, SystemsRunByPhaseAndInTheOrderAddedWithinOne) {
  // One step of 1/60 s holds exactly one fixed step, so each hook appears once per system.
  engine().Step(1.0 / 60);
  EXPECT_EQ(calls, Expected({"BeginFrame", "FixedStep", "LateStep", "Render"},
                            {"input", "audio", "interface", "renderA", "renderB"}));
}

TEST_F(EngineSystemsTest, AFrameNotDrawnRunsEverythingButRender) {
  engine().StepWithoutDrawing(1.0 / 60);
  EXPECT_EQ(calls, Expected({"BeginFrame", "FixedStep", "LateStep"},
                            {"input", "audio", "interface", "renderA", "renderB"}));
  EXPECT_EQ(engine().time().frameCount, 1);
}

TEST_F(EngineTest, EnginesMayGoInTheOrderTheyWereMade) {
  auto second = std::make_unique<Engine>();
  EXPECT_EQ(Engine::TryGet(), second.get());
  // The older engine goes first. Its shutdown must leave the current pointers alone, as they
  // already belong to the second.
  ShutDownEngine();
  EXPECT_EQ(Engine::TryGet(), second.get());
  EXPECT_EQ(World::TryCurrent(), &second->world());
  EXPECT_EQ(TimeState::current(), &second->time());
  second.reset();
  EXPECT_EQ(Engine::TryGet(), nullptr) << "no engine is left to be current";
  EXPECT_EQ(World::TryCurrent(), nullptr);
  EXPECT_EQ(TimeState::current(), nullptr);
  EXPECT_EQ(PhysicsWorld::current(), nullptr);
  EXPECT_EQ(TweenManager::current(), nullptr);
}

}  // namespace
}  // namespace engine
