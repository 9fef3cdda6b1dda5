/*
 * Puts a given mission text into the popup and shows it; both references are optional, and a
 * missing one skips its step.
 */
#include "frontend/UILevelMissionController.h"

namespace Base::Brimwood {

void UILevelMissionController::Show(const std::string& mission) {
  FillMissionsText(mission);
  if (UIAnim) UIAnim->Show();
}

void UILevelMissionController::FillMissionsText(const std::string& mission) {
  if (txtMissions) txtMissions->SetText(mission);
}

}  // namespace Base::Brimwood
