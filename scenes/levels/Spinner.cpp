#include "scenes/levels/Spinner.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

void Spinner::Start() {
  for (const Item& item : items) {
    engine::Transform* spun = item.transform.get();
    if (!spun) continue;
    // The renderers hang directly below the spun part, so turning each about its parent's up axis turns
    // the whole part about its own.
    for (engine::MeshRenderer* drawn : spun->GetComponentsInChildren<engine::MeshRenderer>(true))
      if (drawn->transform().parent() == spun) drawn->spin = item.speed;
  }
}

}  // namespace scenes
