// Stand-in for the platform's tracking-permission prompt (the advertising-tracking authorisation some
// platforms require before attribution starts): the status the player gave, and the request that asks.
//
// Script "RequestAuthorization" (main thread at the next frame by default): success authorises; a failure's
// code picks the refusal (kRestricted restricts, any other code denies); a cancel never answers, as a prompt
// the player leaves open.
#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "sdk/StandIn.h"

namespace sdk::tracking {

enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

std::string_view TrackingStatusName(TrackingStatus status);

class TrackingPermission final : public StandIn {
 public:
  /// The failure code that answers Restricted.
  static constexpr int kRestricted = 1;

  explicit TrackingPermission(ServiceContext& context);

  TrackingStatus status() const { return status_.load(); }
  /// Asks once the status is still NotDetermined; otherwise `done` hears the known status at once.
  void RequestAuthorization(std::function<void(TrackingStatus)> done);

 private:
  std::atomic<TrackingStatus> status_{TrackingStatus::NotDetermined};
};

}  // namespace sdk::tracking
