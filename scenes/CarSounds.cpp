/*
 * Drives a car's sounds by polling its state each frame. Build makes the sources, Start sets the
 * loops playing, and Update then only shapes their pitch and volume. One-shots fire on a change
 * against the state remembered from the frame before.
 */
#include "scenes/CarSounds.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace scenes {
namespace {

// Seconds for the squeal to fade in or out.
constexpr float kSquealFade = 0.15f;
constexpr float kSquealVolume = 0.45f;
constexpr float kHumIdleVolume = 0.25f, kHumThrottleVolume = 0.2f;
constexpr float kNitroVolume = 0.7f;

engine::AudioSource& Source(engine::Transform& parent, const char* name, const char* clip, bool loop) {
  engine::GameObject& object = engine::CreateGameObject(name, &parent);
  engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
  if (clip) source.clip = engine::AudioClip::Load(clip);
  source.loop = loop;
  return source;
}

}  // namespace

CarSounds& CarSounds::Build(engine::CarController& car) {
  engine::GameObject& root = engine::CreateGameObject("CarSounds");
  CarSounds& sounds = root.AddComponent<CarSounds>();
  sounds.car = car;
  sounds.engineHum = Source(root.transform(), "EngineHum", "Sounds/sfx_engine_loop", true);
  engine::AudioSource& squeal = Source(root.transform(), "TyreSqueal", "Sounds/sfx_tyre_squeal", true);
  // The squeal loops from the start but silent, so a drift only has to raise its volume.
  squeal.volume = 0;
  sounds.squeal = squeal;
  sounds.shots = Source(root.transform(), "CarShots", nullptr, false);
  sounds.nitroClip = engine::AudioClip::Load("Sounds/sfx_nitro");
  sounds.crashClip = engine::AudioClip::Load("Sounds/sfx_crash");
  return sounds;
}

void CarSounds::Start() {
  for (engine::AudioSource* loop : {engineHum.get(), squeal.get()})
    if (loop && loop->clip) loop->Play();
  // Taking the present damage as the baseline keeps a car that starts out damaged from thudding on
  // the first frame.
  if (engine::CarController* driven = car.get()) damage_ = driven->damage();
}

void CarSounds::Update() {
  engine::CarController* driven = car.get();
  if (!driven) return;
  if (engine::AudioSource* hum = engineHum.get()) {
    // The floor of 1 keeps the division below sound for a top speed of zero.
    const float top = std::max(1.0f, driven->maxspeed());
    const float share = std::clamp(std::abs(driven->speed()) / top, 0.0f, 1.2f);
    // Share may reach 1.2, so past top speed the pitch still climbs, to 0.6 + 1.4 * 1.2 = 2.28.
    hum->pitch = kIdlePitch + (kTopPitch - kIdlePitch) * share;
    hum->volume =
        driven->engineRunning ? kHumIdleVolume + kHumThrottleVolume * std::abs(driven->throttle) : 0;
  }
  if (engine::AudioSource* tyres = squeal.get()) {
    const float target = driven->isDrifting() ? kSquealVolume : 0;
    // A frame of 0.05 s moves the volume by 0.15, so a full fade takes three.
    const float step = kSquealVolume * engine::Time::deltaTime() / kSquealFade;
    tyres->volume = target > tyres->volume ? std::min(target, tyres->volume + step)
                                           : std::max(target, tyres->volume - step);
  }
  if (engine::AudioSource* oneShots = shots.get()) {
    if (driven->isBoosting() && !boosting_ && nitroClip) oneShots->PlayOneShot(nitroClip, kNitroVolume);
    if (driven->damage() > damage_ && crashClip) oneShots->PlayOneShot(crashClip);
  }
  // Remembered only after the comparisons above, or no change would ever show.
  boosting_ = driven->isBoosting();
  damage_ = driven->damage();
}

}  // namespace scenes
