// An engine fixture with one engine system of type `System` (input, audio) joined to its frame loop.
// The system goes before the engine does, as it must.
#pragma once

#include <optional>

#include "tests/support/EngineFixture.h"

namespace testing_support {

template <class System>
class SystemFixture : public EngineFixture {
 protected:
  SystemFixture() { system_.emplace(engine()); }
  void TearDown() override {
    system_.reset();
    EngineFixture::TearDown();
  }

  System& system() { return *system_; }
  /// A fresh system in place of the old one, on the same engine.
  void RestartSystem() { system_.emplace(engine()); }

 private:
  std::optional<System> system_;
};

}  // namespace testing_support
