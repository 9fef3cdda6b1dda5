#include "sdk/remoteconfig/ConfigValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

namespace sdk::remoteconfig {
namespace {

ConfigValue Remote(std::string text) {
  return {std::move(text), ValueSource::RemoteValue};
}

TEST(ConfigValueTest, NumbersReadWithInvariantRulesAndMalformedTextThrows) {
  // A comma-decimal locale must not change anything (when the system has one).
  const char* previous = std::setlocale(LC_ALL, nullptr);
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  struct Case {
    const char* text;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
  };
  const std::vector<Case> cases = {
      {"700", 700, 700.0},
      {" -3 ", -3, -3.0},
      {"+5", 5, 5.0},
      {"20.5", std::nullopt, 20.5},
      {"\t1e3\n", std::nullopt, 1000.0},
      {"2,5", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, 1e20},
      {"12abc", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.asLong) {
      EXPECT_EQ(Remote(c.text).LongValue(), *c.asLong);
    } else {
      EXPECT_THROW(Remote(c.text).LongValue(), ValueFormatError);
    }
    if (c.asDouble) {
      EXPECT_DOUBLE_EQ(Remote(c.text).DoubleValue(), *c.asDouble);
    } else {
      EXPECT_THROW(Remote(c.text).DoubleValue(), ValueFormatError);
    }
  }
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(ConfigValueTest, BooleansReadTrueFalseOneZeroInAnyCase) {
  for (const char* yes : {"true", "True", " TRUE ", "1"}) EXPECT_TRUE(Remote(yes).BooleanValue()) << yes;
  for (const char* no : {"false", "False", "0"}) EXPECT_FALSE(Remote(no).BooleanValue()) << no;
  for (const char* bad : {"yes", "", "2", "truee"})
    EXPECT_THROW(Remote(bad).BooleanValue(), ValueFormatError) << bad;
}

TEST(ConfigValueTest, AStaticValueReadsAsZeroFalseAndEmpty) {
  const ConfigValue none;
  EXPECT_EQ(none.LongValue(), 0);
  EXPECT_EQ(none.DoubleValue(), 0);
  EXPECT_FALSE(none.BooleanValue());
  EXPECT_EQ(none.StringValue(), "");
  EXPECT_TRUE(none.ByteArrayValue().empty());
}

}  // namespace
}  // namespace sdk::remoteconfig
