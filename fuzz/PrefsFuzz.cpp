// Opens the preferences store on a file of outside bytes, reads it through every getter and saves it again.
#include <cstddef>
#include <cstdint>

#include "engine/storage/Prefs.h"
#include "fuzz/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::InputFile input("prefs.json");
  engine::Prefs::Open(input.Fill(data, size));
  for (const char* key : {"a", "b", ""}) {
    (void)engine::Prefs::GetInt(key);
    (void)engine::Prefs::GetFloat(key);
    (void)engine::Prefs::GetString(key);
    (void)engine::Prefs::HasKey(key);
  }
  engine::Prefs::SetFloat("b", 0.5f);
  engine::Prefs::DeleteKey("a");
  (void)engine::Prefs::Save();
  engine::Prefs::Close();
  return 0;
}
