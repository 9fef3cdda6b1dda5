// Decodes outside bytes as a record graph: any input must answer a record or none, never crash or run away.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/RecordFile.h"
#include "fuzz/FuzzRecords.h"
#include "fuzz/Quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto graph = engine::RecordFile::Decode<fuzz::Assembly>(bytes, "fuzz input")) {
    (void)engine::RecordFile::Encode(*graph);
  }
  return 0;
}
