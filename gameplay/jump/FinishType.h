// How a car jump run ended: the grade of a landing by its distance, or a failure.
#pragma once

#include <cstdint>

namespace Base::Brimwood {

enum class FinishType : std::int32_t { None = 0, Fail = 1, NotBad = 2, Great = 3, Excellent = 4 };

}  // namespace Base::Brimwood
