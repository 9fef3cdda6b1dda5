/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline, and how that
 * timeline loops, completes early and refuses items. Tests build a sequence, advance the engine
 * with StepFrames() and compare frame numbers or probe values. The expected numbers rest on 60
 * frames a second, so 0.5 s ends on frame 30. Callbacks refer to locals of the test, so a sequence
 * must not run on after those are gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenProbe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing_support::TweenProbe;

class SequenceTest : public testing_support::EngineFixture {
 protected:
  // First and last frame of an item. A callback takes no time, so it has the same frame in both.
  struct Span {
    int start = 0;
    int end = 0;
    bool operator==(const Span&) const = default;
  };
  std::map<std::string, Span> spans;

  /// A tween that records the frames it starts and completes on under `name`.
  TweenHandle Recorded(const std::string& name, float duration) {
    // The value is thrown away, as only the start and completion times matter. `name` is captured
    // by copy because the callbacks run after this method has returned.
    return Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, duration)
        .OnStart([this, name] { spans[name].start = Time::frameCount(); })
        .OnComplete([this, name] { spans[name].end = Time::frameCount(); });
  }
  std::function<void()> RecordedCall(const std::string& name) {
    return [this, name] { spans[name] = {Time::frameCount(), Time::frameCount()}; };
  }
};

TEST_F(SequenceTest, ItemsStartAndEndAtTheirPlaceOnTheTimeline) {
  // A sequence can be placed in another like a tween. E and F take 0.25 s each, so inserted at 1.0
  // they run from 1.0 to 1.25 and from 1.25 to 1.5.
  SequenceHandle inner = Tweens::NewSequence().Append(Recorded("E", 0.25f)).Append(Recorded("F", 0.25f));
  SequenceHandle sequence = Tweens::NewSequence()
                                .Append(Recorded("A", 0.5f))
                                .Join(Recorded("B", 0.25f))
                                .AppendInterval(0.5f)
                                .AppendCallback(RecordedCall("at 1.0"))
                                .Insert(0.25f, Recorded("C", 0.25f))
                                .InsertCallback(0.1f, RecordedCall("at 0.1"))
                                .Append(Recorded("D", 0.5f).SetDelay(0.25f))
                                .Insert(1.0f, inner)
                                .OnComplete(RecordedCall("sequence"));
  // A ends at 0.5 and the interval brings the end to 1.0. D then adds its delay and duration, 0.25
  // + 0.5, giving 1.75. Joined and inserted items fit inside that and add nothing.
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.75f);
  StepFrames(120);
  // Frames are seconds times 60: D waits out its delay until 1.25 s, frame 75, and ends at 1.75 s,
  // frame 105. Items placed at 0 start on frame 1, the first one stepped.
  const std::map<std::string, Span> expected = {
      {"A", {1, 30}},  {"B", {1, 15}},  {"C", {15, 30}},  {"at 0.1", {6, 6}},       {"at 1.0", {60, 60}},
      {"E", {60, 75}}, {"F", {75, 90}}, {"D", {75, 105}}, {"sequence", {105, 105}},
  };
  for (const auto& [name, span] : expected) {
    SCOPED_TRACE(name);
    // Looking up a name that was never recorded gives frames 0 and 0, which no expected span has,
    // so a missing item fails here.
    EXPECT_EQ(spans[name].start, span.start);
    EXPECT_EQ(spans[name].end, span.end);
  }
}

TEST_F(SequenceTest, LoopsReplayOrReverseTheTimeline) {
  // 0 to 10 over 0.5 s with a callback half way, looped twice.
  struct Case {
    LoopType type;
    int frame;
    float value;
    int calls;
  };
  // Each loop takes 30 frames and the callback sits on the 15th. On frame 30 Restart is already
  // back at 0, while Yoyo stands at 10 and turns round. On its way back Yoyo passes the callback
  // again on frame 45, hence the second call.
  const Case cases[] = {
      {LoopType::Restart, 15, 5, 1},  {LoopType::Restart, 30, 0, 1}, {LoopType::Restart, 45, 5, 2},
      {LoopType::Restart, 60, 10, 2}, {LoopType::Yoyo, 15, 5, 1},    {LoopType::Yoyo, 30, 10, 1},
      {LoopType::Yoyo, 45, 5, 2},     {LoopType::Yoyo, 60, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", frame " << c.frame);
    TweenProbe probe;
    int calls = 0;
    SequenceHandle sequence = Tweens::NewSequence()
                                  .Append(probe.To(10, 0.5f))
                                  .InsertCallback(0.25f, [&] { ++calls; })
                                  .SetLoops(2, c.type);
    StepFrames(c.frame);
    EXPECT_FLOAT_EQ(probe.value, c.value);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(sequence.IsActive(), c.frame < 60);
    // The sequence refers to `probe` and `calls`, which end with this iteration. Left running, it
    // would use them during the next case's frames.
    sequence.Kill();
  }
}

TEST_F(SequenceTest, RestartPutsEveryTweenBackToItsStart) {
  TweenProbe first, second;
  first.value = 1;
  second.value = 2;
  Tweens::NewSequence().Append(first.To(10, 0.5f)).Append(second.To(10, 0.5f)).SetLoops(2);
  // 75 frames are 1.25 s: one full loop of 1 s and 0.25 s of the next. The first probe is half way
  // from 1 to 10, at 5.5, and the second is back at 2, with its one completion from the first
  // loop.
  StepFrames(75);
  EXPECT_FLOAT_EQ(first.value, 5.5f);
  EXPECT_FLOAT_EQ(second.value, 2);
  EXPECT_EQ(second.completes, 1);
}

TEST_F(SequenceTest, CompletingRunsTheRestOfTheTimelineAtOnce) {
  TweenProbe first, second;
  int calls = 0;
  int completes = 0;
  SequenceHandle sequence = Tweens::NewSequence()
                                .Append(first.To(10, 0.5f))
                                .AppendCallback([&] { ++calls; })
                                .Append(second.To(10, 0.5f))
                                .OnComplete([&] { ++completes; });
  // Stops inside the first tween, so Complete() must finish that one, run the callback and also
  // play the second tween, which has not started.
  StepFrames(10);
  sequence.Complete();
  EXPECT_EQ(first.value, 10.0f);
  EXPECT_EQ(second.value, 10.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(first.completes + second.completes + completes, 3);
  EXPECT_EQ(first.kills + second.kills, 2);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, TweenOfADestroyedObjectIsDroppedAndTheSequenceGoesOn) {
  GameObject& panel = world().CreateGameObject("Panel");
  TweenProbe lost, kept;
  int completes = 0;
  Tweens::NewSequence()
      .Append(lost.To(10, 0.5f).SetTarget(Ref(panel)))
      .Join(kept.To(10, 0.5f))
      .OnComplete([&] { ++completes; });
  StepFrames(10);
  DestroyImmediate(panel);
  // Taken after the destruction, so the comparison below shows that the setter is not called
  // again.
  const int sets = lost.sets;
  // Makes 40 frames in all, past the 30 that the other tween needs, so the sequence has time to
  // complete without the dropped one.
  StepFrames(30);
  EXPECT_EQ(lost.sets, sets);
  EXPECT_EQ(lost.kills, 1);
  EXPECT_EQ(lost.completes, 0);
  EXPECT_EQ(kept.value, 10.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoinAndChangesOnceStarted) {
  TweenProbe running, endless, shared, late;
  TweenHandle started = running.To(10, 1);
  StepFrames(1);
  SequenceHandle sequence = Tweens::NewSequence();
  TweenHandle joined = shared.To(10, 1);
  // Only `joined` is accepted, so the duration is 1. The others are a tween already running, one
  // that loops forever and the sequence itself.
  sequence.Append(started).Append(endless.To(10, 1).SetLoops(-1)).Append(joined).Append(sequence);
  // A tween that has a sequence cannot join a second. With the running tween and the self-append
  // above, this makes the three messages counted below.
  Tweens::NewSequence().Append(joined);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1);
  StepFrames(1);
  // After one frame the sequence has started and its timeline is fixed, so neither call changes
  // the duration.
  sequence.Append(late.To(10, 1)).AppendInterval(1);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1);
  EXPECT_EQ(log().Count("Sequence: a tween can join one sequence, before it starts"), 3);
  EXPECT_TRUE(log().Contains("Sequence: a tween that loops forever cannot join a sequence"));
  EXPECT_TRUE(log().Contains("Sequence: cannot change a sequence that has started, ended or joined another"));

  // What was refused keeps running on its own.
  StepFrames(60);
  EXPECT_EQ(running.value, 10.0f);
  EXPECT_EQ(late.value, 10.0f);
}

}  // namespace
}  // namespace engine
