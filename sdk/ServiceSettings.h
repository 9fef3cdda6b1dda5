// The stand-ins' defaults, from assets/settings/services.json: a script per operation and each service's
// own values. Identifiers and keys there are placeholders; nothing real is compiled in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/Script.h"
#include "sdk/device/NetworkReachability.h"
#include "sdk/store/StoreSettings.h"

namespace sdk {

struct RemoteConfigSettings {
  /// Empty: remote_config.json in the data folder; else a file path or an http:// URL.
  std::string source;
  /// Fetches that reach the source allowed within the window before the next one is throttled.
  int throttleFetches = 5;
  double throttleWindowSeconds = 3600;
  std::size_t maxBytes = 256 * 1024;
  double timeoutSeconds = 10;
};

struct MessagingSettings {
  /// The registration token delivered once a token handler subscribes.
  std::string token = "placeholder-messaging-token-0000";
};

struct AttributionSettings {
  std::string devKey = "PLACEHOLDERDEVKEY00000";
  std::string appId = "000000000";
  /// The id the service answers for this install.
  std::string attributionId = "0000000000000-0000000";
  /// The conversion data answered after the start, as the service's JSON text.
  std::string conversionData = R"({"af_status":"Organic","is_first_launch":true})";
};

struct DeviceSettings {
  device::NetworkReachability reachability = device::NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string deviceId = "placeholder-device-id-0000";
  std::string advertisingId = "00000000-0000-0000-0000-000000000000";
  std::string model = "Stuntline Test Device";
};

class ServiceSettings {
 public:
  static constexpr const char* kFile = "settings/services.json";
  static constexpr std::size_t kMaxBytes = 1 << 20;

  /// The built-in values: every operation succeeds at once on its own default thread.
  ServiceSettings() = default;
  /// assets/settings/services.json. A missing or malformed file logs one line and answers the built-in
  /// values.
  static ServiceSettings Load();
  static ServiceSettings LoadFile(const std::filesystem::path& path);
  /// Reads a document over the built-in values; throws std::invalid_argument naming the bad key.
  static ServiceSettings Parse(const nlohmann::json& document);

  /// The script of `operation` of `service` when the settings name one.
  const Script* FindScript(std::string_view service, std::string_view operation) const;

  std::map<std::string, std::map<std::string, Script, std::less<>>, std::less<>> scripts;
  RemoteConfigSettings remoteConfig;
  MessagingSettings messaging;
  AttributionSettings attribution;
  DeviceSettings device;
  store::StoreSettings store;
};

}  // namespace sdk
