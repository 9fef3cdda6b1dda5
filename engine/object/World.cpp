/*
 * Runs the life cycle of game objects and behaviours, from creation and ownership through
 * activation and the frame passes to destruction. An attached behaviour is listed for its passes
 * and gets Awake and OnEnable at once if its object is active, or when the outermost Build closes;
 * RunPendingStarts then calls Start, before which the update passes skip it. Behaviour callbacks
 * go through SafeCall and may change the hierarchy, so loops hold handles and test state again
 * after each call. Destroyed objects wait in graveyard_ until EndOfFrame frees them and prunes the
 * lists.
 */
#include "engine/object/World.h"

#include <algorithm>
#include <exception>

#include "engine/app/Time.h"
#include "engine/log/Debug.h"

namespace engine {

World::World() : scenes_(*this) {}

World::~World() {
  // Explicit, so that destroy callbacks run while the lists and the graveyard they rely on still
  // exist.
  scenes_.Shutdown();
  graveyard_.clear();
}

// Keeps one throwing callback from ending the pass for the behaviours after it.
template <class Fn>
void World::SafeCall(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("unknown exception in a behaviour callback");
  }
}

// Calls `fn` on each live behaviour of the list. The size is read anew each step because callbacks
// may append, and `next`, when given, exposes the position so that SetUpdatePaused can correct it
// during the pass.
template <class Fn>
void World::ForEachLive(const std::vector<Ref<Behaviour>>& list, Fn&& fn, bool requireStarted,
                        std::size_t* next) {
  // By index: behaviours created during the pass are appended and not started yet.
  std::size_t own = 0;
  std::size_t& at = next ? *next : own;
  for (at = 0; at < list.size();) {
    // The position moves on before the call, so during `fn` it already names the next entry to
    // visit.
    Behaviour* b = list[at++].get();
    if (b && b->live_ && (b->started_ || !requireStarted)) SafeCall([&] { fn(*b); });
  }
  // Zero also means that no pass is running: no index is below it, so edits to the list then leave
  // it alone.
  at = 0;
}

World& World::Current() {
  World* w = TryCurrent();
  if (!w) {
    Debug::LogError("No engine world exists");
    std::terminate();
  }
  return *w;
}

GameObject& World::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
  auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name), std::move(transform));
  // A parent decides the scene, then the target of an open Build, then the active scene.
  Scene* scene =
      parent ? &parent->gameObject().scene() : (buildTarget_ ? buildTarget_ : &scenes_.GetActiveScene());
  GameObject& go = TakeOwnership(std::move(object), parent ? &parent->gameObject() : nullptr, scene);
  go.activeInHierarchy_ = go.activeSelf_ && (!go.parent_ || go.parent_->activeInHierarchy_);
  return go;
}

GameObject& World::TakeOwnership(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene,
                                 int index) {
  GameObject& go = *object;
  auto& list = parent ? parent->children_ : scene->roots_;
  go.parent_ = parent;
  go.transform_->parent_ = parent ? parent->transform_ : nullptr;
  // After the parent is set, so the new parent's children stamp grows as well.
  go.transform_->Touch();
  // A negative or too large index appends.
  if (index < 0 || index > static_cast<int>(list.size())) {
    list.push_back(std::move(object));
  } else {
    list.insert(list.begin() + index, std::move(object));
  }
  // The whole subtree belongs to the new scene.
  std::vector<GameObject*> stack{&go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = scene;
    for (auto& c : g->children_) stack.push_back(c.get());
  }
  return go;
}

// The object must be in its owner's list. The caller has to place or bury the result, as dropping
// it frees the whole subtree.
std::unique_ptr<GameObject> World::ReleaseOwnership(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  object.transform_->Touch();  // while still a child, so the old parent's children stamp grows too
  object.parent_ = nullptr;
  object.transform_->parent_ = nullptr;
  return owned;
}

void World::OnComponentAttached(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  behaviours_.emplace_back(*b);
  // Attach order, by which SetUpdatePaused finds a resumed behaviour's old place.
  b->order_ = ++attachCount_;
  if (b->passes_ & Behaviour::kFixedUpdatePass) fixedUpdaters_.emplace_back(*b);
  if (b->passes_ & Behaviour::kUpdatePass) updaters_.emplace_back(*b);
  if (b->passes_ & Behaviour::kLateUpdatePass) lateUpdaters_.emplace_back(*b);
  if (buildDepth_ > 0) {
    // Held back until the outermost Build closes, so that Awake sees fields the builder sets after
    // attaching.
    b->constructionPending_ = true;
    awaitingBuild_.emplace_back(*b);
  } else if (b->gameObject().activeInHierarchy_) {
    EnableBehaviour(*b);
  }
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
  // A behaviour not yet awake needs nothing now: EnableBehaviour reads enabled_ when its turn
  // comes.
  if (b.constructionPending_ || !b.awoken_) return;
  if (b.enabled_ && !b.live_ && b.gameObject().activeInHierarchy_) {
    EnableBehaviour(b);
  } else if (!b.enabled_ && b.live_) {
    DisableBehaviour(b);
  }
}

void World::OnActiveInHierarchyMaybeChanged(GameObject& go) {
  if (go.destroyed()) return;
  bool should = go.activeSelf_ && (!go.parent_ || go.parent_->activeInHierarchy_);
  if (should && !go.activeInHierarchy_) {
    Activate(go);
  } else if (!should && go.activeInHierarchy_) {
    Deactivate(go);
  }
}

namespace {
// Handles copied up front, so callbacks may add or destroy components without upsetting the
// caller's loop. ChildrenOf does the same for children.
std::vector<Ref<Behaviour>> BehavioursOf(const GameObject& go) {
  std::vector<Ref<Behaviour>> out;
  for (const auto& c : go.components()) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(*b);
  }
  return out;
}
std::vector<Ref<GameObject>> ChildrenOf(const GameObject& go) {
  std::vector<Ref<GameObject>> out;
  for (const auto& c : go.children()) out.emplace_back(*c);
  return out;
}
}  // namespace

void World::Activate(GameObject& go) {
  Ref<GameObject> self(go);
  go.activeInHierarchy_ = true;
  for (Ref<Behaviour>& b : BehavioursOf(go)) {
    // A callback may have destroyed or deactivated this object; going on would enable behaviours
    // under an inactive one.
    if (!self || !go.activeInHierarchy_) return;
    if (b && !b->constructionPending_) EnableBehaviour(*b);
  }
  for (Ref<GameObject>& child : ChildrenOf(go)) {
    if (!self || !go.activeInHierarchy_) return;
    // A child that a callback has already activated is not done twice.
    if (child && child->activeSelf_ && !child->activeInHierarchy_) Activate(*child);
  }
}

void World::Deactivate(GameObject& go) {
  Ref<GameObject> self(go);
  // Cleared before the callbacks, so an OnDisable that switches another behaviour on here cannot
  // bring it to life.
  go.activeInHierarchy_ = false;
  for (Ref<Behaviour>& b : BehavioursOf(go)) {
    if (b && b->live_) DisableBehaviour(*b);
  }
  for (Ref<GameObject>& child : ChildrenOf(go)) {
    if (child && child->activeInHierarchy_) Deactivate(*child);
  }
}

void World::EnableBehaviour(Behaviour& b) {
  Ref<Behaviour> self(b);
  if (!b.awoken_) {
    // Set before the call, so a nested enable cannot run Awake twice. Awake runs even when the
    // behaviour itself is disabled.
    b.awoken_ = true;
    SafeCall([&] { b.Awake(); });
    if (!self) return;
  }
  // Tested after Awake, which may have disabled the behaviour, deactivated its object or already
  // made it live.
  if (b.enabled_ && !b.live_ && b.gameObject().activeInHierarchy_ && !b.gameObject().destroying_) {
    b.live_ = true;
    SafeCall([&] { b.OnEnable(); });
    // Enabling twice before Start queues two handles; the started_ test in RunPendingStarts lets
    // only one through.
    if (self && !b.started_) pendingStart_.push_back(self);
  }
}

void World::DisableBehaviour(Behaviour& b) {
  // Cleared first, so running passes skip the behaviour and a nested call does not disable it
  // again.
  b.live_ = false;
  routines_.StopAll(b);
  SafeCall([&] { b.OnDisable(); });
}

void World::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Ref<Behaviour>> batch;
    // Start may enable further behaviours; they land in the emptied queue and are started by the
    // next round of this loop. One that was disabled meanwhile is dropped, and queued again when
    // it is next enabled.
    batch.swap(pendingStart_);
    for (Ref<Behaviour>& b : batch) {
      if (b && b->live_ && !b->started_) {
        b->started_ = true;
        SafeCall([&] { b->Start(); });
      }
    }
  }
}

void World::FixedUpdate() {
  ForEachLive(fixedUpdaters_, [](Behaviour& b) { b.FixedUpdate(); });
}
void World::Update() {
  // Shares its position because SetUpdatePaused edits this list in the middle of a pass.
  ForEachLive(
      updaters_, [](Behaviour& b) { b.Update(); }, true, &updateNext_);
}
void World::LateUpdate() {
  ForEachLive(lateUpdaters_, [](Behaviour& b) { b.LateUpdate(); });
}

void World::SetUpdatePaused(Behaviour& behaviour, bool paused) {
  if (!(behaviour.passes_ & Behaviour::kUpdatePass) || behaviour.updatePaused_ == paused) return;
  behaviour.updatePaused_ = paused;
  if (paused) {
    const auto at = std::find_if(updaters_.begin(), updaters_.end(),
                                 [&](const Ref<Behaviour>& b) { return b.get() == &behaviour; });
    if (at == updaters_.end()) return;  // destroyed: leaves the list at the frame's end
    // In [A, B, C], while B runs the next index is 2. Removing A or B shifts C to 1, so the index
    // drops to 1; without that C would miss this frame.
    if (static_cast<std::size_t>(at - updaters_.begin()) < updateNext_) --updateNext_;
    updaters_.erase(at);
  } else {
    // Destroyed behaviours, listed until the frame's end, have no place to keep.
    const auto at = std::find_if(updaters_.begin(), updaters_.end(), [&](const Ref<Behaviour>& b) {
      const Behaviour* listed = b.get();
      return listed && listed->order_ > behaviour.order_;
    });
    // Inserting before the next index pushes it up by one, so nobody runs twice. Inserting exactly
    // at it leaves it alone, and the resumed behaviour still runs in this pass.
    if (static_cast<std::size_t>(at - updaters_.begin()) < updateNext_) ++updateNext_;
    updaters_.insert(at, Ref<Behaviour>(behaviour));
  }
}

void World::BroadcastApplicationPause(bool paused) {
  // Includes live behaviours that have not started yet, as does the quit broadcast.
  ForEachLive(
      behaviours_, [paused](Behaviour& b) { b.OnApplicationPause(paused); }, false);
}

void World::BroadcastApplicationQuit() {
  ForEachLive(
      behaviours_, [](Behaviour& b) { b.OnApplicationQuit(); }, false);
}

void World::Destroy(Object& object, float delay) {
  // Without a delay the object goes at the end of this frame and stays fully usable until then.
  if (delay > 0) {
    timedDestroys_.push_back({Time::time() + delay, Ref<Object>(object)});
  } else {
    destroyQueue_.emplace_back(object);
  }
}

void World::DestroyImmediate(Object& object) {
  DestroyNow(object);
}

// Destroying twice does nothing. Transform has to be tested before Component, its base, or it
// would be removed from its object.
void World::DestroyNow(Object& object) {
  if (object.destroyed()) return;
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyGameObject(*go);
  } else if (dynamic_cast<Transform*>(&object)) {
    Debug::LogError("Can't destroy the Transform of '" + object.name() +
                    "'; destroy the game object instead");
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*c);
  } else {
    Debug::LogError("Destroy: '" + object.name() + "' is not a game object or component");
  }
}

void World::DestroyGameObject(GameObject& go) {
  // Set on the whole subtree below, so a callback that destroys this object or a descendant again
  // returns here.
  if (go.destroying_) return;
  std::vector<Ref<GameObject>> subtree;
  std::vector<GameObject*> stack{&go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroying_ = true;
    subtree.emplace_back(*g);
    // Pushed in reverse so they pop in child order: parents come before their children, and
    // OnDestroy follows that order.
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
  }
  // Every OnDisable of the subtree runs before any OnDestroy.
  if (go.activeInHierarchy_) Deactivate(go);
  for (Ref<GameObject>& g : subtree) {
    if (!g) continue;
    for (Ref<Behaviour>& b : BehavioursOf(*g)) {
      // A behaviour that never ran Awake gets no OnDestroy either.
      if (b && b->awoken_) SafeCall([&] { b->OnDestroy(); });
    }
  }
  for (Ref<GameObject>& g : subtree) {
    if (!g) continue;
    GameObject* obj = g.get();
    // Marked only after every OnDestroy has run, so those callbacks can still reach the rest of
    // the subtree through their handles.
    for (auto& c : obj->components_) c->MarkDestroyed();
    obj->MarkDestroyed();
  }
  // Releasing the top object is enough, because it owns its descendants.
  graveyard_.push_back(ReleaseOwnership(go));
}

void World::DestroyComponent(Component& component) {
  Ref<Component> self(component);
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->live_) DisableBehaviour(*b);
    if (self && b->awoken_) SafeCall([&] { b->OnDestroy(); });
  }
  // A callback may have destroyed this component itself, in which case it is already buried.
  if (!self) return;
  GameObject& go = component.gameObject();
  component.MarkDestroyed();
  auto it = std::find_if(go.components_.begin(), go.components_.end(),
                         [&](const auto& p) { return p.get() == &component; });
  if (it != go.components_.end()) {
    graveyard_.push_back(std::move(*it));
    go.components_.erase(it);
  }
}

void World::DestroyScene(Scene& scene) {
  // Starts from the front each time, since callbacks may add or remove roots while one is being
  // destroyed.
  while (!scene.roots_.empty()) {
    GameObject& root = *scene.roots_.front();
    if (root.destroying_) {
      // Already on its way out through an outer destroy: just detach it.
      graveyard_.push_back(ReleaseOwnership(root));
      continue;
    }
    DestroyGameObject(root);
  }
  scene.loaded_ = false;
}

void World::Bury(std::unique_ptr<Object> object) {
  object->MarkDestroyed();
  graveyard_.push_back(std::move(object));
}

void World::DontDestroyOnLoad(GameObject& go) {
  if (go.parent_) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  Scene& persistent = scenes_.persistentScene();
  // Both places are root lists, so the active state cannot change and no callbacks are due.
  if (go.scene_ == &persistent) return;
  TakeOwnership(ReleaseOwnership(go), nullptr, &persistent);
}

void World::EndOfFrame(double scaledTime) {
  for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
    // With time 3.0 and delay 0.5, the object is queued at the first frame end where the time is
    // at least 3.5, and destroyed just below.
    if (it->at <= scaledTime) {
      destroyQueue_.push_back(it->object);
      it = timedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    // Objects that OnDestroy callbacks queue are destroyed in the next round, still this frame.
    // Repeated requests find a null handle and are skipped.
    batch.swap(destroyQueue_);
    for (Ref<Object>& o : batch) {
      if (o) DestroyNow(*o);
    }
  }
  // Runs before the graveyard is emptied, so what a scene change buries is freed and unlisted in
  // the same frame.
  scenes_.EndOfFrame();
  // Only what is buried can leave the lists; most frames bury nothing.
  if (graveyard_.empty()) return;
  graveyard_.clear();
  for (auto* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
    std::erase_if(*list, [](const Ref<Behaviour>& b) { return !b; });
}

World::Build::Build(World& world, Scene* target) : world_(world), previousTarget_(world.buildTarget_) {
  ++world_.buildDepth_;
  // A nested build without a target keeps the outer one.
  if (target) world_.buildTarget_ = target;
}

World::Build::~Build() {
  world_.buildTarget_ = previousTarget_;
  if (--world_.buildDepth_ > 0) return;
  std::vector<Ref<Behaviour>> built;
  // Taken out first, so a build opened by an Awake below collects its own list.
  built.swap(world_.awaitingBuild_);
  for (Ref<Behaviour>& b : built) {
    // Cleared for all before the first Awake, because Activate skips pending behaviours and an
    // Awake may activate another built object.
    if (b) b->constructionPending_ = false;
  }
  for (Ref<Behaviour>& b : built) {
    if (b && b->gameObject().activeInHierarchy_) world_.EnableBehaviour(*b);
  }
}

void World::RegisterTemplate(std::string name, std::function<GameObject&(Transform* parent)> build) {
  // The name is copied here and moved into the key below. Registering it again replaces the
  // earlier builder.
  Prefab prefab{name, std::move(build)};
  templates_.insert_or_assign(std::move(name), std::move(prefab));
}

const Prefab* World::FindTemplate(std::string_view name) const {
  auto it = templates_.find(std::string(name));
  return it == templates_.end() ? nullptr : &it->second;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
  // Closes after the builder returns, so for an outermost call the active behaviours are awake
  // before the caller gets the object.
  Build build(*this);
  return prefab.build(parent);
}

void World::ForEachRoot(const std::function<void(GameObject&)>& fn) const {
  // Works on copies of the scene and root lists; loaded scenes come first and the persistent scene
  // last, which also decides which match Find returns.
  std::vector<Scene*> scenes;
  for (int i = 0; i < scenes_.sceneCount(); ++i) scenes.push_back(&scenes_.GetSceneAt(i));
  if (Scene* p = scenes_.persistentSceneIfAny()) scenes.push_back(p);
  for (Scene* s : scenes) {
    for (GameObject* root : s->GetRootGameObjects()) fn(*root);
  }
}

namespace {
void CollectNamed(GameObject& go, const std::function<bool(GameObject&)>& match,
                  std::vector<GameObject*>& out) {
  // An inactive object hides its whole subtree from the search.
  if (!go.activeInHierarchy() || go.destroyed()) return;
  if (match(go)) out.push_back(&go);
  for (const auto& c : go.children()) CollectNamed(*c, match, out);
}
}  // namespace

GameObject* World::Find(std::string_view name) const {
  std::vector<GameObject*> out;
  ForEachRoot([&](GameObject& r) {
    CollectNamed(
        r, [&](GameObject& g) { return g.name() == name; }, out);
  });
  return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachRoot([&](GameObject& r) {
    CollectNamed(
        r, [&](GameObject& g) { return g.tag == tag; }, out);
  });
  return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

void Destroy(Object& object, float delay) {
  World::Current().Destroy(object, delay);
}
void DestroyImmediate(Object& object) {
  World::Current().DestroyImmediate(object);
}
void DontDestroyOnLoad(GameObject& object) {
  World::Current().DontDestroyOnLoad(object);
}

// Answers null for an unknown name, whereas the overload taking a prefab always returns an object.
GameObject* Instantiate(std::string_view name, Transform* parent) {
  World& w = World::Current();
  const Prefab* prefab = w.FindTemplate(name);
  if (!prefab) {
    Debug::LogError("Instantiate: no template named '" + std::string(name) + "'");
    return nullptr;
  }
  return &w.Instantiate(*prefab, parent);
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
  return World::Current().Instantiate(prefab, parent);
}

}  // namespace engine
