/*
 * Builds the damage path from the inside out: "id", then "[3]", then "wheels" gives
 * "wheels[3].id".
 */
#include "engine/storage/RecordError.h"

#include <utility>

namespace engine {

RecordError::RecordError(std::string reason) : reason_(std::move(reason)), message_(reason_) {}

void RecordError::Within(std::string_view step) {
  if (!path_.empty() && path_.front() != '[') path_.insert(path_.begin(), '.');
  path_.insert(0, step);
  message_ = path_ + ": " + reason_;
}

}  // namespace engine
