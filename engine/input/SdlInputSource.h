// The window build's input: SDL's event queue (keyboard, mouse, game controllers with hot-plug) turned
// into InputSystem events. It is the one SDL event pump, so it also answers quit (Engine::Quit) and focus
// (Engine::SetPaused, with every key released).
#pragma once

#include <vector>

#include "engine/app/Engine.h"
#include "engine/input/InputSource.h"

namespace engine {

class SdlInputSource final : public InputSource {
 public:
  /// Starts SDL's event and controller subsystems; when they fail (logged once) it polls nothing.
  explicit SdlInputSource(Engine& engine);
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void Poll(InputSystem& input) override;

 private:
  Engine& engine_;
  bool started_ = false;
  /// SDL instance ids of the controllers we opened, closed on removal or shutdown.
  std::vector<int> controllers_;
};

}  // namespace engine
