// Binds a controller's fields to the widgets of a built layout by path ("Panel/Buttons/BtnPlay").
//
// Paths are relative to the layout's root. A missing object or component fails loudly: Find logs an
// error and throws std::runtime_error naming the path, so a screen never runs half wired. TryFind is
// for widgets a controller treats as optional.
#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/object/GameObject.h"

namespace engine::ui {

class UiBind {
 public:
  /// The object at `path` under `root` (T = GameObject), its transform (T derives from Transform),
  /// or its first component of type T.
  template <class T>
  static T& Find(const GameObject& root, std::string_view path) {
    GameObject* go = Resolve(root, path);
    if (!go) Fail(root, path, nullptr);
    T* t = Get<T>(*go);
    if (!t) Fail(root, path, &typeid(T));
    return *t;
  }

  /// The same, or nullptr without a word.
  template <class T>
  static T* TryFind(const GameObject& root, std::string_view path) {
    GameObject* go = Resolve(root, path);
    return go ? Get<T>(*go) : nullptr;
  }

 private:
  static GameObject* Resolve(const GameObject& root, std::string_view path);
  /// Logs and throws; `missing` is the component type when the object exists but lacks it.
  [[noreturn]] static void Fail(const GameObject& root, std::string_view path, const std::type_info* missing);

  template <class T>
  static T* Get(GameObject& go) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return &go;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
      return dynamic_cast<T*>(&go.transform());
    } else {
      return go.GetComponent<T>();
    }
  }
};

}  // namespace engine::ui
