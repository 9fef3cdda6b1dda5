// Builds outside bytes as an interface layout (with the shipped styles) and lays it out for a frame:
// bad nodes and fields are logged and keep their defaults, never a crash.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "fuzz/Quiet.h"

namespace {

struct Screen {
  engine::Engine engine;
  engine::ui::Canvas* canvas = nullptr;

  Screen() {
    engine::Resources::SetAssetsRoot(STUNTLINE_SOURCE_DIR "/assets");
    canvas = &engine::ui::CreateUiObject("Canvas").AddComponent<engine::ui::Canvas>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  static Screen screen;
  const nlohmann::json layout = nlohmann::json::parse(data, data + size, nullptr, false);
  if (layout.is_discarded()) return 0;
  engine::GameObject* root = engine::ui::UiLayout::Build(layout, &screen.canvas->transform(), "Fuzz.json");
  engine::HeadlessRunner(screen.engine).RunFrames(1);
  if (root != nullptr) engine::DestroyImmediate(*root);
  return 0;
}
