// The language popup: one button per interface language, a tick on the current one; a press switches the
// interface language at once (every localised label relabels itself) and keeps the choice for the next
// start under "SELECTED_LANGUAGE".
#pragma once

#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "frontend/ELanguage.h"

namespace Base::Brimwood {

class SelectLanguageBtn;

class PopupSelectLanguageController : public engine::Behaviour {
 public:
  static constexpr std::string_view kKey = "SELECTED_LANGUAGE";

  std::vector<engine::Ref<SelectLanguageBtn>> buttons;

  /// Makes the language the player chose at an earlier start current again; nothing when none was
  /// chosen or its table is gone.
  static void RestoreSavedLanguage();

  /// GetBtnCurrentLanguage().
  void Start() override;

  /// Switches to `language`, saves the choice and moves the tick when the tables have it; otherwise
  /// nothing changes.
  void SetLanguage(ELanguage language);
  /// Ticks the button of the current language and unticks the others.
  void ActiveTick();
  /// Selects the first button of the current language; nothing when none matches.
  void GetBtnCurrentLanguage();
};

}  // namespace Base::Brimwood
