/*
 * Sets a mode button's appearance from its unlock state and logs its presses. OnEnable goes
 * through the virtual IsGameModeUnlocked and SetDescriptionUnlock, and the click calls the virtual
 * BtnAction, so a subclass can change each step. An override of BtnAction has to call this one to
 * keep the logging.
 */
#include "frontend/ModeButtonController.h"

#include <string>

#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"

namespace Base::Brimwood {
namespace {

// Null for a mode without a value of its own; BtnAction then logs the event with no button
// parameter.
const std::string* ClickValue(ModeData::ModeType mode) {
  switch (mode) {
    case ModeData::ModeType::DodiDere:
      return &FirebaseEvent::MODE_CLICK_DODIDERE;
    case ModeData::ModeType::FreeCity:
      return &FirebaseEvent::MODE_CLICK_FREECITY;
    case ModeData::ModeType::CarJump:
      return &FirebaseEvent::MODE_CLICK_CARJUMP;
    case ModeData::ModeType::SpecialCity:
      return &FirebaseEvent::MODE_CLICK_SPECIALCITY;
    default:
      return nullptr;
  }
}

}  // namespace

bool ModeButtonController::IsGameModeUnlocked() {
  const UserDataManager* progress = UserDataManager::Instance();
  return progress != nullptr && progress->IsGameModeUnlocked(modeType);
}

void ModeButtonController::BtnAction() {
  const std::string* value = ClickValue(modeType);
  if (value == nullptr) return FirebaseManager::LogEvent(FirebaseEvent::SCREEN_MODE_CLICK_EVENT);
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_MODE_CLICK_EVENT, {{FirebaseEvent::BUTTON_PARAM, *value}});
}

void ModeButtonController::SetAction() {
  if (btn) click_ = btn->onClick.Add([this] { BtnAction(); });
}

void ModeButtonController::OnEnable() {
  // Outside Main the button stays unbound and its objects keep their state.
  if (GameStateManager::CurrentState() != GameState::Main) return;
  const bool unlocked = IsGameModeUnlocked();
  // Bound for locked modes too, so their presses are logged; acting on the lock is left to the
  // overrides.
  SetAction();
  SetDescriptionUnlock();
  if (descriptionPlay) descriptionPlay->SetActive(unlocked);
  if (descriptionUnlock) descriptionUnlock->SetActive(!unlocked);
  if (imgLockGO) imgLockGO->SetActive(!unlocked);
}

}  // namespace Base::Brimwood
