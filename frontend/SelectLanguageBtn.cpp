/*
 * Passes a press to the popup, which switches the language and then calls SetTickIcon on its
 * buttons, so this button never ticks itself. The handler stays bound from Start to OnDestroy.
 */
#include "frontend/SelectLanguageBtn.h"

#include "engine/object/GameObject.h"
#include "frontend/PopupSelectLanguageController.h"

namespace Base::Brimwood {

void SelectLanguageBtn::Start() {
  if (btn) click_ = btn->onClick.Add([this] { SelectLanguage(); });
}

void SelectLanguageBtn::OnDestroy() {
  click_.Disconnect();
}

void SelectLanguageBtn::SelectLanguage() {
  if (popup) popup->SetLanguage(language);
}

void SelectLanguageBtn::SetTickIcon(bool isLanguageSelected) {
  if (tickOn) tickOn->gameObject().SetActive(isLanguageSelected);
  if (tickOff) tickOff->gameObject().SetActive(!isLanguageSelected);
}

}  // namespace Base::Brimwood
