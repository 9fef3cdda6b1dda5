/*
 * Looks up a label's key and writes the text to it, listening for language changes only between
 * OnEnable and OnDisable.
 */
#include "engine/localization/LocalizedText.h"

#include "engine/localization/Localization.h"
#include "engine/object/GameObject.h"

namespace engine {

void LocalizedText::SetKey(std::string key) {
  key_ = std::move(key);
  // While inactive only the key is stored; OnEnable relabels later.
  if (isActiveAndEnabled()) Relabel();
}

void LocalizedText::OnEnable() {
  if (!target) target = GetComponent<ui::Text>();
  subscription_ = Localization::onLanguageChanged().Add([this] { Relabel(); });
  Relabel();
}

void LocalizedText::OnDisable() {
  subscription_.Disconnect();
}

void LocalizedText::Relabel() {
  if (ui::Text* t = target.get(); t && !key_.empty()) t->SetText(Localization::Get(key_));
}

}  // namespace engine
