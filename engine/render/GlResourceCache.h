// The GPU copies of meshes and textures, made on first use and freed once nothing holds the CPU
// object any more (Sweep). Needs its context current.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/GlFunctions.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class GlResourceCache {
 public:
  struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
  };

  explicit GlResourceCache(const GlFunctions& gl);
  ~GlResourceCache();
  GlResourceCache(const GlResourceCache&) = delete;
  GlResourceCache& operator=(const GlResourceCache&) = delete;

  const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
  /// The GL texture of `texture`; a white one for nullptr.
  unsigned Upload(const std::shared_ptr<const Texture>& texture);
  /// Frees what belongs to meshes and textures that no longer exist.
  void Sweep();

 private:
  template <class T, class G>
  struct Entry {
    std::weak_ptr<const T> source;
    G gpu;
  };
  void Free(const GpuMesh& mesh);
  void Free(unsigned texture) { gl_.DeleteTextures(1, &texture); }
  unsigned MakeTexture(const Texture& texture);

  const GlFunctions& gl_;
  std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
  std::unordered_map<const Texture*, Entry<Texture, unsigned>> textures_;
  unsigned white_ = 0;
};

}  // namespace engine
