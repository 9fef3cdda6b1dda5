/*
 * Switches star objects and mission texts to match a ramp run. Sub mission i of the level goes
 * with star i and text i, and its value comes from the session's progress controller. Either list
 * may be shorter than the missions or hold empty references; those places are skipped.
 */
#include "frontend/MissionStars.h"

#include "engine/object/GameObject.h"
#include "frontend/MissionTexts.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void ShowStars(const std::vector<engine::Ref<engine::GameObject>>& stars, std::int32_t count) {
  // A count of 2 shows stars 0 and 1. The signed comparison makes a negative count hide them all,
  // as 0 does.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<std::int32_t>(i) < count);
}

void ShowSubMissions(const RampGameManager& session,
                     const std::vector<engine::Ref<engine::GameObject>>& stars,
                     const std::vector<engine::Ref<engine::ui::Text>>& texts) {
  const LevelData* level = session.GetLevelData();
  if (level == nullptr) return;
  const SubMissionsProgressController* progress = session.subMissionsProgressController.get();
  // A row a level does not fill is put away with its star.
  for (std::size_t i = level->subMission.size(); i < texts.size(); ++i)
    if (texts[i]) texts[i]->gameObject().SetActive(false);
  for (std::size_t i = 0; i < level->subMission.size(); ++i) {
    const SubMissionGameData& mission = level->subMission[i];
    // An earlier level with fewer sub missions may have put this row away.
    if (i < texts.size() && texts[i]) texts[i]->gameObject().SetActive(true);
    // Without a progress controller the mission is judged on a value of 0.
    const float value = progress ? progress->GetCurrentProgress(mission.missionType) : 0;
    if (i < stars.size() && stars[i]) stars[i]->SetActive(RampGameManager::SubMissionMet(mission, value));
    if (i < texts.size() && texts[i]) texts[i]->SetText(SubMissionText(mission).value_or(""));
  }
}

void ClearMissions(const std::vector<engine::Ref<engine::GameObject>>& stars,
                   const std::vector<engine::Ref<engine::ui::Text>>& texts) {
  ShowStars(stars, 0);
  for (const engine::Ref<engine::ui::Text>& text : texts)
    if (text) text->SetText("");
}

}  // namespace Base::Brimwood
