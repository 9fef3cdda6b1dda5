// What the screen binders share: a built screen's panel animation and the registry slot it fills, rows of
// widgets found by numbered paths, and one mode's controller of a screen the modes share.
#pragma once

#include <string>
#include <vector>

#include "core/UIAnim.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "frontend/UIInstance.h"

namespace scenes::menu {

/// The panel animation BuildScreen gave `root` (screens and popups have one; parts do not).
Base::UIAnim& AnimOf(engine::GameObject& root);

/// The live registry; none before it has woken.
Base::Brimwood::UIInstance* Registry();

/// The registry `root` is built under: its slots are filled while it is still waking, before the
/// class-wide instance is set. None for a screen built elsewhere.
Base::Brimwood::UIInstance* RegistryOf(const engine::GameObject& root);

/// Fills the `slot` of the registry `root` is built under with `value`; nothing outside a registry.
template <class T>
void Register(engine::GameObject& root, engine::Ref<T> Base::Brimwood::UIInstance::*slot, T& value) {
  if (Base::Brimwood::UIInstance* registry = RegistryOf(root)) registry->*slot = value;
}

/// Fills the `slot` of the registry `root` is built under with the panel animation of `root`.
void RegisterPanel(engine::GameObject& root, engine::Ref<Base::UIAnim> Base::Brimwood::UIInstance::*slot);

/// The objects at `prefix` + 0 .. `count` - 1 + `suffix` under `root`.
std::vector<engine::Ref<engine::GameObject>> Objects(engine::GameObject& root, const std::string& prefix,
                                                     int count, const std::string& suffix);
/// The texts at `prefix` + 0 .. `count` - 1 under `root`.
std::vector<engine::Ref<engine::ui::Text>> Texts(engine::GameObject& root, const std::string& prefix,
                                                 int count);

/// Adds `Variant`, one mode's controller of a screen the modes share, with the shared widgets bound by
/// `bindShared`.
template <class Variant, class Shared>
Variant& AddVariant(engine::GameObject& root, void (*bindShared)(engine::GameObject&, Shared&)) {
  auto& screen = root.AddComponent<Variant>();
  bindShared(root, screen);
  return screen;
}

/// The same, and fills the `slot` of the registry `root` is built under with the controller.
template <class Variant, class Shared>
Variant& AddVariant(engine::GameObject& root, void (*bindShared)(engine::GameObject&, Shared&),
                    engine::Ref<Variant> Base::Brimwood::UIInstance::*slot) {
  auto& screen = AddVariant<Variant>(root, bindShared);
  Register(root, slot, screen);
  return screen;
}

}  // namespace scenes::menu
