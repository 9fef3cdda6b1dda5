// Starts the attribution service and, at its first conversion-data answer (success or failure), its
// ad-revenue module; forwards every messaging token as the uninstall-tracking token. Lines carry the
// "[AppsFlyer] " prefix; keys and tokens are logged redacted.
//
// Threads: the service's callbacks and the token handler may come on any thread; they only log, call the
// service and set the atomic started flag, through state shared with them so they outlive the component.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace Base {

class AppsFlyerHelper : public engine::Behaviour {
 public:
  static constexpr int kAttWaitSeconds = 60;

  // Set by scene assembly, as an editor would.
  bool isDebug = false;
  bool getConversionData = true;

  bool isAppsFlyerAdRevenueStarted() const { return adRevenueStarted_->load(); }
  /// The developer key and app id of the services settings (placeholders in the shipped file).
  static std::string devKey();
  static std::string appID();

  /// Asks the service to wait for the tracking authorisation and subscribes to messaging tokens.
  void Start() override;
  void OnDestroy() override;

  void StartSDK();
  void onConversionDataSuccess(const std::string& data);
  void onConversionDataFail(const std::string& error);
  static void onAppOpenAttribution(const std::string& data);
  static void onAppOpenAttributionFailure(const std::string& error);
  static void OnTokenReceived(const std::string& token);
  /// Logs and ends after 0.1 s; asks for nothing.
  static engine::Routine RequestAuthorization();

 private:
  std::shared_ptr<std::atomic<bool>> adRevenueStarted_ = std::make_shared<std::atomic<bool>>(false);
  engine::ScopedConnection tokenConnection_;
};

}  // namespace Base
