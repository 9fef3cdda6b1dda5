/*
 * Plays tweens and callbacks on one timeline. The building calls keep the items sorted by start
 * tick and stretch the duration to hold them. Seek completes the passes in between, then MoveTo
 * compares the new position with the old playhead to pick the callbacks to fire and gives tweens
 * their local time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {
Sequence::Sequence() : Tween(0, Ease::Linear) {}

void Sequence::Append(std::shared_ptr<Tween> tween) {
  Place(durationTicks(), std::move(tween));
}

// Shares the start of whatever was placed last, callbacks and intervals included: after a 2 s
// tween and an interval, it starts at 2 s.
void Sequence::Join(std::shared_ptr<Tween> tween) {
  Place(lastAt_, std::move(tween));
}

void Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween) {
  Place(Ticks(atSeconds), std::move(tween));
}

void Sequence::AppendInterval(float seconds) {
  if (!Editable()) return;
  lastAt_ = durationTicks();
  SetDurationTicks(lastAt_ + Ticks(seconds));
}

void Sequence::AppendCallback(std::function<void()> callback) {
  PlaceCallback(durationTicks(), std::move(callback));
}

void Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  PlaceCallback(Ticks(atSeconds), std::move(callback));
}

void Sequence::Place(std::int64_t at, std::shared_ptr<Tween> tween) {
  if (!Editable()) return;
  if (!tween || tween.get() == this || !tween->configurable()) {
    Debug::LogError("Sequence: a tween can join one sequence, before it starts");
    return;
  }
  if (tween->Endless()) {
    Debug::LogError("Sequence: a tween that loops forever cannot join a sequence");
    return;
  }
  tween->nested_ = true;
  SetDurationTicks(std::max(durationTicks(), at + tween->TotalTicks()));
  Add({at, std::move(tween), {}});
}

void Sequence::PlaceCallback(std::int64_t at, std::function<void()> callback) {
  if (!Editable()) return;
  SetDurationTicks(std::max(durationTicks(), at));
  Add({at, nullptr, std::move(callback)});
}

void Sequence::Add(Item item) {
  lastAt_ = item.at;
  // upper_bound puts an item after those with the same tick, so equal times run in the order they
  // were added.
  auto after = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](std::int64_t at, const Item& i) { return at < i.at; });
  items_.insert(after, std::move(item));
}

bool Sequence::Editable() const {
  if (configurable()) return true;
  Debug::LogError("Sequence: cannot change a sequence that has started, ended or joined another");
  return false;
}

void Sequence::Seek(std::int64_t ticks, int loop) {
  // Going back to an earlier loop replays from the first pass, so callbacks on the way fire again.
  if (loop < loop_) Rewind();
  // Finish every pass the playhead left since the last step, so that their items all run.
  while (loop_ < loop) {
    const bool backwards = loopType() == LoopType::Yoyo && loop_ % 2 == 1;
    MoveTo(backwards ? 0 : durationTicks());
    if (dead()) return;
    // Saved before Rewind, which sets loop_ back to 0. A Yoyo pass skips the rewind and turns
    // round where the playhead stands.
    const int next = loop_ + 1;
    if (loopType() != LoopType::Yoyo) Rewind();
    loop_ = next;
  }
  // A linear timeline keeps exact ticks, so items land on their frame.
  if (ease() != Ease::Linear) {
    const auto eased =
        static_cast<std::int64_t>(std::llround(Eased(ticks) * static_cast<double>(durationTicks())));
    // Back and Elastic leave [0, 1], which would put the playhead outside the timeline.
    ticks = std::clamp<std::int64_t>(eased, 0, durationTicks());
  }
  MoveTo(ticks);
}

void Sequence::Rewind() {
  // Last first, so that the earliest tween of a property is the one left showing.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->tween) it->tween->ResetToStart();
  }
  // Below tick 0, so that a callback at 0 still counts as ahead of the playhead.
  playhead_ = -1;
  loop_ = 0;
}

void Sequence::Killed() {
  for (Item& item : items_) {
    if (item.tween) item.tween->Kill();
  }
}

void Sequence::MoveTo(std::int64_t ticks) {
  const std::int64_t from = playhead_;
  playhead_ = ticks;
  // Items are never added once the sequence plays, so the vector is stable here; a callback may kill
  // the sequence, which is checked after each item.
  if (ticks >= from) {
    // Forward covers (from, ticks] and backward [ticks, from). A callback at 5 fires on 3 to 5 but
    // not again on 5 to 8.
    for (Item& item : items_) {
      if (item.at > ticks) break;
      if (item.tween) {
        item.tween->GoTo(ticks - item.at);
      } else if (item.at > from) {
        Fire(item.callback);
      }
      if (dead()) return;
    }
  } else {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      if (it->tween) {
        // Tweens that never began have nothing to undo; one whose start now lies ahead is held at
        // its local 0.
        if (it->tween->begun_) it->tween->GoTo(std::max<std::int64_t>(0, ticks - it->at));
      } else if (it->at >= ticks && it->at < from) {
        Fire(it->callback);
      }
      if (dead()) return;
    }
  }
}

}  // namespace engine
