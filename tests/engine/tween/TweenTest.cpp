/*
 * Pins down the timing and values of single tweens: which frame they start and end on, where they
 * sit in the frame, and how delay, loops, pause, easing and relative ends shape the value. Most
 * tests start a linear tween through a TweenProbe, step a known number of frames of 1/60 s and
 * compare the value with one worked out by hand. The last test covers handles whose tween is gone.
 * Ends are often compared exactly, since a finished tween must land on its end value and not
 * merely near it.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/app/Time.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/World.h"
#include "tests/engine/tween/TweenProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::TweenProbe;

class TweenTest : public testing_support::EngineFixture {
 protected:
  TweenProbe probe;
};

TEST_F(TweenTest, EndsOnTheFrameItsDurationSays) {
  struct Case {
    float duration;
    int frames;
  };
  // Frames are duration * 60. Neither 1/60 nor durations such as 0.1 and 1/3 are exact in binary
  // floats, so summed frame times could end a tween one frame early or late; checking the frame
  // before the end as well catches both.
  for (Case c : {Case{0.5f, 30}, Case{0.1f, 6}, Case{1.0f / 3.0f, 20}, Case{2.0f, 120}}) {
    SCOPED_TRACE(c.duration);
    TweenProbe p;
    TweenHandle h = p.To(10, c.duration);
    StepFrames(c.frames - 1);
    EXPECT_TRUE(h.IsActive());
    EXPECT_LT(p.value, 10);
    StepFrames(1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(p.value, 10.0f);
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(p.kills, 1);
  }
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueThenCurrent) {
  TweenHandle h = probe.To(10, 0.5f).SetDelay(0.5f);
  StepFrames(29);
  EXPECT_EQ(probe.starts, 0);
  EXPECT_EQ(probe.sets, 0);
  EXPECT_EQ(h.Elapsed(), 0);
  // Changed one frame before the 30-frame delay runs out. The start value is read when the tween
  // starts, not when it is created, so it runs from 4.
  probe.value = 4;
  StepFrames(16);
  EXPECT_EQ(probe.starts, 1);
  // 45 frames less the 30 of delay leave 15 of the tween's 30: 4 + 6 * 0.5 = 7. Elapsed leaves the
  // delay out and reads 0.25 s.
  EXPECT_FLOAT_EQ(probe.value, 7);
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.25f);
}

TEST_F(TweenTest, AdvancesAfterUpdateAndBeforeLateUpdate) {
  // Records the value as seen in each phase of the frame. The tween gains 1 per frame, so after
  // one frame Update must have seen 0 and LateUpdate 1.
  struct Watcher : Behaviour {
    const float* value = nullptr;
    float seenInUpdate = -1;
    float seenInLateUpdate = -1;
    void Update() override { seenInUpdate = *value; }
    void LateUpdate() override { seenInLateUpdate = *value; }
  };
  auto& watcher = world().CreateGameObject("Watcher").AddComponent<Watcher>();
  watcher.value = &probe.value;
  probe.To(10, 10.0f / 60.0f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(watcher.seenInUpdate, 0);
  EXPECT_FLOAT_EQ(watcher.seenInLateUpdate, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledOnesFreeze) {
  TweenProbe unscaled;
  TweenHandle scaledHandle = probe.To(1, 0.5f);
  // SetUpdate(true) puts this tween on unscaled time.
  TweenHandle unscaledHandle = unscaled.To(1, 0.5f).SetUpdate(true);
  Time::SetTimeScale(0);
  StepFrames(30);
  EXPECT_EQ(unscaled.value, 1.0f);
  EXPECT_FALSE(unscaledHandle.IsActive());
  EXPECT_EQ(probe.value, 0.0f);
  EXPECT_TRUE(scaledHandle.IsActive());

  // At half speed 30 frames count as 15, half of the 0.5 s tween. The 15 frames at full speed that
  // follow supply the rest.
  Time::SetTimeScale(0.5f);
  StepFrames(30);
  EXPECT_FLOAT_EQ(probe.value, 0.5f);
  Time::SetTimeScale(1);
  StepFrames(15);
  EXPECT_EQ(probe.value, 1.0f);
  EXPECT_FALSE(scaledHandle.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoOrCarryOn) {
  // 0 to 10 over one second (60 frames).
  struct Case {
    LoopType type;
    int loops;
    int frames;
    float expected;
    bool active;
  };
  // Whole loops are taken off first, then the rest is placed in the current loop. Yoyo at frame
  // 105 is 45 frames into its way back: 10 - 7.5 = 2.5. Incremental at frame 615 has ten loops
  // behind it and 15 frames of the next: 100 + 2.5. Yoyo at frame 675 is in its twelfth loop, a
  // backward one: 10 - 2.5 = 7.5.
  const Case cases[] = {
      {LoopType::Restart, 3, 30, 5, true},        {LoopType::Restart, 3, 90, 5, true},
      {LoopType::Restart, 3, 180, 10, false},     {LoopType::Yoyo, 2, 90, 5, true},
      {LoopType::Yoyo, 2, 105, 2.5f, true},       {LoopType::Yoyo, 2, 120, 0, false},
      {LoopType::Yoyo, 3, 180, 10, false},        {LoopType::Incremental, 3, 90, 15, true},
      {LoopType::Incremental, 3, 180, 30, false}, {LoopType::Restart, -1, 615, 2.5f, true},
      {LoopType::Yoyo, -1, 675, 7.5f, true},      {LoopType::Incremental, -1, 615, 102.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", loops " << c.loops
                                    << ", frame " << c.frames);
    TweenProbe p;
    TweenHandle h = p.To(10, 1).SetLoops(c.loops, c.type);
    StepFrames(c.frames);
    EXPECT_NEAR(p.value, c.expected, 1e-4f);
    EXPECT_EQ(h.IsActive(), c.active);
    EXPECT_EQ(p.completes, c.active ? 0 : 1);
    // The unfinished cases would otherwise keep writing to a probe that dies with this loop pass.
    h.Kill();
  }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
  struct Case {
    LoopType type;
    float expected;
  };
  for (Case c : {Case{LoopType::Restart, 10}, Case{LoopType::Yoyo, 0}, Case{LoopType::Incremental, 20}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    TweenProbe p;
    TweenHandle h = p.To(10, 1).SetLoops(-1, c.type);
    // 75 frames is a quarter into the second loop. That loop ends at 10 for Restart, back at 0 for
    // Yoyo, and at 10 + 10 for Incremental.
    StepFrames(75);
    h.Complete();
    EXPECT_FLOAT_EQ(p.value, c.expected);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(p.completes, 1);
    EXPECT_EQ(p.kills, 1);
  }
}

TEST_F(TweenTest, PausedTweenHoldsItsValueUntilPlayed) {
  TweenHandle h = probe.To(10, 1);
  StepFrames(30);
  h.Pause();
  StepFrames(30);
  EXPECT_FLOAT_EQ(probe.value, 5);
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  // The 30 paused frames do not count, so the tween still has the second half of its second to
  // run.
  h.Play();
  StepFrames(30);
  EXPECT_EQ(probe.value, 10.0f);
  EXPECT_EQ(probe.completes, 1);
}

TEST_F(TweenTest, TweensEachKindOfValueToItsExactEnd) {
  // Chosen so that a + (b - a) * 1 misses b in floats.
  Vector3 position{0.3f, 0.7f, 0.9f};
  Color color{0.3f, 0.7f, 0.9f, 0.9f};
  int count = 0;
  Tweens::To([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{0.1f, 0.2f, 0.2f}, 0.5f);
  Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{0.1f, 0.2f, 0.2f, 0.2f}, 0.5f);
  // Linear is set because the default ease would give another value after two frames; 250 * 2/30
  // is 16.67.
  Tweens::To([&] { return count; }, [&](int v) { count = v; }, 250, 0.5f).SetEase(Ease::Linear);
  StepFrames(2);
  EXPECT_EQ(count, 17);  // 16.67 rounds, it does not truncate
  StepFrames(28);
  EXPECT_EQ(position, (Vector3{0.1f, 0.2f, 0.2f}));
  EXPECT_EQ(color, (Color{0.1f, 0.2f, 0.2f, 0.2f}));
  EXPECT_EQ(count, 250);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  probe.value = 2;
  probe.To(5, 0.5f).SetRelative();
  StepFrames(30);
  EXPECT_EQ(probe.value, 7.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  // Built without the probe, which would set a linear ease. OutQuad at half time gives 1 - 0.5 *
  // 0.5 = 0.75.
  Tweens::To([this] { return probe.value; }, [this](float v) { probe.value = v; }, 1.0f, 1.0f);
  StepFrames(30);
  EXPECT_FLOAT_EQ(probe.value, 0.75f);
}

TEST_F(TweenTest, HandleOfADeadTweenIsInert) {
  TweenHandle completed = probe.To(10, 0.5f);
  const TweenHandle copy = completed;
  StepFrames(30);
  ASSERT_FALSE(copy.IsActive());
  const int sets = probe.sets;

  completed.Complete();
  completed.Kill(true);
  // Setters on a dead handle still chain but change nothing; if this callback were kept and run,
  // the count would jump by 100.
  completed.SetLoops(3).SetEase(Ease::InQuad).OnComplete([this] { probe.completes += 100; }).Play();
  StepFrames(30);
  EXPECT_EQ(probe.sets, sets);
  EXPECT_EQ(probe.completes, 1);
  EXPECT_EQ(probe.kills, 1);
  EXPECT_FALSE(completed.IsPlaying());
  EXPECT_EQ(completed.Elapsed(), 0);
  EXPECT_EQ(completed.Duration(), 0);

  // Killed and not yet swept by the manager: just as dead.
  TweenProbe other;
  TweenHandle killed = other.To(10, 0.5f);
  StepFrames(3);
  killed.Kill();
  killed.Complete();
  killed.Kill(true);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_EQ(other.completes, 0);
  EXPECT_EQ(other.kills, 1);
  EXPECT_LT(other.value, 10);

  // A default handle refers to no tween and takes the same calls without effect.
  const TweenHandle empty;
  empty.Complete();
  EXPECT_FALSE(empty.IsActive());

  SequenceHandle ended = Tweens::NewSequence();
  ended.Kill();
  TweenProbe loose;
  // A dead sequence does not take the tween in, so `loose` runs by itself to its end. The appended
  // callback is dropped, which is why the count stays at 1, and nothing is logged.
  ended.Append(loose.To(10, 0.5f)).AppendCallback([this] { ++probe.completes; });
  StepFrames(30);
  EXPECT_TRUE(log().Texts().empty());
  EXPECT_EQ(loose.value, 10.0f);
  EXPECT_EQ(probe.completes, 1);
}

}  // namespace
}  // namespace engine
