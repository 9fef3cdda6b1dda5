/*
 * Holds JsonWriter to the library's own compact dump, character for character. Each document is
 * written both ways and the texts are compared, so the library sets the expected output and no
 * text is spelled out here.
 */
#include "engine/storage/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using Json = nlohmann::json;

// No indentation and no escaping of non-ASCII text. The replace handler matters: the default one
// throws on invalid UTF-8.
std::string Dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(JsonWriterTest, WritesWhatNlohmannDumpWrites) {
  // Among the edge cases are both ends of the 64-bit range, and NaN, which JSON can't express and
  // dump writes as `null`.
  const Json documents[] = {
      Json::object(),
      Json::array(),
      Json(nullptr),
      Json{{"$type", "UserData"}, {"coin", 123456}, {"cars", Json::array({Json{{"id", 1}}, Json::object()})}},
      Json{{"negative", -42},
           {"big", std::numeric_limits<std::uint64_t>::max()},
           {"least", std::numeric_limits<std::int64_t>::min()},
           {"flags", {true, false, nullptr}}},
      Json{{"floats", {0.1, 2.0, -1e300, 1e-7, std::numeric_limits<double>::quiet_NaN()}}},
      Json{{"quote\"key", "back\\slash"}, {"controls", "tab\tline\nbell\x07"}, {"del", "\x7f"}},
      Json{{"utf8", "Zoë – 車"}, {"emptyString", ""}, {"nested", {{"a", {{"b", Json::array({1, "x"})}}}}}},
  };
  for (const Json& document : documents) {
    SCOPED_TRACE(Dumped(document));
    EXPECT_EQ(JsonWriter::Write(document), Dumped(document));
  }
}

TEST(JsonWriterTest, ReplacesInvalidUtf8InKeysAndValues) {
  // Three kinds of damage: a byte that UTF-8 never uses, a three-byte sequence cut after two, and
  // a continuation byte with nothing before it.
  const Json document{{"bad\xff key", "truncated \xe2\x82"}, {"ok", "lone \x80 byte"}};
  const std::string text = JsonWriter::Write(document);
  EXPECT_EQ(text, Dumped(document));
  // These three bytes are U+FFFD, the replacement character.
  EXPECT_NE(text.find("\xef\xbf\xbd"), std::string::npos);
  EXPECT_TRUE(Json::accept(text));
}

}  // namespace
}  // namespace engine
