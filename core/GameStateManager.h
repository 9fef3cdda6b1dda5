// The global game state machine: any component requests a state, every subscriber of OnGameStateChanged
// hears each change as (current, last, data). One manager lives for the whole run.
//
// Ordering: a change updates `last` and `current`, logs "StateChanged: <last> --> <current>", then notifies
// the subscribers of a snapshot in subscription order. A subscriber may request another state; that nested
// change completes (with its own notifications) before the next subscriber of the outer one is called, which
// still gets the outer arguments while CurrentState() already reports the newer state. A subscriber that
// throws stops the remaining notifications of that change and the exception reaches the requester.
#pragma once

#include <any>

#include "core/GameState.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base {

class GameStateManager : public engine::Behaviour {
 public:
  GameState current = GameState::None;
  GameState last = GameState::None;
  /// Handed to the subscribers of the next change.
  std::any data;

  static inline engine::Ref<GameStateManager> instance;
  /// Class-wide, so components may subscribe before the manager exists and stay subscribed across scenes.
  static inline engine::Event<GameState, GameState, const std::any&> OnGameStateChanged;

  // Each entry operation stores `data`, then requests its state; without a manager they throw
  // std::logic_error (a set-up error), except Pause, which then does nothing.
  /// Requests Main; with `force`, None first (a full change when the state is not None already).
  static void Main(bool force = false, std::any data = {});
  static void Load(std::any data = {});
  static void Init(std::any data = {});
  static void Ready(std::any data = {});
  static void Play(std::any data = {});
  /// Keeps the stored data, so subscribers get the previous request's data again.
  static void Pause();
  static void Restart(std::any data = {});
  /// ReviceCheckPoint when `isCheckpoint`, else ReviceContinue.
  static void Revice(bool isCheckpoint, std::any data = {});
  static void WaitGameOver(std::any data = {});
  static void GameOver(std::any data = {});
  static void WaitComplete(std::any data = {});
  static void Complete(std::any data = {});
  static void Next(std::any data = {});
  static void Shop(std::any data = {});
  static void Other(std::any data = {});

  /// The current state; None when no manager exists.
  static GameState CurrentState();
  /// The transition itself; requesting the current state again (or having no manager) does nothing.
  static void SetCurrentState(GameState value);
  /// The state before the latest change; throws like the entry operations without a manager.
  static GameState Last();

  // Forwarders for action lists wired on scene objects; all but SetReady pass no data.
  void SetMain(bool force);
  void SetLoad();
  void SetInit();
  void SetReady(std::any data);
  void SetPlay();
  void SetRestart();
  void SetRevice(bool isCheckpoint);
  /// Requests GameOver, not WaitGameOver.
  void SetGameOver();
  void SetComplete();

  /// The first manager becomes `instance` and survives scene loads; a later one destroys its object.
  void Awake() override;

 private:
  static GameStateManager& RequireInstance();
  static void Request(GameState state, std::any data);
};

}  // namespace Base
