// Dates from text and countdown texts to a point in time, on the engine's local clock.
#pragma once

#include <string>
#include <string_view>

#include "engine/app/Clock.h"

namespace Base::DateTimeConverter {

/// Parses "yyyy-MM-dd", "MM/dd/yyyy" (month and day may have one digit), optionally followed by a blank or
/// "T" and "HH:mm", "HH:mm:ss" or "HH:mm:ss.fff"; surrounding blanks are ignored. Anything else, or an
/// impossible date or time, gives 1 January 1999 00:00.
engine::DateTime ToDateTime(std::string_view text);

/// Time left until `pointTime` on Clock::Current(): "mm:ss" under an hour, else "hh:mm:ss" with the hour
/// component of the time left (days are not shown, so 25 hours read "01:00:00"); "" when the point is not
/// in the future. Partial seconds are dropped.
std::string ToCountDown(engine::DateTime pointTime);

}  // namespace Base::DateTimeConverter
