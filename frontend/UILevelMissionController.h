// A popup with a level's mission text.
#pragma once

#include <string>

#include "core/UIAnim.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UILevelMissionController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> txtMissions;
  engine::Ref<::Base::UIAnim> UIAnim;

  /// Writes the text, then shows the panel.
  void Show(const std::string& mission);
  /// Writes the text only.
  void FillMissionsText(const std::string& mission);
};

}  // namespace Base::Brimwood
