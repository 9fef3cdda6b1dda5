// Who drives the car of a scene: the player's input, or the scene's autopilot (--autoplay).
#pragma once

namespace scenes {

enum class Driver { Player, Autopilot };

}  // namespace scenes
