// A linked GLSL program of the renderer. Needs its context current while it lives.
#pragma once

#include <string>

#include "engine/render/GlFunctions.h"

namespace engine {

class GlProgram {
 public:
  /// Compiles and links; throws std::runtime_error with the compiler's log when that fails.
  /// `defines` goes between the version line and each source.
  GlProgram(const GlFunctions& gl, const char* vertexSource, const char* fragmentSource,
            const std::string& defines = "");
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  unsigned id() const { return id_; }
  /// -1 when the program has no such active uniform (GL then ignores writes to it).
  int Uniform(const char* name) const { return gl_.GetUniformLocation(id_, name); }

 private:
  unsigned Compile(unsigned type, const char* source, const std::string& defines);

  const GlFunctions& gl_;
  unsigned id_ = 0;
};

}  // namespace engine
