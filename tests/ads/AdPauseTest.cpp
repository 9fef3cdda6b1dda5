// The game pause the full-screen ads hold together: frozen while any holds it, restored exactly once the
// last hold is given back, whatever the order.
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdPause.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "tests/support/SystemFixture.h"

namespace Base::Ads {
namespace {

// The silent mixer holds the audio pause.
class AdPauseTest : public testing_support::SystemFixture<engine::AudioMixer> {};

bool Frozen() {
  return engine::Time::timeScale() == 0 && engine::AudioListener::pause();
}

TEST_F(AdPauseTest, TheGameComesBackAsItWasOnlyWhenTheLastHolderGivesBack) {
  const AdPause::Holder video{AdMediation::IRON, AdType::Reward};
  const AdPause::Holder inter{AdMediation::ADMOB, AdType::Inter};
  const AdPause::Holder appOpen{AdMediation::ADMOB, AdType::AppOpen};
  struct Case {
    const char* name;
    std::vector<AdPause::Holder> takes;
    std::vector<AdPause::Holder> givesBack;
  } cases[] = {
      {"the second closes first", {video, inter}, {inter, video}},
      {"the first closes first", {video, appOpen}, {video, appOpen}},
      {"three, one taken twice", {inter, video, inter, appOpen}, {video, appOpen, inter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(0.5f);
    engine::AudioListener::SetPause(false);
    AdPause pause;
    for (const AdPause::Holder& holder : c.takes) pause.Take(holder);
    for (std::size_t i = 0; i + 1 < c.givesBack.size(); ++i) {
      pause.GiveBack(c.givesBack[i]);
      pause.GiveBack(c.givesBack[i]);  // a hold it no longer has
      EXPECT_TRUE(Frozen()) << i;
    }
    pause.GiveBack(c.givesBack.back());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(engine::AudioListener::pause());
  }
}

TEST_F(AdPauseTest, ReleaseEndsEveryHoldAtOnceAndLaterGiveBacksChangeNothing) {
  const AdPause::Holder video{AdMediation::IRON, AdType::Reward};
  engine::Time::SetTimeScale(0.5f);
  AdPause pause;
  pause.Take(video);
  pause.Take({AdMediation::ADMOB, AdType::AppOpen});
  pause.Release();
  EXPECT_FALSE(pause.held());
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_FALSE(engine::AudioListener::pause());
  engine::Time::SetTimeScale(0.25f);  // the player's own change
  pause.GiveBack(video);
  EXPECT_EQ(engine::Time::timeScale(), 0.25f);
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Base::Ads
