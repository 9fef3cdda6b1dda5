// The start-up remote configuration: offers the game configuration record (and the two special-city
// times) to the remote service as defaults, and after a successful fetch writes every remote value back,
// validated against the ranges in docs/remote-config.md, then saves.
#pragma once

#include <memory>

#include "data/config/GameConfig.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/FirebaseStatus.h"

namespace Base {

class FirebaseRemote : public engine::Behaviour {
 public:
  /// Seconds each preparation stage and the fetch may take.
  static constexpr float kTimeOut = 2.5f;
  static constexpr int kCacheExpirationHours = 12;

  /// The data manager's live record; null before the data manager has one.
  static std::shared_ptr<GameConfig> gameConfig();
  /// The defaults offered to the service, in their fixed order, from the current record.
  static sdk::remoteconfig::RemoteConfig::Defaults Defaults(GameConfig& config);
  /// Prepares the remote service with the current record as defaults; ends when prepared or timed out.
  static engine::Routine Init();
  /// Fetches; on Success the record has been written and saved before it ends.
  static engine::Routine Get();
  /// On Success: reads every key into the record (an invalid value keeps the current one, with a
  /// warning), saves, and logs the status in every case that succeeded.
  static void OnStatus(FirebaseStatus status);
};

}  // namespace Base
