// The engine component that fixes the game's save file name (the application id) and offers load, save and
// reset of one record graph to the data manager.
#pragma once

#include <optional>
#include <string>

#include "data/save/FileData.h"
#include "engine/object/Behaviour.h"

namespace Base {

class DataManagerBase : public engine::Behaviour {
 public:
  /// "game" until the first component is created, then the application id.
  static inline std::string SAVEFILE = "game";

  bool loadOnStart = true;
  bool saveOnPause = true;
  bool saveOnQuit = true;

  void Awake() override;

  template <engine::Record T>
  static std::optional<T> Load() {
    return FileData::Load<T>(SAVEFILE);
  }
  template <engine::Record T>
  [[nodiscard]] static bool Save(const T& data, const FileData::ErrorCallback& error = {}) {
    return FileData::Save(SAVEFILE, data, [&](const std::exception& e) {
      if (error) error(e);
    });
  }
  /// Deletes every preference, then the save file.
  static void Reset();
};

}  // namespace Base
