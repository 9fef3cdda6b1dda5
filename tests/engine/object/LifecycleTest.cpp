/*
 * Pins down the order and timing of behaviour callbacks by logging them as strings and comparing
 * the log. Probes append to one list that the fixture owns, so entries from several objects read
 * as a single timeline. Tests create objects, step frames and clear the list to isolate the part
 * they look at. Hooks run inside Start and Update let a test add, destroy or pause components in
 * the middle of a pass. For an active object outside a build scope, Awake and OnEnable come at
 * once, while Start and the updates need a frame step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Records every lifecycle call as "<tag>.<callback>".
class Probe : public Behaviour {
 public:
  Probe(std::vector<std::string>& calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}
  // Both are empty unless a test sets them, and the callbacks check for that before calling.
  std::function<void()> onStart, onUpdate;
  using Behaviour::PauseUpdate;
  using Behaviour::ResumeUpdate;

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override {
    // Recorded before the hook runs, so whatever the hook triggers appears after this entry.
    Record("Start");
    if (onStart) onStart();
  }
  void Update() override {
    Record("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const char* what) { calls_.push_back(tag_ + "." + what); }
  // A reference to the test's list, which must outlive the probe's last callback.
  std::vector<std::string>& calls_;
  std::string tag_;
};

using Calls = std::vector<std::string>;

class Lifecycle : public testing_support::EngineFixture {
 protected:
  Calls calls;
  Probe& Add(GameObject& go, const std::string& tag) { return go.AddComponent<Probe>(calls, tag); }
};

TEST_F(Lifecycle, RunsInDocumentedOrderAcrossFrames) {
  GameObject& go = CreateGameObject("A");
  Add(go, "a");
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
  StepFrames(1);
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  calls.clear();
  Destroy(go);
  EXPECT_TRUE(calls.empty()) << "Destroy waits for the end of the frame";
  StepFrames(1);
  EXPECT_EQ(calls, (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, CreatedInactiveAwakensOnlyWhenEnabledLater) {
  GameObject& parent = CreateGameObject("Parent");
  parent.SetActive(false);
  GameObject& child = CreateGameObject("Child", &parent.transform());
  Probe& p = Add(child, "c");
  StepFrames(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(p.isActiveAndEnabled());

  parent.SetActive(true);
  // Activation runs Awake and OnEnable within the SetActive call, with no frame step.
  EXPECT_EQ(calls, (Calls{"c.Awake", "c.OnEnable"}));
  StepFrames(1);
  EXPECT_EQ(calls[2], "c.Start");

  calls.clear();
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(calls, (Calls{"c.OnDisable", "c.OnEnable"})) << "Awake and Start run once";
}

TEST_F(Lifecycle, DisabledBehaviourAwakensButIsNotEnabledOrStarted) {
  GameObject& go = CreateGameObject("A");
  Probe* probe = nullptr;
  {
    // The build scope holds Awake and OnEnable back until its closing brace. Without it
    // AddComponent would enable the probe before SetEnabled(false) is reached.
    World::Build build(world());
    probe = &Add(go, "a");
    probe->SetEnabled(false);
  }
  Probe& p = *probe;
  EXPECT_EQ(calls, (Calls{"a.Awake"}));
  StepFrames(1);
  EXPECT_EQ(calls, (Calls{"a.Awake"}));
  p.SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, BuildDefersAwakeUntilFieldsAreSet) {
  struct Configured : Behaviour {
    int field = 0;
    // -1 marks that Awake has not run; Awake then copies the value the field has at that moment, 7
    // here.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = field; }
  };
  Configured* c = nullptr;
  {
    World::Build build(world());
    c = &CreateGameObject("A").AddComponent<Configured>();
    c->field = 7;
    EXPECT_EQ(c->seenInAwake, -1);
  }
  EXPECT_EQ(c->seenInAwake, 7);
}

TEST_F(Lifecycle, DestroyDuringUpdateStopsLaterCallbacksAfterTheFrame) {
  GameObject& a = CreateGameObject("A");
  GameObject& b = CreateGameObject("B");
  Probe& pa = Add(a, "a");
  Add(b, "b");
  Ref<GameObject> refB(b);
  StepFrames(1);
  calls.clear();
  // b goes at the end of the frame, so its Update and LateUpdate still run after this call.
  pa.onUpdate = [&] { Destroy(b); };
  StepFrames(1);
  EXPECT_EQ(calls, (Calls{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                          "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_FALSE(refB);
}

TEST_F(Lifecycle, DestroyImmediateDuringUpdateSkipsTheRestOfTheFrame) {
  GameObject& a = CreateGameObject("A");
  GameObject& b = CreateGameObject("B");
  Probe& pa = Add(a, "a");
  Add(b, "b");
  Ref<GameObject> refB(b);
  StepFrames(1);
  calls.clear();
  pa.onUpdate = [&] {
    // Reading through the Ref keeps the hook from touching b once it is gone, should it run again.
    if (refB) DestroyImmediate(*refB);
  };
  StepFrames(1);
  // b is torn down inside a's Update, before its own turn, so no b.Update or b.LateUpdate follows.
  EXPECT_EQ(calls, (Calls{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.OnDisable", "b.OnDestroy",
                          "a.LateUpdate"}));
  EXPECT_FALSE(refB);
}

// Frame by frame: who pauses or resumes b's Update during the pass, and the Updates that frame then runs.
TEST_F(Lifecycle, PausedUpdateIsSkippedAndResumesInItsPlace) {
  Probe& a = Add(CreateGameObject("A"), "a");
  Probe& b = Add(CreateGameObject("B"), "b");
  Probe& c = Add(CreateGameObject("C"), "c");
  StepFrames(1);
  struct Frame {
    const char* what;
    // Null when nobody acts in the frame; pause is then not read.
    Probe* actor;
    bool pause;
    Calls updates;
  };
  const Frame frames[] = {
      {"b pauses itself: c still runs", &b, true, {"a.Update", "b.Update", "c.Update"}},
      {"paused", nullptr, false, {"a.Update", "c.Update"}},
      {"a, before b, resumes it: b runs this pass", &a, false, {"a.Update", "b.Update", "c.Update"}},
      {"a pauses b before its turn", &a, true, {"a.Update", "c.Update"}},
      {"c, after b, resumes it: b's turn has passed", &c, false, {"a.Update", "c.Update"}},
      {"back in its place", nullptr, false, {"a.Update", "b.Update", "c.Update"}},
      {"c pauses b after its turn", &c, true, {"a.Update", "b.Update", "c.Update"}},
      {"paused again", nullptr, false, {"a.Update", "c.Update"}},
  };
  b.ResumeUpdate();  // not paused: nothing changes (a second b in the list would run twice)
  for (const Frame& frame : frames) {
    // Clears the last frame's hook, which would otherwise pause or resume b again.
    for (Probe* probe : {&a, &b, &c}) probe->onUpdate = nullptr;
    if (frame.actor) frame.actor->onUpdate = [&] { frame.pause ? b.PauseUpdate() : b.ResumeUpdate(); };
    calls.clear();
    StepFrames(1);
    // The dot matters: a.FixedUpdate and a.LateUpdate also end in Update, but not in .Update.
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Update"); });
    EXPECT_EQ(calls, frame.updates) << frame.what;
  }
}

TEST_F(Lifecycle, ComponentAddedDuringStartStartsInTheSamePass) {
  GameObject& go = CreateGameObject("A");
  Probe& first = Add(go, "a");
  // b is awakened inside a's Start, and its own Start still comes before the first FixedUpdate.
  first.onStart = [&] { Add(go, "b"); };
  StepFrames(1);
  EXPECT_EQ(calls,
            (Calls{"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.FixedUpdate",
                   "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject& go = CreateGameObject("A");
  Probe& first = Add(go, "a");
  StepFrames(1);
  calls.clear();
  // The hook runs again on the next step, and without the flag it would add another b.
  bool added = false;
  first.onUpdate = [&] {
    if (!added) Add(go, "b");
    added = true;
  };
  StepFrames(1);
  // b is awake and enabled but has not started, so it gets no LateUpdate in this frame.
  EXPECT_EQ(calls, (Calls{"a.FixedUpdate", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  calls.clear();
  StepFrames(1);
  EXPECT_EQ(calls[0], "b.Start");
}

TEST_F(Lifecycle, DestroyingAParentDisablesTheWholeTreeBeforeAnyOnDestroy) {
  GameObject& parent = CreateGameObject("P");
  GameObject& child = CreateGameObject("C", &parent.transform());
  Add(parent, "p");
  Add(child, "c");
  calls.clear();
  DestroyImmediate(parent);
  EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndOthersStillRun) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before b, so the exception is thrown ahead of b's Update, which must still run.
  CreateGameObject("T").AddComponent<Thrower>();
  GameObject& b = CreateGameObject("B");
  Add(b, "b");
  StepFrames(1);
  EXPECT_TRUE(log().Contains("boom"));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "b.Update"), calls.end());
}

TEST_F(Lifecycle, ShutdownDisablesAndDestroysEverything) {
  Add(CreateGameObject("A"), "a");
  StepFrames(1);
  calls.clear();
  ShutDownEngine();
  EXPECT_EQ(calls, (Calls{"a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
}  // namespace engine
