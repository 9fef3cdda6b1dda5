/*
 * Plays the permission prompt from a script and keeps the given answer in status_, which turns
 * later requests into immediate replies.
 */
#include "sdk/tracking/TrackingPermission.h"

namespace sdk::tracking {

std::string_view TrackingStatusName(TrackingStatus status) {
  switch (status) {
    case TrackingStatus::NotDetermined:
      return "NotDetermined";
    case TrackingStatus::Restricted:
      return "Restricted";
    case TrackingStatus::Denied:
      return "Denied";
    case TrackingStatus::Authorized:
      return "Authorized";
  }
  // Reached only by a value outside the enum, such as an integer 7 cast to it.
  return "NotDetermined";
}

TrackingPermission::TrackingPermission(ServiceContext& context)
    : StandIn("tracking", context, {{"RequestAuthorization", Delivery::MainNextFrame}}) {}

void TrackingPermission::RequestAuthorization(std::function<void(TrackingStatus)> done) {
  Record("RequestAuthorization");
  if (status() != TrackingStatus::NotDetermined) {
    if (done) done(status());
    return;
  }
  const Outcome outcome = script("RequestAuthorization").Next();
  // Nothing is stored, so the status stays NotDetermined and a later request asks again.
  if (outcome.result == Outcome::Result::Canceled) return;
  const TrackingStatus answer = outcome.result == Outcome::Result::Success ? TrackingStatus::Authorized
                                : outcome.code == kRestricted              ? TrackingStatus::Restricted
                                                                           : TrackingStatus::Denied;
  // The status changes only when this runs, and before done is called, so done can read status();
  // a request made earlier still draws its own outcome.
  Deliver("RequestAuthorization", outcome, [this, answer, done = std::move(done)] {
    status_.store(answer);
    if (done) done(answer);
  });
}

}  // namespace sdk::tracking
