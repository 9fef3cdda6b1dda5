// The short player notices of the ads manager ("Video not ready, please try again...!") and its loading
// overlay ("Time to show ADs... please wait!", the app-open wait), raised for the ad presentation screen
// to draw; nothing is drawn while no one listens.
#pragma once

#include <string>

#include "engine/event/Event.h"

namespace Base::Ads {

class AdNotice {
 public:
  /// (text, seconds shown).
  static inline engine::Event<const std::string&, float> OnNotice;
  /// (text, seconds shown at most): the overlay with a spinner, hidden early by OnHideLoading.
  static inline engine::Event<const std::string&, float> OnLoading;
  static inline engine::Event<> OnHideLoading;
};

}  // namespace Base::Ads
