// One reusable source of the sound effects' pool: the object made for it under the sound manager and the
// audio source on that object.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base {

struct SoundObj {
  engine::Ref<engine::GameObject> sceneObject;
  engine::Ref<engine::AudioSource> aSource;
};

}  // namespace Base
