// The OpenGL 3.3 core entry points the renderer calls, loaded through the context's GetProcAddress
// (SDL or EGL, same code).
#pragma once

#include <cstddef>
#include <string>

// X(return type, name without the "gl" prefix, parameter list)
#define STUNTLINE_GL_FUNCTIONS(X)                                                                           \
  X(void, ActiveTexture, (unsigned texture))                                                                \
  X(void, AttachShader, (unsigned program, unsigned shader))                                                \
  X(void, BindBuffer, (unsigned target, unsigned buffer))                                                   \
  X(void, BindFramebuffer, (unsigned target, unsigned framebuffer))                                         \
  X(void, BindRenderbuffer, (unsigned target, unsigned renderbuffer))                                       \
  X(void, BindTexture, (unsigned target, unsigned texture))                                                 \
  X(void, BindVertexArray, (unsigned array))                                                                \
  X(void, BlendFuncSeparate, (unsigned srcRgb, unsigned dstRgb, unsigned srcAlpha, unsigned dstAlpha))      \
  X(void, BlitFramebuffer,                                                                                  \
    (int srcX0, int srcY0, int srcX1, int srcY1, int dstX0, int dstY0, int dstX1, int dstY1, unsigned mask, \
     unsigned filter))                                                                                      \
  X(void, BufferData, (unsigned target, std::ptrdiff_t size, const void* data, unsigned usage))             \
  X(unsigned, CheckFramebufferStatus, (unsigned target))                                                    \
  X(void, Clear, (unsigned mask))                                                                           \
  X(void, ClearColor, (float r, float g, float b, float a))                                                 \
  X(void, CompileShader, (unsigned shader))                                                                 \
  X(unsigned, CreateProgram, ())                                                                            \
  X(unsigned, CreateShader, (unsigned type))                                                                \
  X(void, CullFace, (unsigned mode))                                                                        \
  X(void, DeleteBuffers, (int n, const unsigned* buffers))                                                  \
  X(void, DeleteFramebuffers, (int n, const unsigned* framebuffers))                                        \
  X(void, DeleteProgram, (unsigned program))                                                                \
  X(void, DeleteRenderbuffers, (int n, const unsigned* renderbuffers))                                      \
  X(void, DeleteShader, (unsigned shader))                                                                  \
  X(void, DeleteTextures, (int n, const unsigned* textures))                                                \
  X(void, DeleteVertexArrays, (int n, const unsigned* arrays))                                              \
  X(void, DepthFunc, (unsigned func))                                                                       \
  X(void, DepthMask, (unsigned char flag))                                                                  \
  X(void, Disable, (unsigned cap))                                                                          \
  X(void, DrawArrays, (unsigned mode, int first, int count))                                                \
  X(void, DrawElements, (unsigned mode, int count, unsigned type, const void* indices))                     \
  X(void, Enable, (unsigned cap))                                                                           \
  X(void, EnableVertexAttribArray, (unsigned index))                                                        \
  X(void, Finish, ())                                                                                       \
  X(void, FramebufferRenderbuffer,                                                                          \
    (unsigned target, unsigned attachment, unsigned renderbufferTarget, unsigned renderbuffer))             \
  X(void, FrontFace, (unsigned mode))                                                                       \
  X(void, GenBuffers, (int n, unsigned* buffers))                                                           \
  X(void, GenFramebuffers, (int n, unsigned* framebuffers))                                                 \
  X(void, GenRenderbuffers, (int n, unsigned* renderbuffers))                                               \
  X(void, GenTextures, (int n, unsigned* textures))                                                         \
  X(void, GenVertexArrays, (int n, unsigned* arrays))                                                       \
  X(void, GetIntegerv, (unsigned name, int* data))                                                          \
  X(void, GetProgramInfoLog, (unsigned program, int bufSize, int* length, char* infoLog))                   \
  X(void, GetProgramiv, (unsigned program, unsigned name, int* params))                                     \
  X(void, GetShaderInfoLog, (unsigned shader, int bufSize, int* length, char* infoLog))                     \
  X(void, GetShaderiv, (unsigned shader, unsigned name, int* params))                                       \
  X(const unsigned char*, GetString, (unsigned name))                                                       \
  X(int, GetUniformLocation, (unsigned program, const char* name))                                          \
  X(void, LinkProgram, (unsigned program))                                                                  \
  X(void, PixelStorei, (unsigned name, int param))                                                          \
  X(void, ReadPixels, (int x, int y, int width, int height, unsigned format, unsigned type, void* pixels))  \
  X(void, RenderbufferStorageMultisample,                                                                   \
    (unsigned target, int samples, unsigned internalFormat, int width, int height))                         \
  X(void, ShaderSource, (unsigned shader, int count, const char* const* string, const int* length))         \
  X(void, TexImage2D,                                                                                       \
    (unsigned target, int level, int internalFormat, int width, int height, int border, unsigned format,    \
     unsigned type, const void* pixels))                                                                    \
  X(void, TexParameteri, (unsigned target, unsigned name, int param))                                       \
  X(void, TexSubImage2D,                                                                                    \
    (unsigned target, int level, int xOffset, int yOffset, int width, int height, unsigned format,          \
     unsigned type, const void* pixels))                                                                    \
  X(void, Uniform1fv, (int location, int count, const float* value))                                        \
  X(void, Uniform1i, (int location, int v0))                                                                \
  X(void, Uniform2f, (int location, float v0, float v1))                                                    \
  X(void, Uniform3fv, (int location, int count, const float* value))                                        \
  X(void, Uniform4fv, (int location, int count, const float* value))                                        \
  X(void, UniformMatrix3fv, (int location, int count, unsigned char transpose, const float* value))         \
  X(void, UniformMatrix4fv, (int location, int count, unsigned char transpose, const float* value))         \
  X(void, UseProgram, (unsigned program))                                                                   \
  X(void, VertexAttribPointer,                                                                              \
    (unsigned index, int size, unsigned type, unsigned char normalized, int stride, const void* pointer))   \
  X(void, Viewport, (int x, int y, int width, int height))

namespace engine {

/// Looks up a GL entry point by name in the current context ("glClear"); nullptr when missing.
using GlProcLoader = void* (*)(const char* name);

/// Declared with plain C types so that no GL header leaves the renderer's implementation files;
/// GlFunctions.cpp checks every signature against <GL/glcorearb.h>.
struct GlFunctions {
// Turns each entry of the list into a data member that points to a function: the entry for Clear
// becomes void(*Clear) (unsigned mask) = nullptr. A call such as gl.Clear(mask) therefore reads
// like a method call but goes through the pointer. The pointers start null, and calling one before
// Load has filled it is undefined behaviour.
#define STUNTLINE_GL_DECLARE(ret, name, params) ret(*name) params = nullptr;
  // The list is the single place to add an entry point: the member here, the signature check and
  // the lookup in Load all come from it. Parameter types have to be the exact C types behind GL's
  // own, such as std::ptrdiff_t for a buffer size, or the check stops the build. Each entry is
  // also a requirement, because Load reports a missing one as a failure and GlDevice then throws;
  // a function that only some contexts offer would shut out the others, even if it were seldom
  // called.
  STUNTLINE_GL_FUNCTIONS(STUNTLINE_GL_DECLARE)
#undef STUNTLINE_GL_DECLARE

  /// Loads every entry point; answers the name of the first one missing, or "" when all were found.
  std::string Load(GlProcLoader loader);
};

}  // namespace engine
