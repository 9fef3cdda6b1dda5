// Parses outside bytes as a level file: any input is read whole or refused with a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/Quiet.h"
#include "scenes/levels/LevelReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const auto result =
      scenes::LevelReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "SS0_LV0.json");
  // A refusal must say why; a level taken must come without one.
  if (result.level.has_value() == !result.error.empty()) std::abort();
  return 0;
}
