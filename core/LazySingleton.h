// Base of components that exist once per scene and are created on first use through Instance(). T is the
// derived component and names itself with `static constexpr std::string_view kTypeName`, which names the
// object Instance() creates (C++ has no portable readable type name).
//
//   class UserDataManager : public LazySingleton<UserDataManager> {
//    public:
//     static constexpr std::string_view kTypeName = "UserDataManager";
//   };
//
// A derived Awake must call LazySingleton<T>::Awake() first and do nothing more unless `instance` is it.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/SingleInstance.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"

namespace Base {

template <class T>
class LazySingleton : public engine::Behaviour {
 public:
  static inline engine::Ref<T> instance;
  /// Set when the registered instance was destroyed while the game quits; no new instance is made then.
  static inline bool singletonDestroyed = false;

  /// The registered instance, created on a new object named after T when there is none; nullptr (with a
  /// warning) once the game has quit and the instance is gone.
  static T* Instance();

  /// Registers the first T; a later one, or any created after the instance went with the quitting game,
  /// destroys its object.
  void Awake() override;
  void OnDestroy() override;

 private:
  /// Whether the quitting game has taken the instance with it. The flag belongs to the run that quit: once
  /// an engine plays again (a new run in the same process, as in tests) it no longer holds.
  static bool DestroyedByQuit();
};

template <class T>
T* LazySingleton<T>::Instance() {
  static_assert(std::derived_from<T, LazySingleton<T>>);
  static_assert(std::convertible_to<decltype(T::kTypeName), std::string_view>,
                "T needs static constexpr std::string_view kTypeName");
  if (DestroyedByQuit()) {
    engine::Debug::LogWarning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
    return nullptr;
  }
  if (T* live = instance.get()) return live;
  engine::CreateGameObject(std::string(T::kTypeName)).template AddComponent<T>();
  return instance.get();
}

template <class T>
void LazySingleton<T>::Awake() {
  T& self = static_cast<T&>(*this);
  if (DestroyedByQuit()) {
    DismissInstance(self, nullptr);
    return;
  }
  ClaimInstance(instance, self, InstanceRule::FirstWinsForScene);
}

template <class T>
void LazySingleton<T>::OnDestroy() {
  if (instance.get() == this && !engine::Application::isPlaying()) singletonDestroyed = true;
}

template <class T>
bool LazySingleton<T>::DestroyedByQuit() {
  if (singletonDestroyed && engine::Application::isPlaying()) singletonDestroyed = false;
  return singletonDestroyed;
}

}  // namespace Base
