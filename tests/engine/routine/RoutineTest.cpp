/*
 * Runs coroutines on a behaviour and checks in which frame each wait lets them go on.
 * StartCoroutine runs a routine up to its first wait; after that StepFrames drives it. Routines
 * report through pointers to the test's own variables, mostly as lines in `steps`, so both the
 * order and the frame of each resume can be compared. The later tests cover the ways a routine
 * ends: its object goes or is switched off, it is stopped, or it throws.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

struct Host : Behaviour {};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  Host& host = CreateGameObject("Host").AddComponent<Host>();
  std::vector<std::string> steps;
};

Routine Steps(std::vector<std::string>* out) {
  out->push_back("begin");
  co_await NextFrame{};
  out->push_back("frame " + std::to_string(Time::frameCount()));
  co_await EndOfFrame{};
  out->push_back("end of frame " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, StartsSynchronouslyAndResumesOnLaterFrames) {
  host.StartCoroutine(Steps(&steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
  StepFrames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"begin", "frame 1", "end of frame 1"}));
}

// The wait is the first thing that can suspend, so the line in `out` shows the frame in which it
// ended.
Routine Wait(std::vector<std::string>* out, float seconds, bool realtime) {
  if (realtime) {
    co_await WaitForSecondsRealtime{seconds};
  } else {
    co_await WaitForSeconds{seconds};
  }
  out->push_back("done at " + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, WaitsForExactScaledAndUnscaledTime) {
  host.StartCoroutine(Wait(&steps, 2.0f, false));
  // A frame lasts 1/60 s here, so 2 s take 120 frames, and 119 must not be enough.
  StepFrames(119);
  EXPECT_TRUE(steps.empty());
  StepFrames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"done at 120"}));

  steps.clear();
  // Scaled time now stands still. The realtime wait of 0.5 s still takes 30 frames and ends at 120
  // + 30 = 150.
  Time::SetTimeScale(0);
  host.StartCoroutine(Wait(&steps, 0.5f, false));
  host.StartCoroutine(Wait(&steps, 0.5f, true));
  StepFrames(30);
  EXPECT_EQ(steps, (std::vector<std::string>{"done at 150"}))
      << "only the realtime wait runs at time scale 0";
}

TEST_F(RoutineTest, PredicateWaitsAreCheckedOnLaterFrames) {
  bool open = true;
  // The lambda captures nothing and takes pointers instead: parameters are copied into the
  // coroutine's frame, while captures would live in the lambda object, which need not last as long
  // as the routine.
  auto routine = [](bool* flag, std::vector<std::string>* out) -> Routine {
    co_await WaitUntil{[flag] { return *flag; }};
    out->push_back("until");
    *flag = false;
    co_await WaitWhile{[flag] { return !*flag; }};
    out->push_back("while");
  };
  host.StartCoroutine(routine(&open, &steps));
  EXPECT_TRUE(steps.empty()) << "never resumes in the frame it suspended in";
  // The flag is true from the start, so the first wait ends within these frames. The routine then
  // clears the flag itself, which holds the second wait until the test sets it again.
  StepFrames(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"until"}));
  open = true;
  StepFrames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"until", "while"}));
}

Routine Child(std::vector<std::string>* out) {
  out->push_back("child start");
  co_await NextFrame{};
  out->push_back("child end");
}

Routine Parent(std::vector<std::string>* out) {
  out->push_back("parent start");
  // The child's first part runs at once, inside the parent's start. When the child ends, the
  // parent goes on in that same frame, without waiting for another.
  co_await Child(out);
  out->push_back("parent end");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentContinues) {
  host.StartCoroutine(Parent(&steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
  StepFrames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

// Lives as a local in a coroutine, so the count shows when the coroutine's frame is destroyed,
// even if its body never reaches the end.
struct Guard {
  int* destroyed;
  ~Guard() { ++*destroyed; }
};

Routine Forever(int* resumes, int* destroyed) {
  Guard g{destroyed};
  for (;;) {
    co_await NextFrame{};
    ++*resumes;
  }
}

TEST_F(RoutineTest, StopsWithItsObjectAndNeverResumesAfterDestroy) {
  int resumes = 0, destroyed = 0;
  host.StartCoroutine(Forever(&resumes, &destroyed));
  StepFrames(2);
  EXPECT_EQ(resumes, 2);
  // Destroy takes effect only later in the next frame step: the routine resumes once more, making
  // 2 + 1 = 3, and then its frame is released.
  Destroy(host.gameObject());
  StepFrames(3);
  EXPECT_EQ(resumes, 3) << "runs in the frame of the Destroy call, then never again";
  EXPECT_EQ(destroyed, 1) << "the frame is destroyed, releasing its locals";
}

TEST_F(RoutineTest, DisableStopsRoutinesAndInactiveObjectsRefuseNewOnes) {
  int resumes = 0, destroyed = 0;
  host.StartCoroutine(Forever(&resumes, &destroyed));
  // Switching the object off destroys the routine's frame inside the call, before another frame is
  // stepped.
  host.gameObject().SetActive(false);
  EXPECT_EQ(destroyed, 1);
  StepFrames(2);
  EXPECT_EQ(resumes, 0);
  EXPECT_FALSE(host.StartCoroutine(Forever(&resumes, &destroyed)));
  StepFrames(2);
  EXPECT_EQ(resumes, 0) << "a refused routine never runs";
  EXPECT_TRUE(log().ContainsFragment("couldn't be started"));
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
  int a = 0, b = 0, destroyed = 0;
  RoutineHandle ha = host.StartCoroutine(Forever(&a, &destroyed));
  host.StartCoroutine(Forever(&b, &destroyed));
  StepFrames(1);
  // The handle stops just one routine: `a` stays at 1 while `b` resumes a second time.
  host.StopCoroutine(ha);
  StepFrames(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  host.StopAllCoroutines();
  StepFrames(1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, RoutineMayStopItselfWhileRunning) {
  auto selfStopping = [](Host* h, int* count) -> Routine {
    for (;;) {
      ++*count;
      // The body is still running during this call and goes on to the co_await below, so its frame
      // must outlive StopAllCoroutines. The count is 1 at the start and 2 in the first frame, then
      // stays.
      if (*count == 2) h->StopAllCoroutines();
      co_await NextFrame{};
    }
  };
  int count = 0;
  host.StartCoroutine(selfStopping(&host, &count));
  StepFrames(5);
  EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheRoutine) {
  auto failing = [](std::vector<std::string>* out) -> Routine {
    co_await NextFrame{};
    // The exception must not come out of StepFrames, or the test would end here.
    throw std::runtime_error("routine failed");
    out->push_back("unreachable");
  };
  host.StartCoroutine(failing(&steps));
  StepFrames(2);
  EXPECT_TRUE(log().Contains("routine failed"));
  EXPECT_TRUE(steps.empty());
}

TEST_F(RoutineTest, InvokeRunsAfterTheDelayUnlessDisabled) {
  int calls = 0;
  host.Invoke([&] { ++calls; }, 0.5f);
  StepFrames(29);
  EXPECT_EQ(calls, 0);
  StepFrames(1);
  EXPECT_EQ(calls, 1);
  // 0.1 s would be over after 6 frames, well within the 20 stepped below, so only the disabling
  // can hold the call back.
  host.Invoke([&] { ++calls; }, 0.1f);
  host.SetEnabled(false);
  StepFrames(20);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, WaitForRoutineResumesWhenTheOtherEnds) {
  auto waiter = [](RoutineHandle other, std::vector<std::string>* out) -> Routine {
    co_await WaitForRoutine{other};
    out->push_back("after other");
  };
  RoutineHandle other = host.StartCoroutine(Wait(&steps, 0.1f, false));
  // The waiter starts while the other is still waiting. 0.1 s is 6 frames, and both lines must
  // appear in frame 6, the ended routine's first.
  host.StartCoroutine(waiter(other, &steps));
  StepFrames(5);
  EXPECT_TRUE(steps.empty());
  StepFrames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"done at 6", "after other"}))
      << "resumes in the frame the other ends";
}

}  // namespace
}  // namespace engine
