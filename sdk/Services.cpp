#include "sdk/Services.h"

#include <exception>

#include "engine/app/Engine.h"
#include "engine/log/Debug.h"

namespace sdk {

Services::Services(ServiceSettings settings)
    : settings_(std::move(settings)), scheduler_(engine::Engine::Get()) {}

Services::~Services() {
  // Must happen in the destructor's body, while the members that callbacks may use still exist.
  scheduler_.Shutdown();
}

Services& Services::Get() {
  Services* s = TryGet();
  if (!s) {
    engine::Debug::LogError("No services exist");
    std::terminate();
  }
  return *s;
}

}  // namespace sdk
