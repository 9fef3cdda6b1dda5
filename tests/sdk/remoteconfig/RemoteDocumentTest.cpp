#include "sdk/remoteconfig/RemoteDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sdk::remoteconfig {
namespace {

TEST(RemoteDocumentTest, ReadsAFlatObjectKeepingEachValuesSpelling) {
  std::string error;
  auto values = RemoteDocument::Parse(
      R"({"timePlayToShowAd": "20.5", "rewardByAd": 700, "rewardLevelScale": 0.5, "adUseBackup": true})",
      error);
  ASSERT_TRUE(values) << error;
  EXPECT_EQ(*values, (std::map<std::string, std::string>{{"timePlayToShowAd", "20.5"},
                                                         {"rewardByAd", "700"},
                                                         {"rewardLevelScale", "0.5"},
                                                         {"adUseBackup", "true"}}));
}

TEST(RemoteDocumentTest, RefusesDocumentsThatBreakItsRules) {
  std::string manyKeys = "{";
  for (std::size_t i = 0; i <= RemoteDocument::kMaxKeys; ++i) manyKeys += "\"k" + std::to_string(i) + "\":1,";
  manyKeys.back() = '}';
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"a\": ", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {R"({"a": {"b": 1}})", "a value is an object or an array"},
      {R"({"a": [1]})", "a value is an object or an array"},
      {"{\"a\": " + deep + "}", "a value is an object or an array"},
      {R"({"a": null})", "the value of 'a' is not a text, number or boolean"},
      {R"({"": 1})", "a key is empty"},
      {"{\"" + std::string(RemoteDocument::kMaxKeyLength + 1, 'k') + "\": 1}", "a key is empty or longer"},
      {manyKeys, "more than 1000 keys"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    std::string error;
    EXPECT_FALSE(RemoteDocument::Parse(text, error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace sdk::remoteconfig
