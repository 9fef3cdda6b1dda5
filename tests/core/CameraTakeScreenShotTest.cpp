// Screenshots through the null renderer: sizes, file names and the folders they go to.
#include "core/CameraTakeScreenShot.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/object/World.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace Base {
namespace {

using namespace std::chrono;

/// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
 public:
  // A null value removes the variable for the life of the object. The name is kept as a pointer,
  // so it must outlive the object, as a string literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that did not exist before is removed again, not left empty.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class CameraTakeScreenShotTest : public testing_support::EngineFixture {
 protected:
  // The members are ready by now: the base fixture is built first, then renderer and shooter in
  // the order of their declaration.
  CameraTakeScreenShotTest() {
    engine().AddSystem(renderer);
    shooter.cameraMain = &engine::CreateGameObject("Camera").AddComponent<engine::Camera>();
  }
  void TearDown() override {
    // The renderer is a member of the fixture, so the engine has to let go of it before it is
    // destroyed.
    engine().RemoveSystem(renderer);
    EngineFixture::TearDown();
  }
  /// A small camera and scale 1, so that files are quick to write.
  void MakeSmall() {
    // Takes the place of the 1280 by 720 of the renderer, so pictures come out at 16 by 8.
    shooter.cameraMain->targetWidth = 16;
    shooter.cameraMain->targetHeight = 8;
    shooter.UpScale = 1;
  }

  engine::Renderer renderer{engine::RenderBackend::CreateNull(1280, 720)};
  CameraTakeScreenShot& shooter = engine::CreateGameObject("Shooter").AddComponent<CameraTakeScreenShot>();
};

TEST_F(CameraTakeScreenShotTest, ScalesTheCameraResolution) {
  EXPECT_EQ(shooter.UpScale, 4);
  engine::Image image = shooter.Screenshot();
  // 1280 x 4 = 5120, and 720 x 4 = 2880 below.
  EXPECT_EQ(image.width(), 5120);
  EXPECT_EQ(image.height(), 2880);
}

TEST_F(CameraTakeScreenShotTest, DefaultNameHasTheLocalTimeWithTwoDigitFields) {
  // Built from local days, since the name shows local time. March 5 becomes 03.05, and the 640 ms
  // are dropped, not rounded up to second 10.
  clock().Set(engine::DateTime(local_days(year(2024) / 3 / 5) + hours(7) + minutes(8) + seconds(9) +
                               milliseconds(640)));
  EXPECT_EQ(CameraTakeScreenShot::DefaultFileName(), "SS-2024.03.05.07.08.09.png");
  clock().Set(engine::DateTime(local_days(year(1999) / 12 / 31) + hours(23) + minutes(59) + seconds(59)));
  EXPECT_EQ(CameraTakeScreenShot::DefaultFileName(), "SS-1999.12.31.23.59.59.png");
}

TEST_F(CameraTakeScreenShotTest, DesktopIsTheXdgFolderThenHomeDesktopThenTheDataFolder) {
  testing_support::TempDir home;
  const std::filesystem::path xdg = home.path() / "xdg-desktop";
  {
    // The folder is never created: the variable is taken at its word. The inner block ends its
    // effect before the next cases.
    ScopedEnv desktop("XDG_DESKTOP_DIR", xdg.c_str());
    EXPECT_EQ(CameraTakeScreenShot::DesktopFolder(), xdg);
  }
  // Removes the variable even where the machine running the test has one, so that HOME decides.
  ScopedEnv noDesktop("XDG_DESKTOP_DIR", nullptr);
  ScopedEnv homeEnv("HOME", home.path().c_str());
  // HOME has no Desktop folder yet, so the data folder is used. Once the folder exists, the same
  // call returns it.
  EXPECT_EQ(CameraTakeScreenShot::DesktopFolder(), engine::DataFolder::Path());
  std::filesystem::create_directories(home.path() / "Desktop");
  EXPECT_EQ(CameraTakeScreenShot::DesktopFolder(), home.path() / "Desktop");
}

TEST_F(CameraTakeScreenShotTest, SavesPngsOnTheDesktopAndInTheDataFolder) {
  MakeSmall();
  testing_support::TempDir desktop;
  ScopedEnv env("XDG_DESKTOP_DIR", desktop.path().c_str());
  clock().Set(engine::DateTime(local_days(year(2025) / 1 / 2) + hours(3)));
  // The saves run while the array is being filled, so the files exist before the loop reads them.
  // The empty name takes its default from the clock set above.
  struct Case {
    std::filesystem::path path;
    std::filesystem::path expected;
  } cases[] = {
      {shooter.SaveScreenshot("shot.png"), desktop.path() / "shot.png"},
      {shooter.SaveScreenshot(""), desktop.path() / "SS-2025.01.02.03.00.00.png"},
      {shooter.SaveScreenshotToPersistentData("shot.png"), engine::DataFolder::Path() / "shot.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.path, c.expected);
    std::optional<engine::Image> image = engine::ReadPng(c.expected);
    ASSERT_TRUE(image) << c.expected;
    EXPECT_EQ(image->width(), 16);
    EXPECT_EQ(image->height(), 8);
  }
}

TEST_F(CameraTakeScreenShotTest, ANameFromTheGameIsOnePlainFileNameInsideItsFolder) {
  MakeSmall();
  testing_support::TempDir root;
  const std::filesystem::path desktop = root.path() / "desktop";
  std::filesystem::create_directories(desktop);
  ScopedEnv env("XDG_DESKTOP_DIR", desktop.c_str());
  clock().Set(engine::DateTime(local_days(year(2025) / 1 / 2) + hours(3)));
  const std::filesystem::path byDefault = desktop / "SS-2025.01.02.03.00.00.png";
  // Only the part after the last slash or backslash is kept, so "cars/red/shot.png" becomes
  // "shot.png". When that leaves nothing or "..", the default name is used.
  const struct {
    std::string name;
    std::filesystem::path expected;
  } cases[] = {
      {"../escaped.png", desktop / "escaped.png"},
      {"cars/red/shot.png", desktop / "shot.png"},
      {(root.path() / "absolute.png").string(), desktop / "absolute.png"},
      {"..\\..\\backslashed.png", desktop / "backslashed.png"},
      {"..", byDefault},
      {"cars/", byDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must log its own message; one left from the case before would hide a missing one.
    log().Clear();
    EXPECT_EQ(shooter.SaveScreenshot(c.name), c.expected);
    EXPECT_TRUE(std::filesystem::exists(c.expected));
    EXPECT_TRUE(log().ContainsFragment("is not a plain file name; saved as '" +
                                       c.expected.filename().string() + "'"));
  }
  // Searches the whole root and not just the expected paths, so a file written beside or above the
  // desktop folder is found too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
    if (entry.is_regular_file()) {
      EXPECT_EQ(entry.path().parent_path(), desktop) << entry.path();
    }
  }

  // The process id keeps the name unique, so a file from another run in the parent of the data
  // folder cannot upset the check.
  const std::string escaping = "stuntline-escaped-" + std::to_string(::getpid()) + ".png";
  EXPECT_EQ(shooter.SaveScreenshotToPersistentData("../" + escaping), engine::DataFolder::Path() / escaping);
  EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path().parent_path() / escaping));
}

TEST_F(CameraTakeScreenShotTest, WithoutACameraNothingIsWritten) {
  shooter.cameraMain.reset();
  // The failure shows as an empty image and an empty path, so callers have to test for them.
  EXPECT_TRUE(shooter.Screenshot().empty());
  EXPECT_TRUE(shooter.SaveScreenshotToPersistentData("none.png").empty());
  EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::Path() / "none.png"));
}

TEST_F(CameraTakeScreenShotTest, CaptureScreenshotWritesAtTheEndOfTheFrame) {
  testing_support::TempDir desktop;
  ScopedEnv env("XDG_DESKTOP_DIR", desktop.path().c_str());
  // The path is returned at once, but the file appears only after the frame, so a caller cannot
  // read it straight away.
  const std::filesystem::path path = shooter.CaptureScreenshot();
  EXPECT_EQ(path.parent_path(), desktop.path());
  EXPECT_FALSE(std::filesystem::exists(path));
  StepFrames(1);
  std::optional<engine::Image> image = engine::ReadPng(path);
  ASSERT_TRUE(image);
  // UpScale is still 4 here, yet the width is 1280: this capture takes the screen as it is.
  EXPECT_EQ(image->width(), 1280);
}

TEST_F(CameraTakeScreenShotTest, SaveAllShowsEachObjectAloneAndNamesTheFileAfterIt) {
  MakeSmall();
  testing_support::TempDir desktop;
  ScopedEnv env("XDG_DESKTOP_DIR", desktop.path().c_str());
  std::vector<engine::GameObject*> objects;
  for (const char* name : {"CarA", "CarB", "CarC"}) {
    objects.push_back(&engine::CreateGameObject(name));
    shooter.sceneObjects.emplace_back(*objects.back());
  }
  // Hides all but the first object at once; the pictures follow over the next frames.
  shooter.SaveAllScreenshot();
  // Object 0 is shown alone before its picture is taken.
  EXPECT_TRUE(objects[0]->activeSelf());
  EXPECT_FALSE(objects[1]->activeSelf());
  EXPECT_FALSE(objects[2]->activeSelf());
  StepFrames(8);
  for (const char* name : {"CarA", "CarB", "CarC"})
    EXPECT_TRUE(std::filesystem::exists(desktop.path() / (std::string(name) + ".png"))) << name;
  // The objects are not switched back on afterwards: the last one photographed stays visible and
  // the first stays hidden.
  EXPECT_FALSE(objects[0]->activeSelf());
  EXPECT_TRUE(objects[2]->activeSelf());
}

}  // namespace
}  // namespace Base
