// An AdMob medium rectangle (a 300 × 250 banner) that walks a list of units: loaded within a time-out,
// placed at a position with an offset inside the safe area, shown and hidden there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobAdObject.h"
#include "ads/BannerPlacement.h"
#include "ads/BannerPos.h"

namespace sdk::ads {
class BannerView;
}

namespace Base::Ads {

class AdmobMrec : public AdmobAdObject {
 public:
  /// The outcome of a load, with the banner (none after a failure).
  using Result = std::function<void(const std::shared_ptr<sdk::ads::BannerView>&, AdEvent)>;

  BannerPos adPosition = BannerPos::TopCenter;
  AdOffset adPositionOffset;
  std::string mrecAdUnitId;
  std::size_t mrecAdUnitIdIndex = 0;
  std::vector<std::string> mrecAdUnitIdList;
  bool isReady = false;

  AdmobMrec() : AdmobMrec("ADMOB MREC", AdType::Mrec) {}

  /// Loaded, and its banner exists.
  bool isCanShowAd() const { return isReady && ad_ != nullptr; }
  const std::shared_ptr<sdk::ads::BannerView>& ad() const { return ad_; }
  /// Keeps `list` as the units to walk; its first entry is the unit while none is set. Nothing while ads
  /// are off for the player.
  void InitAd(std::vector<std::string> list);
  /// Loads at the current position.
  engine::Routine IELoadAd(Result result, std::string adUnitId, std::string placement, std::string item,
                           float timeOut);
  /// Loads a banner at `position` moved by `offset`; a non-empty `adUnitId` is loaded instead of the
  /// list's. `result` hears the outcome once, a time-out included.
  engine::Routine IELoadAd(Result result, BannerPos position, AdOffset offset, std::string adUnitId,
                           std::string placement, std::string item, float timeOut);
  void ShowAd();
  void ShowAd(BannerPos position, AdOffset offset);
  void HideAd();
  void DestroyAd() override;

 protected:
  AdmobMrec(std::string tag, AdType type) : AdmobAdObject(std::move(tag), type) {}
  /// A loaded rectangle shows at once when the manager wants one on screen.
  virtual bool ShowWhenLoaded() const;

 private:
  const std::string& reportedUnit() const override { return mrecAdUnitId; }
  /// Puts the banner where the position and offset say.
  void Place();
  void OnLoaded();
  void OnLoadFailed(const std::string& error, double started, float timeOut);

  std::shared_ptr<sdk::ads::BannerView> ad_;
  /// Tells the banner of the latest load from those dropped before it.
  std::uint64_t load_ = 0;
  Result loading_;
};

}  // namespace Base::Ads
