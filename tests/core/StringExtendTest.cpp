#include "core/StringExtend.h"

#include <gtest/gtest.h>

#include <string>

namespace Base {
namespace {

TEST(StringExtend, RegexToIdLowerCasesAndJoinsWordsWithUnderscores) {
  const std::pair<std::string, std::string> cases[] = {
      {"Rear Bumper-Left", "rear_bumper_left"},
      {"Nitro Boost", "nitro_boost"},
      {"", ""},
      {"already_an_id", "already_an_id"},
      {"Kırmızı Araba", "kirmizi_araba"},  // dotless ı, as Turkish lower-casing of I gives it
      {"İSTANBUL-2", "istanbul_2"},        // dotted capital İ
      {"Spoiler \xC4", "spoiler_\xC4"},    // a cut-off UTF-8 sequence at the end is kept as it is
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(StringExtend::RegexToId(value), expected) << value;
}

TEST(StringExtend, RedactKeepsOnlyTheLastFourCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"abcd", "***"},
      {"abcde", "***bcde"},
      {"ca-app-pub-0000000000000000/1234", "***1234"},
      {"key\xC3\xA9xyz", "***xyz"},  // a cut inside "é" moves past it
  };
  for (const auto& [secret, expected] : cases) EXPECT_EQ(StringExtend::Redact(secret), expected) << secret;
}

TEST(StringExtend, ToUpperRaisesOnlyAsciiLetters) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Mrec is loaded...", "MREC IS LOADED..."},
      {"ALREADY 42", "ALREADY 42"},
      {"g\xC3\xBCn ba\xC5\x9F", "G\xC3\xBCN BA\xC5\x9F"},  // "gün baş": UTF-8 bytes are kept as they are
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(StringExtend::ToUpper(value), expected) << value;
}

}  // namespace
}  // namespace Base
