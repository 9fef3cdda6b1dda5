// The stars a ramp run shows on its result and pause screens: the first main-mission stars it earned, and
// one per sub mission whose accumulated progress meets its target, with the sub missions' texts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class RampGameManager;

/// Shows the first `count` of `stars` and hides the rest.
void ShowStars(const std::vector<engine::Ref<engine::GameObject>>& stars, std::int32_t count);
/// For each sub mission of the session's level: its star shows when met, its text is the mission's; the
/// rows beyond the level's sub missions are put away.
void ShowSubMissions(const RampGameManager& session,
                     const std::vector<engine::Ref<engine::GameObject>>& stars,
                     const std::vector<engine::Ref<engine::ui::Text>>& texts);
/// Hides every star and blanks every text.
void ClearMissions(const std::vector<engine::Ref<engine::GameObject>>& stars,
                   const std::vector<engine::Ref<engine::ui::Text>>& texts);

}  // namespace Base::Brimwood
