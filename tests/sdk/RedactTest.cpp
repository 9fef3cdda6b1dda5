#include "sdk/Redact.h"

#include <gtest/gtest.h>

#include <string>

namespace sdk {
namespace {

TEST(RedactTest, ShowsOnlyTheLastFourCharactersAndNeverAShortSecretWhole) {
  const std::pair<const char*, const char*> cases[] = {{"fcm-token-abcdefgh1234", "***1234"},
                                                       {"12345", "***2345"},
                                                       {"1234", "***"},
                                                       {"ab", "***"},
                                                       {"", "***"}};
  for (const auto& [secret, shown] : cases) EXPECT_EQ(Redact(secret), shown) << secret;
}

TEST(RedactTest, UrlsLoseTheirCredentialsQueryAndFragment) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://player:hunter2@config.example/remote.json", "http://***@config.example/remote.json"},
      {"http://player@config.example:8080/r.json?key=abc", "http://***@config.example:8080/r.json"},
      {"HTTP://a:b@host", "HTTP://***@host"},
      {"ftp://a:b@c@host/x", "ftp://***@host/x"},
      {"http://host/a@b/c.json", "http://host/a@b/c.json"},
      {"http://host/c.json#token=abc", "http://host/c.json"},
      {"http://u:p@host?q=1", "http://***@host"},
      {"http://host/plain.json", "http://host/plain.json"},
  };
  for (const auto& [url, shown] : cases) EXPECT_EQ(RedactUrl(url), shown) << url;
}

std::string Repeated(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(RedactTest, LoggedValuesAreEscapedAndCutAtACharacterBoundary) {
  const std::string accented = std::string(63, 'x') + "\xC3\xA9" + "y";
  const std::pair<std::string, std::string> cases[] = {
      {"plain text 1.5", "plain text 1.5"},
      {"a\nb\r\tc\x1b[31m\x7f\\", "a\\nb\\r\\tc\\x1b[31m\\x7f\\\\"},
      {std::string("nul\0after", 9), "nul\\x00after"},
      {"bad \xFF byte, lone \x80, cut \xC3", "bad \\xff byte, lone \\x80, cut \\xc3"},
      {"K\xC4\xB1rm\xC4\xB1z\xC4\xB1", "K\xC4\xB1rm\xC4\xB1z\xC4\xB1"},
      {std::string(200000, 'v'), std::string(kMaxLoggedValue, 'v') + "... (200000 bytes)"},
      {accented, std::string(63, 'x') + "... (66 bytes)"},
      // The limit holds for what is shown, escapes included.
      {std::string(40, '\n'), Repeated("\\n", kMaxLoggedValue / 2) + "... (40 bytes)"},
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(LoggedValue(value), shown) << value.substr(0, 80);
  EXPECT_EQ(LoggedValue(std::string(300, 'u'), 200), std::string(200, 'u') + "... (300 bytes)");
}

}  // namespace
}  // namespace sdk
