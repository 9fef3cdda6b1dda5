// Renders the interface's generated art with the engine's offscreen renderer into assets/ui/art (or the
// folder given): the avatars of every car, character and wheel, the icons and level-button tiles, the
// season pictures and the loading backgrounds. The pictures are committed; the game never runs this.
//
//   tool_art [--out FOLDER] [avatars|icons|scenery]...
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/World.h"
#include "scenes/templates/ContentTemplates.h"
#include "tools/art/Avatars.h"
#include "tools/art/Icons.h"
#include "tools/art/Scenery.h"
#include "tools/art/Studio.h"

int main(int argc, char** argv) {
  std::filesystem::path out = std::filesystem::path(STUNTLINE_SOURCE_DIR) / "assets" / "ui" / "art";
  std::set<std::string> groups;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "avatars") == 0 || std::strcmp(argv[i], "icons") == 0 ||
               std::strcmp(argv[i], "scenery") == 0) {
      groups.insert(argv[i]);
    } else {
      std::fprintf(stderr, "usage: tool_art [--out FOLDER] [avatars|icons|scenery]...\n");
      return 2;
    }
  }
  auto wanted = [&](const char* group) { return groups.empty() || groups.count(group) > 0; };

  art::Studio studio(out);
  if (!studio.drawsPixels()) {
    std::fprintf(stderr, "art: no offscreen GL context (Mesa's EGL is missing): nothing can be drawn\n");
    return 1;
  }
  // The rig's components read the catalogue and a fresh player's progress; nothing is saved to a menu.
  Base::Brimwood::UserDataManager::loadScene = [](std::string_view) {};
  (void)Base::Brimwood::UserDataManager::Instance();
  (void)Base::Brimwood::GameDataManager::Instance();
  scenes::RegisterContentTemplates(engine::World::Current());
  engine::DontDestroyOnLoad(Base::Brimwood::UserDataManager::Instance()->gameObject());
  engine::DontDestroyOnLoad(Base::Brimwood::GameDataManager::Instance()->gameObject());

  if (wanted("avatars")) art::RenderAvatars(studio);
  if (wanted("icons")) art::RenderIcons(studio);
  if (wanted("scenery")) art::RenderScenery(studio);
  std::printf("art: %d pictures written, %d failed\n", studio.written(), studio.failed());
  return studio.failed() == 0 ? 0 : 1;
}
