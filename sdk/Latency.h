// How long a stand-in waits before it answers a call: frames, scaled or unscaled seconds, or never.
#pragma once

namespace sdk {

struct Latency {
  enum class Kind { Frames, ScaledSeconds, UnscaledSeconds, Never };

  Kind kind = Kind::Frames;
  /// Frames for Kind::Frames, seconds for the two second kinds; unused for Never.
  double amount = 0;

  static Latency None() { return {}; }
  static Latency Frames(int frames) { return {Kind::Frames, static_cast<double>(frames)}; }
  /// Scaled seconds: they stand still while the time scale is 0.
  static Latency Seconds(double seconds) { return {Kind::ScaledSeconds, seconds}; }
  static Latency UnscaledSeconds(double seconds) { return {Kind::UnscaledSeconds, seconds}; }
  static Latency Never() { return {Kind::Never, 0}; }

  bool IsZero() const { return kind != Kind::Never && amount <= 0; }
  bool operator==(const Latency&) const = default;
};

}  // namespace sdk
