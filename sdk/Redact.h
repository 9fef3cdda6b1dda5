// Identifiers and tokens in log lines: only their last four characters are shown.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// "***" followed by the last four characters; "***" alone for four characters or fewer, so a short
/// secret is never shown whole.
std::string Redact(std::string_view secret);

}  // namespace sdk
