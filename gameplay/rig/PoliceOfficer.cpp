/*
 * Rolls the look once, in Start, and only ever switches objects on, so the moustache, hats and
 * glasses must begin inactive for the draws to show.
 */
#include "gameplay/rig/PoliceOfficer.h"

#include "engine/app/Random.h"

namespace Base::Brimwood {
namespace {

/// A uniform draw of 0 or 1 where 1 wins.
bool CoinFlip() {
  return engine::Random::Range(0, 2) == 1;
}

}  // namespace

void PoliceOfficer::Start() {
  if (skinMaterial && !skinTextures.empty())
    skinMaterial->mainTexture = skinTextures[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(skinTextures.size())))];
  if (CoinFlip() && moustacheObject) moustacheObject->SetActive(true);
  // One flip covers the hat and the glasses together, so an empty hat list rules out both.
  if (CoinFlip() && !hatObjects.empty()) {
    const auto& hat =
        hatObjects[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hatObjects.size())))];
    if (hat) hat->SetActive(true);
    if (glassObject) glassObject->SetActive(true);
  }
}

}  // namespace Base::Brimwood
