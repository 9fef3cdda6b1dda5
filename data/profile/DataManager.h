// The long-lived keeper of the game configuration, the player profile and the framework collections: loads
// them from the save file once, saves them on pause, quit and after changes, and counts plays and
// completions from the game states. Everyone reaches the live objects through the static members.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "data/profile/GameData.h"
#include "data/save/DataManagerBase.h"
#include "data/stage/StageDatas.h"
#include "data/vehicle/PaintDatas.h"
#include "data/vehicle/VehicleDatas.h"
#include "data/vehicle/WheelDatas.h"
#include "engine/event/ActionList.h"
#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Base {

class DataManager : public DataManagerBase {
 public:
  // Set by scene assembly, as an editor would; a collection left unset when the component wakes is the one
  // shipped in assets/data/.
  std::int32_t bundleVersion = 1;
  std::shared_ptr<Base::GameData> gameData = std::make_shared<Base::GameData>(Base::GameData::New());
  std::shared_ptr<const Base::StageDatas> stageDatas;
  std::shared_ptr<const Base::StageDatas> stageDatas_A;
  std::shared_ptr<const Base::StageDatas> stageDatas_B;
  std::shared_ptr<const Base::VehicleDatas> vehicleDatas;
  std::shared_ptr<const Base::WheelDatas> wheelDatas;
  std::shared_ptr<const Base::PaintDatas> painDatas;
  engine::ActionList onLoadCompleted;
  /// Shows the debug read-out; optional.
  std::function<void(const std::string&)> playerInfo;

  // The live objects.
  static inline std::shared_ptr<Base::GameData> GameData;
  static inline std::shared_ptr<Base::GameConfig> GameConfig;
  static inline std::shared_ptr<Base::UserData> UserData;
  static inline std::shared_ptr<Base::StageDatas> StageDatas;
  static inline std::shared_ptr<Base::VehicleDatas> VehicleDatas;
  static inline std::shared_ptr<Base::WheelDatas> WheelDatas;
  static inline std::shared_ptr<Base::PaintDatas> PaintDatas;
  /// Raised each time a load routine ends, also when the data was loaded already.
  static inline engine::Event<> OnLoaded;
  /// (new totalComplete, current vehicle id) after a level ends: the analytics level-up seam.
  static inline engine::Event<std::int32_t, const std::string&> OnLevelUp;
  static inline bool IsLoaded = false;
  static inline engine::Ref<DataManager> instance;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  /// Runs the instance's Load and ends with it; ends at once without an instance.
  static engine::Routine DOLoad();
  engine::Routine Load();
  /// Ends on the first frame at which the data is loaded.
  static engine::Routine WaitDataLoaded();
  /// Writes the live objects; refused (logged) without an instance or before the first load ended.
  static void Save();
  static std::int32_t BundleVersion();
  /// Every stage, vehicle, wheel and paint unlocked, 100000 soft and 1000 hard currency, saved.
  void UnlockAll();
  /// Deletes preferences and the save file, resets the editor collections and re-derives their prices.
  void ResetData();
  /// Replaces the live stages by a fresh copy of variant "A", "B" or the default.
  static void ForceLevelVarial(const std::string& varial);
  /// The debug read-out text; empty without a profile or stages.
  static std::string PlayerInfoText();

 private:
  void LoadNow();
  void OnGameStateChanged(GameState current, GameState last);

  engine::ScopedConnection stateConnection_;
  engine::ScopedConnection abConnection_;
};

}  // namespace Base
