// The GPU copies of meshes and textures, made on first use and freed once nothing holds the CPU
// object any more (Sweep); a texture painted since its upload gets just the changed rows again. Needs its
// context current.
#pragma once

#include <cstdint>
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
  /// The texture's revision its GL copy shows.
  struct GpuTexture {
    unsigned id = 0;
    std::uint64_t revision = 0;
  };
  template <class T, class G>
  struct Entry {
    std::weak_ptr<const T> source;
    G gpu;
  };
  void Free(const GpuMesh& mesh);
  void Free(const GpuTexture& texture) { gl_.DeleteTextures(1, &texture.id); }
  unsigned MakeTexture(const Texture& texture);
  /// Uploads `rows` of `texture` into its GL copy `id`.
  void UploadRows(unsigned id, const Texture& texture, Texture::Rows rows);

  const GlFunctions& gl_;
  std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> meshes_;
  std::unordered_map<const Texture*, Entry<Texture, GpuTexture>> textures_;
  unsigned white_ = 0;
};

}  // namespace engine
