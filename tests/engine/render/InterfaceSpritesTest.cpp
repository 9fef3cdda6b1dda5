#include "engine/render/InterfaceSprites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Png.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprites.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// The generated art of assets/ui/art is named by its path, registered with its size before it is drawn,
// and read on first use; files that are no pictures are left out.
TEST(InterfaceSprites, GeneratedArtIsASpriteNamedByItsPath) {
  testing_support::TempDir dir;
  const std::filesystem::path original = Resources::AssetsRoot();
  Resources::SetAssetsRoot(dir.path());
  std::filesystem::create_directories(dir.path() / "ui" / "art" / "cars");
  ASSERT_TRUE(
      WritePng(Image(6, 4, Color32(200, 10, 10, 255)), dir.path() / "ui" / "art" / "cars" / "car_0.png"));
  std::filesystem::create_directories(dir.path() / "ui" / "art" / "notes");
  { std::ofstream(dir.path() / "ui" / "art" / "notes" / "readme.txt") << "not a picture"; }

  InterfaceSprites sprites;
  const ui::Sprites::Info* info = ui::Sprites::Find("art/cars/car_0");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->size, Vector2(6, 4));
  const InterfaceSprites::Art* art = sprites.Find("art/cars/car_0");
  ASSERT_NE(art, nullptr);
  ASSERT_NE(art->texture, nullptr);
  EXPECT_EQ(sprites.Find("art/notes/readme"), nullptr);
  // The painted sprites are still there.
  EXPECT_NE(sprites.Find("ui/coin"), nullptr);

  Resources::SetAssetsRoot(original);
}

}  // namespace
}  // namespace engine
