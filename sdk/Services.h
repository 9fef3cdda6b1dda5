// The stand-ins for the outside services, created together over one recorder and one callback scheduler:
// analytics, remote configuration, messaging, attribution (with its ad-revenue module), the device, the
// two ad networks (ironSource, AdMob), the app store and its in-app review.
// One Services is current at a time (like the engine); it needs a running engine.
#pragma once

#include "engine/util/CurrentInstance.h"
#include "sdk/CallRecorder.h"
#include "sdk/CallbackScheduler.h"
#include "sdk/ServiceSettings.h"
#include "sdk/StandIn.h"
#include "sdk/ads/IronSource.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/device/Device.h"
#include "sdk/messaging/Messaging.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "sdk/review/Review.h"
#include "sdk/store/Store.h"
#include "sdk/tracking/TrackingPermission.h"

namespace sdk {

class Services {
 public:
  /// Joins the current engine's frame loop.
  explicit Services(ServiceSettings settings = ServiceSettings::Load());
  /// Joins every worker thread and drops undelivered callbacks before the stand-ins go.
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  /// The current Services; logs an error and terminates when there is none.
  static Services& Get();
  static Services* TryGet() { return engine::CurrentInstance<Services>::get(); }

  analytics::Analytics& analytics() { return analytics_; }
  remoteconfig::RemoteConfig& remoteConfig() { return remoteConfig_; }
  messaging::Messaging& messaging() { return messaging_; }
  attribution::Attribution& attribution() { return attribution_; }
  attribution::AdRevenue& adRevenue() { return attribution_.adRevenue(); }
  device::Device& device() { return device_; }
  ads::IronSource& ironSource() { return ironSource_; }
  ads::MobileAds& mobileAds() { return mobileAds_; }
  store::Store& store() { return store_; }
  consent::ConsentInformation& consent() { return consent_; }
  tracking::TrackingPermission& tracking() { return tracking_; }
  review::Review& review() { return review_; }

  CallRecorder& recorder() { return recorder_; }
  CallbackScheduler& scheduler() { return scheduler_; }
  const ServiceSettings& settings() const { return settings_; }

 private:
  engine::CurrentInstance<Services> current_{this};
  const ServiceSettings settings_;
  CallRecorder recorder_;
  CallbackScheduler scheduler_;
  ServiceContext context_{recorder_, scheduler_, settings_};
  device::Device device_{context_};
  analytics::Analytics analytics_{context_};
  remoteconfig::RemoteConfig remoteConfig_{context_, device_};
  messaging::Messaging messaging_{context_};
  attribution::Attribution attribution_{context_};
  ads::IronSource ironSource_{context_};
  ads::MobileAds mobileAds_{context_};
  store::Store store_{context_};
  consent::ConsentInformation consent_{context_};
  tracking::TrackingPermission tracking_{context_};
  review::Review review_{context_};
};

}  // namespace sdk
