// Named scenes: builders registered by name, single and additive loads (synchronous or asynchronous),
// unloads, the active scene and the persistent scene that keeps objects across loads.
//
// Loads finish at the end of a frame. A single load first destroys every object of every loaded scene
// (their OnDisable/OnDestroy run) and only then builds the new scene. An asynchronous load prepares
// over `loadFrames` frames (progress rising to 0.9), then waits for `allowSceneActivation`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/AsyncOperation.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class World;

class SceneManager {
 public:
  /// Builds a scene's objects; called with the new scene as the target of CreateGameObject.
  using Builder = std::function<void(Scene&)>;
  /// Answers, when a load is asked for, why the scene cannot be built, or nothing when it can; a refused
  /// scene loads like an unknown one. Lets a scene whose data is read on first use turn a bad file into a
  /// failed load that says what is wrong with the file.
  using Check = std::function<std::string()>;

  explicit SceneManager(World& world);
  ~SceneManager();

  /// The scene manager of the current world.
  static SceneManager& Get();

  /// Adds `name` to the scene list (its build index is its position). A second registration replaces
  /// the builder (and the check).
  void RegisterScene(std::string name, Builder builder, Check check = nullptr);
  bool IsRegistered(std::string_view name) const;
  /// What the check of a registered scene answers now; empty when it may load or is not registered.
  std::string Refusal(std::string_view name) const;
  const std::vector<std::string>& sceneList() const { return order_; }

  /// Loads at the end of the current frame. Answers false (logged) for an unknown or refused name.
  [[nodiscard]] bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// nullptr (logged) for an unknown or refused name.
  [[nodiscard]] std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                               LoadSceneMode mode = LoadSceneMode::Single);
  /// nullptr when no loaded scene has that name.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene& GetActiveScene() const;
  /// Refused (false) for a scene that is not loaded or the persistent scene.
  bool SetActiveScene(Scene& scene);
  int sceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene& GetSceneAt(int index) const { return *loaded_.at(static_cast<std::size_t>(index)); }
  Scene* GetSceneByName(std::string_view name) const;
  /// The scene of objects kept across loads ("DontDestroyOnLoad"), created on first use.
  Scene& persistentScene();
  Scene* persistentSceneIfAny() const { return persistent_.get(); }

  /// Frames an asynchronous load takes to reach 0.9 (at least 1).
  int loadFrames = 2;

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<const std::string&> sceneUnloaded;
  /// The new active scene.
  Event<Scene&> activeSceneChanged;

  /// Advances pending operations; called by the frame loop at the end of each frame.
  void EndOfFrame();
  /// Destroys every scene and object; called when the world shuts down.
  void Shutdown();

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    int framesLeft;
    int frames;
    std::shared_ptr<AsyncOperation> op;
  };

  std::shared_ptr<AsyncOperation> Enqueue(std::string name, LoadSceneMode mode, bool unload, int frames);
  void Activate(Pending& p);
  void Unload(Scene& scene);
  void Finish(AsyncOperation& op);
  bool Known(std::string_view name) const;

  World& world_;
  std::vector<std::string> order_;
  std::vector<Builder> builders_;
  std::vector<Check> checks_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace engine
