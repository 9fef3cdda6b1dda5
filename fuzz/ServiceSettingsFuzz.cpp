// Loads outside bytes as the services settings file: it must answer settings, never crash or throw.
#include <cstddef>
#include <cstdint>

#include "fuzz/InputFile.h"
#include "sdk/ServiceSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::InputFile input("services.json");
  (void)sdk::ServiceSettings::LoadFile(input.Fill(data, size));
  return 0;
}
