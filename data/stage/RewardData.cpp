/*
 * Derives a reward's id from its name: "Big Prize" becomes "big_prize".
 */
#include "data/stage/RewardData.h"

#include <cctype>

namespace Base {

std::string RewardData::id() const {
  std::string out = name;
  for (char& c : out) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace Base
