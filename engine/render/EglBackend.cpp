#include "engine/render/EglBackend.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Every backend shares Mesa's one surfaceless display; it is terminated when the last one goes.
int liveBackends = 0;

bool HasExtension(EGLDisplay display, const char* name) {
  const char* all = eglQueryString(display, EGL_EXTENSIONS);
  if (all == nullptr) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = std::strstr(all, name); p != nullptr; p = std::strstr(p + n, name)) {
    if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  }
  return false;
}

void* LoadGl(const char* name) {
  return reinterpret_cast<void*>(eglGetProcAddress(name));
}

// Mesa's driver (and LLVM beneath it) keeps a few allocations reachable only from its own globals and
// frees none of them when eglTerminate unloads it. Once it is unmapped LeakSanitizer reports them, with
// no module left to name, so no suppression can match them. The loaded drivers stay until the process
// ends instead: their globals stay visible and the leak check still sees every allocation of ours.
void KeepDriversLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
        if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->emplace_back(name);
        return 0;
      },
      &drivers);
  // After the walk: dlopen takes the loader's lock, which the walk holds.
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

std::unique_ptr<EglBackend> EglBackend::Create(int width, int height, std::string& error) {
  if (!HasExtension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform (Mesa's EGL is not installed)";
    return nullptr;
  }
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    error = "the surfaceless EGL display did not initialise";
    return nullptr;
  }
  KeepDriversLoaded();
  auto fail = [&](const char* why) {
    error = why;
    if (liveBackends == 0) eglTerminate(display);
    return nullptr;
  };
  if (!HasExtension(display, "EGL_KHR_no_config_context") ||
      !HasExtension(display, "EGL_KHR_surfaceless_context")) {
    return fail("EGL cannot make a context without a config and a surface");
  }
  if (!eglBindAPI(EGL_OPENGL_API)) return fail("EGL does not offer desktop OpenGL");
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                               3,
                               EGL_CONTEXT_MINOR_VERSION,
                               3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) return fail("EGL could not make an OpenGL 3.3 core context");
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    eglDestroyContext(display, context);
    return fail("the EGL context could not be made current");
  }
  ++liveBackends;
  return std::unique_ptr<EglBackend>(new EglBackend(display, context, width, height));
}

EglBackend::~EglBackend() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  if (--liveBackends == 0) eglTerminate(display_);
}

GlProcLoader EglBackend::loader() const {
  return &LoadGl;
}

void EglBackend::MakeCurrent() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace engine
