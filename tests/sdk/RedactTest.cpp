#include "sdk/Redact.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sdk
