/*
 * Builds an object's sort key: its scene's rank, then the sibling indices from the root down.
 * Vectors compare lexicographically, so a parent, being a prefix of its children's keys, sorts
 * before them.
 */
#include "engine/ui/HierarchyOrder.h"

#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace engine::ui {
namespace {

int SceneRank(const Scene& scene) {
  World* world = World::TryCurrent();
  if (!world) return 0;
  const SceneManager& scenes = world->scenes();
  for (int i = 0; i < scenes.sceneCount(); ++i)
    if (&scenes.GetSceneAt(i) == &scene) return i;
  return scenes.sceneCount();  // the persistent scene
}

}  // namespace

std::vector<int> HierarchyPosition(const GameObject& object) {
  std::vector<int> position;
  const GameObject* root = &object;
  for (const GameObject* g = &object; g != nullptr; g = g->parentObject()) {
    position.push_back(g->transform().GetSiblingIndex());
    root = g;
  }
  position.push_back(SceneRank(root->scene()));
  // The walk went upwards, so child 2 of root 1 in scene 0 turns from {2, 1, 0} into {0, 1, 2}.
  std::reverse(position.begin(), position.end());
  return position;
}

}  // namespace engine::ui
