// Test support for the state machine: readable GameState output and a subscriber that records every change.
#pragma once

#include <any>
#include <optional>
#include <ostream>
#include <vector>

#include "core/GameState.h"
#include "core/GameStateManager.h"
#include "engine/event/Connection.h"

namespace Base {

inline void PrintTo(GameState state, std::ostream* os) {
  *os << GameStateName(state);
}

/// One notification; `data` is the int carried as data, if any.
struct Change {
  GameState current;
  GameState last;
  std::optional<int> data;
  bool operator==(const Change&) const = default;
};

inline void PrintTo(const Change& c, std::ostream* os) {
  *os << "(" << GameStateName(c.current) << ", " << GameStateName(c.last) << ", ";
  if (c.data) {
    *os << *c.data;
  } else {
    *os << "no data";
  }
  *os << ")";
}

inline std::optional<int> IntData(const std::any& data) {
  if (const int* value = std::any_cast<int>(&data)) return *value;
  return std::nullopt;
}

class GameStateRecorder {
 public:
  GameStateRecorder()
      : subscription_(GameStateManager::OnGameStateChanged.Add(
            [this](GameState current, GameState last, const std::any& data) {
              changes.push_back({current, last, IntData(data)});
            })) {}

  std::vector<Change> changes;

 private:
  engine::ScopedConnection subscription_;
};

}  // namespace Base
