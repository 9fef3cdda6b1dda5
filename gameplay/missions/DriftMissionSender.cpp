/*
 * Measures the straight distance from the last report point and sends it as Drift once it is long
 * enough.
 */
#include "gameplay/missions/DriftMissionSender.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Base::Brimwood {

void DriftMissionSender::Awake() {
  if (!car) car = GetComponent<engine::CarController>();
}

void DriftMissionSender::Start() {
  if (car) start = car->transform().position();
}

void DriftMissionSender::Update() {
  if (!car) return;
  end = car->transform().position();
  const float angle = car->driftAngle();
  // Angles from -0.15 to 0.15 count as driving straight. Moving start along drops a remainder too
  // short to report.
  if (!car->isDrifting() || (angle <= kMinAngle && angle >= -kMinAngle)) {
    start = end;
    return;
  }
  const float distance = (end - start).magnitude();
  // start stays where it is, so straight steps of 0.4, 0.4 and 0.4 send one report of 1.2.
  if (distance < kMinDistance) return;
  SendCarReport(SubMissionGameData::ESubMissionType::Drift, distance);
  start = end;
}

}  // namespace Base::Brimwood
