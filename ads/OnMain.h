// The handlers the ads code gives a network: called on any thread, even after their owner is gone, they
// only queue the event (with its arguments) for the dispatcher's next drain, where it runs while the
// owner lives. Build them on the main thread: so is the handle they check.
#pragma once

#include <utility>

#include "core/MainThreadDispatcher.h"
#include "engine/object/Ref.h"

namespace Base::Ads {

template <class Owner, class Action>
auto OnMainOf(Owner& owner, Action action) {
  return [self = engine::Ref<Owner>(&owner), action = std::move(action)](const auto&... args) {
    MainThreadDispatcher::Enqueue([self, action, args...] {
      if (self) action(args...);
    });
  };
}

}  // namespace Base::Ads
