/*
 * Builds a GLSL program from two sources and owns it until destruction. Both stages are compiled
 * with the same defines, then linked, and each failure deletes the GL objects made so far before
 * it throws with the driver's log.
 */
#include "engine/render/GlProgram.h"

#include <GL/glcorearb.h>

#include <stdexcept>

namespace engine {

GlProgram::GlProgram(const GlFunctions& gl, const char* vertexSource, const char* fragmentSource,
                     const std::string& defines)
    : gl_(gl) {
  unsigned vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines);
  unsigned fragment = 0;
  // The destructor does not run when a constructor throws, so the vertex shader has to be deleted
  // by hand if the fragment shader fails.
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines);
  } catch (...) {
    gl_.DeleteShader(vertex);
    throw;
  }
  id_ = gl_.CreateProgram();
  gl_.AttachShader(id_, vertex);
  gl_.AttachShader(id_, fragment);
  gl_.LinkProgram(id_);
  // GL only marks an attached shader for deletion and frees it together with the program, so this
  // is right whether or not the link succeeded.
  gl_.DeleteShader(vertex);
  gl_.DeleteShader(fragment);
  int linked = 0;
  gl_.GetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[2048] = {};
    gl_.GetProgramInfoLog(id_, sizeof log, nullptr, log);
    gl_.DeleteProgram(id_);
    throw std::runtime_error(std::string("GL program did not link: ") + log);
  }
}

GlProgram::~GlProgram() {
  gl_.DeleteProgram(id_);
}

unsigned GlProgram::Compile(unsigned type, const char* source, const std::string& defines) {
  // GLSL wants the version line ahead of everything but comments and white space, so it is added
  // here, before the defines, and the sources must not bring their own.
  const std::string header = "#version 330 core\n" + defines;
  const char* parts[] = {header.c_str(), source};
  unsigned shader = gl_.CreateShader(type);
  // Null lengths tell GL that both parts end in a zero byte; it joins them in order.
  gl_.ShaderSource(shader, 2, parts, nullptr);
  gl_.CompileShader(shader);
  int compiled = 0;
  gl_.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // A longer log is cut to 2047 characters and its closing zero.
    char log[2048] = {};
    gl_.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    gl_.DeleteShader(shader);
    throw std::runtime_error(std::string("GL shader did not compile: ") + log);
  }
  return shader;
}

}  // namespace engine
