/*
 * Passes each report to the base class first, then writes the panel's text, because the text is
 * made from currentProgress as it stands after that call.
 */
#include "gameplay/missions/MissionPointProgressController.h"

#include "engine/ui/Format.h"

namespace Base::Brimwood {

void MissionPointProgressController::UpdateCurrentProgress(MainMissionGameData::EMainMissionType type,
                                                           float value) {
  MissionProgressController::UpdateCurrentProgress(type, value);
  UpdateProgressText(engine::ui::Format::Number(currentProgress, ""));
}

}  // namespace Base::Brimwood
