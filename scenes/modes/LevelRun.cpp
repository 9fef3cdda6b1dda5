/*
 * Follows one level run from the menu to its result and turns what it saw into a report. Open
 * makes the object, Update waits for the state machine to leave None and then opens the level, and
 * the subscriptions made in Awake record the ending state and the coins picked up. Update also
 * follows the live session, counting falls and timing the city's period. Report and WriteReport
 * read these counts together with the session's own figures, so they need the session to be still
 * alive to give more than zeros.
 */
#include "scenes/modes/LevelRun.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/storage/AtomicFile.h"
#include "gameplay/jump/JumpGameManager.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/spcity/SPCityGameManager.h"
#include "scenes/modes/LevelLauncher.h"

namespace scenes {
namespace {

using Base::GameState;

// Update counts 3, 2, 1, 0 and quits on the call that finds 0, the fourth after the failure.
constexpr int kFramesToMenu = 3;

// The switch has no default, and None leaves it by `break`, so a value outside the enum also reads
// "None".
const char* FinishTypeName(Base::Brimwood::FinishType type) {
  using Base::Brimwood::FinishType;
  switch (type) {
    case FinishType::Fail:
      return "Fail";
    case FinishType::NotBad:
      return "NotBad";
    case FinishType::Great:
      return "Great";
    case FinishType::Excellent:
      return "Excellent";
    case FinishType::None:
      break;
  }
  return "None";
}

}  // namespace

// WaitComplete ends the run only while a city session is live; in the other modes the run goes on
// to one of the states below.
bool LevelRun::EndsTheRun(GameState state) const {
  // A city period ends in the wait screen or straight in Complete; the city itself goes on.
  if (state == GameState::WaitComplete) return Base::Brimwood::SPCityGameManager::Current() != nullptr;
  return state == GameState::Complete || state == GameState::ReviceContinue || state == GameState::GameOver;
}

// The name is checked first, so a bad one leaves no object behind. Nothing is loaded here: Update
// opens the level once the menu state is reached.
LevelRun* LevelRun::Open(const std::string& sceneName, bool quitOnResult) {
  if (!RequireLevel(sceneName)) return nullptr;
  engine::GameObject& object = engine::CreateGameObject("LevelRun");
  LevelRun& run = object.AddComponent<LevelRun>();
  run.level = sceneName;
  run.quitOnResult = quitOnResult;
  return &run;
}

// started_ is set before StartLevel so that Update cannot open the level twice and states reached
// during the call already count.
void LevelRun::OpenLevel() {
  started_ = true;
  // The load may outlast this component, so the callback holds a Ref it can test instead of
  // `this`.
  engine::Ref<LevelRun> watcher = *this;
  const bool opening = StartLevel(level, [watcher](bool success) {
    if (!success && watcher) watcher->LoadFailed();
  });
  // StartLevel returns false without running the callback, so this failure is handled apart from a
  // load that fails later.
  if (!opening) LoadFailed();
}

// Without quitOnResult the countdown stays at -1 and the game keeps running in the menu.
void LevelRun::LoadFailed() {
  loadFailed_ = true;
  if (quitOnResult) framesToQuit_ = kFramesToMenu;
}

void LevelRun::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  states_ =
      Base::GameStateManager::OnGameStateChanged.Add([this](GameState current, GameState, const std::any&) {
        // The first ending state is kept and later ones are ignored; states seen before the level
        // was asked for do not count.
        if (!started_ || result_ || !EndsTheRun(current)) return;
        result_ = current;
        if (quitOnResult) engine::Application::Quit();
      });
  coins_ =
      Base::Brimwood::UserDataManager::OnCoinChanged.Add([this](std::int32_t before, std::int32_t after) {
        // What the result screens pay comes after the play, and the mode's reward is reported on its own.
        if (started_ && after > before && Base::GameStateManager::CurrentState() == GameState::Play)
          pickedCoins_ += after - before;
      });
}

void LevelRun::Update() {
  if (!started_) {
    // The state machine leaves None when the menu asks for Main: the start is over.
    if (Base::GameStateManager::instance && Base::GameStateManager::CurrentState() != GameState::None)
      OpenLevel();
    return;
  }
  // At -1 the first test fails and the counter is left alone, so the quit is requested once.
  if (framesToQuit_ >= 0 && framesToQuit_-- == 0) engine::Application::Quit();
  Base::Brimwood::GameManager* session = Base::Brimwood::GameManager::Instance.get();
  // A replay can bring a new session; it is watched in place of the old one, while falls, respawns
  // and coins keep their totals.
  if (session != session_.get()) {
    if (session) Watch(*session);
  }
  if (session == nullptr) return;
  // Stops adding at the first result, so later city periods do not lengthen the first.
  if (!result_ && Base::GameStateManager::CurrentState() == GameState::Play &&
      Base::Brimwood::SPCityGameManager::Current() != nullptr)
    periodSeconds_ += engine::Time::deltaTime();
  const bool respawning = session->IsReSpawn();
  // Counts the change from false to true, not the frames in between: false, true, true, false,
  // true gives 2 falls.
  if (respawning && !wasRespawning_) ++falls_;
  wasRespawning_ = respawning;
}

// Assigning `respawned_` replaces the connection to the previous session.
void LevelRun::Watch(Base::Brimwood::GameManager& session) {
  session_ = session;
  respawned_ = session.OnRespawn.Add([this] { ++respawns_; });
}

std::string LevelRun::Report(int frames, double simSeconds, double wallSeconds, bool stoppedEarly) const {
  using namespace Base::Brimwood;
  // A recorded result wins; without one, an early stop or a failed load reports the current state,
  // and anything else is a timeout.
  const std::string ended = result_ ? Base::GameStateName(*result_)
                            : stoppedEarly || loadFailed_
                                ? Base::GameStateName(Base::GameStateManager::CurrentState())
                                : "Timeout";
  // Carries the object's closing brace, which is why the formats below end with the tail and no
  // brace of their own.
  const std::string tail = fmt::format("\"frames\":{}, \"sim_seconds\":{:.3f}, \"wall_seconds\":{:.3f}}}",
                                       frames, simSeconds, wallSeconds);
  // Jump and ramp rewards are added to the picked coins here, because the coin listener skips what
  // is paid outside Play.
  if (const auto* jump = dynamic_cast<const JumpGameManager*>(session_.get())) {
    return fmt::format(
        "{{\"level\":\"{}\", \"result\":\"{}\", \"finish_type\":\"{}\", \"distance\":{:.2f}, "
        "\"coins\":{}, {}",
        level, ended, FinishTypeName(jump->GetFinishType()), jump->Distance(),
        pickedCoins_ + jump->CalculateReward(), tail);
  }
  if (const auto* city = dynamic_cast<const SPCityGameManager*>(session_.get())) {
    return fmt::format(
        "{{\"level\":\"{}\", \"result\":\"{}\", \"period_seconds\":{:.3f}, \"drift_coins\":{}, "
        "\"air_coins\":{}, \"coins\":{}, {}",
        level, ended, periodSeconds_, city->driftCoins, city->airCoins, pickedCoins_, tail);
  }
  // Also the shape for a run with no session, such as a failed load, whatever its mode: time,
  // stars and reward are then 0.
  const auto* ramp = dynamic_cast<const RampGameManager*>(session_.get());
  return fmt::format(
      "{{\"level\":\"{}\", \"result\":\"{}\", \"race_time\":{:.3f}, \"stars\":{}, \"coins\":{}, "
      "\"respawns_used\":{}, \"falls\":{}, {}",
      level, ended, ramp ? ramp->CurrentPlayTime() : 0.0f,
      ramp ? ramp->StarMainMission() + ramp->StarSubMission() : 0,
      pickedCoins_ + (ramp ? ramp->LevelReward() : 0), respawns_, falls_, tail);
}

bool LevelRun::WriteReport(const std::string& path, int frames, double simSeconds, double wallSeconds,
                           bool stoppedEarly) const {
  // ordered_json keeps the keys in Report's order, with the two mission entries after them.
  nlohmann::ordered_json report =
      nlohmann::ordered_json::parse(Report(frames, simSeconds, wallSeconds, stoppedEarly));
  const auto* ramp = dynamic_cast<const Base::Brimwood::RampGameManager*>(session_.get());
  report["main_progress"] = ramp && ramp->mainMissionProgressController
                                ? ramp->mainMissionProgressController->GetCurrentProgress()
                                : 0.0f;
  // Stays an empty object outside the ramp mode. Missions are keyed by type name, so of two with
  // the same type the later value stays.
  nlohmann::ordered_json missions = nlohmann::ordered_json::object();
  if (ramp && ramp->subMissionsProgressController) {
    for (const Base::Brimwood::SubMissionGameData& mission :
         ramp->subMissionsProgressController->GetMissions())
      missions[Base::Brimwood::SubMissionTypeName(mission.missionType)] = mission.missionValue;
  }
  report["sub_missions"] = missions;
  if (engine::AtomicFile::Write(path, report.dump(1) + "\n")) return true;
  engine::Debug::LogError("The level report could not be written to " + path);
  return false;
}

}  // namespace scenes
