// The engine system that draws the world: each frame, the main camera's view of the enabled mesh
// renderers, blob shadows and particles, then the quad batch on top, through its backend.
#pragma once

#include <memory>

#include "engine/app/EngineSystem.h"
#include "engine/render/Image.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

class Camera;
class GlDevice;

/// Offscreen and null backends show no frames, so they draw only when captured. The engine owns no
/// GL context: the app or a test fixture builds a Renderer with the backend it wants and adds it with
/// Engine::AddSystem (and removes it before the Renderer goes).
class Renderer final : public EngineSystem {
 public:
  /// Makes the GL device on the backend's context; when that fails it logs why and draws nothing.
  /// The screen size follows the backend while the Renderer lives.
  explicit Renderer(std::unique_ptr<RenderBackend> backend);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// The most recently made Renderer still alive, or nullptr.
  static Renderer* TryCurrent() { return CurrentInstance<Renderer>::get(); }

  RenderBackend& backend() { return *backend_; }
  /// False with the null backend, or when the GL device could not be made.
  bool drawsPixels() const { return device_ != nullptr; }
  QuadBatch& quads() { return quads_; }
  RenderSettings settings;

  Phase phase() const override { return Phase::Render; }
  /// Empties the quad batch for the new frame.
  void BeginFrame() override { quads_.Clear(); }
  /// Draws and shows the frame when the backend shows frames.
  void Render() override;

  /// Largest capture side in pixels.
  static constexpr int kMaxCaptureSize = 16384;

  /// Renders `camera` into an offscreen target of its pixel size × `scale` and reads it back (the
  /// quad batch included when the camera renders to the screen). Blank when nothing draws pixels;
  /// empty (logged) past kMaxCaptureSize or when the GPU refuses the size.
  Image Capture(const Camera& camera, int scale = 1);
  /// Draws what Capture(camera) would and waits for the GPU to finish, without reading it back: what
  /// a frame costs before a window shows it. False when nothing draws pixels or the frame failed (logged).
  bool Draw(const Camera& camera);

 private:
  /// Draws `camera` into the offscreen target at `width` × `height` and finishes it; false (logged) on
  /// failure.
  bool DrawOffscreen(const Camera& camera, int width, int height);

  CurrentInstance<Renderer> current_{this};
  int previousScreenWidth_, previousScreenHeight_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<GlDevice> device_;
  QuadBatch quads_;
};

/// Renderer::Capture on the current renderer; an empty Image when there is none.
Image Capture(const Camera& camera, int scale = 1);

}  // namespace engine
