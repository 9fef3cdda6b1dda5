/*
 * Checks the operations that find tweens by their target object, and the delayed calls that run on
 * the same machinery. Tweens are tied to a GameObject with SetTarget, then completed, killed or
 * orphaned by destroying that object, and the probes show which callbacks ran. The last test
 * drives DelayedCall through changes of the time scale.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::TweenProbe;

class TweenTargetTest : public testing_support::EngineFixture {};

TEST_F(TweenTargetTest, ByTargetCompletingRunsCompletionCallbacksAndKillingDoesNot) {
  struct Case {
    const char* name;
    std::function<int(GameObject&)> act;
    bool completes;
  };
  const Case cases[] = {
      {"Complete", [](GameObject& t) { return Tweens::Complete(Ref(t)); }, true},
      {"Kill completing", [](GameObject& t) { return Tweens::Kill(Ref(t), true); }, true},
      {"Kill", [](GameObject& t) { return Tweens::Kill(Ref(t)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& panel = world().CreateGameObject("Panel");
    GameObject& other = world().CreateGameObject("Other");
    TweenProbe fade, slide, bystander;
    int delayedCalls = 0;
    fade.To(10, 1).SetTarget(Ref(panel));
    // An endless loop has no natural end, so completing it has to finish the current loop, which
    // leaves the value at 10.
    slide.To(10, 1).SetLoops(-1).SetTarget(Ref(panel));
    DelayedCall(1, [&] { ++delayedCalls; }).SetTarget(Ref(panel));
    TweenHandle untouched = bystander.To(10, 10).SetTarget(Ref(other));
    StepFrames(15);
    ASSERT_TRUE(Tweens::IsTweening(Ref(panel)));

    // The count covers both tweens and the delayed call, but not the tween on the other object.
    EXPECT_EQ(c.act(panel), 3);
    StepFrames(60);
    for (const TweenProbe* p : {&fade, &slide}) {
      EXPECT_EQ(p->completes, c.completes ? 1 : 0);
      EXPECT_EQ(p->kills, 1);
      // 15 of 60 frames have run, so a plain kill leaves 10 * 15/60 = 2.5.
      EXPECT_FLOAT_EQ(p->value, c.completes ? 10 : 2.5f);
    }
    EXPECT_EQ(delayedCalls, c.completes ? 1 : 0);
    EXPECT_FALSE(Tweens::IsTweening(Ref(panel)));
    EXPECT_EQ(bystander.kills, 0);
    EXPECT_TRUE(untouched.IsActive());
    // This tween lasts 10 s and its setter writes to a probe local to the loop body, so it must
    // not live on into the next case.
    untouched.Kill();
  }
}

TEST_F(TweenTargetTest, KillAllReachesEveryTween) {
  TweenProbe a, b;
  a.To(10, 1);
  b.To(10, 1).SetTarget(Ref(world().CreateGameObject("Panel")));
  StepFrames(1);
  EXPECT_EQ(Tweens::KillAll(), 2);
  EXPECT_EQ(a.kills + b.kills, 2);
  EXPECT_EQ(a.completes + b.completes, 0);
  EXPECT_EQ(Tweens::KillAll(true), 0);
}

TEST_F(TweenTargetTest, TweenOfADestroyedObjectIsKilledAndItsSetterNeverRunsAgain) {
  GameObject& panel = world().CreateGameObject("Panel");
  TweenProbe probe, paused;
  TweenHandle h = probe.To(10, 1).SetTarget(Ref(panel));
  paused.To(10, 1).SetTarget(Ref(panel)).Pause();
  StepFrames(10);
  const int sets = probe.sets;
  DestroyImmediate(panel);
  // No frame is stepped in between: destroying the target kills its tweens at once, and the paused
  // one with them.
  EXPECT_FALSE(h.IsActive());
  StepFrames(60);
  EXPECT_EQ(probe.sets, sets);
  EXPECT_EQ(probe.kills, 1);
  EXPECT_EQ(probe.completes, 0);
  EXPECT_EQ(paused.kills, 1);
}

TEST_F(TweenTargetTest, TargetDestroyedByAnEarlierTweenInTheSameFrameIsNotRun) {
  GameObject& panel = world().CreateGameObject("Panel");
  TweenProbe closer, probe;
  // Created first, so it runs before `probe` in each frame. On the tenth frame it destroys the
  // panel before `probe` has its turn, which leaves nine setter calls.
  closer.To(1, 10.0f / 60.0f).OnComplete([&] { DestroyImmediate(panel); });
  probe.To(10, 1).SetTarget(Ref(panel));
  StepFrames(10);
  EXPECT_EQ(probe.sets, 9);
  EXPECT_EQ(probe.kills, 1);
}

TEST_F(TweenTargetTest, DelayedCallIgnoringTimeScaleRunsOnTimeWhileTimeIsStopped) {
  Time::SetTimeScale(0);
  int realtime = 0;
  int scaled = 0;
  // Without the third argument a delayed call ignores the time scale, so this one fires on frame
  // 60 even though scaled time stands still.
  DelayedCall(1, [&] { ++realtime; });
  DelayedCall(
      1, [&] { ++scaled; }, /*ignoreTimeScale*/ false);
  StepFrames(59);
  EXPECT_EQ(realtime, 0);
  StepFrames(1);
  EXPECT_EQ(realtime, 1);
  StepFrames(600);
  EXPECT_EQ(realtime, 1);
  EXPECT_EQ(scaled, 0);

  // The 660 frames at scale 0 added nothing to the scaled call, so it still needs its full 60
  // frames.
  Time::SetTimeScale(1);
  StepFrames(59);
  EXPECT_EQ(scaled, 0);
  StepFrames(1);
  EXPECT_EQ(scaled, 1);
}

}  // namespace
}  // namespace engine
