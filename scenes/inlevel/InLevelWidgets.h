// The in-level car and character widgets on a gameplay screen: the character picker on its panel, the
// try-car button with what offers it, the respawn counter and the skip-preview button.
#pragma once

namespace Base::Brimwood {
class UIGamePlayManager;
}

namespace scenes::InLevelWidgets {

/// Adds the widgets to `screen`'s panels; throws when a path of theirs does not resolve.
void Add(Base::Brimwood::UIGamePlayManager& screen);

}  // namespace scenes::InLevelWidgets
