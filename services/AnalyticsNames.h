// The analytics gateway's rewriting of event names and text values before they are sent: lower case with
// "." as "_", at most 32 characters, camel-case texts split with "_", and the dotless "ı" read as "i" so a
// Turkish locale gives the same names.
#pragma once

#include <string>
#include <string_view>

namespace Base::AnalyticsNames {

inline constexpr std::size_t kMaxEventNameLength = 32;

/// Cut to 32 characters first, then lower-cased, "ı" → "i", "." → "_".
std::string EventName(std::string_view name);
/// Lower-cased, "ı" → "i".
std::string ParameterKey(std::string_view key);
/// Without "_": "_" before each capital that follows a letter or digit, then lower-cased (RewardVideo →
/// reward_video); with "_": unchanged. "ı" → "i" in both.
std::string TextValue(std::string_view text);

}  // namespace Base::AnalyticsNames
