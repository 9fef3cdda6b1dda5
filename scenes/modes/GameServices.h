// The long-lived managers a level session stands on: the state machine, the scene loader, the
// main-thread dispatcher, analytics, the ads manager with its networks, the catalogue, the user
// progress and the sound effects, made once and kept across scene loads. The start-up scenes will
// make them when the menus come; until then `stuntline --level` and the level tests make them here.
#pragma once

namespace scenes {

/// Makes whichever of the managers is not live yet. The user progress store does not ask for the menu
/// scene when it starts: the caller opens a level itself.
void BuildGameServices();

}  // namespace scenes
