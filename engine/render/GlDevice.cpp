/*
 * Turns one DrawList into GL calls, pass by pass, with the order of the passes fixed by what each
 * leaves in the depth buffer. The constructor sets winding, depth function and blend factors once,
 * while each pass switches depth testing, blending and culling for itself and turns depth writes
 * back on if it turned them off. Meshes and textures reach the GPU through the resource cache
 * while a pass runs. Particles and interface quads share one program, one vertex array and one
 * buffer, which is refilled for each of the two.
 */
#include "engine/render/GlDevice.h"

#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/render/GlShaders.h"

namespace engine {
namespace {

// A soft white disc: particles fade towards their rim.
std::shared_ptr<const Texture> MakeParticleTexture() {
  constexpr int kSize = 32;
  Image image(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Samples at texel centres, mapped to -1..1 so the disc is symmetric: x = 0 gives -0.96875
      // and x = 31 gives 0.96875.
      float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      // Alpha is full out to r = 0.65, then falls linearly to zero at r = 1: r = 0.825 gives about
      // 0.5, stored as 127. Corner texels have r near 1.37, and the clamp turns their negative
      // result into 0 before the cast to a byte.
      float a = std::clamp((1 - r) / 0.35f, 0.0f, 1.0f);
      image.SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(a * 255)));
    }
  }
  return std::make_shared<const Texture>(std::move(image));
}

void Upload3x3(const GlFunctions& gl, int location, const Matrix4x4& m) {
  // The matrix is stored column by column with four floats to a column, so indices 3, 7 and 11
  // (the bottom row) and the whole last column are skipped. GL reads the nine floats in that same
  // column order, hence no transpose.
  const float columns[9] = {m.m[0], m.m[1], m.m[2], m.m[4], m.m[5], m.m[6], m.m[8], m.m[9], m.m[10]};
  gl.UniformMatrix3fv(location, 1, GL_FALSE, columns);
}

void UploadRgb(const GlFunctions& gl, int location, Color c) {
  const float rgb[3] = {c.r, c.g, c.b};
  gl.Uniform3fv(location, 1, rgb);
}

void UploadVector(const GlFunctions& gl, int location, Vector3 v) {
  const float xyz[3] = {v.x, v.y, v.z};
  gl.Uniform3fv(location, 1, xyz);
}

}  // namespace

GlDevice::GlDevice(GlProcLoader loader) {
  // Has to come first, because everything created below calls through gl_. The GL names that the
  // destructor deletes are made only after the programs: a constructor that throws never runs its
  // destructor, and a shader that fails to build then leaves none of them behind.
  if (std::string missing = gl_.Load(loader); !missing.empty()) {
    throw std::runtime_error("the GL context lacks " + missing);
  }
  sky_ = std::make_unique<GlProgram>(gl_, GlShaders::kSkyVertex, GlShaders::kSkyFragment);
  lit_ = std::make_unique<GlProgram>(gl_, GlShaders::kLitVertex, GlShaders::kLitFragment,
                                     "#define MAX_BLOBS 0\n");
  // Same sources as lit_, built with other defines. The limits are written into the shader text
  // from DrawList's constants, so both sides use the same numbers. Each define ends in a newline
  // because the shader source follows it directly.
  litShadowed_ =
      std::make_unique<GlProgram>(gl_, GlShaders::kLitVertex, GlShaders::kLitFragment,
                                  "#define MAX_BLOBS " + std::to_string(DrawList::kMaxBlobShadows) +
                                      "\n#define BLOB_ABOVE " + std::to_string(DrawList::kBlobAbove) + "\n");
  sprite_ = std::make_unique<GlProgram>(gl_, GlShaders::kSpriteVertex, GlShaders::kSpriteFragment);
  cache_ = std::make_unique<GlResourceCache>(gl_);
  target_ = std::make_unique<GlTarget>(gl_);
  particleTexture_ = MakeParticleTexture();
  gl_.GetIntegerv(GL_MAX_SAMPLES, &maxSamples_);

  // A core profile refuses to draw with no vertex array bound, so the sky, which has no vertex
  // attributes, gets an empty one.
  gl_.GenVertexArrays(1, &emptyVertexArray_);
  gl_.GenVertexArrays(1, &spriteVertexArray_);
  gl_.GenBuffers(1, &spriteBuffer_);
  gl_.BindVertexArray(spriteVertexArray_);
  // VertexAttribPointer records the buffer bound at that moment into the bound vertex array, so
  // both binds must precede the attribute setup. DrawSprites can later refill the buffer without
  // describing the layout again.
  gl_.BindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
  const int stride = sizeof(DrawList::SpriteVertex);
  auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(DrawList::SpriteVertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawList::SpriteVertex, uv)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, offset(offsetof(DrawList::SpriteVertex, color)));
  gl_.BindVertexArray(0);

  // Our meshes put cross(b - a, c - a) outwards; the flip into GL's camera space mirrors the winding.
  gl_.FrontFace(GL_CW);
  gl_.CullFace(GL_BACK);
  // Less-or-equal rather than GL's default of less: the sky lies on the far plane, at the same
  // depth 1 the buffer is cleared to, and would fail a strict test everywhere.
  gl_.DepthFunc(GL_LEQUAL);
  // Colour blends by alpha; the target's own alpha stays opaque.
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Only the names held as plain integers are deleted here. The programs, cache and target go after
// this body, in reverse order of declaration, while gl_ is still alive to serve them.
GlDevice::~GlDevice() {
  gl_.DeleteBuffers(1, &spriteBuffer_);
  const unsigned arrays[] = {emptyVertexArray_, spriteVertexArray_};
  gl_.DeleteVertexArrays(2, arrays);
}

std::string GlDevice::gpuName() const {
  auto text = [&](unsigned name) {
    // GetString answers null on an error, and a std::string must not be built from null.
    const unsigned char* s = gl_.GetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return text(GL_RENDERER) + " (OpenGL " + text(GL_VERSION) + ")";
}

void GlDevice::Draw(const DrawList& frame) {
  // A setting of 0 becomes 1 sample, and a setting of 8 on a GPU that allows 4 becomes 4.
  target_->BeginDrawing(frame.width, frame.height, std::clamp(frame.settings.msaaSamples, 1, maxSamples_));
  // Clear obeys the depth mask: with writes off, the depth buffer would keep its old contents.
  gl_.DepthMask(GL_TRUE);
  const Color clear = frame.sky ? frame.settings.skyHorizon : frame.background;
  // The blend factors preserve this alpha of 1: a source alpha of 0.25 gives 0.25 + 1 * 0.75 = 1.
  gl_.ClearColor(clear.r, clear.g, clear.b, 1);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawMeshes(frame, false);
  // Must precede the blended meshes. They write no depth, so a sky drawn after them would paint
  // over them wherever no opaque mesh lies behind.
  if (frame.sky) DrawSky(frame);
  DrawMeshes(frame, true);
  DrawParticles(frame);
  // Everything that is tested against depth is done by now; the quads go onto the resolved frame.
  target_->Resolve();
  DrawQuads(frame);
  gl_.BindVertexArray(0);
  // Runs once a frame, after the last pass has made its Upload calls.
  cache_->Sweep();
}

void GlDevice::DrawSky(const DrawList& frame) {
  // After the opaque meshes, on the far plane: only the pixels they left empty are shaded.
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  gl_.Disable(GL_BLEND);
  gl_.Disable(GL_CULL_FACE);
  gl_.UseProgram(sky_->id());
  // Takes clip space back to world space, the reverse of the product the meshes are drawn with.
  const Matrix4x4 inverse = (frame.projection * frame.view).inverse();
  gl_.UniformMatrix4fv(sky_->Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m.data());
  UploadRgb(gl_, sky_->Uniform("uHorizon"), frame.settings.skyHorizon);
  UploadRgb(gl_, sky_->Uniform("uTop"), frame.settings.skyTop);
  gl_.BindVertexArray(emptyVertexArray_);
  // One triangle whose three vertices carry no attribute data, so the vertex shader has only the
  // vertex index to place them by.
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  gl_.DepthMask(GL_TRUE);
}

// Draws one of the frame's two mesh lists in the order given, without sorting. That order shows in
// the transparent list, where each mesh blends over what is already there.
void GlDevice::DrawMeshes(const DrawList& frame, bool transparent) {
  const auto& draws = transparent ? frame.transparent : frame.opaque;
  if (draws.empty()) return;
  gl_.Enable(GL_DEPTH_TEST);
  gl_.Enable(GL_CULL_FACE);
  if (transparent) {
    gl_.Enable(GL_BLEND);
    // Blended meshes are still hidden by opaque ones in front, but do not hide each other.
    gl_.DepthMask(GL_FALSE);
  } else {
    gl_.Disable(GL_BLEND);
    gl_.DepthMask(GL_TRUE);
  }
  const RenderSettings& s = frame.settings;
  const Matrix4x4 viewProjection = frame.projection * frame.view;
  // Uniform values belong to a program, so the per-frame ones are loaded into both, whichever the
  // draws then use. The order of this list matters: litShadowed_ is left in use, which is what
  // `current` starts from below.
  for (const GlProgram* p : {lit_.get(), litShadowed_.get()}) {
    gl_.UseProgram(p->id());
    gl_.UniformMatrix4fv(p->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    UploadVector(gl_, p->Uniform("uSunDirection"), s.sunDirection.normalized());
    UploadRgb(gl_, p->Uniform("uSunColor"), s.sunColor);
    UploadRgb(gl_, p->Uniform("uAmbientSky"), s.ambientSky);
    UploadRgb(gl_, p->Uniform("uAmbientGround"), s.ambientGround);
    UploadVector(gl_, p->Uniform("uCameraPosition"), frame.cameraPosition);
    UploadRgb(gl_, p->Uniform("uFogColor"), s.fogColor);
    // With fog off the range is sent empty, its end equal to its start: 50 to 200 becomes 50 to
    // 50.
    gl_.Uniform2f(p->Uniform("uFogRange"), s.fogStart, s.fog ? s.fogEnd : s.fogStart);
    gl_.Uniform1i(p->Uniform("uTexture"), 0);
  }
  gl_.ActiveTexture(GL_TEXTURE0);

  const GlProgram* current = litShadowed_.get();
  std::uint32_t uploadedBlobs = ~0u;
  for (const DrawList::MeshDraw& d : draws) {
    // Most draws no blob shadow reaches: they take the program without the shadows' code at all.
    const GlProgram& p = d.blobs != 0 ? *litShadowed_ : *lit_;
    // Uniform calls write to the program in use, so the switch has to come before UploadBlobs and
    // the per-draw uniforms.
    if (&p != current) {
      gl_.UseProgram(p.id());
      current = &p;
    }
    // Draws in a row with the same mask reuse the loaded arrays. A draw with lit_ in between does
    // not disturb them, since litShadowed_ keeps its own uniform values.
    if (d.blobs != 0 && d.blobs != uploadedBlobs) {
      UploadBlobs(frame.blobs, d.blobs);
      uploadedBlobs = d.blobs;
    }
    const GlResourceCache::GpuMesh& mesh = cache_->Upload(d.mesh);
    gl_.UniformMatrix4fv(p.Uniform("uModel"), 1, GL_FALSE, d.model.m.data());
    Upload3x3(gl_, p.Uniform("uNormalMatrix"), d.normalMatrix);
    const float rgba[4] = {d.color.r, d.color.g, d.color.b, d.color.a};
    gl_.Uniform4fv(p.Uniform("uColor"), 1, rgba);
    UploadRgb(gl_, p.Uniform("uEmission"), d.emission);
    // Both uploads finish before the final binds, so a texture or vertex array bound during an
    // upload is replaced before the draw.
    gl_.BindTexture(GL_TEXTURE_2D, cache_->Upload(d.texture));
    gl_.BindVertexArray(mesh.vertexArray);
    // The null pointer is a byte offset of zero into the index buffer recorded in the mesh's
    // vertex array.
    gl_.DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  }
  gl_.DepthMask(GL_TRUE);
}

// Packs the chosen blobs into consecutive slots, so the shader loops over a count and needs no
// mask: bits 0 and 2 set (which = 5) put blobs 0 and 2 into slots 0 and 1, with a count of 2.
// litShadowed_ must already be in use. The mask has 32 bits, so the list may hold no more than 32
// blobs.
void GlDevice::UploadBlobs(const std::vector<DrawList::Blob>& blobs, std::uint32_t which) {
  std::vector<float> origins, axes, inverseReaches;
  for (std::size_t i = 0; i < blobs.size(); ++i) {
    if ((which >> i & 1u) == 0) continue;
    const DrawList::Blob& b = blobs[i];
    // Four floats a blob, matching the vec4 upload below: the opacity travels in the fourth
    // component.
    origins.insert(origins.end(), {b.origin.x, b.origin.y, b.origin.z, b.opacity});
    axes.insert(axes.end(), {b.axisX.x, b.axisX.y, b.axisZ.x, b.axisZ.y});
    inverseReaches.push_back(1 / b.reach);
  }
  const int count = static_cast<int>(inverseReaches.size());
  const GlProgram& p = *litShadowed_;
  gl_.Uniform1i(p.Uniform("uBlobCount"), count);
  gl_.Uniform4fv(p.Uniform("uBlobOrigin"), count, origins.data());
  gl_.Uniform4fv(p.Uniform("uBlobAxes"), count, axes.data());
  gl_.Uniform1fv(p.Uniform("uBlobInverseReach"), count, inverseReaches.data());
}

void GlDevice::DrawSprites(const std::vector<DrawList::SpriteVertex>& vertices, const Matrix4x4& matrix,
                           unsigned texture, int first, int count) {
  gl_.UseProgram(sprite_->id());
  gl_.UniformMatrix4fv(sprite_->Uniform("uMatrix"), 1, GL_FALSE, matrix.m.data());
  gl_.Uniform1i(sprite_->Uniform("uTexture"), 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, texture);
  gl_.BindVertexArray(spriteVertexArray_);
  // The whole vertex list is uploaded only by the call that starts at vertex 0; later runs draw
  // from the data already there. A caller that splits a list must therefore pass the run at 0
  // first and keep the list unchanged until its last run. The buffer is bound again because the
  // vertex array does not hold the GL_ARRAY_BUFFER binding.
  if (first == 0) {
    gl_.BindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER,
                   static_cast<std::ptrdiff_t>(vertices.size() * sizeof(DrawList::SpriteVertex)),
                   vertices.data(), GL_STREAM_DRAW);
  }
  gl_.DrawArrays(GL_TRIANGLES, first, count);
}

void GlDevice::DrawParticles(const DrawList& frame) {
  if (frame.particles.empty()) return;
  gl_.Enable(GL_DEPTH_TEST);
  // Particles are hidden by meshes in front of them, but writing depth would let the clear rim of
  // one cut a hole in the next.
  gl_.DepthMask(GL_FALSE);
  gl_.Enable(GL_BLEND);
  gl_.Disable(GL_CULL_FACE);
  DrawSprites(frame.particles, frame.projection * frame.view, cache_->Upload(particleTexture_), 0,
              static_cast<int>(frame.particles.size()));
  gl_.DepthMask(GL_TRUE);
}

void GlDevice::DrawQuads(const DrawList& frame) {
  if (frame.quads.empty()) return;
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Enable(GL_BLEND);
  gl_.Disable(GL_CULL_FACE);
  std::vector<DrawList::SpriteVertex> vertices;
  vertices.reserve(frame.quads.size() * 6);
  for (const QuadBatch::Quad& q : frame.quads) {
    // Maps a fraction of the quad to a vertex, using the same fraction for position and texture: x
    // = 10, width = 40 and f.x = 0.5 give 30. A triangle's corners are given as such fractions
    // too, so it cuts its piece out of the texture as well.
    auto at = [&q](Vector2 f) {
      const Rect& r = q.rect;
      const Rect& uv = q.uv;
      return DrawList::SpriteVertex{{r.x + r.width * f.x, r.y + r.height * f.y, 0},
                                    {uv.x + uv.width * f.x, uv.y + uv.height * f.y},
                                    q.color};
    };
    if (q.triangle) {
      // Six vertices a quad, so runs of quads keep their offsets: the second triangle is empty.
      const auto& [a, b, c] = *q.triangle;
      vertices.insert(vertices.end(), {at(a), at(b), at(c), at(c), at(c), at(c)});
    } else {
      // Two triangles that share the diagonal from (0, 0) to (1, 1).
      vertices.insert(vertices.end(),
                      {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 0}), at({1, 1}), at({0, 1})});
    }
  }
  const Matrix4x4 pixels = Matrix4x4::Ortho(0, frame.quadCanvas.x, 0, frame.quadCanvas.y, -1, 1);
  // One draw for each run of quads that share a texture, keeping their order.
  const std::size_t n = frame.quads.size();
  // Textures A, A, B, A make three draws: vertices 0 to 11, 12 to 17 and 18 to 23. The last A is
  // not merged with the first two, since it may have to cover B. The first run starts at 0, which
  // is what makes DrawSprites upload the vertices.
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start + 1;
    while (end < n && frame.quads[end].texture == frame.quads[start].texture) ++end;
    DrawSprites(vertices, pixels, cache_->Upload(frame.quads[start].texture), static_cast<int>(start * 6),
                static_cast<int>((end - start) * 6));
    start = end;
  }
}

}  // namespace engine
