// AdsManager's formats that stay on screen (the banner and the medium rectangle, on the networks the
// settings choose), the banner's share of the screen, and the app-open ad on a return to the game.
#include <algorithm>

#include "ads/AdNotice.h"
#include "ads/AdsManager.h"
#include "ads/BannerArea.h"
#include "core/UIAnimManager.h"
#include "engine/app/Screen.h"
#include "engine/object/World.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {
namespace {

/// The interface root the safe area is a fraction of: the panel animation's, else the object named
/// "UIManager".
engine::ui::RectTransform* RootRectangle() {
  if (UIAnimManager::RootRectTransform) return UIAnimManager::RootRectTransform.get();
  if (UIAnimManager::instance)
    if (auto* rect = UIAnimManager::instance->GetComponent<engine::ui::RectTransform>()) return rect;
  engine::GameObject* manager = engine::World::Current().Find("UIManager");
  return manager ? manager->GetComponent<engine::ui::RectTransform>() : nullptr;
}

/// The events an app-open attempt ends its loading notice on.
void HideLoadingOnEnd(AdEvent event, AdType) {
  // Only a status that ends the attempt is listed; any other status leaves the notice up. The same
  // callback serves the app-open ad and its interstitial backup.
  switch (event) {
    case AdEvent::LoadNoInternet:
    case AdEvent::LoadTimeOut:
    case AdEvent::ShowFailed:
    case AdEvent::ShowNoInternet:
    case AdEvent::ShowNotAvailable:
    case AdEvent::Close:
      AdNotice::OnHideLoading.Invoke();
      return;
    default:
      return;
  }
}

/// A root rectangle still being laid out reads 0 high; it is waited for this long at most.
constexpr double kRootHeightWaitSeconds = 5;

}  // namespace

void AdsManager::InitBanner() {
  if (!HasInstance()) return;
  AdsManager& self = *instance;
  switch (SettingsAds().useBanner) {
    case AdMediation::IRON:
      if (self.iron) self.iron->BannerInit();
      return;
    case AdMediation::MAX:
      if (self.max) self.max->BannerInit();
      return;
    case AdMediation::ADMOB:
      if (self.admob) self.admob->BannerInit();
      return;
    default:
      return;
  }
}

// The request flag is set before the network is called, because networks consult it when a banner
// finishes loading: a banner still loading now can appear later. While ads are off the flag keeps
// its old value.
void AdsManager::ShowBanner() {
  if (!HasInstance() || IsNotShowAds()) return;
  IsShowBannerRequest = true;
  AdsManager& self = *instance;
  switch (SettingsAds().useBanner) {
    case AdMediation::IRON:
      if (self.iron) self.iron->BannerShow();
      return;
    case AdMediation::ADMOB:
      if (self.admob) self.admob->BannerShow();
      return;
    default:
      return;  // the MAX banner is never displayed
  }
}

// Unlike ShowBanner, this also runs while ads are off for the player. Clearing the request keeps a
// banner that finishes loading later from being treated as wanted.
void AdsManager::HideBanner() {
  if (!HasInstance()) return;
  IsShowBannerRequest = false;
  AdsManager& self = *instance;
  switch (SettingsAds().useBanner) {
    case AdMediation::IRON:
      if (self.iron) self.iron->BannerHide();
      return;
    case AdMediation::ADMOB:
      if (self.admob) self.admob->BannerHide();
      return;
    default:
      return;
  }
}

// Leaves IsShowBannerRequest as it is; only the network's banner is dropped.
void AdsManager::DestroyBanner() {
  if (!HasInstance()) return;
  AdsManager& self = *instance;
  switch (SettingsAds().useBanner) {
    case AdMediation::IRON:
      if (self.iron) self.iron->BannerDestroy();
      return;
    case AdMediation::MAX:
      if (self.max) self.max->BannerDestroy();
      return;
    case AdMediation::ADMOB:
      if (self.admob) self.admob->BannerDestroy();
      return;
    default:
      return;
  }
}

// Hiding the small banner also clears its request, so it stays away until something calls
// ShowBanner again. The position and offset reach AdMob only; MAX is called without them.
void AdsManager::ShowMrec(BannerPos position, AdOffset offsetPosition, bool hideSmallBanner) {
  if (IsNotShowAds() || !HasInstance()) return;
  if (hideSmallBanner) HideBanner();
  IsShowBannerRectangleRequest = true;
  AdsManager& self = *instance;
  if (SettingsAds().useMRec == AdMediation::MAX) {
    if (self.max) self.max->MrecShow();
  } else if (self.admob) {
    self.admob->MrecShow(position, offsetPosition, "default", "default");
  }
}

// Runs while ads are off too. In that case asking for the small banner has no effect, since
// ShowBanner returns before touching its request.
void AdsManager::HideMrec(bool showSmallBanner) {
  if (!HasInstance()) return;
  if (showSmallBanner) ShowBanner();
  IsShowBannerRectangleRequest = false;
  if (SettingsAds().useMRec != AdMediation::MAX && instance->admob) instance->admob->MrecHide();
}

engine::Routine AdsManager::UpdateBannerArea() {
  if (!instance || SettingsAds().useBanner == AdMediation::NONE) co_return;
  co_await engine::WaitForSecondsRealtime{0.125f};
  // Sampled once after the wait, so the placeholders, the reported position and the final
  // DestroyBanner all act on the same answer even if the player's entitlement changes during the
  // height wait.
  const bool off = IsNotShowAds();
  BannerArea::OnPlaceholders.Invoke(!off);
  if (engine::ui::RectTransform* root = RootRectangle()) {
    // The rectangle may be destroyed while the routine is suspended, so it is held through a Ref
    // and tested again after each wait; a raw pointer could dangle.
    const engine::Ref<engine::ui::RectTransform> held(root);
    // Unscaled time keeps the deadline running while the game's time scale is 0.
    const double until = engine::Time::unscaledTime() + kRootHeightWaitSeconds;
    while (held && held->rect().height <= 0 && engine::Time::unscaledTime() < until)
      co_await engine::WaitForSecondsRealtime{0.125f};
    if (held && held->rect().height > 0) {
      const AdsSettings& settings = SettingsAds();
      // The share is a fraction of the root's height: 50 units on a root 2000 high give 0.025. The
      // settings are read only after the placeholders were told and the height is known, so a
      // value measured in between is the one used. With ads off the share is still sent, but with
      // position None.
      BannerArea::OnArea.Invoke(static_cast<float>(settings.customSafeBannerArea) / held->rect().height,
                                off ? BannerPos::None : settings.bannerPosition);
    } else {
      LogWarning("[AdsManager] UpdateBannerArea: the interface root has no height");
    }
  }
  // Reached whether or not a root rectangle was found or got its height.
  if (off) DestroyBanner();
}

// The exception is by type, on whichever network the ad is open. With nothing open the answer is
// false.
bool AdsManager::FullScreenAdOpenOtherThan(AdType except) {
  return std::any_of(openAds_.begin(), openAds_.end(),
                     [except](const auto& ad) { return ad.second != except; });
}

bool AdsManager::IsTimeToShowAdOpen() {
  // Integer division drops the fraction: 29.9 seconds count as 29 and miss a threshold of 30. The
  // initial lastTimeShowAd of minus 600 seconds makes an early check count as a long gap: 10
  // seconds on the clock read as 610.
  const std::int64_t elapsed =
      (engine::Time::unscaledTicks() - lastTimeShowAd) / engine::TimeState::kTicksPerSecond;
  const double threshold = GameConfig().timePlayToShowOpenAd();
  // A medium-rectangle interstitial on screen never holds the app-open ad back.
  isTimeToShowAdOpen = !IsNotShowAds() && !FullScreenAdOpenOtherThan(AdType::MrecInter) &&
                       static_cast<double>(elapsed) >= threshold;
  Log("[AdsManager] IsTimeToShowAdOpen " + std::to_string(elapsed) + "/" + std::to_string(threshold) + " " +
      Name(LastAdType) + " " + Name(LastAdEvent));
  return isTimeToShowAdOpen;
}

void AdsManager::OnApplicationPause(bool paused) {
  Log(std::string("[AdsManager] OnApplicationPause ") + (paused ? "True" : "False"));
  // A false value means the game is back in front. Before initialisation has finished there is no
  // network to ask, so nothing starts.
  if (!paused && IsInit) StartCoroutine(IEShowAdOpen());
}

// Pacing is checked on entry, before the app-open ad and again before the backup, because each
// wait can let another ad open or finish. An app-open ad that was shown and closed restarts the
// gap, which normally rules out the backup.
engine::Routine AdsManager::IEShowAdOpen() {
  co_await engine::EndOfFrame{};
  // Leaving here touches neither the banner nor the loading notice, so a return too soon after an
  // ad changes nothing on screen.
  if (!IsTimeToShowAdOpen()) co_return;
  const GameConfigBase& config = GameConfig();
  // A configured wait of 5 gives the notice 15 seconds; HideLoadingOnEnd normally ends it earlier.
  const float notice = 3 * config.timeToWaitOpenAd();
  Log("[AdsManager] ShowAdOpen timeToWaitOpenAd: " + std::to_string(notice));
  // A wait of 0 or less turns the app-open ad off and leaves only the interstitial backup. The
  // instance is tested again because this code runs after a suspension.
  if (IsTimeToShowAdOpen() && config.timeToWaitOpenAd() > 0 && instance && instance->admob) {
    HideBanner();
    // Passing false matters: true would call ShowBanner and undo the line above.
    HideMrec(false);
    AdNotice::OnLoading.Invoke("Loading... please wait!", notice);
    co_await instance->admob->IEShowAppOpen(HideLoadingOnEnd, "app_open", "default");
    co_await engine::EndOfFrame{};
  }
  Log(std::string("[AdsManager] DEFAULT ShowAdOpen adUseOpenBackup: ") +
      (config.adUseOpenBackup ? "True" : "False") + " InterIsReady: " + (InterIsReady() ? "True" : "False"));
  // Still time: no ad was completed or closed meanwhile.
  if (IsTimeToShowAdOpen() && config.adUseOpenBackup && InterIsReady()) {
    HideBanner();
    HideMrec(false);
    ShowInterstitial(HideLoadingOnEnd, "app_open_inter", "app_open", true);
    co_await engine::EndOfFrame{};
  }
  // Every path past the first pacing check ends here, so the notice is taken down even when no ad
  // was tried or no ending status arrived. ShowBanner then reverses the HideBanner calls above;
  // the medium rectangle is not requested again.
  co_await engine::EndOfFrame{};
  AdNotice::OnHideLoading.Invoke();
  ShowBanner();
}

// Independent of orientation: 1920 by 1080 and 1080 by 1920 both give about 1.78.
float AdsManager::ScreenRatio() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  return std::max(w, h) / std::min(w, h);
}

}  // namespace Base::Ads
