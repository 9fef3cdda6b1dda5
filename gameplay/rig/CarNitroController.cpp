/*
 * Rewrites the car's top speed and engine torque on each physics step, from the figures remembered
 * when the component was enabled. Because the boost is computed from those figures and not from
 * the current ones, it does not build up: a torque of 200 becomes 600 on every boosted step. A
 * change made to either figure elsewhere after enabling is overwritten on the next step.
 */
#include "gameplay/rig/CarNitroController.h"

#include "engine/app/Time.h"
#include "engine/vehicle/CarController.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void CarNitroController::OnEnable() {
  if (!car) return;
  defaultSpeed = car->maxspeed();
  defaultTorque = car->maxEngineTorque();
}

void CarNitroController::FixedUpdate() {
  if (!car) return;
  // The package's boost input is what it applies: asked for, in control, with nitro left.
  if (!car->isBoosting()) {
    car->SetMaxspeed(defaultSpeed);
    car->SetMaxEngineTorque(defaultTorque);
    return;
  }
  car->SetMaxspeed(defaultSpeed + kBoostSpeed);
  car->SetMaxEngineTorque(defaultTorque * kBoostTorqueFactor);
  // Scaled by the step's length, so progress follows time: a step of 0.02 s adds 0.1.
  if (RampGameManager* session = RampGameManager::Current())
    session->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::NitroMeter,
                                       engine::Time::fixedDeltaTime() * kNitroMeterPerSecond);
}

}  // namespace Base::Brimwood
