// A timeline of tweens and callbacks played as one tween.
//
// The tweens added to it are owned and driven by it (never by the manager as well); their own delay
// and loops count within the timeline. Build it before it starts: once it has started, or is itself in
// another sequence, additions are refused and logged. A tween can join one sequence, before it starts,
// and must not loop forever.
//
// Tweens run in order of their start time, so a later tween of the same property wins while it plays.
// Callbacks fire when the playhead passes them, in either direction of a yoyo. A sequence eases
// linearly unless told otherwise, so its items start and end at the times given. Incremental loops
// restart: a timeline has nothing to carry on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence();

  /// Adds `tween` at the end of the timeline.
  void Append(std::shared_ptr<Tween> tween);
  /// Adds `tween` at the start time of the last item added.
  void Join(std::shared_ptr<Tween> tween);
  void Insert(float atSeconds, std::shared_ptr<Tween> tween);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(float atSeconds, std::function<void()> callback);

 private:
  struct Item {
    std::int64_t at;
    std::shared_ptr<Tween> tween;    // or else
    std::function<void()> callback;  // a callback at `at`
  };

  void Seek(std::int64_t ticks, int loop) override;
  void Rewind() override;
  void Killed() override;

  void Place(std::int64_t at, std::shared_ptr<Tween> tween);
  void PlaceCallback(std::int64_t at, std::function<void()> callback);
  void Add(Item item);
  /// Logs and answers false once the timeline is fixed.
  bool Editable() const;
  /// Moves the playhead within the current loop, driving the items it passes.
  void MoveTo(std::int64_t ticks);

  std::vector<Item> items_;  // by start time, then in the order added
  std::int64_t lastAt_ = 0;
  std::int64_t playhead_ = -1;  // before 0 until the first move of a pass, so callbacks at 0 fire
  int loop_ = 0;
};

}  // namespace engine
