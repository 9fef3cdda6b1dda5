// Presses an interface widget named by its path in the scene ("MainMenu/Buttons/BtnPlay": an object's
// name, then the names below it) through the hit test a touch uses, or says why a player could not.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

/// The object at `path`: the first object of that name in the loaded scenes (inactive ones too) under
/// which the rest of the path resolves, an active one before an inactive one; nullptr when none.
engine::GameObject* FindInScene(std::string_view path);

/// "Root/Child/…" of `object`, for messages.
std::string ScenePath(const engine::GameObject& object);

/// Presses the widget at `path` at its centre through the current event system. Empty when it took the
/// press; else why not: missing, not a widget, hidden, off the screen, covered (by what), or not
/// interactable.
std::string PressWidget(std::string_view path);

/// The same for `object` itself, for one of several widgets of the same name (a list's buttons).
std::string PressWidget(engine::GameObject& object);

}  // namespace app
