// The frame loop calls only the update passes a behaviour's class overrides, in creation order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Recorders built on one Calls list append to it in the order they run, so the list shows the
// order across behaviours. The list is held by reference and must outlive the last call recorded.
class Recorder : public Behaviour {
 public:
  Recorder(Calls& calls, std::string tag) : calls_(calls), tag_(std::move(tag)) {}

 protected:
  // Tag "fu" and pass "Update" give "fu.Update", which is how the expected lists are spelled.
  void Record(const char* pass) { calls_.push_back(tag_ + "." + pass); }

 private:
  Calls& calls_;
  std::string tag_;
};

/// Overrides no pass at all.
class Inert : public Recorder {
 public:
  using Recorder::Recorder;
  // Start is not an update pass: the mask stays 0, yet the call still shows up in the log.
  void Start() override { Record("Start"); }
};

class UpdateOnly : public Recorder {
 public:
  using Recorder::Recorder;
  void Update() override { Record("Update"); }
};

/// Inherits its one pass without redeclaring it.
class InheritsUpdate : public UpdateOnly {
 public:
  using UpdateOnly::UpdateOnly;
};

/// Its override is private: still an override.
class PrivateLateUpdate : public Recorder {
 public:
  using Recorder::Recorder;

 private:
  void LateUpdate() override { Record("LateUpdate"); }
};

class FixedOnly : public Recorder {
 public:
  using Recorder::Recorder;
  void FixedUpdate() override { Record("FixedUpdate"); }
};

/// One pass from its base, one of its own.
class FixedAndUpdate final : public FixedOnly {
 public:
  using FixedOnly::FixedOnly;
  void Update() override { Record("Update"); }
};

using UpdatePasses = testing_support::EngineFixture;

TEST_F(UpdatePasses, AreTheOnesTheClassOverrides) {
  Calls calls;
  GameObject& go = CreateGameObject("A");
  // The pointers are read after six components have been added to one object, so adding a
  // component must not move the earlier ones. No frame has run, so passes() must be known by then.
  const std::pair<const Behaviour*, unsigned char> cases[] = {
      {&go.AddComponent<Inert>(calls, "inert"), 0},
      {&go.AddComponent<UpdateOnly>(calls, "u"), Behaviour::kUpdatePass},
      {&go.AddComponent<InheritsUpdate>(calls, "i"), Behaviour::kUpdatePass},
      {&go.AddComponent<PrivateLateUpdate>(calls, "l"), Behaviour::kLateUpdatePass},
      {&go.AddComponent<FixedOnly>(calls, "f"), Behaviour::kFixedUpdatePass},
      {&go.AddComponent<FixedAndUpdate>(calls, "fu"), Behaviour::kFixedUpdatePass | Behaviour::kUpdatePass},
  };
  for (const auto& [behaviour, passes] : cases) EXPECT_EQ(behaviour->passes(), passes) << behaviour;
}

TEST_F(UpdatePasses, RunInCreationOrderAndDropTheDestroyed) {
  Calls calls;
  GameObject& a = CreateGameObject("A");
  a.AddComponent<Inert>(calls, "inert");
  a.AddComponent<FixedAndUpdate>(calls, "fu");
  GameObject& b = CreateGameObject("B");
  b.AddComponent<UpdateOnly>(calls, "u");
  // Created before "i" but logged after it: LateUpdate waits until the frame's Update calls are
  // done, and creation order counts within a pass.
  a.AddComponent<PrivateLateUpdate>(calls, "l");
  a.AddComponent<InheritsUpdate>(calls, "i");
  StepFrames(1);
  EXPECT_EQ(calls,
            (Calls{"inert.Start", "fu.FixedUpdate", "fu.Update", "u.Update", "i.Update", "l.LateUpdate"}));

  calls.clear();
  Destroy(b);
  // Created last, so its Update comes after "i.Update", though still ahead of "l.LateUpdate".
  a.AddComponent<UpdateOnly>(calls, "late-comer");
  StepFrames(1);  // b still runs: destroys wait for the frame's end
  // Drops the frame in which b still ran, leaving a full frame without it to check.
  calls.clear();
  StepFrames(1);
  EXPECT_EQ(calls, (Calls{"fu.FixedUpdate", "fu.Update", "i.Update", "late-comer.Update", "l.LateUpdate"}));
}

}  // namespace
}  // namespace engine
