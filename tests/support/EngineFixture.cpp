/*
 * Points the process-wide data folder and clock at the fixture's own, then starts an engine on top
 * of them. The destructor ends the engine first, while both are still in place, and undoes them
 * afterwards. The stepping helpers dereference the engine, so they must not be called after
 * ShutDownEngine or TearDown.
 */
#include "tests/support/EngineFixture.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"

namespace testing_support {

using namespace std::chrono;

EngineFixture::EngineFixture()
    // 2026-06-01 12:00:00 local: a fixed date so date-dependent code is reproducible.
    : clock_(engine::DateTime{
          duration_cast<milliseconds>(local_days{year{2026} / June / 1}.time_since_epoch() + hours(12))}) {
  engine::DataFolder::SetOverride(dataDir_.path());
  engine::Clock::Install(&clock_);
  engine_ = std::make_unique<engine::Engine>();
}

EngineFixture::~EngineFixture() {
  // Does nothing when TearDown or ShutDownEngine has already ended the engine.
  engine_.reset();
  engine::Clock::Install(nullptr);
  engine::Prefs::Close();
  engine::SaveStore::Close();
  engine::DataFolder::ClearOverride();
}

void EngineFixture::TearDown() {
  engine_.reset();
}

void EngineFixture::StepFrames(int n) {
  engine::HeadlessRunner(*engine_).RunFrames(n);
}

void EngineFixture::StepSeconds(double seconds) {
  engine::HeadlessRunner(*engine_).RunSeconds(seconds);
}

bool EngineFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return engine::HeadlessRunner(*engine_).RunUntil(done, maxFrames);
}

void EngineFixture::ShutDownEngine() {
  engine_.reset();
}

}  // namespace testing_support
