// Whether a physics query reports trigger colliders.
#pragma once

namespace engine {

enum class QueryTriggerInteraction {
  UseGlobal = 0,  ///< as Physics::queriesHitTriggers() says
  Ignore = 1,
  Collide = 2,
};

}  // namespace engine
