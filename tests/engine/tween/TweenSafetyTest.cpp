/*
 * Exercises tweens whose callbacks kill, complete or create tweens while a frame is still
 * advancing them, and one whose callback throws. A TweenProbe counts setter calls and callbacks,
 * StepFrames moves time on in frames of 1/60 s, and the counters then show whether anything ran
 * twice, too late or not at all. The lambdas capture handles and probes by reference, so those
 * locals must outlive the frames stepped.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::TweenProbe;

class TweenSafetyTest : public testing_support::EngineFixture {
 protected:
  TweenProbe probe;
};

TEST_F(TweenSafetyTest, KillingATweenFromItsOwnOnUpdateStopsItThere) {
  // Half way, and on the update that reaches the end: either way it never completes.
  for (float duration : {1.0f, 3.0f / 60.0f}) {
    SCOPED_TRACE(duration);
    TweenProbe p;
    int updates = 0;
    TweenHandle h = p.To(10, duration);
    h.OnUpdate([&] {
      if (++updates == 3) h.Kill();
    });
    StepFrames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(p.sets, 3);
    EXPECT_EQ(p.kills, 1);
    EXPECT_EQ(p.completes, 0);
  }
}

TEST_F(TweenSafetyTest, CompletingATweenFromItsOwnCallbacksCompletesItOnce) {
  TweenHandle h = probe.To(10, 1);
  // Setting OnUpdate or OnComplete again replaces the probe's own callback, so these lambdas have
  // to do the counting themselves.
  h.OnUpdate([&] {
     ++probe.updates;
     h.Complete();
   }).OnComplete([&] {
    ++probe.completes;
    h.Complete();
    h.Kill(true);
  });
  StepFrames(2);
  EXPECT_EQ(probe.value, 10.0f);
  EXPECT_EQ(probe.updates, 1);
  EXPECT_EQ(probe.completes, 1);
  EXPECT_EQ(probe.kills, 1);

  // Reaching the end by itself: completing again from OnComplete does not replay the last step.
  TweenProbe other;
  TweenHandle ending = other.To(10, 5.0f / 60.0f);
  ending.OnComplete([&] {
    ++other.completes;
    ending.Complete();
    ending.Kill(true);
  });
  StepFrames(5);
  EXPECT_EQ(other.updates, 5);
  EXPECT_EQ(other.completes, 1);
  EXPECT_EQ(other.kills, 1);
}

TEST_F(TweenSafetyTest, KillingOtherTweensAndCreatingNewOnesFromACallback) {
  TweenProbe before, after, created;
  TweenHandle earlier = before.To(10, 1);
  TweenHandle later;
  // Tweens advance in creation order: `before`, this one, then `after`. On the fifth frame the
  // callback therefore finds `before` already moved and `after` still waiting.
  probe.To(1, 5.0f / 60.0f).OnComplete([&] {
    earlier.Kill();
    later.Kill();
    created.To(10, 10.0f / 60.0f);
  });
  later = after.To(10, 1);
  StepFrames(5);
  EXPECT_EQ(before.sets, 5);  // advanced before the callback ran
  EXPECT_EQ(after.sets, 4);   // killed before its turn in the fifth frame
  EXPECT_EQ(before.kills + after.kills, 2);
  EXPECT_EQ(created.sets, 0);  // starts on the next frame
  StepFrames(1);
  // One frame out of ten: 10 * 1/10.
  EXPECT_FLOAT_EQ(created.value, 1);
}

TEST_F(TweenSafetyTest, KillAllCompletingFromInsideACallback) {
  TweenProbe other;
  other.To(10, 1);
  probe.To(10, 1).OnUpdate([] { Tweens::KillAll(true); });
  // `other` has already had its turn in this frame and `probe` is in the middle of its own; both
  // must still jump to the end and complete once.
  StepFrames(1);
  EXPECT_EQ(probe.value, 10.0f);
  EXPECT_EQ(other.value, 10.0f);
  EXPECT_EQ(probe.completes + other.completes, 2);
  EXPECT_EQ(probe.kills + other.kills, 2);
}

TEST_F(TweenSafetyTest, KillingASequenceFromInsideOneOfItsTweens) {
  TweenProbe first, second;
  SequenceHandle sequence = Tweens::NewSequence();
  int kills = 0;
  sequence
      .Append(first.To(10, 0.5f).OnUpdate([&] {
        // The first tween gains 10/30 per frame, so it reaches 5 on frame 15, half way through its
        // 30.
        if (first.value >= 5) sequence.Kill();
      }))
      .Append(second.To(10, 0.5f))
      .OnKill([&] { ++kills; });
  StepFrames(60);
  EXPECT_FLOAT_EQ(first.value, 5);
  EXPECT_EQ(second.sets, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(first.kills, 1);
  // Killing the sequence also kills the child whose turn never came.
  EXPECT_EQ(second.kills, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSafetyTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  probe.To(10, 0.5f).OnStart([] { throw std::runtime_error("bad start"); });
  StepFrames(30);
  EXPECT_TRUE(log().ContainsFragment("bad start"));
  EXPECT_EQ(probe.value, 10.0f);
  EXPECT_EQ(probe.completes, 1);
}

}  // namespace
}  // namespace engine
