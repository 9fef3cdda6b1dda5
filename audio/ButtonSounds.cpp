/*
 * Adds a click sound to the buttons under an object; a second call on the same root adds a second
 * listener.
 */
#include "audio/ButtonSounds.h"

#include "audio/SoundManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"

namespace Base {

void PlayClickOnPress(engine::GameObject& root) {
  for (engine::ui::Button* button : root.GetComponentsInChildren<engine::ui::Button>(true))
    button->onClick.Add([] { SoundManager::Play(SoundManager::kClickSound); });
}

}  // namespace Base
