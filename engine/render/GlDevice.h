// Draws DrawLists with OpenGL (lit meshes, sky, blended meshes, particles into a multisampled target;
// interface quads on the resolved frame) offscreen; the frame is then shown in the window or read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlResourceCache.h"
#include "engine/render/GlTarget.h"
#include "engine/render/Image.h"

namespace engine {

/// Needs the context it was made in to be current whenever it is used or destroyed.
class GlDevice {
 public:
  /// Loads the entry points and builds the programs; throws std::runtime_error saying what failed.
  explicit GlDevice(GlProcLoader loader);
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  /// "<GPU> (OpenGL <version>)".
  std::string gpuName() const;
  void Draw(const DrawList& frame);
  /// Shows the last drawn frame in the window's framebuffer (same size).
  void CopyToWindow() { target_->CopyToWindow(); }
  /// Waits until the GPU has drawn everything submitted.
  void Finish() { gl_.Finish(); }
  /// The last drawn frame, top row first.
  Image Read() { return target_->Read(); }

 private:
  void DrawSky(const DrawList& frame);
  void DrawMeshes(const DrawList& frame, bool transparent);
  /// Loads the shadowed lit program's blob arrays with the blobs whose bits are set in `which`.
  void UploadBlobs(const std::vector<DrawList::Blob>& blobs, std::uint32_t which);
  void DrawSprites(const std::vector<DrawList::SpriteVertex>& vertices, const Matrix4x4& matrix,
                   unsigned texture, int first, int count);
  void DrawParticles(const DrawList& frame);
  void DrawQuads(const DrawList& frame);

  GlFunctions gl_;  // first: everything below holds a reference to it
  /// lit_ leaves out the blob shadows' code, which costs a software renderer on every pixel even when no
  /// shadow is in reach; litShadowed_ has it.
  std::unique_ptr<GlProgram> sky_, lit_, litShadowed_, sprite_;
  std::unique_ptr<GlResourceCache> cache_;
  std::unique_ptr<GlTarget> target_;
  std::shared_ptr<const Texture> particleTexture_;
  unsigned emptyVertexArray_ = 0;
  unsigned spriteVertexArray_ = 0;
  unsigned spriteBuffer_ = 0;
  int maxSamples_ = 1;
};

}  // namespace engine
