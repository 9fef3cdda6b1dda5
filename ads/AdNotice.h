// The short player notices of the ads manager ("Video not ready, please try again...!"), raised for the
// ad presentation screen to draw; nothing is drawn while no one listens.
#pragma once

#include <string>

#include "engine/event/Event.h"

namespace Base::Ads {

class AdNotice {
 public:
  /// (text, seconds shown); the loading notice is the one raised for AdEvent::Show.
  static inline engine::Event<const std::string&, float> OnNotice;
};

}  // namespace Base::Ads
