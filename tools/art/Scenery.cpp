/*
 * Takes each picture in a fixed table by loading its level as a scene and looking along the
 * level's route. Render registers a builder for the level, has the studio load it, then places the
 * eye from two waypoints and writes an opaque picture. A missing level or too short a route is
 * reported on stderr and skipped, without adding to the studio's failed count.
 */
#include "tools/art/Scenery.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/object/SceneManager.h"
#include "engine/vehicle/Route.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelLibrary.h"
#include "tools/art/Studio.h"

namespace art {
namespace {

using engine::Vector3;

struct View {
  const char* level;
  const char* name;
  int width, height;
  /// The eye behind and above the route's `from` waypoint, looking at its `to` waypoint (negative: counted
  /// from the end).
  int from, to;
  float back, up;
};

constexpr View kViews[] = {
    {"SS0_LV0", "seasons/season_0", 512, 288, 2, 5, 18, 12},
    {"SS1_LV0", "seasons/season_1", 512, 288, 0, 3, 14, 9},
    {"SS0_LV4", "loading/loading_0", 1280, 720, 1, 4, 10, 5},
    {"SS1_LV3", "loading/loading_1", 1280, 720, 1, 4, 10, 5},
    {"JUMP_LV2", "loading/loading_2", 1280, 720, -3, -1, 10, 5},
};

void Render(Studio& studio, const View& view) {
  const std::shared_ptr<const scenes::LevelFile> level = scenes::LevelLibrary::Find(view.level);
  if (!level) {
    std::fprintf(stderr, "art: no level %s\n", view.level);
    return;
  }
  // Shared with the registered builder, which fills it when the scene loads and may outlive this
  // call.
  auto built = std::make_shared<scenes::BuiltLevel>();
  const std::string scene = std::string("Art ") + view.level;
  engine::SceneManager::Get().RegisterScene(
      scene, [level, built](engine::Scene&) { *built = scenes::BuildLevel(*level); });
  studio.Clear(scene);
  studio.Step(2);
  const engine::Route* route = built->route.get();
  if (route == nullptr || route->waypoints().size() < 2) {
    std::fprintf(stderr, "art: %s has no route to look along\n", view.level);
    return;
  }
  const int count = static_cast<int>(route->waypoints().size());
  // With 10 waypoints, -3 becomes 7; an index past either end is clamped to the nearest waypoint.
  auto at = [count](int index) { return std::clamp(index < 0 ? count + index : index, 0, count - 1); };
  const Vector3 from = route->WaypointPosition(at(view.from));
  const Vector3 to = route->WaypointPosition(at(view.to));
  // Height is dropped so `back` is a level distance and `up` alone raises the eye, even on a
  // slope.
  const Vector3 ahead = Vector3{to.x - from.x, 0, to.z - from.z}.normalized();
  const Vector3 eye = from - ahead * view.back + Vector3{0, view.up, 0};
  studio.WriteOpaque(studio.Aim(view.width, view.height, eye, to, 55), view.name);
}

}  // namespace

void RenderScenery(Studio& studio) {
  for (const View& view : kViews) Render(studio, view);
}

}  // namespace art
