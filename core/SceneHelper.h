// Loads a level scene on top of the open mode scene, makes it the active scene and reports the outcome;
// keeps `isLoaded` for code that waits for scene changes to settle. One live instance survives scene
// loads; a later one destroys its object.
#pragma once

#include <functional>
#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Base {

class SceneHelper : public engine::Behaviour {
 public:
  using Callback = std::function<void(bool success)>;

  static inline engine::Ref<SceneHelper> instance;

  /// False from a scene load or unload until one frame after the last load.
  static bool isLoaded() { return isLoaded_; }

  /// Adds `sceneName` to the open scenes as a routine on the loader and calls back whether it became the
  /// active scene. A failure is logged with its reason (not in the scene list, or what the scene's check
  /// refused it for), called back false, and then the overlay hides and the game returns to "MainMenu".
  /// Ignored (never calls back) without a loader.
  static void LoadScene(std::string sceneName, Callback callback);
  /// Unloads the open scene at `index` (0 is the first loaded) and makes the first one active.
  static void Unload(int index);

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Routine LoadRoutine(std::string sceneName, Callback callback);
  static engine::Routine UnloadRoutine(int index);
  static engine::Routine SetLoadedNextFrame();
  /// Logs why `sceneName` did not load, reports false and takes the player back to the menu.
  static void Fail(const std::string& sceneName, const std::string& reason, const Callback& callback);

  static inline bool isLoaded_ = false;
  engine::ScopedConnection loadedConnection_;
  engine::ScopedConnection unloadedConnection_;
  engine::RoutineHandle settle_;
};

}  // namespace Base
