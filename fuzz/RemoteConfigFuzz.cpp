// Reads outside bytes as a fetched remote-configuration document and every value through every typed read,
// and through the services' locale-independent number reading, whose text of a number reads back as it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/RemoteDocument.h"
#include "services/InvariantNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto values = sdk::remoteconfig::RemoteDocument::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!values) return 0;
  for (const auto& [key, text] : *values) {
    const sdk::remoteconfig::ConfigValue value{text, sdk::remoteconfig::ValueSource::RemoteValue};
    try {
      (void)value.LongValue();
    } catch (const sdk::remoteconfig::ValueFormatError&) {
    }
    try {
      (void)value.DoubleValue();
    } catch (const sdk::remoteconfig::ValueFormatError&) {
    }
    try {
      (void)value.BooleanValue();
    } catch (const sdk::remoteconfig::ValueFormatError&) {
    }
    if (const std::optional<float> number = Base::InvariantNumber::ParseFloat(text)) {
      if (Base::InvariantNumber::ParseFloat(Base::InvariantNumber::FloatText(*number)) != *number)
        std::abort();
    }
  }
  return 0;
}
