/*
 * Runs scene loads and unloads as coroutines on the one registered helper, while listeners on the
 * scene manager keep the settled flag up to date. A load waits for the asynchronous operation,
 * then for the scene itself to report that it is loaded, and makes it active before reporting
 * success. Every failure in that path goes through Fail, after which the routine ends, so the
 * callback is called once for each load that runs to its end.
 */
#include "core/SceneHelper.h"

#include <memory>
#include <utility>

#include "core/Constant.h"
#include "core/SingleInstance.h"
#include "core/UILoading.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/object/AsyncOperation.h"
#include "engine/object/SceneManager.h"

namespace Base {
namespace {

constexpr float kStepWait = 0.25f;
constexpr float kActivationAllowance = 3.0f;

}  // namespace

void SceneHelper::Awake() {
  if (!ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists)) return;
  engine::SceneManager& scenes = engine::SceneManager::Get();
  loadedConnection_ = scenes.sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
    engine::Debug::Log("OnSceneLoaded: " + scene.name());
    isLoaded_ = false;
    // Stops the settle routine of an earlier load, so when two loads follow closely the first
    // cannot raise the flag before the second has had its own frame.
    StopCoroutine(settle_);
    settle_ = StartCoroutine(SetLoadedNextFrame());
  });
  unloadedConnection_ = scenes.sceneUnloaded.Add([](const std::string& name) {
    engine::Debug::Log("OnSceneUnloaded: " + name);
    isLoaded_ = false;
  });
}

void SceneHelper::OnDestroy() {
  // A duplicate dismissed in Awake is destroyed too, and must not clear the reference to the
  // helper that won.
  if (instance.get() == this) instance.reset();
}

engine::Routine SceneHelper::SetLoadedNextFrame() {
  co_await engine::NextFrame{};
  isLoaded_ = true;
}

void SceneHelper::LoadScene(std::string sceneName, Callback callback) {
  if (SceneHelper* helper = instance.get())
    helper->StartCoroutine(LoadRoutine(std::move(sceneName), std::move(callback)));
}

void SceneHelper::Unload(int index) {
  if (SceneHelper* helper = instance.get()) helper->StartCoroutine(UnloadRoutine(index));
}

void SceneHelper::Fail(const std::string& sceneName, const std::string& reason, const Callback& callback) {
  engine::Debug::LogError("[SceneHelper] " + sceneName + " was not loaded: " + reason);
  if (callback) callback(false);
  // Left alone the player would sit behind the overlay for good.
  UILoading::Hide();
  (void)engine::SceneManager::Get().LoadScene(Brimwood::Constant::SCENE_HOME);  // unknown: logged there
}

engine::Routine SceneHelper::LoadRoutine(std::string sceneName, Callback callback) {
  co_await engine::WaitForSeconds{kStepWait};
  UILoading::SetProcess({}, 0.5f, "");
  UILoading::SetProcess({}, 0.75f, "");

  engine::SceneManager& scenes = engine::SceneManager::Get();
  std::shared_ptr<engine::AsyncOperation> load =
      scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  // A null operation means that the load never started, so there is nothing to wait for and the
  // reason is looked up at once.
  if (!load) {
    // A registered scene is refused by its check, which says why (a level file's fault, say).
    const std::string refusal = scenes.Refusal(sceneName);
    Fail(sceneName, scenes.IsRegistered(sceneName) ? refusal : "it is not in the scene list", callback);
    co_return;
  }
  load->allowSceneActivation = true;
  while (load->progress() < 0.9f) co_await engine::NextFrame{};
  while (!load->isDone()) co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{kStepWait};

  // With fewer than two scenes open there is no scene at index 1 to activate, so the load counts
  // as a success here.
  if (scenes.sceneCount() < 2) {
    UILoading::SetProcess({}, 1, "");
    co_await engine::WaitForSeconds{kStepWait};
    if (callback) callback(true);
    co_return;
  }

  // Index 0 is the mode scene and index 1 the level added on top of it. The reference is tested
  // again on each pass below, because the scene may go away during a wait.
  engine::Ref<engine::Scene> level = &scenes.GetSceneAt(1);
  co_await engine::EndOfFrame{};
  // The allowance shrinks by the frame time: at 0.02 seconds a frame, 3 seconds last about 150
  // frames. The condition is tested first, so a scene that is already loaded costs no extra frame.
  for (float allowance = kActivationAllowance; !(level && level->isLoaded());
       allowance -= engine::Time::deltaTime()) {
    if (allowance <= 0) {
      Fail(sceneName, "it did not report itself loaded within 3 seconds", callback);
      co_return;
    }
    co_await engine::NextFrame{};
  }
  if (!scenes.SetActiveScene(*level)) {
    Fail(sceneName, "it could not be made the active scene", callback);
    co_return;
  }
  UILoading::SetProcess({}, 1, "");
  co_await engine::WaitForSeconds{kStepWait};
  if (callback) callback(true);
}

engine::Routine SceneHelper::UnloadRoutine(int index) {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  // An index out of range skips the unload, yet the first scene is still made active below.
  if (index >= 0 && index < scenes.sceneCount()) {
    std::shared_ptr<engine::AsyncOperation> unload = scenes.UnloadSceneAsync(scenes.GetSceneAt(index).name());
    // Without an operation the routine ends here and the active scene stays as it was.
    if (!unload) co_return;
    while (!unload->isDone()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{kStepWait};
  }
  scenes.SetActiveScene(scenes.GetSceneAt(0));
  co_await engine::WaitForSeconds{kStepWait};
}

}  // namespace Base
