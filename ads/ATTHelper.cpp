/*
 * Runs the start-up sequence that ends in starting attribution. DOCheckATT is the entry: it awaits
 * AskTracking on an iPhone only, then finds the service through the static instance that Awake
 * registered. Both routines are static, so without a created helper the waits and the prompt still
 * run and just the start of attribution is left out.
 */
#include "ads/ATTHelper.h"

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "sdk/Services.h"

namespace Base::Ads {

void ATTHelper::Awake() {
  instance = *this;
  if (!appsFlyerHelper) {
    if (Base::AppsFlyerHelper* found = gameObject().GetComponent<Base::AppsFlyerHelper>())
      appsFlyerHelper = *found;
  }
}

Base::AppsFlyerHelper* ATTHelper::AppsFlyerHelper() {
  ATTHelper* helper = instance.get();
  return helper ? helper->appsFlyerHelper.get() : nullptr;
}

engine::Routine ATTHelper::AskTracking() {
  sdk::Services* services = sdk::Services::TryGet();
  if (services == nullptr) co_return;
  // Shared with the answer, which may come after this routine gave up waiting.
  auto answered = std::make_shared<bool>(false);
  services->tracking().RequestAuthorization([answered](sdk::tracking::TrackingStatus status) {
    *answered = true;
    engine::Debug::Log("[ATT] tracking " + std::string(sdk::tracking::TrackingStatusName(status)));
  });
  // Measured in game time, unlike the unscaled limit in AdmobAdObject::WaitForLoad. Asked at 2.0,
  // the wait ends on the first frame at or after 7.0 unless an answer comes earlier.
  const double until = engine::Time::time() + kPromptWait;
  while (!*answered && engine::Time::time() < until) co_await engine::NextFrame{};
  if (!*answered) engine::Debug::LogWarning("[ATT] tracking prompt unanswered: attribution starts anyway");
}

engine::Routine ATTHelper::DOCheckATT() {
  co_await engine::WaitForSeconds{0.1f};
  if (AdsManager::platform == DevicePlatform::IPhone) co_await AskTracking();
  if (Base::AppsFlyerHelper* helper = AppsFlyerHelper()) helper->StartSDK();
  co_await engine::WaitForSeconds{0.1f};
}

}  // namespace Base::Ads
