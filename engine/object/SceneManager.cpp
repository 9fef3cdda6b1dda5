/*
 * Queues scene loads and unloads and carries them out in EndOfFrame, so a request never replaces a
 * scene on the spot. The request methods check the name and add a Pending entry; EndOfFrame takes
 * entries from the front, calls Activate or Unload, and lets Finish mark the operation done. The
 * vectors order_, builders_ and checks_ share one index per registered scene. Loaded scenes are
 * owned by loaded_, while active_ only points at one of them, so the two must change together.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"
#include "engine/object/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  // An empty start scene gives active_ a target before any load, so objects can be created right
  // away.
  auto start = std::make_unique<Scene>(Scene::Key{}, "Untitled", -1);
  start->loaded_ = true;
  active_ = start.get();
  loaded_.push_back(std::move(start));
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() {
  return World::Current().scenes();
}

void SceneManager::RegisterScene(std::string name, Builder builder, Check check) {
  auto it = std::find(order_.begin(), order_.end(), name);
  if (it != order_.end()) {
    // Replacing in place keeps the build index; the three vectors must stay the same length and
    // order.
    const auto index = static_cast<std::size_t>(it - order_.begin());
    builders_[index] = std::move(builder);
    checks_[index] = std::move(check);
    return;
  }
  order_.push_back(std::move(name));
  builders_.push_back(std::move(builder));
  checks_.push_back(std::move(check));
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return std::find(order_.begin(), order_.end(), name) != order_.end();
}

std::string SceneManager::Refusal(std::string_view name) const {
  auto it = std::find(order_.begin(), order_.end(), name);
  if (it == order_.end()) return {};
  const Check& check = checks_[static_cast<std::size_t>(it - order_.begin())];
  return check ? check() : std::string();
}

bool SceneManager::Known(std::string_view name) const {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings");
    return false;
  }
  // The check is asked at request time only; Activate does not ask it again.
  const std::string refusal = Refusal(name);
  if (!refusal.empty()) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it was refused: " + refusal);
    return false;
  }
  return true;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!Known(name)) return false;
  Enqueue(std::string(name), mode, false, 0);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!Known(name)) return nullptr;
  return Enqueue(std::string(name), mode, false, std::max(1, loadFrames));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) return nullptr;
  // The mode is a filler here, as unload entries never read it.
  return Enqueue(std::string(name), LoadSceneMode::Additive, true, 0);
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(std::string name, LoadSceneMode mode, bool unload,
                                                      int frames) {
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({std::move(name), mode, unload, frames, frames, op});
  return op;
}

Scene& SceneManager::GetActiveScene() const {
  return *active_;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.loaded_ || &scene == persistent_.get()) return false;
  if (active_ != &scene) {
    active_ = &scene;
    activeSceneChanged.Invoke(scene);
  }
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : loaded_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

Scene& SceneManager::persistentScene() {
  if (!persistent_) {
    persistent_ = std::make_unique<Scene>(Scene::Key{}, "DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
  }
  return *persistent_;
}

void SceneManager::EndOfFrame() {
  // Operations complete in request order; a load waiting for activation holds back the ones behind it.
  while (!pending_.empty()) {
    Pending& front = pending_.front();
    if (!front.unload) {
      // With 2 frames the first pass leaves 1 and reports 0.45, the second leaves 0 and reports
      // 0.9, and activation can follow in that same pass. A plain LoadScene has 0 frames and goes
      // straight through.
      if (front.framesLeft > 0) --front.framesLeft;
      front.op->progress_ =
          front.frames > 0 ? 0.9f * static_cast<float>(front.frames - front.framesLeft) / front.frames : 0.9f;
      if (front.framesLeft > 0 || !front.op->allowSceneActivation) return;
    }
    // The entry is moved out and erased before it runs, because builders and event handlers may
    // queue more operations and reallocate pending_, which would invalidate `front`. What they
    // queue is reached by this same loop.
    Pending p = std::move(front);
    pending_.erase(pending_.begin());
    if (p.unload) {
      // Looked up again by name, since an earlier operation may already have removed the scene;
      // the operation then still finishes.
      if (Scene* s = GetSceneByName(p.name)) Unload(*s);
    } else {
      Activate(p);
    }
    Finish(*p.op);
  }
}

void SceneManager::Activate(Pending& p) {
  // Only names that passed Known are queued for loading and order_ never shrinks, so the search
  // finds an entry.
  auto index = static_cast<int>(std::find(order_.begin(), order_.end(), p.name) - order_.begin());
  auto created = std::make_unique<Scene>(Scene::Key{}, p.name, index);
  Scene& scene = *created;
  if (p.mode == LoadSceneMode::Single) {
    // Every old object goes before the first new one is made.
    std::vector<std::unique_ptr<Scene>> old;
    // With loaded_ emptied and active_ already on the new scene, objects that teardown callbacks
    // create without a parent go to the new scene and not to a dying one.
    old.swap(loaded_);
    active_ = &scene;
    for (auto& s : old) {
      world_.DestroyScene(*s);
      std::string name = s->name();
      world_.Bury(std::move(s));
      sceneUnloaded.Invoke(name);
    }
  }
  loaded_.push_back(std::move(created));
  {
    World::Build build(world_, &scene);
    try {
      // A builder that throws leaves the scene loaded with whatever it had made. Closing the Build
      // scope wakes the behaviours, so their Awake and OnEnable come before sceneLoaded.
      builders_[static_cast<std::size_t>(index)](scene);
    } catch (const std::exception& e) {
      Debug::LogError("Scene '" + p.name + "' failed to build: " + e.what());
    }
  }
  scene.loaded_ = true;
  sceneLoaded.Invoke(scene, p.mode);
  if (p.mode == LoadSceneMode::Single) activeSceneChanged.Invoke(scene);
}

void SceneManager::Unload(Scene& scene) {
  if (loaded_.size() == 1) {
    Debug::LogWarning("Unloading the last loaded scene '" + scene.name() + "' is not supported");
    return;
  }
  world_.DestroyScene(scene);
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
  std::unique_ptr<Scene> owned = std::move(*it);
  loaded_.erase(it);
  // Copied because Bury takes the scene away before the event needs its name.
  std::string name = owned->name();
  bool wasActive = active_ == owned.get();
  world_.Bury(std::move(owned));
  if (wasActive) {
    // The oldest remaining scene takes over; the size check above guarantees there is one.
    active_ = loaded_.front().get();
    activeSceneChanged.Invoke(*active_);
  }
  sceneUnloaded.Invoke(name);
}

void SceneManager::Finish(AsyncOperation& op) {
  op.progress_ = 1.0f;
  op.done_ = true;
  op.completed.Invoke(op);
}

void SceneManager::Shutdown() {
  pending_.clear();
  // Every scene's objects are destroyed before any Scene is freed, so callbacks that run meanwhile
  // still find the other scenes.
  for (auto& s : loaded_) world_.DestroyScene(*s);
  if (persistent_) world_.DestroyScene(*persistent_);
  loaded_.clear();
  persistent_.reset();
  active_ = nullptr;
}

}  // namespace engine
