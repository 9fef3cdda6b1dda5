// The reward list of a result screen: rows made from the screen's row template, destroyed together.
#pragma once

#include <string>
#include <vector>

#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "frontend/RewardItemController.h"

namespace Base::Brimwood {

/// Makes a row under `container` from `rowTemplate` and fills it; null when the template makes no row.
RewardItemController* AddRewardRow(const engine::Prefab& rowTemplate, engine::Transform* container,
                                   const std::string& title, int reward,
                                   std::vector<engine::Ref<RewardItemController>>& rows);
/// Destroys every row at once and empties the list.
void ClearRewardRows(std::vector<engine::Ref<RewardItemController>>& rows);

}  // namespace Base::Brimwood
