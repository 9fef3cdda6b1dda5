// The model template an item is shown with: the engine's named template whose name is the item's id.
#pragma once

#include <string_view>

#include "engine/object/Prefab.h"

namespace Base {

/// The template named `name`; nullptr, with an error reminding that it must be registered, when absent.
const engine::Prefab* NamedTemplate(std::string_view name);

}  // namespace Base
