#include "scenes/levels/Spinner.h"

#include "engine/app/Time.h"
#include "engine/math/Quaternion.h"

namespace scenes {

void Spinner::Update() {
  const float dt = engine::Time::deltaTime();
  for (const Item& item : items) {
    if (engine::Transform* spun = item.transform.get())
      spun->SetLocalRotation(engine::Quaternion::AngleAxis(item.speed * dt, engine::Vector3::up()) *
                             spun->localRotation());
  }
}

}  // namespace scenes
