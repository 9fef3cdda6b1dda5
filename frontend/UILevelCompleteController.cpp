/*
 * Shows a completed ramp level's stars and coins, pays the coins, and hands the total to the bonus
 * screen. OnEnable binds Next and runs FetchData, which fills the main stars, the sub-mission
 * stars and the reward rows from the current RampGameManager. The total is built last and stays in
 * totalReward for Next until Clear wipes it.
 */
#include "frontend/UILevelCompleteController.h"

#include <string_view>

#include "core/GameStateManager.h"
#include "core/TextExtension.h"
#include "engine/localization/Localization.h"
#include "frontend/MissionStars.h"
#include "frontend/ResultRewards.h"
#include "frontend/RewardRows.h"
#include "frontend/UIBonusReward.h"
#include "frontend/UIInstance.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {
namespace {

using SubType = SubMissionGameData::ESubMissionType;

/// The row title of a mission kind; empty keeps the template's text.
std::string RowTitle(SubType type) {
  struct Row {
    SubType type;
    std::string_view key;
  };
  static constexpr Row kRows[] = {
      {SubType::NitroMeter, "result.nitroMeter"},     {SubType::NitroPickup, "result.nitroPickup"},
      {SubType::AirTime, "result.airTime"},           {SubType::ObstacleCrash, "result.obstacleCrash"},
      {SubType::PerfectLevel, "result.perfectLevel"},
  };
  for (const Row& row : kRows)
    if (row.type == type) return engine::Localization::Get(row.key);
  return {};
}

}  // namespace

void UILevelCompleteController::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::None) return;
  if (btnNext) next_ = btnNext->onClick.Add([this] { ListenerNext(); });
  FetchData();
}

void UILevelCompleteController::OnDisable() {
  next_.Disconnect();
  Clear();
}

void UILevelCompleteController::FetchData() {
  const GameState state = GameStateManager::CurrentState();
  // Main and None have no result to show, so the stars stay untouched and nothing is paid.
  if (state == GameState::Main || state == GameState::None) return;
  GetMainMissionStar();
  SubMissionStar();
  GetReward();
}

void UILevelCompleteController::GetMainMissionStar() {
  const RampGameManager* session = RampGameManager::Current();
  ShowStars(mainMissionStars, session ? session->StarMainMission() : 0);
}

void UILevelCompleteController::SubMissionStar() {
  if (const RampGameManager* session = RampGameManager::Current())
    ShowSubMissions(*session, subMissionStars, submissionTxt);
}

void UILevelCompleteController::GetReward() {
  RampGameManager* session = RampGameManager::Current();
  if (session == nullptr) return;
  ClearRewardRows(rewardItems);
  // Assigned, not added, so running this again for the same session starts the total afresh.
  totalReward = session->LevelReward();
  AddRewardRow(rewardItemTemplate, rewardItemContainer.get(), engine::Localization::Get("result.levelReward"),
               totalReward, rewardItems);
  if (const SubMissionsProgressController* progress = session->subMissionsProgressController.get()) {
    for (const SubMissionGameData& kind : progress->GetMissions()) {
      // Race time earns no coins here: it gets no row and adds nothing to the total.
      if (kind.missionType == SubType::RaceTime) continue;
      // Any fraction is cut before both the row and the sum, so the rows add up to the total: a
      // level reward of 500 with values 120.7 and 80.9 gives 500 + 120 + 80 = 700.
      const auto amount = static_cast<std::int32_t>(kind.missionValue);
      AddRewardRow(rewardItemTemplate, rewardItemContainer.get(), RowTitle(kind.missionType), amount,
                   rewardItems);
      totalReward += amount;
    }
  }
  if (totalText) TextExtension::DONumber(*totalText, 0, static_cast<float>(totalReward));
  // Clear() does not reset paidFor_, so showing the same session again does not pay or log it
  // twice.
  if (paidFor_.get() == session) return;
  paidFor_ = *session;
  PayCoins(totalReward);
  LogEarnCoins(totalReward, FirebaseEvent::CURRENCY_POSITION_INGAME_WIN_VALUE);
}

void UILevelCompleteController::ListenerNext() {
  UIInstance* registry = UIInstance::instance.get();
  // Init comes before Hide because OnDisable's Clear() sets totalReward to 0, which would leave
  // the bonus nothing to multiply.
  if (registry && registry->UIBonusReward) registry->UIBonusReward->Init(totalReward);
  if (UIAnim) UIAnim->Hide();
  if (registry && registry->UIBonusReward) registry->UIBonusReward->Show();
}

void UILevelCompleteController::Clear() {
  ClearRewardRows(rewardItems);
  ClearMissions(mainMissionStars, {});
  ClearMissions(subMissionStars, submissionTxt);
  if (totalText) totalText->SetText("");
  totalReward = 0;
}

}  // namespace Base::Brimwood
