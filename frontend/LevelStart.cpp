/*
 * Takes the player from the menus to a level in two loads: the mode scene first, then the level
 * scene, whose callback lifts the overlay, records the mode and runs the caller's follow-up in
 * that order. StartLevel only adds the interstitial request in front.
 */
#include "frontend/LevelStart.h"

#include "ads/AdsManager.h"
#include "core/SceneHelper.h"
#include "core/UILoading.h"
#include "engine/object/SceneManager.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

void LoadLevel(const LevelStart& start, std::initializer_list<UIAnim*> screens) {
  for (UIAnim* screen : screens)
    if (screen != nullptr) screen->Hide();
  UILoading::Show({}, 3, "");
  // An unknown mode scene is logged by the scene manager; the overlay stays up as for any failed load.
  if (!engine::SceneManager::Get().LoadScene(start.modeScene)) return;
  const ModeData::ModeType mode = start.mode;
  // Captures copies because callers pass a temporary LevelStart, which may be gone when the
  // callback runs.
  SceneHelper::LoadScene(start.levelScene, [mode, onLoaded = start.onLoaded](bool success) {
    if (!success) return;
    UILoading::Hide();
    if (GameManager* session = GameManager::Instance.get(); session && mode != ModeData::ModeType::None)
      session->CurrentMode(mode);
    if (onLoaded) onLoaded();
  });
}

void StartLevel(const LevelStart& start, std::initializer_list<UIAnim*> screens) {
  if (Ads::AdsManager::GameConfig().adInterOnStart())
    Ads::AdsManager::ShowInterstitial({}, "StartLevel", "default", false);
  LoadLevel(start, screens);
}

}  // namespace Base::Brimwood
