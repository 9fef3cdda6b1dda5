/*
 * Chooses a test unit by format, then by whether the platform is an iPhone or, for some formats,
 * an Apple one.
 */
#include "ads/AdmobTestUnits.h"

namespace Base::Ads {

std::string AdmobTestUnit(AdType format, DevicePlatform platform) {
  const bool iphone = platform == DevicePlatform::IPhone;
  // Used for AppOpen and the default only; the other cases look at the iPhone alone.
  const bool apple = iphone || platform == DevicePlatform::Mac;
  switch (format) {
    case AdType::Reward:
      return iphone ? "ca-app-pub-3940256099942544/1712485313" : "ca-app-pub-3940256099942544/5224354917";
    case AdType::InterReward:
      return iphone ? "ca-app-pub-3940256099942544/6978759866" : "ca-app-pub-3940256099942544/5354046379";
    case AdType::Banner:
    case AdType::Mrec:
      return iphone ? "ca-app-pub-3940256099942544/2934735716" : "ca-app-pub-3940256099942544/6300978111";
    case AdType::AppOpen:
      return apple ? "ca-app-pub-3940256099942544/5662855259" : "ca-app-pub-3940256099942544/3419835294";
    // Inter and formats without a case of their own, such as MrecInter, land here.
    default:
      return apple ? "ca-app-pub-3940256099942544/4411468910" : "ca-app-pub-3940256099942544/1033173712";
  }
}

}  // namespace Base::Ads
