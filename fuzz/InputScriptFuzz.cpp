// Parses outside bytes as an input script and plays it: any input is a script or a refusal, and playing
// a script never crashes or leaves an axis outside its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/InputScript.h"
#include "fuzz/Quiet.h"

namespace {

constexpr std::int64_t kTicks[] = {0, 1, 100, 1000, 10'000, 100'000, 1'000'000, INT64_MAX};

bool InRange(float value, float min) {
  return std::isfinite(value) && value >= min && value <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  auto script = engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script) return 0;
  // Frames from the start to far beyond any run, so that every entry plays.
  for (const std::int64_t tick : kTicks) {
    const engine::DrivingInput input = script->Advance(tick);
    if (!InRange(input.throttle, -1) || !InRange(input.steer, -1) || !InRange(input.brake, 0)) std::abort();
  }
  return 0;
}
