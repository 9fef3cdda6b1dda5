/*
 * Renders a camera's view and writes it as a PNG into the desktop folder or the data folder. The
 * direct saves go through SaveTo, which reduces the name to a plain one, renders at once and
 * answers the path, or an empty path if writing failed. CaptureScreenshot and SaveAllScreenshot
 * start coroutines instead, so their files appear only after the call has returned.
 */
#include "core/CameraTakeScreenShot.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "engine/app/Clock.h"
#include "engine/log/Debug.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "sdk/Redact.h"

namespace Base {

namespace {

// Both separators count, so a name written for either system stays inside the folder.
std::string_view BaseName(std::string_view name) {
  // "a/b\c.png" gives "c.png", and a name ending in a separator gives an empty view, which
  // PlainFileName has to handle.
  const std::size_t separator = name.find_last_of("/\\");
  return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

// The path is taken by value because the coroutine outlives the call that started it.
engine::Routine CaptureAtEndOfFrame(std::filesystem::path path) {
  co_await engine::EndOfFrame{};
  // The main camera is looked up after the wait, so it is the one current at that moment; without
  // one, no file is written.
  if (const engine::Camera* camera = engine::Camera::main())
    engine::WritePng(engine::Capture(*camera, 1), path);
}

}  // namespace

engine::Image CameraTakeScreenShot::Screenshot() {
  if (!cameraMain) return engine::Image();
  return engine::Capture(*cameraMain, UpScale);
}

std::filesystem::path CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) {
  return SaveTo(DesktopFolder(), fileName);
}

std::filesystem::path CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) {
  return SaveTo(engine::DataFolder::Path(), fileName);
}

std::filesystem::path CameraTakeScreenShot::SaveTo(const std::filesystem::path& folder,
                                                   const std::string& fileName) {
  // Joining an absolute name would discard the folder, and ".." would climb out of it, hence the
  // reduction first.
  const std::filesystem::path path = folder / PlainFileName(fileName);
  // An error in creating the folder is not examined here; the result of the write decides.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!engine::WritePng(Screenshot(), path)) return {};
  engine::Debug::Log("Screenshot saved to " + path.string());
  return path;
}

// The returned path is where the picture will go, not proof that it exists.
std::filesystem::path CameraTakeScreenShot::CaptureScreenshot() {
  const std::filesystem::path path = DesktopFolder() / DefaultFileName();
  StartCoroutine(CaptureAtEndOfFrame(path));
  return path;
}

void CameraTakeScreenShot::SaveAllScreenshot() {
  StartCoroutine(SaveAll());
}

// Each round leaves only object i active, waits for the end of the frame and saves a picture under
// that object's name. Null entries are skipped but still take their two waits. Afterwards the last
// object stays active and the others inactive.
engine::Routine CameraTakeScreenShot::SaveAll() {
  for (std::size_t i = 0; i < sceneObjects.size(); ++i) {
    for (std::size_t j = 0; j < sceneObjects.size(); ++j)
      if (sceneObjects[j]) sceneObjects[j]->SetActive(i == j);
    co_await engine::EndOfFrame{};
    if (sceneObjects[i]) SaveScreenshot(sceneObjects[i]->name() + ".png");
    co_await engine::EndOfFrame{};
  }
}

// "run.png" passes unchanged, "../run.png" becomes "run.png" with a warning, and "shots/" or ".."
// falls back to the default name, also with a warning. An empty name takes the default silently.
std::string CameraTakeScreenShot::PlainFileName(const std::string& fileName) {
  if (fileName.empty()) return DefaultFileName();
  const std::string_view base = BaseName(fileName);
  const bool dots = base == "." || base == "..";
  // Equal lengths mean that no separator was cut off; "." and ".." contain none, so they need
  // their own test.
  if (base.size() == fileName.size() && !dots) return fileName;
  const std::string reduced = base.empty() || dots ? DefaultFileName() : std::string(base);
  engine::Debug::LogWarning("[Screenshot] '" + sdk::LoggedValue(fileName, 200) +
                            "' is not a plain file name; saved as '" + sdk::LoggedValue(reduced, 200) + "'");
  return reduced;
}

// Local time to the second, zero-padded so that names sort by time, as in
// SS-2024.03.05.09.07.02.png. Two calls within one second give the same name.
std::string CameraTakeScreenShot::DefaultFileName() {
  using namespace std::chrono;
  const engine::DateTime now = engine::Clock::LocalNow();
  const local_days day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss<milliseconds> time(now - day);
  return fmt::format("SS-{:04}.{:02}.{:02}.{:02}.{:02}.{:02}.png", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

// An empty variable counts as unset. The Desktop folder under HOME is used only if it already
// exists; otherwise the data folder serves.
std::filesystem::path CameraTakeScreenShot::DesktopFolder() {
  if (const char* desktop = std::getenv("XDG_DESKTOP_DIR"); desktop && *desktop) return desktop;
  if (const char* home = std::getenv("HOME"); home && *home) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(home) / "Desktop";
    if (std::filesystem::is_directory(folder, error)) return folder;
  }
  return engine::DataFolder::Path();
}

}  // namespace Base
