// The screens and popups of the menus, each a layout of assets/ui, its controller bound to it by path and
// its panel animation, listed once: the scenes build them from this list and register them by name in
// the screen registry, and a test builds every entry to resolve every path.
#pragma once

#include <span>
#include <string_view>

#include "core/UIAnimEnums.h"
#include "engine/object/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes::menu {

/// Where a layout is used: a menu screen, a popup, an overlay above everything, or a part that screens
/// make copies of.
enum class ScreenKind { Screen, Popup, Overlay, Part };

struct ScreenEntry {
  /// The registry's name for it, and the layout's name.
  std::string_view name;
  ScreenKind kind;
  /// Adds the controller to the built `root`, binds its fields by path (a missing one throws) and puts it
  /// in the registry's slot.
  void (*bind)(engine::GameObject& root);
};

/// The menu scene's screens, in the order they are built (later ones draw over earlier ones).
std::span<const ScreenEntry> MenuScreens();
/// The popups that live with the registry, shown in levels too.
std::span<const ScreenEntry> RegistryPopups();
/// The parts the screens copy (level buttons).
std::span<const ScreenEntry> ScreenParts();

/// A press on `path` under `root` hides the panel of `root`.
void CloseOn(engine::GameObject& root, std::string_view path);
/// A template that builds the part `name` where a screen asks for a copy.
engine::Prefab PartTemplate(std::string_view name);
/// The same for a part of `parts`, another screen list's parts; a name not in it throws.
engine::Prefab PartTemplate(std::span<const ScreenEntry> parts, std::string_view name);

/// Builds `entry`'s layout under `parent`, gives screens and popups their panel animation and binds it.
/// Throws when the layout cannot be built or a path does not resolve.
engine::GameObject& BuildScreen(const ScreenEntry& entry, engine::Transform* parent);

}  // namespace scenes::menu
