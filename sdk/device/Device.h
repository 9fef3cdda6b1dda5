// Stand-in for the platform's device facts: network reachability, the device's unique identifier, its model
// and the advertising identifier. The values are placeholders from the settings.
//
// Threads: every getter may be called from any thread. The advertising-id answer comes on the main thread
// at the next frame by default (script "RequestAdvertisingIdentifierAsync").
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "sdk/StandIn.h"
#include "sdk/device/NetworkReachability.h"

namespace sdk::device {

class Device final : public StandIn {
 public:
  /// advertisingId, trackingEnabled, error (empty on success).
  using AdvertisingIdCallback = std::function<void(const std::string&, bool, const std::string&)>;

  explicit Device(ServiceContext& context);

  NetworkReachability reachability() const { return reachability_.load(); }
  /// Tests switch the network off and on.
  void SetReachability(NetworkReachability reachability) { reachability_.store(reachability); }
  const std::string& deviceUniqueIdentifier() const { return settings_.deviceId; }
  const std::string& deviceModel() const { return settings_.model; }

  /// Success answers the advertising id with tracking enabled; a failure answers an empty id, tracking off
  /// and the outcome's message; a cancel never answers.
  void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback done);

 private:
  const DeviceSettings settings_;
  std::atomic<NetworkReachability> reachability_;
};

}  // namespace sdk::device
