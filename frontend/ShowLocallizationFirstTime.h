// Opens the language panel by itself on the game's very first start, once: "FIRST_TIME_LOCALIZATION"
// remembers it in the preferences.
#pragma once

#include "core/UIAnim.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"

namespace Base::Brimwood {

class ShowLocallizationFirstTime : public engine::Behaviour {
 public:
  static constexpr std::string_view kKey = "FIRST_TIME_LOCALIZATION";

  /// The language panel.
  engine::Ref<engine::Transform> settingLocalizationTf;

  /// On a first start, opens the panel a frame later, once every panel has put itself away.
  void Start() override;
  /// True while "FIRST_TIME_LOCALIZATION" is 0 or absent.
  static bool IsFirstTime();

 private:
  engine::Routine OpenPanel();
};

}  // namespace Base::Brimwood
