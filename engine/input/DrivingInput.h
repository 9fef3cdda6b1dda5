// What the player asks of the car this frame, from every device at once, and the actions bindings map to.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

enum class DrivingAction { Throttle, Reverse, SteerLeft, SteerRight, Brake, Boost, EnterExit, Pause, Count };

inline constexpr std::size_t kDrivingActionCount = static_cast<std::size_t>(DrivingAction::Count);

struct DrivingInput {
  /// 1 full throttle; below 0 the car brakes and then reverses.
  float throttle = 0;
  /// −1 full left .. 1 full right.
  float steer = 0;
  /// Handbrake, 0..1.
  float brake = 0;
  bool boost = false;
  /// Pressed this frame (true for exactly one frame per press).
  bool enterExit = false;
  bool pause = false;

  bool operator==(const DrivingInput&) const = default;

  /// Two sources at once: the stronger pull on each axis wins, presses add up.
  static DrivingInput Merge(const DrivingInput& a, const DrivingInput& b) {
    auto stronger = [](float x, float y) { return std::abs(y) > std::abs(x) ? y : x; };
    return {stronger(a.throttle, b.throttle), stronger(a.steer, b.steer),
            std::max(a.brake, b.brake),       a.boost || b.boost,
            a.enterExit || b.enterExit,       a.pause || b.pause};
  }
};

}  // namespace engine
