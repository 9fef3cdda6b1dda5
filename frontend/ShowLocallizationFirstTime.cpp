/*
 * Opens a panel once, guarded by a stored flag: Start sets the flag and launches a routine that
 * shows the panel a frame later.
 */
#include "frontend/ShowLocallizationFirstTime.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"

namespace Base::Brimwood {

bool ShowLocallizationFirstTime::IsFirstTime() {
  return engine::Prefs::GetInt(std::string(kKey), 0) == 0;
}

void ShowLocallizationFirstTime::Start() {
  if (!IsFirstTime()) return;
  // Set before the panel opens, so this start counts even if the panel turns out to be missing.
  engine::Prefs::SetInt(std::string(kKey), 1);
  (void)engine::Prefs::Save();  // a failure is logged; the panel may then open once more next time
  StartCoroutine(OpenPanel());
}

engine::Routine ShowLocallizationFirstTime::OpenPanel() {
  co_await engine::NextFrame{};
  // Tested after the wait, as the panel may have gone during that frame.
  if (!settingLocalizationTf) co_return;
  engine::GameObject& panel = settingLocalizationTf->gameObject();
  if (auto* anim = panel.GetComponent<UIAnim>()) {
    anim->Show();
  } else {
    panel.SetActive(true);
  }
}

}  // namespace Base::Brimwood
