/*
 * Checks how scenes are registered, loaded, refused, stacked and unloaded. A scene is a name with
 * a builder that creates its objects; the builders here add a Tracked component, which writes
 * Awake and OnDestroy to one list, so the list shows when scenes are built and torn down. Loads
 * are requested first and their results looked at after stepping frames. The async tests also
 * follow the returned operation through progress, activation and completion.
 */
#include "engine/object/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

struct Tracked : Behaviour {
  explicit Tracked(std::vector<std::string>& c) : calls(&c) {}
  std::vector<std::string>* calls;
  void Awake() override { calls->push_back(name() + ".Awake"); }
  void OnDestroy() override { calls->push_back(name() + ".OnDestroy"); }
};

class SceneManagerTest : public testing_support::EngineFixture {
 protected:
  std::vector<std::string> calls;
  SceneManager& scenes() { return world().scenes(); }
  void RegisterWith(const std::string& scene, const std::string& object) {
    // The builder runs at load time, after this function has returned, so it captures the object
    // name by copy.
    scenes().RegisterScene(scene,
                           [this, object](Scene&) { CreateGameObject(object).AddComponent<Tracked>(calls); });
  }
};

TEST_F(SceneManagerTest, SingleLoadTearsDownEverythingBeforeBuilding) {
  RegisterWith("First", "a");
  RegisterWith("Second", "b");
  ASSERT_TRUE(scenes().LoadScene("First"));
  StepFrames(1);
  EXPECT_EQ(scenes().GetActiveScene().name(), "First");
  ASSERT_TRUE(scenes().LoadScene("Second"));
  StepFrames(1);
  // First's object is gone before Second's is built, so the two do not overlap.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnDestroy", "b.Awake"}));
  EXPECT_EQ(scenes().sceneCount(), 1);
  EXPECT_EQ(scenes().GetActiveScene().name(), "Second");
}

TEST_F(SceneManagerTest, UnknownSceneIsRefused) {
  EXPECT_FALSE(scenes().LoadScene("Nowhere"));
  // The two kinds of load refuse differently: false from one, a null operation from the other.
  EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log().ContainsFragment("Scene 'Nowhere' couldn't be loaded"));
}

// The check is asked at each load, not at registration, so data read on first use can refuse it.
TEST_F(SceneManagerTest, ASceneItsCheckRefusesLoadsLikeAnUnknownOneUntilTheCheckAccepts) {
  int asked = 0;
  bool accept = false;
  // The last argument is the check: an empty result lets the scene load, and other text is the
  // reason for refusal.
  scenes().RegisterScene(
      "Level", [this](Scene&) { CreateGameObject("level").AddComponent<Tracked>(calls); },
      [&] { return ++asked, accept ? std::string() : std::string("its file does not read"); });
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(scenes().IsRegistered("Level"));
  EXPECT_FALSE(scenes().LoadScene("Level"));
  EXPECT_EQ(scenes().LoadSceneAsync("Level"), nullptr);
  EXPECT_TRUE(log().ContainsFragment(
      "Scene 'Level' couldn't be loaded because it was refused: its file does not read"));
  EXPECT_EQ(scenes().Refusal("Level"), "its file does not read");
  StepFrames(1);
  EXPECT_TRUE(calls.empty());

  accept = true;
  ASSERT_TRUE(scenes().LoadScene("Level"));
  StepFrames(1);
  // LoadScene, LoadSceneAsync, Refusal and the accepted LoadScene each asked once, which makes 4;
  // IsRegistered did not ask.
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(scenes().Refusal("Level"), "");
  EXPECT_EQ(calls, (std::vector<std::string>{"level.Awake"}));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneUntilSet) {
  RegisterWith("Mode", "mode");
  RegisterWith("Level", "level");
  ASSERT_TRUE(scenes().LoadScene("Mode"));
  ASSERT_TRUE(scenes().LoadScene("Level", LoadSceneMode::Additive));
  StepFrames(1);
  ASSERT_EQ(scenes().sceneCount(), 2);
  EXPECT_EQ(scenes().GetActiveScene().name(), "Mode");
  Scene* level = scenes().GetSceneByName("Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GetRootGameObjects().at(0)->name(), "level");
  EXPECT_TRUE(scenes().SetActiveScene(*level));
  EXPECT_EQ(CreateGameObject("new").scene().name(), "Level");

  // Level is the active scene here, so unloading it must hand that role back to Mode.
  scenes().UnloadSceneAsync("Level");
  StepFrames(1);
  EXPECT_EQ(scenes().sceneCount(), 1);
  EXPECT_EQ(scenes().GetActiveScene().name(), "Mode");
  EXPECT_EQ(calls.back(), "level.OnDestroy");
}

TEST_F(SceneManagerTest, AsyncProgressHoldsBelowActivationUntilAllowed) {
  RegisterWith("Level", "level");
  // Three load frames share the range up to 0.9, so each adds 0.3. Progress then stays at 0.9 on
  // frames 4 and 5, until activation is allowed.
  scenes().loadFrames = 3;
  auto op = scenes().LoadSceneAsync("Level");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 5; ++i) {
    StepFrames(1);
    progress.push_back(op->progress());
  }
  EXPECT_NEAR(progress[0], 0.3f, 1e-5f);
  EXPECT_NEAR(progress[2], 0.9f, 1e-5f);
  EXPECT_NEAR(progress[4], 0.9f, 1e-5f);
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(calls.empty());
  int completed = 0;
  op->completed.Add([&](AsyncOperation&) { ++completed; });
  op->allowSceneActivation = true;
  StepFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"level.Awake"}));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSingleLoads) {
  RegisterWith("First", "a");
  RegisterWith("Second", "b");
  GameObject& keeper = CreateGameObject("keeper");
  keeper.AddComponent<Tracked>(calls);
  DontDestroyOnLoad(keeper);
  ASSERT_TRUE(scenes().LoadScene("First"));
  StepFrames(1);
  ASSERT_TRUE(scenes().LoadScene("Second"));
  StepFrames(1);
  EXPECT_TRUE(Ref<GameObject>(keeper));
  // Persistent objects sit in a scene of their own, which the single loads leave alone.
  EXPECT_EQ(keeper.scene().name(), "DontDestroyOnLoad");
  // These are keeper and b; a went away with the first scene.
  EXPECT_EQ(FindObjectsOfType<Tracked>().size(), 2u);
}

TEST_F(SceneManagerTest, RoutineWaitsOnAsyncLoad) {
  RegisterWith("Level", "level");
  struct Loader : Behaviour {
    bool done = false;
    static Routine Load(Loader* self) {
      // Additive, because a single load would tear down the loader along with its scene while the
      // test still reads its flag.
      co_await SceneManager::Get().LoadSceneAsync("Level", LoadSceneMode::Additive);
      self->done = SceneManager::Get().GetSceneByName("Level") != nullptr;
    }
  };
  Loader& loader = CreateGameObject("loader").AddComponent<Loader>();
  loader.StartCoroutine(Loader::Load(&loader));
  EXPECT_TRUE(RunUntil([&] { return loader.done; }, 10));
}

}  // namespace
}  // namespace engine
