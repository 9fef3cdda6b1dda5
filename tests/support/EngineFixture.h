// GoogleTest fixture for tests that need a running engine: a fresh engine and world, a temporary data
// folder (prefs and saves go there), a log capture, a manual clock, and helpers to step frames and seconds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/app/Clock.h"
#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/log/LogCapture.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;
  /// Ends the engine before the test's own members go, so their OnDisable/OnDestroy may touch them.
  void TearDown() override;

  engine::Engine& engine() { return *engine_; }
  engine::World& world() { return engine_->world(); }
  engine::LogCapture& log() { return log_; }
  engine::ManualClock& clock() { return clock_; }
  const TempDir& dataDir() const { return dataDir_; }

  /// Steps `n` headless frames of 1/60 s.
  void StepFrames(int n = 1);
  /// Steps the frames that make up `seconds`.
  void StepSeconds(double seconds);
  /// Steps until `done` or `maxFrames`; answers whether `done` became true.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  /// Ends the engine now (OnApplicationQuit, OnDisable, OnDestroy run), for tests of shutdown.
  void ShutDownEngine();

 private:
  TempDir dataDir_;
  engine::LogCapture log_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
