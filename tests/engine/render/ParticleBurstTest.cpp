/*
 * Checks the life of a particle burst: launch, gravity, death by age, pausing, repeatable
 * randomness and starting on enable. Play() fills the particle list at once, and stepping the
 * engine's frames then moves and ages the particles by scaled game time.
 */
#include "engine/render/ParticleBurst.h"

#include <gtest/gtest.h>

#include "engine/app/Random.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ParticleBurstTest = testing_support::EngineFixture;

ParticleBurst& MakeBurst(Vector3 at) {
  GameObject& go = CreateGameObject("Burst");
  go.transform().SetPosition(at);
  ParticleBurst& burst = go.AddComponent<ParticleBurst>();
  burst.count = 12;
  burst.lifetime = 0.5f;
  return burst;
}

TEST_F(ParticleBurstTest, FliesOutFallsAndDiesAfterItsLifetime) {
  ParticleBurst& burst = MakeBurst({0, 5, 0});
  burst.spread = 30;
  burst.Play();
  ASSERT_EQ(burst.particles().size(), 12u);
  StepFrames(1);
  for (const auto& p : burst.particles()) {
    EXPECT_GT(p.position.y, 5) << "launched within 30 degrees of up";
    // Launch speed is at least half of the set speed, less what one frame of gravity at 60 frames
    // a second can take away.
    EXPECT_GE(p.velocity.magnitude(), burst.speed * 0.5f - burst.gravity / 60);
  }
  StepFrames(20);
  for (const auto& p : burst.particles()) EXPECT_LT(p.velocity.y, burst.speed) << "gravity pulls";
  EXPECT_TRUE(burst.isPlaying());
  // The 21 frames so far are 0.35 s; another 0.5 s makes 0.85 s, past the 0.5 s lifetime.
  StepSeconds(0.5);
  EXPECT_FALSE(burst.isPlaying());
  burst.Play();
  StepFrames(1);
  ASSERT_TRUE(burst.isPlaying());
  EXPECT_GT(burst.particles().front().age, 0) << "a burst played again flies again";
}

TEST_F(ParticleBurstTest, FollowsScaledTime) {
  ParticleBurst& burst = MakeBurst({});
  burst.Play();
  Time::SetTimeScale(0);
  StepSeconds(2);
  EXPECT_TRUE(burst.isPlaying()) << "paused time freezes the burst";
  EXPECT_EQ(burst.particles().front().age, 0);
}

TEST_F(ParticleBurstTest, SameSeedSameBurstAndTheGameRandomIsUntouched) {
  Random::InitState(7);
  // The first value after seeding. Had either burst drawn from the shared generator, the last
  // check would get a later value of the sequence.
  float expected = Random::value();
  Random::InitState(7);
  ParticleBurst& a = MakeBurst({});
  ParticleBurst& b = MakeBurst({});
  a.Play();
  b.Play();
  StepFrames(5);
  ASSERT_EQ(a.particles().size(), b.particles().size());
  for (std::size_t i = 0; i < a.particles().size(); ++i) {
    EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
  }
  EXPECT_NE(a.particles()[0].position, a.particles()[1].position);
  EXPECT_EQ(Random::value(), expected);
}

TEST_F(ParticleBurstTest, PlayOnEnableStartsWhenEnabled) {
  GameObject& go = CreateGameObject("Burst");
  // Inactive before the component is added, so that playOnEnable is set by the time enabling
  // happens.
  go.SetActive(false);
  ParticleBurst& burst = go.AddComponent<ParticleBurst>();
  burst.playOnEnable = true;
  EXPECT_FALSE(burst.isPlaying());
  go.SetActive(true);
  EXPECT_EQ(burst.particles().size(), static_cast<std::size_t>(burst.count));
}

}  // namespace
}  // namespace engine
