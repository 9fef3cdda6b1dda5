/*
 * Holds the GLSL text for three vertex and fragment pairs, each linked by its out and in
 * variables. The lit pair works out sun and ambient light per face in the vertex stage, then adds
 * texture, blob shadows, emission and fog per pixel. The sky pair needs no vertex buffer, as its
 * corners come from gl_VertexID.
 */
#include "engine/render/GlShaders.h"

namespace engine::GlShaders {

// One triangle that covers the screen on the far plane; each pixel's view ray picks its colour in the
// gradient.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The triangle's corners are (-1,-1), (3,-1) and (-1,3), so vNdc runs from -1 to 1 across the
// screen. Unprojecting it at both depths gives the view ray. Rays at or below the horizon get
// plain uHorizon; the power 0.6 brings uTop in early, about a quarter of it at dir.y = 0.1.
const char* const kSkyFragment = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uHorizon;
uniform vec3 uTop;
in vec2 vNdc;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float t = pow(clamp(dir.y, 0.0, 1.0), 0.6);
  fragColor = vec4(mix(uHorizon, uTop, t), 1.0);
}
)";

// Faces are flat, so their sun and ambient light is worked out once a face (the provoking corner's, the
// same at all three) instead of once a pixel.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec3 vWorld;
flat out vec3 vLight;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vec3 n = normalize(uNormalMatrix * aNormal);
  float sun = max(dot(n, uSunDirection), 0.0);
  vLight = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColor * sun;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end; end <= start: no fog
in vec3 vWorld;
flat in vec3 vLight;
in vec2 vUv;
out vec4 fragColor;

#if MAX_BLOBS > 0
uniform int uBlobCount;  // the blob shadows that can fall on this draw
uniform vec4 uBlobOrigin[MAX_BLOBS];  // xyz origin, w opacity
uniform vec4 uBlobAxes[MAX_BLOBS];    // xy: X axis / half width, zw: Z axis / half length
uniform float uBlobInverseReach[MAX_BLOBS];

// Without branches on the pixel: a software renderer shades pixels side by side and pays for both ways
// of a branch, and a loop that no pixel leaves early reads each blob once for all of them.
float BlobShadow() {
  float shade = 0.0;
  for (int i = 0; i < uBlobCount; ++i) {
    vec3 d = vWorld - uBlobOrigin[i].xyz;
    float drop = -d.y;
    vec2 local = vec2(dot(d.xz, uBlobAxes[i].xy), dot(d.xz, uBlobAxes[i].zw));
    float s = clamp((1.0 - dot(local, local)) * 1.6, 0.0, 1.0);  // soft rim from 0.6 to 1 of the radius²
    // Fades out to nothing at `reach` below the origin; nothing more than BLOB_ABOVE above it.
    float fade = clamp(1.0 - max(drop, 0.0) * uBlobInverseReach[i], 0.0, 1.0) * step(-BLOB_ABOVE, drop);
    shade = max(shade, s * s * (3.0 - 2.0 * s) * fade * uBlobOrigin[i].w);
  }
  return shade;
}
#else
float BlobShadow() {
  return 0.0;
}
#endif

void main() {
  vec4 albedo = uColor * texture(uTexture, vUv);
  vec3 lit = albedo.rgb * vLight * (1.0 - BlobShadow()) + uEmission;
  float fog = 0.0;
  if (uFogRange.y > uFogRange.x) {
    fog = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  }
  fragColor = vec4(mix(lit, uFogColor, fog), albedo.a);
}
)";

// Locations 1 and 2 mean uv and colour here, not normal and uv as in kLitVertex, so the vertex
// arrays of GlResourceCache do not fit this program.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Texture and vertex colour multiply in alpha too, so the white texels of a GlyphAtlas, with
// coverage in alpha, take on the vertex colour.
const char* const kSpriteFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::GlShaders
