/*
 * Checks the state machine's static requests and the event they raise. An entry request such as
 * Play stores its data in the manager and, if the state differs from the current one, logs the
 * change and calls the subscribers with the new state, the last one and the data. Tests read the
 * calls back from a GameStateRecorder; the nested, late and throwing cases add their own
 * subscribers to pin the delivery order. Two further fixtures start without a manager, to test the
 * missing object and a second manager arriving with a scene.
 */
#include "core/GameStateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "tests/core/GameStateRecorder.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

using GSM = GameStateManager;
using S = GameState;

const std::string kMissingManager =
    "GameStateManager could not find the GameStateManager object. Please ensure you have added the "
    "Base/GameStateManager Prefab to your scene.";

class GameStateManagerTest : public testing_support::EngineFixture {
 protected:
  GSM& manager = world().CreateGameObject("GameStateManager").AddComponent<GSM>();
  // Declared last, so it is destroyed first and unsubscribes before the fixture takes the engine
  // down.
  GameStateRecorder recorder;
};

TEST_F(GameStateManagerTest, ChangeIsLoggedThenBroadcastAsCurrentLastAndData) {
  GSM::Ready(7);
  GSM::Play();

  // Play was called without data, so its entry has none: the 7 stored by Ready does not carry
  // over.
  EXPECT_EQ(recorder.changes,
            (std::vector<Change>{{S::Ready, S::None, 7}, {S::Play, S::Ready, std::nullopt}}));
  EXPECT_TRUE(log().Contains("StateChanged: None --> Ready"));
  EXPECT_TRUE(log().Contains("StateChanged: Ready --> Play"));
  EXPECT_EQ(GSM::CurrentState(), S::Play);
  EXPECT_EQ(GSM::Last(), S::Ready);
}

TEST_F(GameStateManagerTest, RequestingTheCurrentStateAgainBroadcastsNothingButKeepsTheData) {
  GSM::Complete();
  GSM::Complete(5);

  EXPECT_EQ(recorder.changes.size(), 1u);
  EXPECT_EQ(log().Count("StateChanged: None --> Complete"), 1);
  // The second Complete changes no state, yet its 5 replaces the empty data of the first.
  EXPECT_EQ(IntData(manager.data), 5);
}

TEST_F(GameStateManagerTest, MainBroadcastsNoneFirstOnlyWhenForced) {
  struct Case {
    S start;
    bool force;
    std::vector<Change> expected;
  };
  // The None change still carries the data stored before; Main carries the new data.
  const Case cases[] = {
      {S::Complete, true, {{S::None, S::Complete, 1}, {S::Main, S::None, 3}}},
      {S::Complete, false, {{S::Main, S::Complete, 3}}},
      {S::Main, true, {{S::None, S::Main, 1}, {S::Main, S::None, 3}}},
      {S::Main, false, {}},
      {S::None, true, {{S::Main, S::None, 3}}},
  };
  // From Main with force, the step to None turns the request for Main into a real change, giving
  // two notifications; from None there is nothing to leave, so only Main is sent.
  for (const Case& c : cases) {
    SCOPED_TRACE(GameStateName(c.start) + (c.force ? " forced" : " not forced"));
    // The order matters: the write to the start state may itself broadcast, so the data is set and
    // the record cleared only afterwards.
    GSM::SetCurrentState(c.start);
    manager.data = 1;
    recorder.changes.clear();

    GSM::Main(c.force, 3);

    EXPECT_EQ(recorder.changes, c.expected);
    EXPECT_EQ(GSM::CurrentState(), S::Main);
  }
}

TEST_F(GameStateManagerTest, EntryOperationsRequestTheirStateWithTheirData) {
  const std::vector<std::pair<std::function<void()>, S>> cases = {
      {[] { GSM::Load(1); }, S::Load},
      {[] { GSM::Init(1); }, S::Init},
      {[] { GSM::Ready(1); }, S::Ready},
      {[] { GSM::Play(1); }, S::Play},
      {[] { GSM::Restart(1); }, S::Restart},
      {[] { GSM::Revice(true, 1); }, S::ReviceCheckPoint},
      {[] { GSM::Revice(false, 1); }, S::ReviceContinue},
      {[] { GSM::WaitGameOver(1); }, S::WaitGameOver},
      {[] { GSM::GameOver(1); }, S::GameOver},
      {[] { GSM::WaitComplete(1); }, S::WaitComplete},
      {[] { GSM::Complete(1); }, S::Complete},
      {[] { GSM::Next(1); }, S::Next},
      {[] { GSM::Shop(1); }, S::Shop},
      {[] { GSM::Other(1); }, S::Other},
  };
  for (const auto& [request, state] : cases) {
    SCOPED_TRACE(GameStateName(state));
    // No request in the table leads to Tutorial, so each one is a real change and must be
    // broadcast exactly once.
    GSM::SetCurrentState(S::Tutorial);
    recorder.changes.clear();
    request();
    EXPECT_EQ(recorder.changes, (std::vector<Change>{{state, S::Tutorial, 1}}));
  }
}

TEST_F(GameStateManagerTest, ForwardersPassNoDataExceptSetReady) {
  // SetMain is called with false because forcing would add a change to None ahead of the expected
  // one.
  const std::vector<std::pair<std::function<void(GSM&)>, Change>> cases = {
      {[](GSM& m) { m.SetMain(false); }, {S::Main, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetLoad(); }, {S::Load, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetInit(); }, {S::Init, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetReady(4); }, {S::Ready, S::Tutorial, 4}},
      {[](GSM& m) { m.SetPlay(); }, {S::Play, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetRestart(); }, {S::Restart, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetRevice(true); }, {S::ReviceCheckPoint, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetRevice(false); }, {S::ReviceContinue, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetGameOver(); }, {S::GameOver, S::Tutorial, std::nullopt}},
      {[](GSM& m) { m.SetComplete(); }, {S::Complete, S::Tutorial, std::nullopt}},
  };
  for (const auto& [forward, expected] : cases) {
    SCOPED_TRACE(GameStateName(expected.current));
    GSM::SetCurrentState(S::Tutorial);
    manager.data = 9;  // a stale payload that must not reach the subscribers
    recorder.changes.clear();
    forward(manager);
    EXPECT_EQ(recorder.changes, std::vector<Change>{expected});
  }
}

TEST_F(GameStateManagerTest, PauseBroadcastsThePreviousRequestsData) {
  // Pause is given no data and leaves the stored value alone, so the 42 passed to Play goes out
  // again.
  GSM::Play(42);
  GSM::Pause();

  EXPECT_EQ(recorder.changes.back(), (Change{S::Pause, S::Play, 42}));
}

/// One subscriber call: who was called, with what, and what CurrentState() said meanwhile.
struct Call {
  char who;
  Change change;
  // May differ from change.current: a subscriber that changes the state moves it on before later
  // subscribers hear of the outer change.
  S reported;
  bool operator==(const Call&) const = default;
};

// Found by GoogleTest through the argument's namespace, so a failed comparison prints readable
// calls rather than raw bytes.
void PrintTo(const Call& c, std::ostream* os) {
  *os << c.who << " ";
  PrintTo(c.change, os);
  *os << " while " << GameStateName(c.reported);
}

TEST_F(GameStateManagerTest, NestedChangeCompletesBeforeTheOuterOneReachesLaterSubscribers) {
  std::vector<Call> calls;
  auto subscribe = [&](char who) {
    return engine::ScopedConnection(
        GSM::OnGameStateChanged.Add([&calls, who](S current, S last, const std::any& d) {
          calls.push_back({who, {current, last, IntData(d)}, GSM::CurrentState()});
          // Only A's Ready call makes the nested request; when A hears Play the condition is
          // false, so the recursion ends after one level.
          if (who == 'A' && current == S::Ready) GSM::Play(2);
        }));
  };
  // Subscription order is call order, so A must come first for its request to overtake B's Ready
  // notification.
  engine::ScopedConnection a = subscribe('A'), b = subscribe('B');

  GSM::Ready(1);

  EXPECT_EQ(calls, (std::vector<Call>{
                       {'A', {S::Ready, S::None, 1}, S::Ready},
                       {'A', {S::Play, S::Ready, 2}, S::Play},
                       {'B', {S::Play, S::Ready, 2}, S::Play},
                       {'B', {S::Ready, S::None, 1}, S::Play},  // the outer arguments, the newer state
                   }));
}

TEST_F(GameStateManagerTest, SubscriberAddedDuringANotificationHearsOnlyLaterChanges) {
  std::vector<S> late;
  // Declared before adder, and after late, so the variables the lambdas capture outlive the
  // connections that use them.
  engine::ScopedConnection added;
  engine::ScopedConnection adder = GSM::OnGameStateChanged.Add([&](S, S, const std::any&) {
    // adder is called for each change, so without this test the second one would replace the
    // subscription under test.
    if (!added.connected())
      added = GSM::OnGameStateChanged.Add([&](S now, S, const std::any&) { late.push_back(now); });
  });

  GSM::Ready();
  EXPECT_TRUE(late.empty());
  GSM::Play();
  EXPECT_EQ(late, std::vector<S>{S::Play});
}

TEST_F(GameStateManagerTest, ThrowingSubscriberStopsTheRemainingNotificationsOfThatChange) {
  std::vector<S> after;
  engine::ScopedConnection thrower = GSM::OnGameStateChanged.Add([](S now, S, const std::any&) {
    if (now == S::Play) throw std::runtime_error("subscriber failed");
  });
  engine::ScopedConnection later =
      GSM::OnGameStateChanged.Add([&](S now, S, const std::any&) { after.push_back(now); });

  EXPECT_THROW(GSM::Play(), std::runtime_error);
  // The state is set before the subscribers are called, and the exception does not roll it back.
  EXPECT_EQ(GSM::CurrentState(), S::Play);
  EXPECT_TRUE(after.empty());

  GSM::Pause();
  EXPECT_EQ(after, std::vector<S>{S::Pause});
}

using GameStateManagerMissingTest = testing_support::EngineFixture;

TEST_F(GameStateManagerMissingTest, EntryOperationsThrowTheSetUpError) {
  // Last is in the list too: it throws without a manager, whereas CurrentState answers None in the
  // next test.
  const std::vector<std::function<void()>> operations = {
      [] { GSM::Main(false); },    [] { GSM::Main(true); },   [] { GSM::Load(); },
      [] { GSM::Init(); },         [] { GSM::Ready(); },      [] { GSM::Play(); },
      [] { GSM::Restart(); },      [] { GSM::Revice(true); }, [] { GSM::Revice(false); },
      [] { GSM::WaitGameOver(); }, [] { GSM::GameOver(); },   [] { GSM::WaitComplete(); },
      [] { GSM::Complete(); },     [] { GSM::Next(); },       [] { GSM::Shop(); },
      [] { GSM::Other(); },        [] { GSM::Last(); },
  };
  for (std::size_t i = 0; i < operations.size(); ++i) {
    SCOPED_TRACE(i);
    try {
      operations[i]();
      ADD_FAILURE() << "no error raised";
    } catch (const std::logic_error& e) {
      EXPECT_EQ(e.what(), kMissingManager);
    }
  }
}

TEST_F(GameStateManagerMissingTest, PauseAndStateWritesDoNothingAndTheStateReadsNone) {
  GameStateRecorder recorder;

  GSM::Pause();
  GSM::SetCurrentState(S::Play);

  EXPECT_TRUE(recorder.changes.empty());
  EXPECT_EQ(GSM::CurrentState(), S::None);
}

using GameStateManagerSceneTest = testing_support::EngineFixture;

TEST_F(GameStateManagerSceneTest, SecondManagerFromALoadedSceneDestroysItselfAndTheFirstKeepsItsState) {
  auto buildWithManager = [](engine::Scene&) {
    engine::CreateGameObject("GameStateManager").AddComponent<GSM>();
    engine::CreateGameObject("Ground");
  };
  engine::SceneManager& scenes = world().scenes();
  scenes.RegisterScene("MainMenu", buildWithManager);
  scenes.RegisterScene("RampGamePlay", buildWithManager);
  ASSERT_TRUE(scenes.LoadScene("MainMenu"));
  StepFrames(1);
  engine::Ref<GSM> first = GSM::instance;
  ASSERT_TRUE(first);
  GSM::Main();
  // Created after Main, so the final comparison also proves that loading the second scene
  // broadcast nothing.
  GameStateRecorder recorder;

  ASSERT_TRUE(scenes.LoadScene("RampGamePlay"));
  StepFrames(1);

  EXPECT_EQ(GSM::instance, first);
  EXPECT_EQ(engine::FindObjectsOfType<GSM>().size(), 1u);
  // The first manager sits in the persistent scene, which is why replacing MainMenu does not
  // destroy it.
  EXPECT_EQ(&first->gameObject().scene(), &scenes.persistentScene());
  engine::Scene* level = scenes.GetSceneByName("RampGamePlay");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->rootCount(), 1);  // only Ground: the newcomer took its whole object with it
  EXPECT_EQ(GSM::CurrentState(), S::Main);

  GSM::Play();
  EXPECT_EQ(recorder.changes, (std::vector<Change>{{S::Play, S::Main, std::nullopt}}));
}

}  // namespace
}  // namespace Base
