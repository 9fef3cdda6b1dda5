// Stands in for the menu scene's state component until the menus come: when the menu scene starts it
// requests Main and sets the time scale back to 1, so a level that failed to load, or was left, ends in
// the menu state rather than behind a frozen level.
#pragma once

#include "engine/object/Behaviour.h"

namespace scenes {

class MainMenuPlaceholder final : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace scenes
