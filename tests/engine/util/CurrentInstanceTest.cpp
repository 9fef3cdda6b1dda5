/*
 * Checks that the current instance is the newest owner still alive, or null once none is left.
 * Making or destroying an Owner is enough to change the answer, through its member.
 */
#include "engine/util/CurrentInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace engine {
namespace {

struct Owner {
  CurrentInstance<Owner> current{this};
};

Owner* Current() {
  return CurrentInstance<Owner>::get();
}

TEST(CurrentInstanceTest, NewestLiveOwnerIsCurrentWhateverOrderTheyGoIn) {
  // Every order of destroying three owners made one after the other.
  std::array<int, 3> order{0, 1, 2};
  // next_permutation stops after the last sorted order, so starting from 0, 1, 2 visits all six.
  do {
    std::array<std::optional<Owner>, 3> owners;
    for (auto& owner : owners) owner.emplace();
    for (int gone : order) {
      owners[static_cast<std::size_t>(gone)].reset();
      // The scan follows creation order, so the last live owner found is the newest.
      Owner* newestLive = nullptr;
      for (auto& owner : owners)
        if (owner) newestLive = &*owner;
      EXPECT_EQ(Current(), newestLive) << "destroyed in order " << order[0] << order[1] << order[2];
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(CurrentInstanceTest, OwnerMadeAfterOthersWentLeavesNoneCurrentWhenTheLastGoes) {
  auto first = std::make_unique<Owner>();
  {
    Owner second;
    EXPECT_EQ(Current(), &second);
  }
  EXPECT_EQ(Current(), first.get());
  auto third = std::make_unique<Owner>();
  first.reset();
  EXPECT_EQ(Current(), third.get());
  third.reset();
  EXPECT_EQ(Current(), nullptr);
}

}  // namespace
}  // namespace engine
