// One remote-configuration value: its text and where it came from. The typed readings parse the text with
// locale-independent rules and throw ValueFormatError when it does not read as that type.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdk::remoteconfig {

enum class ValueSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

class ValueFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ConfigValue {
  std::string text;
  /// StaticValue: the key is neither a default nor fetched; every typed reading is then zero, false or empty.
  ValueSource source = ValueSource::StaticValue;

  const std::string& StringValue() const { return text; }
  /// A decimal integer in 64 bits, white space around it allowed.
  std::int64_t LongValue() const;
  /// A finite decimal number with optional sign, fraction and exponent, white space around it allowed.
  double DoubleValue() const;
  /// "true"/"false"/"1"/"0", any case, white space around it allowed.
  bool BooleanValue() const;
  std::vector<std::uint8_t> ByteArrayValue() const { return {text.begin(), text.end()}; }
};

}  // namespace sdk::remoteconfig
