// The strength classes of computer opponents.
#pragma once

#include <cstdint>

namespace Base {

enum class AILevelType : std::int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

}  // namespace Base
