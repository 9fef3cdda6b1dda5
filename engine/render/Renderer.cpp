/*
 * Turns a camera's view into pixels, as a window frame or as an offscreen capture. Both paths fill
 * a DrawList with the scene and the quads and hand it to the GL device; a window frame is then
 * copied to the window and presented, a capture is finished and can be read back. Without a device
 * the screen size is still tracked but nothing is drawn. Exceptions from drawing end here as log
 * lines.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlDevice.h"

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend)
    : previousScreenWidth_(Screen::width()),
      previousScreenHeight_(Screen::height()),
      backend_(backend ? std::move(backend) : RenderBackend::CreateNull(Screen::width(), Screen::height())) {
  Screen::SetSize(backend_->width(), backend_->height());
  // No loader means no GL functions to call: device_ stays null, and the drawing methods test for
  // that.
  if (backend_->loader() == nullptr) return;
  backend_->MakeCurrent();
  try {
    device_ = std::make_unique<GlDevice>(backend_->loader());
    Debug::Log("Rendering through " + std::string(backend_->name()) + " on " + device_->gpuName());
  } catch (const std::exception& e) {
    Debug::LogError("Rendering through " + std::string(backend_->name()) + " failed (" + e.what() +
                    "): drawing nothing");
  }
}

Renderer::~Renderer() {
  // GL calls act on the current context, so this one is bound before the device goes, and the
  // device goes before the backend.
  backend_->MakeCurrent();
  device_.reset();
  Screen::SetSize(previousScreenWidth_, previousScreenHeight_);
}

void Renderer::Render() {
  const int width = backend_->width(), height = backend_->height();
  Screen::SetSize(width, height);
  // Tested after the screen size is set, so the size follows the backend even when no frame is
  // shown.
  if (!device_ || !backend_->presents()) return;
  backend_->MakeCurrent();
  DrawList frame;
  if (const Camera* camera = Camera::main()) {
    frame = DrawList::Collect(*camera, width, height, settings);
  } else {
    // Nothing to look through: a black frame, still with the interface on it.
    frame.width = std::max(width, 1);
    frame.height = std::max(height, 1);
    frame.sky = false;
    frame.background = Color::black();
    frame.settings = settings;
  }
  frame.quads = quads_.quads();
  frame.quadCanvas = {static_cast<float>(width), static_cast<float>(height)};
  try {
    device_->Draw(frame);
    device_->CopyToWindow();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("A frame could not be drawn: ") + e.what());
  }
  backend_->Present();
}

Image Renderer::Capture(const Camera& camera, int scale) {
  scale = std::max(scale, 1);
  // Dividing the limit avoids the overflow that multiplying first could cause: at scale 8 a side
  // may have 16384 / 8 = 2048 pixels, at scale 9 only 1820.
  if (camera.pixelWidth() > kMaxCaptureSize / scale || camera.pixelHeight() > kMaxCaptureSize / scale) {
    Debug::LogError("A capture of " + std::to_string(camera.pixelWidth()) + "x" +
                    std::to_string(camera.pixelHeight()) + " at scale " + std::to_string(scale) +
                    " is too large");
    return Image();
  }
  const int width = camera.pixelWidth() * scale, height = camera.pixelHeight() * scale;
  if (!device_) return Image(width, height);
  if (!DrawOffscreen(camera, width, height)) return Image();
  return device_->Read();
}

bool Renderer::Draw(const Camera& camera) {
  return device_ && DrawOffscreen(camera, camera.pixelWidth(), camera.pixelHeight());
}

// Uses device_ unchecked, so a caller must test it first, as Capture and Draw do.
bool Renderer::DrawOffscreen(const Camera& camera, int width, int height) {
  backend_->MakeCurrent();
  DrawList frame = DrawList::Collect(camera, width, height, settings);
  // A camera without a full target size of its own renders to the screen and gets the quads. Their
  // canvas stays in screen pixels whatever the capture's scale.
  if (camera.targetWidth <= 0 || camera.targetHeight <= 0) {
    frame.quads = quads_.quads();
    frame.quadCanvas = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  }
  try {
    device_->Draw(frame);
    device_->Finish();
    return true;
  } catch (const std::exception& e) {
    Debug::LogError("A " + std::to_string(width) + "x" + std::to_string(height) +
                    " capture could not be drawn: " + e.what());
    return false;
  }
}

Image Capture(const Camera& camera, int scale) {
  Renderer* renderer = Renderer::TryCurrent();
  return renderer ? renderer->Capture(camera, scale) : Image();
}

}  // namespace engine
