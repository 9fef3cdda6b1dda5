// The try-car button: lends the assigned locked car for one rewarded video, through the car manager.
#pragma once

#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class BtnWatchAdsPlayCarController : public engine::Behaviour {
 public:
  /// The catalogue id of the car offered; -1 for none.
  std::int32_t carID = -1;
  engine::Ref<engine::ui::Button> btn;

  void SetCarID(std::int32_t id) { carID = id; }
  /// Asks the car manager to lend the car; nothing without one.
  void TryCar();
  void OnEnable() override;
  /// Forgets the car, so a later press needs a new one assigned.
  void OnDisable() override;

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
