// The objects of a running game: their scenes, the lifecycle calls of their behaviours, deferred
// destruction and builds. One World is current at a time (the Engine makes its own current); the free
// functions below act on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

class World {
 public:
  World();
  /// Destroys every object (OnDisable/OnDestroy run) and stops being current.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent() { return CurrentInstance<World>::get(); }

  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }

  /// Creates an active game object under `parent`, or at the root of the scene being built (the active
  /// scene outside builds).
  template <class TTransform = Transform>
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return Create(std::move(name), std::make_unique<TTransform>(), parent);
  }

  /// Destroys at the end of the frame (after `delay` seconds of scaled time when given).
  void Destroy(Object& object, float delay = 0);
  /// Destroys now: OnDisable/OnDestroy run and handles read null at once.
  void DestroyImmediate(Object& object);
  /// Moves a root object (and its children) to the persistent scene.
  void DontDestroyOnLoad(GameObject& object);

  /// While a build is open, Awake/OnEnable of new components wait until the outermost build closes,
  /// so that builders can set fields first. Scene loads and Instantiate open one themselves.
  class Build {
   public:
    explicit Build(World& world, Scene* target = nullptr);
    ~Build();
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;

   private:
    World& world_;
    Scene* previousTarget_;
  };

  void RegisterTemplate(std::string name, std::function<GameObject&(Transform* parent)> build);
  const Prefab* FindTemplate(std::string_view name) const;
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

  /// Every live T in the loaded scenes (and the persistent scene), in hierarchy order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachRoot([&](GameObject& root) {
      for (T* t : root.GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    });
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  /// First active object with this name, or nullptr.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Frame phases, called by the frame loop in this order.
  void RunPendingStarts();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  /// Timed and deferred destroys, scene loads, then frees destroyed objects.
  void EndOfFrame(double scaledTime);
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();

  // Lifecycle transitions, used by GameObject, Behaviour and Transform.
  void OnComponentAttached(Component& component);
  void OnBehaviourEnabledChanged(Behaviour& behaviour);
  /// Takes `behaviour` out of the Update pass or puts it back in its place by creation order; a change
  /// during the pass is seen by the pass at once, as if the behaviour had stayed in the list.
  void SetUpdatePaused(Behaviour& behaviour, bool paused);
  void OnActiveInHierarchyMaybeChanged(GameObject& object);
  GameObject& TakeOwnership(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene,
                            int index = -1);
  std::unique_ptr<GameObject> ReleaseOwnership(GameObject& object);
  /// Destroys every object of `scene` (OnDisable, then OnDestroy).
  void DestroyScene(Scene& scene);
  /// Marks `object` destroyed and frees it at the end of the frame.
  void Bury(std::unique_ptr<Object> object);

 private:
  GameObject& Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void DestroyNow(Object& object);
  void DestroyGameObject(GameObject& object);
  void DestroyComponent(Component& component);
  void ForEachRoot(const std::function<void(GameObject&)>& fn) const;
  /// Calls `fn` for every started, active and enabled behaviour of `list` (in creation order). `next`, if
  /// given, is kept at the index of the next one to call, for changes of the list during the pass.
  template <class Fn>
  void ForEachLive(const std::vector<Ref<Behaviour>>& list, Fn&& fn, bool requireStarted = true,
                   std::size_t* next = nullptr);
  /// Runs a behaviour callback, logging what it throws.
  template <class Fn>
  static void SafeCall(Fn&& fn);

  CurrentInstance<World> current_{this};
  RoutineScheduler routines_;  // declared first: outlives the objects whose routines it runs
  SceneManager scenes_;
  Scene* buildTarget_ = nullptr;
  int buildDepth_ = 0;
  std::vector<Ref<Behaviour>> awaitingBuild_;
  std::vector<Ref<Behaviour>> behaviours_;
  // The behaviours whose class overrides each update pass, in creation order.
  std::vector<Ref<Behaviour>> fixedUpdaters_;
  std::vector<Ref<Behaviour>> updaters_;
  std::vector<Ref<Behaviour>> lateUpdaters_;
  std::size_t updateNext_ = 0;     // the Update pass's next index into updaters_; 0 between passes
  std::uint64_t attachCount_ = 0;  // gives each behaviour its place in the creation order
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  struct Timed {
    double at;
    Ref<Object> object;
  };
  std::vector<Timed> timedDestroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::unordered_map<std::string, Prefab> templates_;
};

// Free functions on the current world.
template <class TTransform = Transform>
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
  return World::Current().CreateGameObject<TTransform>(std::move(name), parent);
}
void Destroy(Object& object, float delay = 0);
void DestroyImmediate(Object& object);
void DontDestroyOnLoad(GameObject& object);
/// Builds the template registered as `name`; nullptr (logged) when there is none.
GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
