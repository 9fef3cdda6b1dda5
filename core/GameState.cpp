/*
 * Gives a game state its enumerator name, used in log lines and as the label of a GameStateEvent.
 * The switch has no default, so a compiler that warns about unhandled enumerators can point out a
 * new state without a name.
 */
#include "core/GameState.h"

namespace Base {

std::string GameStateName(GameState state) {
  switch (state) {
    case GameState::None:
      return "None";
    case GameState::Main:
      return "Main";
    case GameState::Load:
      return "Load";
    case GameState::Init:
      return "Init";
    case GameState::Ready:
      return "Ready";
    case GameState::Play:
      return "Play";
    case GameState::Pause:
      return "Pause";
    case GameState::ReviceContinue:
      return "ReviceContinue";
    case GameState::ReviceCheckPoint:
      return "ReviceCheckPoint";
    case GameState::WaitGameOver:
      return "WaitGameOver";
    case GameState::GameOver:
      return "GameOver";
    case GameState::WaitComplete:
      return "WaitComplete";
    case GameState::Complete:
      return "Complete";
    case GameState::Restart:
      return "Restart";
    case GameState::Next:
      return "Next";
    case GameState::Shop:
      return "Shop";
    case GameState::Tutorial:
      return "Tutorial";
    case GameState::Other:
      return "Other";
  }
  // Reached by a value that matches no enumerator, which the fixed underlying type permits: 17
  // gives "17".
  return std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace Base
