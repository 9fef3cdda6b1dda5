// Stand-in for the advertising-consent service: the device's consent status, the update of the consent
// information for a request, the consent form and the reset of what the service stored.
//
// Scripts (main thread at the next frame by default):
// - "Update": success sets the status its code names (kKeepStatus leaves it, else a ConsentStatus value);
//   a failure answers its message and changes nothing; a cancel never answers.
// - "LoadForm": success loads the form and, when consent was required, records the player's answer as
//   obtained; a failure answers its message; a cancel never answers.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/StandIn.h"

namespace sdk::consent {

enum class ConsentStatus { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };

std::string_view ConsentStatusName(ConsentStatus status);

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  bool debugGeographyEnabled = false;
  std::vector<std::string> testDeviceHashedIds;
};

/// A completion: the error's message, none on success.
using ConsentCallback = std::function<void(const std::optional<std::string>& error)>;

class ConsentInformation final : public StandIn {
 public:
  /// The "Update" success code that leaves the status as it is.
  static constexpr int kKeepStatus = 0;

  explicit ConsentInformation(ServiceContext& context);

  ConsentStatus status() const { return status_.load(); }
  /// Obtained or not required.
  bool CanRequestAds() const;
  /// Test driver: the status the device starts from (as stored by an earlier run).
  void SetStatus(ConsentStatus status) { status_.store(status); }

  void Update(const ConsentRequest& request, ConsentCallback done);
  void LoadForm(ConsentCallback done);
  /// Forgets the stored status at once.
  void Reset();

 private:
  std::atomic<ConsentStatus> status_{ConsentStatus::Unknown};
};

}  // namespace sdk::consent
