// Decodes outside bytes as a record graph: any input must answer a record or none, never crash or run away.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Debug.h"
#include "engine/storage/RecordFile.h"
#include "fuzz/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Damage is the point of the inputs; their log lines would drown the fuzzer's own output.
  [[maybe_unused]] static const bool quiet = [] {
    engine::Debug::SetConsoleLevel(engine::LogLevel::Exception);
    return true;
  }();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto graph = engine::RecordFile::Decode<fuzz::Assembly>(bytes, "fuzz input")) {
    (void)engine::RecordFile::Encode(*graph);
  }
  return 0;
}
