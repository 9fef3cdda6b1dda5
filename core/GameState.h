// The global game phases every component coordinates on; the values are fixed and compared across the game.
#pragma once

#include <cstdint>
#include <string>

namespace Base {

enum class GameState : std::int32_t {
  None = 0,
  Main = 1,
  Load = 2,
  Init = 3,
  Ready = 4,
  Play = 5,
  Pause = 6,
  ReviceContinue = 7,
  ReviceCheckPoint = 8,
  WaitGameOver = 9,
  GameOver = 10,
  WaitComplete = 11,
  Complete = 12,
  Restart = 13,
  Next = 14,
  Shop = 15,
  Tutorial = 16,
  Other = 999,
};

/// The enumerator name ("ReviceContinue"); a value outside the enumeration reads as its number.
std::string GameStateName(GameState state);

}  // namespace Base
