#include "ads/AdPause.h"

#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"

namespace Base::Ads {

void AdPause::Take() {
  if (held_) return;
  held_ = true;
  timeScale_ = engine::Time::timeScale();
  audioPaused_ = engine::AudioListener::pause();
  engine::Time::SetTimeScale(0);
  engine::AudioListener::SetPause(true);
}

void AdPause::GiveBack() {
  if (!held_) return;
  held_ = false;
  engine::Time::SetTimeScale(timeScale_);
  engine::AudioListener::SetPause(audioPaused_);
}

}  // namespace Base::Ads
