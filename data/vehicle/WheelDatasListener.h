// Shows a wheel element on a car model: one instance of the wheel's template at each wheel position, their
// materials rusted by the listener's wear.
#pragma once

#include <optional>
#include <vector>

#include "data/vehicle/RustyPartListener.h"
#include "data/vehicle/WheelBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Base {

class WheelDatasListener : public RustyPartListener<WheelBase> {
 public:
  std::vector<engine::Ref<engine::Transform>> wheelPosList;
  /// The wheels this listener made.
  std::vector<engine::Ref<engine::GameObject>> objectList;
  std::optional<WheelBase> wheelBase;

  /// Replaces the wheels by the element's model at every position; nothing more when it has no template.
  void OnDataChanged(const WheelBase& data) override;
};

}  // namespace Base
