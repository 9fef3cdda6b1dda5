/*
 * Keeps the holders in a set and touches the engine only when that set goes from empty to
 * non-empty or back.
 */
#include "ads/AdPause.h"

#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"

namespace Base::Ads {

void AdPause::Take(Holder holder) {
  const bool first = holders_.empty();
  // The insert comes before the test of first: a second ad must be recorded, yet must not save the
  // already frozen values over the originals.
  if (!holders_.insert(holder).second || !first) return;
  timeScale_ = engine::Time::timeScale();
  audioPaused_ = engine::AudioListener::pause();
  engine::Time::SetTimeScale(0);
  engine::AudioListener::SetPause(true);
}

void AdPause::GiveBack(Holder holder) {
  if (holders_.erase(holder) == 0 || !holders_.empty()) return;
  Restore();
}

void AdPause::Release() {
  if (holders_.empty()) return;
  holders_.clear();
  Restore();
}

void AdPause::Restore() {
  engine::Time::SetTimeScale(timeScale_);
  engine::AudioListener::SetPause(audioPaused_);
}

}  // namespace Base::Ads
