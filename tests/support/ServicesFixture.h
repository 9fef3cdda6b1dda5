// Engine fixture with the service stand-ins on their built-in settings (every operation succeeds at once
// on its default thread), so each test scripts only what it needs.
#pragma once

#include <memory>

#include "sdk/Services.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class ServicesFixture : public EngineFixture {
 protected:
  ServicesFixture();
  /// Ends the services before the engine.
  void TearDown() override;

  sdk::Services& services() { return *services_; }
  /// Replaces the services with ones on `settings`.
  void RestartServices(sdk::ServiceSettings settings);
  /// Steps `frames` frames, waiting for every worker thread before each frame and after the last, so
  /// worker deliveries are done deterministically, without timing anything.
  void Settle(int frames = 1);
  /// Settles frame by frame until `done` or `maxFrames`; answers whether `done` became true.
  bool SettleUntil(const std::function<bool()>& done, int maxFrames = 600);

 private:
  std::unique_ptr<sdk::Services> services_;
};

}  // namespace testing_support
