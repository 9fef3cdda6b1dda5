/*
 * Gives screen binders their common lookups. Registering a panel joins two of them: the animation
 * comes from the root itself, the registry from among its parents. Numbered widgets are found one
 * path at a time.
 */
#include "scenes/menu/ScreenBinding.h"

#include "engine/ui/UiBind.h"

namespace scenes::menu {

using engine::GameObject;
using engine::Ref;
using engine::ui::UiBind;

Base::UIAnim& AnimOf(GameObject& root) {
  // Dereferenced without a check, so the root must already have its animation.
  return *root.GetComponent<Base::UIAnim>();
}

Base::Brimwood::UIInstance* Registry() {
  return Base::Brimwood::UIInstance::instance.get();
}

Base::Brimwood::UIInstance* RegistryOf(const GameObject& root) {
  return root.GetComponentInParent<Base::Brimwood::UIInstance>();
}

void RegisterPanel(GameObject& root, Ref<Base::UIAnim> Base::Brimwood::UIInstance::*slot) {
  Register(root, slot, AnimOf(root));
}

std::vector<Ref<GameObject>> Objects(GameObject& root, const std::string& prefix, int count,
                                     const std::string& suffix) {
  std::vector<Ref<GameObject>> objects;
  // Prefix "Row", count 2 and suffix "/Icon" give Row0/Icon, then Row1/Icon, so list index equals
  // path number.
  for (int i = 0; i < count; ++i)
    objects.emplace_back(UiBind::Find<GameObject>(root, prefix + std::to_string(i) + suffix));
  return objects;
}

std::vector<Ref<engine::ui::Text>> Texts(GameObject& root, const std::string& prefix, int count) {
  std::vector<Ref<engine::ui::Text>> texts;
  for (int i = 0; i < count; ++i)
    texts.emplace_back(UiBind::Find<engine::ui::Text>(root, prefix + std::to_string(i)));
  return texts;
}

}  // namespace scenes::menu
