// The screens and popups that end, interrupt or follow a level — result and bonus screens, revive offers,
// pause popups, settings, rating, language choice and the remove-ads offer — each a layout of assets/ui
// with its controller bound by path and its panel animation, built once under the persistent registry.
#pragma once

#include <span>

#include "scenes/menu/MenuScreens.h"

namespace engine {
class Transform;
}

namespace scenes::results {

/// The registry's result screens and popups, in build order (later ones draw over earlier ones).
std::span<const menu::ScreenEntry> ResultScreens();
/// The parts those screens copy (the reward rows).
std::span<const menu::ScreenEntry> ResultParts();

/// Builds every result screen under `registry` (the registry's canvas), then what opens the language
/// popup by itself at the first start.
void BuildResultScreens(engine::Transform& registry);

}  // namespace scenes::results
