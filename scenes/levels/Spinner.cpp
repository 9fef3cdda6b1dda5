#include "scenes/levels/Spinner.h"

#include "engine/app/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"

namespace scenes {

void Spinner::Update() {
  transform().SetLocalRotation(engine::Quaternion::AngleAxis(speed * engine::Time::deltaTime(), engine::Vector3::up()) *
                               transform().localRotation());
}

}  // namespace scenes
