// Level scenes are registered from the folder listing and their files read when first loaded.
#include "scenes/levels/LevelLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace scenes {
namespace {

constexpr const char* kPieces =
    R"({"version": 1, "pieces": [{"kind": "straight", "position": [0, 0, 0], "length": 20, "width": 8},)"
    R"( {"kind": "kicker", "position": [0, 0, 20], "length": 10, "width": 8)";
constexpr const char* kError = "Level file 'LV_Test.json': pieces[1] (kicker): missing field \"angle\"";

class LevelLibraryTest : public testing_support::EngineFixture {
 protected:
  testing_support::TempDir folder;
  engine::SceneManager& scenes() { return world().scenes(); }
  void Write(const std::string& lastPiece) {
    std::ofstream(folder.path() / "LV_Test.json") << kPieces << lastPiece << "}]}";
  }
};

TEST_F(LevelLibraryTest, AFileIsReadWhenItsSceneIsLoadedAndARefusalIsKeptUntilTheFileChanges) {
  Write("");
  LevelLibrary::Register(scenes(), nullptr, folder.path());
  EXPECT_TRUE(scenes().IsRegistered("LV_Test"));
  EXPECT_EQ(log().Count(kError), 0);

  EXPECT_FALSE(scenes().LoadScene("LV_Test"));
  EXPECT_EQ(scenes().LoadSceneAsync("LV_Test"), nullptr);
  EXPECT_EQ(log().Count(kError), 1);

  // Fixed on disk (a different size), it loads under the name it was registered with.
  Write(R"(, "angle": 12)");
  EXPECT_TRUE(scenes().LoadScene("LV_Test"));
  ASSERT_TRUE(LevelLibrary::Find("LV_Test", folder.path()));
  EXPECT_EQ(LevelLibrary::Find("LV_Test", folder.path()), LevelLibrary::Find("LV_Test", folder.path()));
}

}  // namespace
}  // namespace scenes
