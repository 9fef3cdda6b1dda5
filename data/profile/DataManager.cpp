/*
 * Carries the game's data from the shipped collections to live objects and on to the save file.
 * Awake fills the shipped slots that are still empty, LoadNow copies them, brings in the saved
 * record and sets IsLoaded, and Save gathers the live objects into GameData and writes it. Save
 * refuses to run without an instance or before loading. Game state changes update the player's
 * counters, and pausing or quitting triggers a save.
 */
#include "data/profile/DataManager.h"

#include <fmt/format.h>

#include "core/GameStateManager.h"
#include "core/Saturating.h"
#include "core/SingleInstance.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace Base {
namespace {

template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<const T>& asset) {
  // A copy lets play change the live collection while the shipped one keeps its original state.
  // Null stays null, which Save and UnlockAll skip.
  return asset ? std::make_shared<T>(*asset) : nullptr;
}

template <class T>
std::shared_ptr<const T> ResetCopy(const std::shared_ptr<const T>& asset) {
  // The assets are held as const, so a reset builds a changed copy and returns that instead.
  if (!asset) return asset;
  auto reset = std::make_shared<T>(*asset);
  reset->ResetData();
  if constexpr (requires { reset->ForceData(); }) reset->ForceData();
  return reset;
}

/// The collection shipped as assets/data/<name>.json; an empty one (logged, naming the file) when it is
/// missing or does not fit, so the rest of the data still loads.
template <class T>
void LoadShipped(std::shared_ptr<const T>& asset, std::string_view name) {
  // A collection that is already assigned takes precedence over the file.
  if (asset) return;
  const std::string path = fmt::format("data/{}", name);
  if (std::optional<T> loaded = engine::Resources::LoadSettings<T>(path)) {
    asset = std::make_shared<const T>(std::move(*loaded));
    return;
  }
  engine::Debug::LogError(fmt::format("[DataManager] assets/{}.json unusable: {} starts empty", path, name));
  asset = std::make_shared<const T>();
}

}  // namespace

void DataManager::Awake() {
  if (ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists)) {
    DataManagerBase::Awake();
    LoadShipped(stageDatas, "StageDatas");
    LoadShipped(vehicleDatas, "VehicleDatas");
    LoadShipped(wheelDatas, "WheelDatas");
    LoadShipped(painDatas, "PaintDatas");
  }
  // The handler captures this, so the connection must not outlive the object; OnDestroy lets go of
  // it.
  stateConnection_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState last, const std::any&) { OnGameStateChanged(current, last); });
  abConnection_ = UserDataBase::OnAbTestingDrawn.Add([](const std::string&) { Save(); });
}

void DataManager::Start() {
  if (loadOnStart && !IsLoaded) StartCoroutine(Load());
}

void DataManager::OnDestroy() {
  stateConnection_ = {};
  abConnection_ = {};
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused && saveOnPause) Save();
}

void DataManager::OnApplicationQuit() {
  Save();
}

engine::Routine DataManager::DOLoad() {
  if (DataManager* live = instance.get()) co_await live->Load();
}

engine::Routine DataManager::Load() {
  // A repeated load only raises the completion callbacks again; rereading the file would discard
  // live changes not yet saved.
  if (IsLoaded) {
    OnLoaded();
    onLoadCompleted.Invoke();
    co_await engine::NextFrame{};
    co_return;
  }
  LoadNow();
}

engine::Routine DataManager::WaitDataLoaded() {
  co_await engine::WaitUntil{[] { return IsLoaded; }};
}

void DataManager::LoadNow() {
  // Starts from a clone of the defaults, so a launch without a save file still has a full record.
  GameData = std::make_shared<Base::GameData>(gameData->Clone());
  StageDatas = CopyOf(stageDatas);
  VehicleDatas = CopyOf(vehicleDatas);
  WheelDatas = CopyOf(wheelDatas);
  PaintDatas = CopyOf(painDatas);
  // A damaged file was kept aside by the read, so the save that follows cannot write over it.
  if (std::optional<Base::GameData> saved = DataManagerBase::Load<Base::GameData>()) {
    // The saved record replaces the cloned defaults as a whole; the two are not merged.
    GameData = std::make_shared<Base::GameData>(std::move(*saved));
    // The upgrades bought go back on the live vehicles now: any save before that (a fetched remote
    // configuration, a start-up ad count) would write the shipped levels over them.
    if (VehicleDatas) VehicleDatas->UpdateFromSaveData(GameData->vehicleDatas);
  }
  // A file may hold null references; the defaults fill them.
  if (!GameData->gameConfig) GameData->gameConfig = std::make_shared<Base::GameConfig>(*gameData->gameConfig);
  if (!GameData->userData) GameData->userData = std::make_shared<Base::UserData>(*gameData->userData);
  // The live pointers share their objects with GameData, so a change through either is seen by
  // both.
  GameConfig = GameData->gameConfig;
  UserData = GameData->userData;
  // An install version of 0 marks a new profile. With bundleVersion 12, the first load stores 12,
  // and after a save later loads take this branch; an update to 13 then changes only
  // versionCurrent.
  if (UserData->versionInstall() != 0) {
    UserData->isFirstTime(false);
    UserData->isNew(false);
  } else {
    UserData->isFirstTime(true);
    UserData->isNew(true);
    UserData->versionInstall(bundleVersion);
  }
  UserData->versionCurrent(bundleVersion);
  // Must come before abTesting(): a draw raises OnAbTestingDrawn, whose handler calls Save, and
  // Save returns early while this is false.
  IsLoaded = true;
  // Drawn now and saved at once (OnAbTestingDrawn), so the group never changes on the next launch.
  UserData->abTesting();
  OnLoaded();
  onLoadCompleted.Invoke();
}

void DataManager::Save() {
  if (!instance) {
    engine::Debug::LogError("DataManager NULL");
    return;
  }
  if (!IsLoaded) {
    engine::Debug::LogError("DataManager IsLoaded: False");
    return;
  }
  GameData->gameConfig = GameConfig;
  GameData->userData = UserData;
  // When a live collection is null, GameData keeps the list it already had, and that list is
  // written back.
  if (StageDatas) GameData->stageDatas = StageDatas->saveDataList();
  if (VehicleDatas) GameData->vehicleDatas = VehicleDatas->saveDataList();
  if (WheelDatas) GameData->wheelDatas = WheelDatas->saveList();
  if (PaintDatas) GameData->paintDatas = PaintDatas->saveList();
  // FileData logged a failure; the live objects stay and go out whole with the next save.
  (void)DataManagerBase::Save(*GameData);
}

std::int32_t DataManager::BundleVersion() {
  return instance ? instance->bundleVersion : 0;
}

void DataManager::UnlockAll() {
  if (StageDatas) StageDatas->UnlockAll();
  if (VehicleDatas) VehicleDatas->UnlockAll();
  if (WheelDatas) WheelDatas->UnlockAll();
  if (PaintDatas) PaintDatas->UnlockAll();
  if (UserData) {
    // Saturating addition stops a balance near the type's maximum from wrapping round to a
    // negative one.
    UserData->totalSoftCurrency(Saturating::Add(UserData->totalSoftCurrency(), 100000));
    UserData->totalHardCurrency(Saturating::Add(UserData->totalHardCurrency(), 1000));
  }
  Save();
}

void DataManager::ResetData() {
  Reset();
  // LoadNow takes its live copies from these slots, so the next full load starts from the reset
  // state.
  stageDatas = ResetCopy(stageDatas);
  vehicleDatas = ResetCopy(vehicleDatas);
  wheelDatas = ResetCopy(wheelDatas);
  painDatas = ResetCopy(painDatas);
  engine::Debug::Log("ResetData DONE!");
}

void DataManager::ForceLevelVarial(const std::string& varial) {
  DataManager* live = instance.get();
  if (live == nullptr) return;
  // A variant that is not assigned falls back to the standard stages, as does any name other than
  // A or B.
  const auto& chosen = varial == "A" && live->stageDatas_A   ? live->stageDatas_A
                       : varial == "B" && live->stageDatas_B ? live->stageDatas_B
                                                             : live->stageDatas;
  StageDatas = CopyOf(chosen);
  // The new copy has shipped progress only, so the saved entries are applied again. They date from
  // the last load or save; later stage progress is not among them.
  if (StageDatas && GameData) StageDatas->UpdateFromSaveData(GameData->stageDatas);
}

std::string DataManager::PlayerInfoText() {
  if (!UserData || !StageDatas) return "";
  Stage* stage = StageDatas->current();
  const StageLevel* level = stage ? stage->currentLevel() : nullptr;
  return fmt::format(
      "PLAYER INFO:\nWin - Compelete - Play: {} - {} - {}\nWin - Lose Streak: {} - {}\nPoint: {}\nStage - "
      "Level: {} - {}",
      UserData->totalWin, UserData->totalComplete, UserData->totalPlay(), UserData->winStreak(),
      UserData->loseStreak(), UserData->levelPoint(), stage ? stage->name : "", level ? level->name : "");
}

void DataManager::OnGameStateChanged(GameState current, GameState last) {
  if (!GameConfig || !UserData || !VehicleDatas) return;
  // Both endings count as completed, but only Complete is a win: from 3 wins and 5 completed,
  // GameOver gives 3 and 6, Complete gives 4 and 6.
  if (current == GameState::GameOver || current == GameState::Complete) {
    if (current == GameState::Complete) UserData->totalWin = Saturating::Add(UserData->totalWin, 1);
    UserData->totalComplete = Saturating::Add(UserData->totalComplete, 1);
    const VehicleBase* vehicle = VehicleDatas->current();
    OnLevelUp(UserData->totalComplete, vehicle ? vehicle->id : std::string());
  } else if (current == GameState::Play || last == GameState::Ready) {
    // Moving from Ready to Play meets both conditions but counts as one play.
    UserData->totalPlay(Saturating::Add(UserData->totalPlay(), std::int64_t{1}));
  }
  if (playerInfo) playerInfo(PlayerInfoText());
}

}  // namespace Base
