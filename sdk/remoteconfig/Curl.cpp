/*
 * Loads libcurl at run time and fills a table of its functions. Curl() runs Open() once for the
 * process; Open() finds the library, resolves the entry points and only then runs the global
 * set-up. The result, good or bad, stays in a static, so a failed load is not tried again. Callers
 * get the table only when every step succeeded.
 */
#include "sdk/remoteconfig/Curl.h"

#include <dlfcn.h>

#include <mutex>

namespace sdk::remoteconfig {
namespace {

struct Loaded {
  CurlApi api{};
  bool ok = false;
  std::string error;
};

template <class F>
bool Resolve(void* library, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(dlsym(library, name));
  if (!out) error = std::string("libcurl has no ") + name;
  return out != nullptr;
}

Loaded Open() {
  Loaded loaded;
  // RTLD_NOW makes unresolved functions fail here instead of at a later call; RTLD_LOCAL keeps
  // libcurl's symbols from serving libraries loaded afterwards.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) library = dlopen("libcurl.so", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror describes the latest failure, here that of the second name.
    const char* why = dlerror();
    loaded.error = std::string("libcurl cannot be opened: ") + (why ? why : "not found");
    return loaded;
  }
  CurlApi& a = loaded.api;
  std::string& e = loaded.error;
  // The chain stops at the first missing symbol, so `e` names that one and the pointers after it
  // stay null.
  loaded.ok = Resolve(library, "curl_global_init", a.global_init, e) &&
              Resolve(library, "curl_easy_init", a.easy_init, e) &&
              Resolve(library, "curl_easy_setopt", a.easy_setopt, e) &&
              Resolve(library, "curl_easy_getinfo", a.easy_getinfo, e) &&
              Resolve(library, "curl_easy_strerror", a.easy_strerror, e) &&
              Resolve(library, "curl_easy_cleanup", a.easy_cleanup, e) &&
              Resolve(library, "curl_multi_init", a.multi_init, e) &&
              Resolve(library, "curl_multi_add_handle", a.multi_add_handle, e) &&
              Resolve(library, "curl_multi_remove_handle", a.multi_remove_handle, e) &&
              Resolve(library, "curl_multi_perform", a.multi_perform, e) &&
              Resolve(library, "curl_multi_poll", a.multi_poll, e) &&
              Resolve(library, "curl_multi_wakeup", a.multi_wakeup, e) &&
              Resolve(library, "curl_multi_info_read", a.multi_info_read, e) &&
              Resolve(library, "curl_multi_strerror", a.multi_strerror, e) &&
              Resolve(library, "curl_multi_cleanup", a.multi_cleanup, e);
  if (loaded.ok && a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    loaded.ok = false;
    loaded.error = "libcurl could not set itself up";
  }
  return loaded;
}

}  // namespace

const CurlApi* Curl(std::string& error) {
  static std::once_flag once;
  static Loaded loaded;
  std::call_once(once, [] { loaded = Open(); });
  if (!loaded.ok) error = loaded.error;
  return loaded.ok ? &loaded.api : nullptr;
}

}  // namespace sdk::remoteconfig
