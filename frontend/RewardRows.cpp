/*
 * Makes and destroys reward rows, with the caller's vector as the record of what exists: adding
 * appends to it, clearing destroys what it still refers to.
 */
#include "frontend/RewardRows.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace Base::Brimwood {

RewardItemController* AddRewardRow(const engine::Prefab& rowTemplate, engine::Transform* container,
                                   const std::string& title, int reward,
                                   std::vector<engine::Ref<RewardItemController>>& rows) {
  if (!rowTemplate.build) return nullptr;
  engine::GameObject& object = rowTemplate.build(container);
  auto* row = object.GetComponent<RewardItemController>();
  if (row == nullptr) return nullptr;
  row->SetReward(title, reward);
  // ClearRewardRows finds rows only through this list, so a row left out would stay on screen.
  rows.emplace_back(*row);
  return row;
}

void ClearRewardRows(std::vector<engine::Ref<RewardItemController>>& rows) {
  for (engine::Ref<RewardItemController>& row : rows)
    if (row) engine::DestroyImmediate(row->gameObject());
  rows.clear();
}

}  // namespace Base::Brimwood
