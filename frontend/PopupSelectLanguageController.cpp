#include "frontend/PopupSelectLanguageController.h"

#include "engine/localization/Localization.h"
#include "frontend/SelectLanguageBtn.h"

namespace Base::Brimwood {

void PopupSelectLanguageController::Start() {
  GetBtnCurrentLanguage();
}

void PopupSelectLanguageController::SetLanguage(ELanguage language) {
  const std::string_view name = LanguageName(language);
  if (language == ELanguage::None || !engine::Localization::IsAvailable(name)) return;
  engine::Localization::SetLanguage(name);
  ActiveTick();
}

void PopupSelectLanguageController::ActiveTick() {
  const std::string current = engine::Localization::currentLanguageName();
  for (const engine::Ref<SelectLanguageBtn>& button : buttons)
    if (button) button->SetTickIcon(current == LanguageName(button->language));
}

void PopupSelectLanguageController::GetBtnCurrentLanguage() {
  const std::string current = engine::Localization::currentLanguageName();
  for (const engine::Ref<SelectLanguageBtn>& button : buttons) {
    if (button && current == LanguageName(button->language)) return SetLanguage(button->language);
  }
}

}  // namespace Base::Brimwood
