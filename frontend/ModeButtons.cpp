/*
 * Gives each mode its answer to a press, after the base class has logged it. The ramp modes store
 * their season and open the shared level selection, while Car Jump and Special City build a
 * LevelStart and pass it to StartLevel with the screens to hide.
 */
#include "frontend/ModeButtons.h"

#include <string>

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "debug/DebugMode.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Format.h"
#include "frontend/LevelStart.h"
#include "frontend/UIInstance.h"
#include "frontend/UIModeJumpController.h"
#include "frontend/UIModeRampController.h"

namespace Base::Brimwood {
namespace {

// Null without a registry, which StartLevel accepts as a screen to skip.
UIAnim* HomeScreen() {
  return UIInstance::instance ? UIInstance::instance->MainMenuUI.get() : nullptr;
}

// The season is stored before the selection opens, so it is already the current one when Show
// runs.
void OpenSeason(std::int32_t seasonID, const engine::Ref<UIModeRampController>& selection) {
  if (UserDataManager* progress = UserDataManager::Instance()) progress->SetCurrentRampSeason(seasonID);
  if (selection) selection->Show();
}

void WriteUnlockText(const engine::Ref<engine::ui::Text>& text, std::string_view key) {
  if (text) text->SetText(engine::Localization::Get(key));
}

}  // namespace

void RampModeBtnController::BtnAction() {
  ModeButtonController::BtnAction();
  OpenSeason(seasonID, uiRampMode);
}

void FreeCityModeBtnController::SetDescriptionUnlock() {
  WriteUnlockText(descriptionUnlockTxt, "selectMode.unlockFreeCity");
}

void FreeCityModeBtnController::BtnAction() {
  ModeButtonController::BtnAction();
  // Checked after the base call, so a press on a locked mode is logged but opens nothing.
  if (!IsGameModeUnlocked()) return;
  if (uiSelectMode) uiSelectMode->Hide();
  OpenSeason(seasonID, uiRampMode);
}

void CarJumpModeBtnController::BtnAction() {
  ModeButtonController::BtnAction();
  // Debug mode returns before StartLevel, so the press neither loads a level nor requests an
  // interstitial.
  if (Base::DebugMode::IsOn()) {
    if (uiSelectMode) uiSelectMode->Hide();
    if (uiJumpMode) uiJumpMode->Show();
    return;
  }
  const UserDataManager* progress = UserDataManager::Instance();
  // Reads the current jump level, which LevelJumpBtnController::Play also sets; without a progress
  // store it is level 0.
  const std::int32_t level = progress ? progress->GetCurrenJumpModeLevel() : 0;
  // Must build the same scene name as LevelJumpBtnController::Play, or the list and this button
  // would load different scenes for one level.
  StartLevel({std::string(Constant::JUMP_SCENE_GAMEPLAY),
              engine::ui::Format::Composite("{0}_{1}{2}",
                                            {Constant::JUMP_MODE_PREFIX, Constant::JUMP_LEVEL_PREFIX, level}),
              ModeData::ModeType::CarJump},
             {HomeScreen(), uiSelectMode.get()});
}

void SpecialCityModeBtnController::SetDescriptionUnlock() {
  WriteUnlockText(descriptionUnlockTxt, "selectMode.unlockSpecialCity");
}

void SpecialCityModeBtnController::BtnAction() {
  ModeButtonController::BtnAction();
  if (!IsGameModeUnlocked()) return;
  // The level scene is one fixed name, so no progress index is needed.
  StartLevel({std::string(Constant::SPCITY_SCENE_GAMEPLAY), std::string(Constant::SPCITY_LEVEL),
              ModeData::ModeType::SpecialCity},
             {HomeScreen(), uiSelectMode.get()});
}

}  // namespace Base::Brimwood
