// Parses outside bytes as an interface script (the --script file): any input is a script or a refusal
// naming the entry, never a crash or an escaped exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/InterfaceScript.h"
#include "fuzz/Quiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  auto script = app::InterfaceScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script) return 0;
  (void)script->takesPictures();
  engine::InputScript driving = script->driving();
  (void)driving.Advance(script->endTicks());
  return 0;
}
