// Loads outside bytes as a character file: the file's look, or the default after one refusal line, never a
// crash or an escaped exception.
#include <cstddef>
#include <cstdint>

#include "fuzz/AssetFile.h"
#include "scenes/templates/CharacterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadAsset("characters/0.json", data, size, [] { (void)scenes::CharacterFile::Load(0); });
}
