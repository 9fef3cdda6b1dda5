// Text helpers shared by the framework: the identifier normaliser for stage ids, ad logging and the
// upper-cased texts of ad notices.
#pragma once

#include <string>
#include <string_view>

namespace Base::StringExtend {

/// Lower-cases UTF-8 `value` (ASCII letters; the Turkish dotted and dotless I both become "i", so a
/// Turkish lower-casing still yields "i") and turns every blank and hyphen into "_":
/// "Rear Bumper-Left" gives "rear_bumper_left". Other characters are kept as they are.
std::string RegexToId(std::string_view value);

/// A key, id or token as it may appear in a log: "***" and its last 4 characters ("***" alone when it
/// has 4 or fewer); an empty value stays empty, so a missing id still reads as missing.
std::string Redact(std::string_view secret);

/// Upper-cases the ASCII letters of `value` and keeps every other byte, so UTF-8 text stays intact:
/// "Mrec is loaded" gives "MREC IS LOADED".
std::string ToUpper(std::string_view value);

}  // namespace Base::StringExtend
