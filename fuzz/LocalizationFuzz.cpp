// Reads outside bytes as a language's string table: the table is taken, partly taken or skipped with a
// log line, and every lookup still answers.
#include <cstddef>
#include <cstdint>

#include "engine/localization/Localization.h"
#include "fuzz/AssetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadAsset("localization/fr.json", data, size, [] {
    engine::Localization::Reload();
    for (const char* language : {"fr", "French", "fr-CA", "en"}) {
      (void)engine::Localization::SetLanguage(language);
      (void)engine::Localization::currentLanguageName();
      (void)engine::Localization::Get("mainMenu.play");
      (void)engine::Localization::Get("");
    }
    (void)engine::Localization::languages();
  });
}
