/*
 * Connects a toggle, a button or both to one named debug switch. Awake finds the controls and
 * subscribes them, and their events go to AdsManager::TriggerEvent. In the other direction,
 * OnEnable reads SwitchValue back into the toggle.
 */
#include "ads/AdsManagerUI.h"

#include "ads/AdsManager.h"
#include "data/profile/DataManager.h"
#include "engine/object/GameObject.h"

namespace Base::Ads {

void AdsManagerUI::Awake() {
  if (!toggle) {
    if (auto* found = gameObject().GetComponent<engine::ui::Toggle>()) toggle = *found;
  }
  if (!button) {
    if (auto* found = gameObject().GetComponent<engine::ui::Button>()) button = *found;
  }
  if (engine::ui::Toggle* live = toggle.get())
    toggled_ = live->onValueChanged.Add([this](bool on) { AdsManager::TriggerEvent(eventName, on); });
  if (engine::ui::Button* live = button.get())
    clicked_ = live->onClick.Add([this] { AdsManager::TriggerEvent(eventName, true); });
}

void AdsManagerUI::OnEnable() {
  engine::ui::Toggle* live = toggle.get();
  // SwitchValue may read the configuration and the profile, so both must exist first.
  if (live == nullptr || !DataManager::GameConfig || !DataManager::UserData) return;
  // Set without notifying: otherwise opening the panel would fire onValueChanged and trigger the
  // switch again.
  if (const std::optional<bool> value = SwitchValue(eventName)) live->SetIsOnWithoutNotify(*value);
}

void AdsManagerUI::OnDestroy() {
  toggled_ = {};
  clicked_ = {};
}

// A name added here must also be handled by TriggerEvent, or the toggle would show a value it
// cannot change.
std::optional<bool> AdsManagerUI::SwitchValue(const std::string& name) {
  if (name == AdsManager::TestForceBackupName) return AdsManager::TestForceBackup;
  if (name == AdsManager::AdUseTestIdName) return AdsManager::SettingsAds().useAdmobTestAdUnitId;
  const Base::GameConfig& config = AdsManager::GameConfig();
  if (name == AdsManager::AdUseBackupName) return config.adUseBackup;
  if (name == AdsManager::AdUseBackupBannerInterName) return config.adUseBackupBannerInter;
  if (name == AdsManager::AdUseBackupRewardInterName) return config.adUseBackupRewardInter;
  if (name == AdsManager::IsRemoveAdsName) return AdsManager::UserData().isRemovedAds();
  return std::nullopt;
}

}  // namespace Base::Ads
