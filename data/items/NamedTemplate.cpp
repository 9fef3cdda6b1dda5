/*
 * Looks a model template up by name in the engine's resources; a miss is logged and returned as
 * null, which callers must handle.
 */
#include "data/items/NamedTemplate.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace Base {

const engine::Prefab* NamedTemplate(std::string_view name) {
  const engine::Prefab* found = engine::Resources::LoadTemplate(name);
  if (found == nullptr) {
    engine::Debug::LogError(
        "Template \"" + std::string(name) +
        "\" not found: the item must be among the named templates (registered by scenes/)");
  }
  return found;
}

}  // namespace Base
