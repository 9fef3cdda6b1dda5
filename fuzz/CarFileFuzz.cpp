// Loads outside bytes as a car file: the file's car, or the default after one refusal line, never a crash or
// an escaped exception.
#include <cstddef>
#include <cstdint>

#include "fuzz/AssetFile.h"
#include "scenes/templates/CarFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadAsset("cars/0.json", data, size, [] { (void)scenes::CarFile::Load(0); });
}
