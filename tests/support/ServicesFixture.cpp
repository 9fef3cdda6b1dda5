/*
 * Ties a set of services to the engine fixture and joins their workers around each stepped frame.
 */
#include "tests/support/ServicesFixture.h"

namespace testing_support {

ServicesFixture::ServicesFixture() : services_(std::make_unique<sdk::Services>(sdk::ServiceSettings{})) {}

void ServicesFixture::TearDown() {
  services_.reset();
  EngineFixture::TearDown();
}

void ServicesFixture::RestartServices(sdk::ServiceSettings settings) {
  // Ends the old set first; assignment alone would construct the new one while it still lived.
  services_.reset();
  services_ = std::make_unique<sdk::Services>(std::move(settings));
}

void ServicesFixture::Settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    services_->scheduler().JoinWorkers();
    StepFrames(1);
  }
  services_->scheduler().JoinWorkers();
}

bool ServicesFixture::SettleUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    services_->scheduler().JoinWorkers();
    if (done()) return true;
    StepFrames(1);
  }
  // The last frame may have started work, so `done` gets one final check.
  services_->scheduler().JoinWorkers();
  return done();
}

}  // namespace testing_support
