// The menu scene's showroom: a lit floor and back wall (the garage environment), the turntable with the
// car and character stands, and the garage camera rig whose named states the screens switch.
#pragma once

namespace engine {
class GameObject;
}

namespace scenes::menu {

/// Builds the showroom in front of `eye`, the menu camera, which gets the camera brain.
void BuildShowroom(engine::GameObject& eye);

}  // namespace scenes::menu
