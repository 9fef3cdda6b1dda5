// The game pause the full-screen ads on screen hold together: the first hold remembers the time scale and
// the audio pause as they were and freezes both; they come back exactly when the last hold is given back,
// so a second ad over the first keeps the game frozen and an ad never un-pauses a game the player had
// paused. Each ad (network and format) holds at most once: taking again, or giving back a hold it does
// not have, changes nothing.
#pragma once

#include <set>
#include <utility>

#include "ads/AdMediation.h"
#include "ads/AdType.h"

namespace Base::Ads {

class AdPause {
 public:
  using Holder = std::pair<AdMediation, AdType>;

  void Take(Holder holder);
  void GiveBack(Holder holder);
  /// Every hold ends at once, as when the ads go with their manager.
  void Release();
  bool held() const { return !holders_.empty(); }

 private:
  void Restore();

  std::set<Holder> holders_;
  float timeScale_ = 1;
  bool audioPaused_ = false;
};

}  // namespace Base::Ads
