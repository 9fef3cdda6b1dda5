// Promotional and test pictures: renders a camera at a multiple of its resolution into a PNG, and
// photographs a set of objects one after another.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"

namespace Base {

/// Pictures go through the current renderer's Capture: with the null renderer they are blank but of
/// the right size. A missing camera gives an empty image and no file.
class CameraTakeScreenShot : public engine::Behaviour {
 public:
  /// Resolution multiplier.
  int UpScale = 4;
  engine::Ref<engine::Camera> cameraMain;
  /// Photographed one at a time by SaveAllScreenshot.
  std::vector<engine::Ref<engine::GameObject>> sceneObjects;

  /// cameraMain rendered at its pixel size × UpScale.
  engine::Image Screenshot();
  /// Screenshot() as a PNG on the desktop under `fileName` (the default name when empty); the full
  /// path, or an empty one when nothing was written. Names come from the game, scripts and data: one with
  /// a folder in it is reduced to its last part, so nothing lands outside the folder.
  std::filesystem::path SaveScreenshot(const std::string& fileName);
  /// The same, under the persistent data folder.
  std::filesystem::path SaveScreenshotToPersistentData(const std::string& fileName);
  /// Captures the drawn screen (the main camera at scale 1, the interface included) at the end of
  /// this frame onto the desktop under the default name; answers that path at once.
  std::filesystem::path CaptureScreenshot();
  /// Starts the routine that shows each of sceneObjects alone and saves it as "<name>.png".
  void SaveAllScreenshot();

  /// "SS-yyyy.MM.dd.HH.mm.ss.png" of the installed clock's local time.
  static std::string DefaultFileName();
  /// $XDG_DESKTOP_DIR, else ~/Desktop when it exists, else the persistent data folder.
  static std::filesystem::path DesktopFolder();

 private:
  /// `fileName` as one plain file name: its part after the last "/" or "\", the default name when that is
  /// empty, "." or ".."; a reduced name is logged.
  static std::string PlainFileName(const std::string& fileName);
  std::filesystem::path SaveTo(const std::filesystem::path& folder, const std::string& fileName);
  engine::Routine SaveAll();
};

}  // namespace Base
