// A component with a lifecycle, called by the frame loop on the main thread.
//
// Lifecycle order, for each behaviour:
//   Awake      once, when its object is first active in the hierarchy (even if the behaviour is
//              disabled); for objects built by a scene or template builder, after the whole build.
//   OnEnable   right after Awake when enabled, and whenever it becomes enabled and active again.
//   Start      once, before its first FixedUpdate/Update: at the start of the next update pass
//              (a behaviour added during Start is started in the same pass).
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while enabled and active.
//   OnDisable  when disabled, deactivated or destroyed while enabled; its routines are stopped first.
//   OnDestroy  when destroyed, if Awake ran.
// Callbacks of the same phase run in the order the behaviours were created. An exception thrown by
// a callback is logged and the loop goes on with the next behaviour. The frame loop calls an update pass
// only on behaviours whose class overrides it (most components, renderers and colliders, override none),
// and Update not on one that paused it (PauseUpdate) until it resumes it.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider;
class Collision;

class Behaviour : public Component {
 public:
  /// The update passes, as bits of a set.
  enum Pass : unsigned char { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4, kEveryPass = 7 };
  /// The passes class T overrides. A class that redeclares none of them names Behaviour's own public
  /// members; a redeclaration, public or not, anywhere between makes `&T::Update` another member or an
  /// inaccessible one.
  template <class T>
  static constexpr unsigned char PassesOf() {
    using Own = void (Behaviour::*)();
    unsigned char passes = 0;
    if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Own>; }) passes |= kFixedUpdatePass;
    if (!requires { requires std::is_same_v<decltype(&T::Update), Own>; }) passes |= kUpdatePass;
    if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Own>; }) passes |= kLateUpdatePass;
    return passes;
  }
  /// The passes the frame loop calls on this behaviour.
  unsigned char passes() const { return passes_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and its OnEnable has run.
  bool isActiveAndEnabled() const { return live_; }

  /// Runs `routine` at once up to its first suspension, then resumes it from the frame loop.
  /// Refused (logged, empty handle) when the behaviour is not active and enabled.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  /// Calls `action` after `delay` seconds of scaled time (unscaled when `realtime`), unless the
  /// behaviour is disabled or destroyed first.
  RoutineHandle Invoke(std::function<void()> action, float delay, bool realtime = false);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  /// Leaves the Update pass until ResumeUpdate, for a behaviour whose Update has nothing to do until
  /// something wakes it: the frame loop then spends nothing on it. Resumed, it is updated in its place in
  /// the creation order, from the pass it resumes in if its turn there is still to come.
  void PauseUpdate();
  void ResumeUpdate();

 private:
  friend class World;
  friend class GameObject;
  unsigned char passes_ = kEveryPass;  // narrowed by AddComponent<T> to what T overrides
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool constructionPending_ = false;
  bool updatePaused_ = false;
  std::uint64_t order_ = 0;  // place in the creation order, set by the world
};

}  // namespace engine
