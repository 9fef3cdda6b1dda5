#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace engine {

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update(std::int64_t scaledTicks, std::int64_t unscaledTicks) {
  // By index and over the tweens present now: callbacks may add tweens, which wait for the next update.
  // Dead tweens stay in the list until the sweep below, so nothing is freed while a callback runs.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];
    if (!tween->nested()) tween->Advance(tween->unscaled() ? unscaledTicks : scaledTicks);
  }
  // A tween that joined a sequence is the sequence's from then on.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->dead() || t->nested(); });
}

int TweenManager::Kill(const Object& target, bool complete) {
  return ForEach(&target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(const Object& target) {
  return ForEach(&target, [](Tween& t) { t.Complete(); });
}

bool TweenManager::IsTweening(const Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) {
    return !t->nested() && t->IsActive() && t->HasTarget(target);
  });
}

int TweenManager::KillAll(bool complete) {
  return ForEach(nullptr, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::ForEach(const Object* target, const std::function<void(Tween&)>& fn) {
  int reached = 0;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->nested() || !tween->IsActive() || (target && !tween->HasTarget(*target))) continue;
    fn(*tween);
    ++reached;
  }
  return reached;
}

}  // namespace engine
