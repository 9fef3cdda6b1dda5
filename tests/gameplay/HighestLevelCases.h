// The rule a won level keeps in both level lists: the highest level reached opens the next one, an older
// level opens nothing, and the last level has nothing after it.
#pragma once

#include <array>

namespace Base::Brimwood {

struct HighestLevelCase {
  const char* name;
  int highest, played, expected;
};

/// The cases for a list whose last level is `last`.
inline std::array<HighestLevelCase, 3> HighestLevelCases(int last) {
  return {{{"highest", 3, 3, 4}, {"an older one", 5, 3, 5}, {"the last", last, last, last}}};
}

}  // namespace Base::Brimwood
