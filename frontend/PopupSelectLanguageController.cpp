/*
 * Switches the interface language and keeps the saved choice and the ticks in step with it. A
 * button press and Start both end in SetLanguage, which switches, saves and then calls ActiveTick;
 * RestoreSavedLanguage only reads the stored choice back and touches no button.
 */
#include "frontend/PopupSelectLanguageController.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/storage/Prefs.h"
#include "frontend/SelectLanguageBtn.h"

namespace Base::Brimwood {

void PopupSelectLanguageController::RestoreSavedLanguage() {
  const std::string saved = engine::Prefs::GetString(std::string(kKey));
  if (!saved.empty() && engine::Localization::IsAvailable(saved)) engine::Localization::SetLanguage(saved);
}

void PopupSelectLanguageController::Start() {
  GetBtnCurrentLanguage();
}

void PopupSelectLanguageController::SetLanguage(ELanguage language) {
  const std::string_view name = LanguageName(language);
  if (language == ELanguage::None || !engine::Localization::IsAvailable(name)) return;
  engine::Localization::SetLanguage(name);
  // Read back after the switch, so what is stored is the code the localisation reports, not the
  // name passed in. Comparing first avoids a write when the stored code is already the same.
  const std::string code = engine::Localization::currentLanguage();
  if (engine::Prefs::GetString(std::string(kKey)) != code) {
    engine::Prefs::SetString(std::string(kKey), code);
    (void)engine::Prefs::Save();  // a failure is logged; the next start is then in the language it finds
  }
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
    // Going through SetLanguage also saves, so a matching language is stored even if the player
    // presses nothing.
    if (button && current == LanguageName(button->language)) return SetLanguage(button->language);
  }
}

}  // namespace Base::Brimwood
