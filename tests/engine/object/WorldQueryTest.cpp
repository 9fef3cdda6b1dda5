/*
 * Drives a world through the engine fixture and checks how objects are built, found and told about
 * application events. A template is registered under a name and instantiated below a parent;
 * lookups go by component type, tag or name and depend on whether an object is active. Pause and
 * quit travel from the engine to a live behaviour, which logs them.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using WorldQueryTest = testing_support::EngineFixture;

struct Wheel : Behaviour {
  float radius = 0;
  // -1 means Awake has not run and 0 that it ran before the radius was set; 0.4 shows the right
  // order.
  float radiusInAwake = -1;
  void Awake() override { radiusInAwake = radius; }
};

TEST_F(WorldQueryTest, InstantiateBuildsTheTemplateBeforeAwake) {
  world().RegisterTemplate("Car/car_0", [](Transform* parent) -> GameObject& {
    GameObject& car = CreateGameObject("car_0", parent);
    GameObject& wheel = CreateGameObject("Wheel", &car.transform());
    // Assigned after AddComponent returns, so Awake must be held back until the template has got
    // past this line.
    wheel.AddComponent<Wheel>().radius = 0.4f;
    return car;
  });
  Transform& slot = CreateGameObject("Slot").transform();
  GameObject* car = Instantiate("Car/car_0", &slot);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->transform().parent(), &slot);
  Wheel* w = car->GetComponentInChildren<Wheel>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->radiusInAwake, 0.4f);

  EXPECT_EQ(Instantiate("Car/car_99"), nullptr);
  EXPECT_TRUE(log().Contains("Instantiate: no template named 'Car/car_99'"));
}

TEST_F(WorldQueryTest, FindsByTypeTagAndName) {
  GameObject& a = CreateGameObject("A");
  a.AddComponent<Wheel>();
  GameObject& b = CreateGameObject("B");
  b.tag = "Player";
  b.AddComponent<Wheel>();
  // Leaves b's tag and component in place but hides it from the default searches; passing true
  // counts it again.
  b.SetActive(false);
  EXPECT_EQ(FindObjectsOfType<Wheel>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Wheel>(true).size(), 2u);
  EXPECT_EQ(world().FindWithTag("Player"), nullptr) << "inactive objects are not found";
  b.SetActive(true);
  EXPECT_EQ(world().FindWithTag("Player"), &b);
  EXPECT_EQ(world().Find("A"), &a);
  EXPECT_EQ(world().Find("C"), nullptr);
}

// Five calls give three entries: repeating the current pause state or quitting again tells the
// behaviour nothing new.
TEST_F(WorldQueryTest, PauseAndQuitReachLiveBehaviours) {
  struct App : Behaviour {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  App& app = CreateGameObject("App").AddComponent<App>();
  engine().SetPaused(true);
  engine().SetPaused(true);
  engine().SetPaused(false);
  Application::Quit();
  Application::Quit();
  EXPECT_EQ(app.seen, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_FALSE(Application::isPlaying());
  EXPECT_EQ(engine::HeadlessRunner(engine()).RunFrames(10), 0) << "runners stop once the game quits";
}

}  // namespace
}  // namespace engine
