#include "gameplay/rig/CarSkin.h"

#include "engine/app/Random.h"
#include "engine/render/MeshRenderer.h"

namespace Base::Brimwood {
namespace {

template <class T>
int RandomIndex(const std::vector<T>& list) {
  return list.empty() ? -1 : engine::Random::Range(0, static_cast<int>(list.size()));
}

}  // namespace

void CarSkin::Start() {
  if (!randomCarSkin || !CarMaterial) return;
  carCloneMat = std::make_shared<engine::Material>(*CarMaterial);
  const int texture = RandomIndex(carTextures);
  const int color = RandomIndex(carColors);
  if (texture >= 0) {
    carCloneMat->mainTexture = carTextures[static_cast<std::size_t>(texture)];
  } else if (color >= 0) {
    carCloneMat->SetColor(carColors[static_cast<std::size_t>(color)].ToColor());
  }
  // A renderer holds one material: it is replaced when it is the body material itself.
  for (const auto& part : carParts) {
    if (part && part->sharedMaterial() == CarMaterial) part->SetSharedMaterial(carCloneMat);
  }
}

}  // namespace Base::Brimwood
