// Silences the game's log below exceptions for a fuzz target: damage is the point of the inputs, and
// their log lines would drown the fuzzer's own output.
#pragma once

#include "engine/log/Debug.h"

namespace fuzz {

inline void Quiet() {
  [[maybe_unused]] static const bool done = [] {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Exception);
    return true;
  }();
}

}  // namespace fuzz
