// On an obstacle: the player's car's first touch counts as an obstacle crash and as main mission points.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class ObstacleMissionSender : public engine::Behaviour {
 public:
  bool isSended = false;
  std::int32_t obstacleValue = 1;
  std::int32_t pointValue = 1;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Send(const engine::Collider& other);
};

}  // namespace Base::Brimwood
