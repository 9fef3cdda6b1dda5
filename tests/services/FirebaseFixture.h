// Services on worker threads with a dispatcher and an analytics gateway, and helpers to run the
// gateway's routines frame by frame and read what analytics received.
#pragma once

#include <string>
#include <vector>

#include "core/MainThreadDispatcher.h"
#include "engine/object/World.h"
#include "services/FirebaseManager.h"
#include "tests/support/ServicesFixture.h"

namespace Base {

class FirebaseFixture : public testing_support::ServicesFixture {
 protected:
  FirebaseFixture() {
    world().CreateGameObject("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
    manager = &world().CreateGameObject("FirebaseManager").AddComponent<FirebaseManager>();
    // Remote answers come on workers too, so the hand-over to the main thread is always on the path.
    for (const char* operation : {"SetDefaultsAsync", "FetchAsync", "ActivateAsync"}) {
      services().remoteConfig().script(operation).SetDelivery(sdk::Delivery::WorkerThread);
    }
  }

  /// Runs `routine` on the manager until it ends; answers the frames it took.
  int Run(engine::Routine routine, int maxFrames = 900) {
    bool done = false;
    manager->StartCoroutine(Track(std::move(routine), &done));
    int frames = 0;
    while (!done && frames < maxFrames) {
      Settle(1);
      ++frames;
    }
    EXPECT_TRUE(done);
    return frames;
  }
  /// The dependency check and the three services prepared, with `defaults`.
  void Prepare(sdk::remoteconfig::RemoteConfig::Defaults defaults = {{"timePlayToShowAd", 15.0}}) {
    Run(FirebaseManager::DoCheckStatus(std::move(defaults), 2.5f));
    ASSERT_EQ(FirebaseManager::AnalyticStatus, FirebaseStatus::Initialized);
    ASSERT_EQ(FirebaseManager::RemoteStatus, FirebaseStatus::Completed);
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& event : services().analytics().Events()) names.push_back(event["name"]);
    return names;
  }

  FirebaseManager* manager = nullptr;

 private:
  static engine::Routine Track(engine::Routine routine, bool* done) {
    co_await routine;
    *done = true;
  }
};

}  // namespace Base
