// The saved part of an upgrade: which one, and its level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Base {

struct UpgradeItemSave {
  std::string name;
  std::string id;
  std::int32_t _currentLevel = 0;

  std::int32_t currentLevel() const { return _currentLevel; }
  void currentLevel(std::int32_t value) {
    if (value != _currentLevel) _currentLevel = value;
  }
};
STUNTLINE_RECORD(UpgradeItemSave, "UpgradeItemSave", name, id, _currentLevel)

}  // namespace Base
