// The click every button of a screen makes when pressed ("sfx_click", at the sound volume).
#pragma once

namespace engine {
class GameObject;
}

namespace Base {

/// Every button under `root`, inactive ones too, plays the click when pressed.
void PlayClickOnPress(engine::GameObject& root);

}  // namespace Base
