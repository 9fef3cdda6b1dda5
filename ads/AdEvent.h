// Lifecycle events reported for every ad format; a reward is granted only on ShowSuccess.
#pragma once

#include <cstdint>

namespace Base::Ads {

enum class AdEvent : std::int32_t {
  None = 0,
  LoadRequest = 1,
  LoadAvaiable = 2,
  LoadNotAvaiable = 3,
  LoadNoInternet = 4,
  LoadTimeOut = 5,
  Offer = 6,
  ShowRequest = 7,
  Show = 8,
  ShowFailed = 9,
  /// Shown to completion; for rewarded formats the reward was earned.
  ShowSuccess = 10,
  ShowNoInternet = 11,
  /// Nothing was loaded.
  ShowNotAvailable = 12,
  /// The pacing rule refused it.
  ShowNotTime = 13,
  Click = 14,
  Close = 15,
  Cancel = 16,
  Exception = 17,
};

}  // namespace Base::Ads
