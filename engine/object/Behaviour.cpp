/*
 * Passes a behaviour's state changes and coroutine requests on to the current World, which owns
 * the scheduling. With no current World, SetEnabled still stores the flag, pausing and stopping do
 * nothing, and starting a coroutine is refused with a warning.
 */
#include "engine/object/Behaviour.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {
namespace {

// The action is taken by value so it lives in the coroutine frame through the wait.
Routine DelayedAction(std::function<void()> action, float delay, bool realtime) {
  if (realtime) {
    co_await WaitForSecondsRealtime{delay};
  } else {
    co_await WaitForSeconds{delay};
  }
  action();
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again must not notify the World twice.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (World* w = World::TryCurrent()) w->OnBehaviourEnabledChanged(*this);
}

void Behaviour::PauseUpdate() {
  if (World* w = World::TryCurrent()) w->SetUpdatePaused(*this, true);
}

void Behaviour::ResumeUpdate() {
  if (World* w = World::TryCurrent()) w->SetUpdatePaused(*this, false);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  World* w = World::TryCurrent();
  if (!w || !live_) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
    return {};
  }
  return w->routines().Start(std::move(routine), *this);
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
  if (World* w = World::TryCurrent()) w->routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
  if (World* w = World::TryCurrent()) w->routines().StopAll(*this);
}

RoutineHandle Behaviour::Invoke(std::function<void()> action, float delay, bool realtime) {
  // Going through StartCoroutine gives delayed actions the same refusal and stopping rules as
  // other routines.
  return StartCoroutine(DelayedAction(std::move(action), delay, realtime));
}

}  // namespace engine
