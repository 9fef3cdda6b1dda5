/*
 * Builds load requests from the running session, the saved progress and the catalogue, and passes
 * them to LoadLevel; the menu goes through the overlay, with the scene load as its callback. A
 * missing manager falls back to index 0. For jump levels, progress moves on only after the load.
 */
#include "frontend/ResultLoads.h"

#include <string>

#include "core/Constant.h"
#include "core/UILoading.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Time.h"
#include "engine/object/SceneManager.h"
#include "frontend/LevelStart.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void LoadMenu() {
  engine::Time::SetTimeScale(1);
  UILoading::Show([] { (void)engine::SceneManager::Get().LoadScene(Constant::SCENE_HOME); }, 1, "");
}

void ReloadRampLevel() {
  engine::Time::SetTimeScale(1);
  // A session flagged plainLevelList supplies its own level. Otherwise season and level come from
  // the saved progress, not from the session.
  const RampGameManager* session = RampGameManager::Current();
  if (session != nullptr && session->plainLevelList) return LoadPlainLevel(session->Level());
  UserDataManager* progress = UserDataManager::Instance();
  const std::int32_t season = progress ? progress->GetCurrentRampSeason() : 0;
  const std::int32_t level = progress ? progress->GetCurrentRampSeasonLevel(season) : 0;
  LoadLevel({std::string(Constant::RAMP_SCENE_GAMEPLAY), Constant::RampLevelScene(season, level),
             ModeData::ModeType::DodiDere},
            {});
}

void LoadPlainLevel(std::int32_t level) {
  engine::Time::SetTimeScale(1);
  LoadLevel({std::string(Constant::SCENE_GAMEPLAY), Constant::LevelScene(level)}, {});
}

void LoadJumpLevel(std::int32_t level, std::function<void()> onLoaded) {
  engine::Time::SetTimeScale(1);
  LoadLevel({std::string(Constant::JUMP_SCENE_GAMEPLAY), Constant::JumpLevelScene(level),
             ModeData::ModeType::CarJump, std::move(onLoaded)},
            {});
}

std::int32_t CurrentJumpLevel() {
  const UserDataManager* progress = UserDataManager::Instance();
  return progress ? progress->GetCurrenJumpModeLevel() : 0;
}

std::int32_t NextJumpLevel() {
  const GameDataManager* catalogue = GameDataManager::Instance();
  const auto count =
      catalogue ? static_cast<std::int32_t>(catalogue->GetJumpModeData().levelDatas.size()) : 0;
  const std::int32_t next = CurrentJumpLevel() + 1;
  // Levels count from 0: with 10 of them, 8 leads to 9 and 9 wraps to 0.
  return next < count ? next : 0;
}

void LoadNextJumpLevel() {
  const std::int32_t next = NextJumpLevel();
  // The captured copy makes the saved level the one that was loaded, even if progress changes
  // meanwhile. A load that never finishes leaves the current level as it was.
  LoadJumpLevel(next, [next] {
    if (UserDataManager* progress = UserDataManager::Instance()) progress->SetCurrentJumpModeLevel(next);
  });
}

}  // namespace Base::Brimwood
