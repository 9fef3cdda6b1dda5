/*
 * Fills the table of GL pointers by name at run time and checks their types against the GL header
 * at compile time. Both steps expand the same function list, so an entry added there is checked
 * and loaded with no change here.
 */
#include "engine/render/GlFunctions.h"

#define GL_GLEXT_PROTOTYPES  // declares the prototypes the checks below compare with; never called
#include <GL/glcorearb.h>

#include <type_traits>

namespace engine {

// The prototype is named only inside decltype, which evaluates nothing, so no GL library has to be
// linked. The types must match exactly, not merely convert.
#define STUNTLINE_GL_CHECK(ret, name, params)                                     \
  static_assert(std::is_same_v<decltype(GlFunctions::name), decltype(&gl##name)>, \
                "gl" #name " is declared with the wrong signature");
STUNTLINE_GL_FUNCTIONS(STUNTLINE_GL_CHECK)
#undef STUNTLINE_GL_CHECK

std::string GlFunctions::Load(GlProcLoader loader) {
// Expands to one assignment and one test for each entry. Load returns at the first name not found,
// leaving the entries before it set and those after it untouched, so the table is fit for use only
// after an empty answer.
#define STUNTLINE_GL_LOAD(ret, name, params)                   \
  name = reinterpret_cast<decltype(name)>(loader("gl" #name)); \
  if (name == nullptr) return "gl" #name;
  STUNTLINE_GL_FUNCTIONS(STUNTLINE_GL_LOAD)
#undef STUNTLINE_GL_LOAD
  return "";
}

}  // namespace engine
