// GLSL 3.30 sources of the renderer's programs: the sky gradient, lit meshes (sun, ambient, blob
// shadows, fog) and sprites (particles and interface quads).
#pragma once

namespace engine::GlShaders {

// Every source starts without a #version line: GlProgram puts it and the defines (MAX_BLOBS,
// BLOB_ABOVE) in front.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace engine::GlShaders
