// The character templates "Character/char_<id>": a capsule person (legs, shirt, arms, head, hair) with
// the driving layer's walking character, switched off until the player takes it.
#pragma once

#include <string>

#include "engine/object/Prefab.h"
#include "scenes/templates/CharacterFile.h"

namespace scenes::CharacterTemplate {

/// The template of catalogue character `id` as `look` describes it.
engine::Prefab Make(std::string name, int id, CharacterLook look);

}  // namespace scenes::CharacterTemplate
