// One language of the language popup: its button switches the interface to that language, and its tick
// says whether it is the current one.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/ELanguage.h"

namespace Base::Brimwood {

class PopupSelectLanguageController;

class SelectLanguageBtn : public engine::Behaviour {
 public:
  /// The tick's frame; `tickOn` and `tickOff` are the two looks inside it, one shown at a time.
  engine::Ref<engine::ui::Image> tickIcon;
  ELanguage language = ELanguage::None;
  engine::Ref<engine::ui::Image> tickOn;
  engine::Ref<engine::ui::Image> tickOff;
  engine::Ref<PopupSelectLanguageController> popup;
  engine::Ref<engine::ui::Button> btn;

  /// Binds the button to SelectLanguage().
  void Start() override;
  void OnDestroy() override;

  /// Asks the popup to switch to this button's language.
  void SelectLanguage();
  void SetTickIcon(bool isLanguageSelected);

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
