// The kinds of device a player drives with; the HUD hides its touch buttons unless touch was used last.
#pragma once

namespace engine {

enum class InputDevice { Keyboard, Gamepad, Touch };

}  // namespace engine
