// Loads outside bytes as a wheel file: the file's wheel, or the default after one refusal line, never a crash
// or an escaped exception.
#include <cstddef>
#include <cstdint>

#include "fuzz/AssetFile.h"
#include "scenes/templates/WheelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadAsset("wheels/0.json", data, size, [] { (void)scenes::WheelFile::Load(0); });
}
