// The EGL offscreen backend's life: Mesa's driver stays loaded after the last context ends, so that the
// leak check still sees the allocations the driver keeps in its own globals.
#include "engine/render/EglBackend.h"

#include <gtest/gtest.h>
#include <link.h>

#include <string>
#include <string_view>

namespace engine {
namespace {

bool DriverLoaded() {
  bool found = false;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* result) {
        if (info->dlpi_name != nullptr && std::string_view(info->dlpi_name).ends_with("_dri.so"))
          *static_cast<bool*>(result) = true;
        return 0;
      },
      &found);
  return found;
}

TEST(EglBackendGpuTest, TheDriverStaysLoadedAfterTheLastBackendEnds) {
  std::string error;
  std::unique_ptr<EglBackend> backend = EglBackend::Create(64, 64, error);
  ASSERT_NE(backend, nullptr) << error;
  ASSERT_TRUE(DriverLoaded());
  backend.reset();
  EXPECT_TRUE(DriverLoaded());
}

}  // namespace
}  // namespace engine
