// The repair indicator's states on the gameplay screen; shared with the debug panel that drives it.
#pragma once

#include <cstdint>

namespace Base {

enum class RepairState : std::int32_t { None = 0, Waring = 1, Alert = 2 };

}  // namespace Base
