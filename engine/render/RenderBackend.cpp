/*
 * Tries the requested backend and falls back to the null one, so callers get an object either way.
 */
#include "engine/render/RenderBackend.h"

#include "engine/log/Debug.h"
#include "engine/render/EglBackend.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SdlBackend.h"

namespace engine {

std::unique_ptr<RenderBackend> RenderBackend::CreateNull(int width, int height) {
  return std::make_unique<NullBackend>(width, height);
}

std::unique_ptr<RenderBackend> RenderBackend::CreateOffscreen(int width, int height) {
  std::string error;
  // A null result means failure, with the reason in error for the warning below.
  if (auto egl = EglBackend::Create(width, height, error)) return egl;
  Debug::LogWarning("Offscreen rendering is unavailable (" + error + "): pictures will be blank");
  return CreateNull(width, height);
}

std::unique_ptr<RenderBackend> RenderBackend::CreateWindow(const std::string& title, int width, int height) {
  std::string error;
  // After a fallback kind() is Null and presents() is false, which is how a caller can tell that
  // no window opened.
  if (auto sdl = SdlBackend::Create(title, width, height, error)) return sdl;
  Debug::LogWarning("Cannot open a window (" + error + "): running without pictures");
  return CreateNull(width, height);
}

}  // namespace engine
