// Loads outside bytes as the application's identity and sanitises it as the game does: never a crash or an
// escaped exception.
#include <cstddef>
#include <cstdint>

#include "data/save/AppSettings.h"
#include "fuzz/AssetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadAsset("settings/app.json", data, size, [] {
    if (auto raw = engine::Resources::LoadSettings<Base::AppSettings>("settings/app"))
      (void)Base::AppSettings::From(*raw);
  });
}
