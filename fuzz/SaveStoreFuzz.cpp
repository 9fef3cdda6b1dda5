// Opens the save store on a file of outside bytes, loads records from it and writes it back with a change.
#include <cstddef>
#include <cstdint>

#include "engine/storage/SaveStore.h"
#include "fuzz/FuzzRecords.h"
#include "fuzz/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::InputFile input("save.json");
  engine::SaveStore::Open(input.Fill(data, size));
  for (const char* key : {"a", "b", ""}) {
    (void)engine::SaveStore::TryLoad<fuzz::Assembly>(key);
    (void)engine::SaveStore::TryLoad<fuzz::Part>(key);
    (void)engine::SaveStore::Load(key, 0);
    (void)engine::SaveStore::KeyExists(key);
  }
  fuzz::Assembly loaded = engine::SaveStore::Load("a", fuzz::Assembly{});
  (void)engine::SaveStore::Save("b", loaded);
  (void)engine::SaveStore::DeleteKey("");
  engine::SaveStore::Close();
  return 0;
}
