// The game pause an ad on screen holds: taking it remembers the time scale and the audio pause as they
// were and freezes both; giving it back restores exactly those, so an ad never un-pauses a game the
// player had paused. Taking it twice keeps the first memory; giving back an untaken pause does nothing.
#pragma once

namespace Base::Ads {

class AdPause {
 public:
  void Take();
  void GiveBack();
  bool held() const { return held_; }

 private:
  bool held_ = false;
  float timeScale_ = 1;
  bool audioPaused_ = false;
};

}  // namespace Base::Ads
