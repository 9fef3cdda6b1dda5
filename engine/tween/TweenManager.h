// Owns and runs the tweens of an engine.
//
// The engine calls Update once a frame, after the routines and before LateUpdate. One manager is
// current at a time (the engine's, like TimeState); the Tweens functions act on it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "engine/tween/Tween.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

class TweenManager {
 public:
  TweenManager() = default;
  /// Drops every tween without calling back: what their callbacks would touch may be gone.
  ~TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager* current() { return CurrentInstance<TweenManager>::get(); }

  /// Takes `tween`. A tween added while Update runs is first advanced by the next Update.
  void Add(std::shared_ptr<Tween> tween);
  /// Advances scaled tweens by `scaledTicks` and unscaled ones by `unscaledTicks`: the frame's deltas
  /// in clock ticks, which add up exactly where seconds in floats would drift.
  void Update(std::int64_t scaledTicks, std::int64_t unscaledTicks);

  // By target. Each acts on the active tweens that exist when it is called (not on tweens their
  // callbacks create, nor on tweens inside sequences) and answers how many it reached.
  /// Kills them, completing them first (OnComplete runs) when `complete`.
  int Kill(const Object& target, bool complete);
  /// Jumps them to their end: OnComplete, then OnKill run.
  int Complete(const Object& target);
  bool IsTweening(const Object& target) const;
  int KillAll(bool complete);

 private:
  int ForEach(const Object* target, const std::function<void(Tween&)>& fn);

  CurrentInstance<TweenManager> current_{this};
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
