/*
 * Copies meshes and textures into OpenGL objects on first request and hands the same objects back
 * afterwards. Both maps are keyed by the CPU object's address, and the weak_ptr in each entry
 * tells whether that object still lives or its address may have been reused. Upload replaces a
 * dead entry it meets; Sweep frees those nobody asks for again. gl_ is held by reference and must
 * outlive the cache, whose destructor still calls it.
 */
#include "engine/render/GlResourceCache.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

GlResourceCache::GlResourceCache(const GlFunctions& gl) : gl_(gl) {
  // A single opaque white texel leaves a shader's colour unchanged when multiplied in, so
  // untextured draws need no shader of their own.
  white_ = MakeTexture(Texture(Image(1, 1, Color32(255, 255, 255, 255)), TextureFilter::Point));
}

GlResourceCache::~GlResourceCache() {
  for (const auto& [key, entry] : meshes_) Free(entry.gpu);
  for (const auto& [key, entry] : textures_) Free(entry.gpu);
  gl_.DeleteTextures(1, &white_);
}

// `mesh` must not be null: it is dereferenced for a new entry. The returned reference survives
// later uploads, since unordered_map keeps references through a rehash, but not a Sweep after the
// mesh has died.
const GlResourceCache::GpuMesh& GlResourceCache::Upload(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, added] = meshes_.try_emplace(mesh.get());
  // A dead entry at this address belonged to an earlier mesh that was freed: replace it.
  if (!added && it->second.source.expired()) Free(it->second.gpu);
  // Free leaves the expired weak_ptr in place, so this test also catches the entry just freed
  // above and refills it.
  if (added || it->second.source.expired()) {
    GpuMesh gpu;
    gl_.GenVertexArrays(1, &gpu.vertexArray);
    gl_.GenBuffers(1, &gpu.vertexBuffer);
    gl_.GenBuffers(1, &gpu.indexBuffer);
    gl_.BindVertexArray(gpu.vertexArray);
    gl_.BindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    const auto& vertices = mesh->vertices();
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<std::ptrdiff_t>(vertices.size() * sizeof(Vertex)),
                   vertices.data(), GL_STATIC_DRAW);
    // The vertex array records the index buffer binding, so this must happen while gpu.vertexArray
    // is bound.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const auto& indices = mesh->indices();
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<std::ptrdiff_t>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                   GL_STATIC_DRAW);
    const int stride = sizeof(Vertex);
    // Locations 0, 1 and 2 must match the layout lines of kLitVertex; each pointer call also
    // records the buffer now bound to GL_ARRAY_BUFFER.
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    gl_.BindVertexArray(0);
    gpu.indexCount = static_cast<int>(indices.size());
    it->second = {mesh, gpu};
  }
  return it->second.gpu;
}

unsigned GlResourceCache::Upload(const std::shared_ptr<const Texture>& texture) {
  if (!texture || texture->image().empty()) return white_;
  auto [it, added] = textures_.try_emplace(texture.get());
  // These are references into the entry, so the assignment below also updates the `gpu.id` that is
  // returned.
  auto& [source, gpu] = it->second;
  if (!added && source.expired()) Free(gpu);
  if (added || source.expired()) {
    it->second = {texture, {MakeTexture(*texture), texture->revision()}};
  } else if (gpu.revision != texture->revision()) {
    UploadRows(gpu.id, *texture, texture->RowsChangedSince(gpu.revision));
    gpu.revision = texture->revision();
  }
  return gpu.id;
}

unsigned GlResourceCache::MakeTexture(const Texture& texture) {
  // GL puts row 0 at the bottom (v = 0); Images keep the top row first.
  Image flipped = texture.image();
  flipped.FlipRows();
  unsigned id = 0;
  gl_.GenTextures(1, &id);
  gl_.BindTexture(GL_TEXTURE_2D, id);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flipped.width(), flipped.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.pixels().data());
  // No mipmaps are uploaded, and GL's default minifying filter would need them; both modes here
  // read level 0 alone.
  const int mode = texture.filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const int wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// Sends only `rows`, flipped on the way. With a height of 8 and rows 2 to 4 (first 2, count 3),
// row 4 is copied first and the block lands at GL row 8 - 2 - 3 = 3.
void GlResourceCache::UploadRows(unsigned id, const Texture& texture, Texture::Rows rows) {
  const Image& image = texture.image();
  const auto width = static_cast<std::size_t>(image.width());
  // Bottom row first, as GL counts them.
  std::vector<Color32> flipped(width * static_cast<std::size_t>(rows.count));
  for (int i = 0; i < rows.count; ++i) {
    const auto from =
        image.pixels().begin() + static_cast<std::ptrdiff_t>((rows.first + rows.count - 1 - i) * width);
    std::copy(from, from + static_cast<std::ptrdiff_t>(width),
              flipped.begin() + static_cast<std::ptrdiff_t>(i * width));
  }
  gl_.BindTexture(GL_TEXTURE_2D, id);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, image.height() - rows.first - rows.count, image.width(), rows.count,
                    GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
}

void GlResourceCache::Free(const GpuMesh& mesh) {
  gl_.DeleteVertexArrays(1, &mesh.vertexArray);
  unsigned buffers[] = {mesh.vertexBuffer, mesh.indexBuffer};
  gl_.DeleteBuffers(2, buffers);
}

void GlResourceCache::Sweep() {
  // The predicate frees the GL objects just before the entry that holds their names is erased.
  std::erase_if(meshes_, [&](const auto& kv) {
    if (!kv.second.source.expired()) return false;
    Free(kv.second.gpu);
    return true;
  });
  std::erase_if(textures_, [&](const auto& kv) {
    if (!kv.second.source.expired()) return false;
    Free(kv.second.gpu);
    return true;
  });
}

}  // namespace engine
