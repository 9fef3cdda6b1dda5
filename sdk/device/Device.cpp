/*
 * Answers advertising-id requests from the script: the call is recorded and its outcome drawn at
 * once, while the callback runs later through Deliver.
 */
#include "sdk/device/Device.h"

#include "engine/log/Debug.h"
#include "sdk/Redact.h"

namespace sdk::device {

// reachability_ starts from settings_, so settings_ has to stay declared before it.
Device::Device(ServiceContext& context)
    : StandIn("device", context, {{"RequestAdvertisingIdentifierAsync", Delivery::MainNextFrame}}),
      settings_(context.settings.device),
      reachability_(settings_.reachability) {}

void Device::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback done) {
  Record("RequestAdvertisingIdentifierAsync");
  Outcome outcome = script("RequestAdvertisingIdentifierAsync").Next();
  // Returning before Deliver is what keeps a cancel silent: `done` is dropped uncalled.
  if (outcome.result == Outcome::Result::Canceled) return;
  Deliver("RequestAdvertisingIdentifierAsync", outcome, [this, outcome, done = std::move(done)] {
    if (outcome.result == Outcome::Result::Success) {
      engine::Debug::Log("[device] advertising id " + Redact(settings_.advertisingId));
      if (done) done(settings_.advertisingId, true, "");
    } else if (done) {
      done("", false, outcome.message);
    }
  });
}

}  // namespace sdk::device
