// Text helpers shared by the framework: the identifier normaliser for stage ids and ad logging.
#pragma once

#include <string>
#include <string_view>

namespace Base::StringExtend {

/// Lower-cases UTF-8 `value` (ASCII letters; the Turkish dotted and dotless I both become "i", so a
/// Turkish lower-casing still yields "i") and turns every blank and hyphen into "_":
/// "Rear Bumper-Left" gives "rear_bumper_left". Other characters are kept as they are.
std::string RegexToId(std::string_view value);

}  // namespace Base::StringExtend
