#include "services/AppsFlyerHelper.h"

#include "engine/resources/Resources.h"

#include "engine/log/Debug.h"
#include "sdk/Redact.h"
#include "sdk/Services.h"

namespace Base {
namespace {

using engine::Debug::Log;
using engine::Debug::LogError;

void StartAdRevenue(std::atomic<bool>& started, bool debug) {
  if (started.exchange(true)) return;
  sdk::attribution::AdRevenue& adRevenue = sdk::Services::Get().adRevenue();
  adRevenue.SetIsDebug(debug);
  adRevenue.Start();
  Log("[AppsFlyer] AppsFlyerAdRevenue Start");
}

// The conversion answers, shared by the members and the listener the service holds.
void ConversionSuccess(std::atomic<bool>& started, bool debug, const std::string& data) {
  Log("[AppsFlyer] onConversionDataSuccess " + data);
  StartAdRevenue(started, debug);
}

void ConversionFail(std::atomic<bool>& started, bool debug, const std::string& error) {
  LogError("[AppsFlyer] onConversionDataFail: " + error);
  StartAdRevenue(started, debug);
}

}  // namespace

namespace {
// The key and the store id live in the ads settings asset, read here as data: the ads folder sits above
// this one, so its record type is out of reach, but the file is the one place the values are kept.
std::string AdsSettingsText(const char* field) {
  std::optional<nlohmann::json> settings = engine::Resources::LoadJson("settings/AdsSettingsAsset");
  if (!settings || !settings->contains(field) || !(*settings)[field].is_string()) {
    LogError(std::string("[AppsFlyer] The ads settings hold no ") + field);
    return "";
  }
  return (*settings)[field].get<std::string>();
}
}  // namespace

std::string AppsFlyerHelper::devKey() {
  return AdsSettingsText("AppsFlyerDevKey");
}

std::string AppsFlyerHelper::appID() {
  return AdsSettingsText("AppleAppId");
}

void AppsFlyerHelper::Start() {
  sdk::Services& services = sdk::Services::Get();
  services.attribution().WaitForAttUserAuthorizationWithTimeoutInterval(kAttWaitSeconds);
  tokenConnection_ = services.messaging().AddTokenReceived(&AppsFlyerHelper::OnTokenReceived);
}

void AppsFlyerHelper::OnDestroy() {
  tokenConnection_ = {};
}

void AppsFlyerHelper::StartSDK() {
  sdk::attribution::Attribution& attribution = sdk::Services::Get().attribution();
  attribution.SetIsDebug(isDebug);
  sdk::attribution::ConversionListener listener;
  if (getConversionData) {
    // The service may answer after this component is gone: the handlers hold only the shared flag.
    const bool debug = isDebug;
    listener.onConversionDataSuccess = [started = adRevenueStarted_, debug](const std::string& data) {
      ConversionSuccess(*started, debug, data);
    };
    listener.onConversionDataFail = [started = adRevenueStarted_, debug](const std::string& error) {
      ConversionFail(*started, debug, error);
    };
    listener.onAppOpenAttribution = &AppsFlyerHelper::onAppOpenAttribution;
    listener.onAppOpenAttributionFailure = &AppsFlyerHelper::onAppOpenAttributionFailure;
  }
  attribution.InitSdk(devKey(), appID(), std::move(listener));
  attribution.StartSdk();
  if (isDebug) Log("[AppsFlyer] StartSDK AppleAppId: " + appID());
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& data) {
  ConversionSuccess(*adRevenueStarted_, isDebug, data);
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
  ConversionFail(*adRevenueStarted_, isDebug, error);
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& data) {
  Log("[AppsFlyer] onAppOpenAttribution " + data);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
  LogError("[AppsFlyer] onAppOpenAttributionFailure: " + error);
}

void AppsFlyerHelper::OnTokenReceived(const std::string& token) {
  Log("[AppsFlyer] OnTokenReceived DeviceToken " + sdk::Redact(token));
  sdk::Services::Get().attribution().UpdateServerUninstallToken(token);
}

engine::Routine AppsFlyerHelper::RequestAuthorization() {
  Log("[AppsFlyer] RequestAuthorization...");
  co_await engine::WaitForSeconds{0.1f};
}

}  // namespace Base
