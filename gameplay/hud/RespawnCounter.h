// The HUD's count of free respawns left in the level session.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Text;
}

namespace Base::Brimwood {

class RespawnCounter : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> countText;

  /// The session's respawns left; the text stays as it is without a session.
  void LateUpdate() override;
};

}  // namespace Base::Brimwood
