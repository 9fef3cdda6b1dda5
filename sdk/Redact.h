// What log lines show of secrets and outside text: identifiers and tokens only by their last four
// characters, URLs without credentials, query or fragment, and outside values cut and escaped, so a hostile
// or huge value can neither flood the log nor forge lines in it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk {

/// How much of an outside value a log line shows.
inline constexpr std::size_t kMaxLoggedValue = 64;

/// "***" followed by the last four characters; "***" alone for four characters or fewer, so a short
/// secret is never shown whole.
std::string Redact(std::string_view secret);

/// `url` with its user and password replaced by "***" and without its query or fragment (either may
/// carry a key): "http://***@host/path".
std::string RedactUrl(std::string_view url);

/// `value` with control characters, backslashes and bytes that are not UTF-8 escaped ("\n", "\x1b"), cut
/// at a character boundary once the shown text would pass `maxShown` bytes and then followed by
/// "... (<size> bytes)".
std::string LoggedValue(std::string_view value, std::size_t maxShown = kMaxLoggedValue);

}  // namespace sdk
