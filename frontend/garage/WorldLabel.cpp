#include "frontend/garage/WorldLabel.h"

#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "frontend/garage/LabelPicture.h"

namespace Base::Brimwood {
namespace {

/// The parts, back to front, each a little nearer the camera than the one behind so none flickers.
constexpr const char* kBorder = "Border";
constexpr const char* kPlate = "Plate";
constexpr const char* kWriting = "Writing";
constexpr float kLayerGap = 0.002f;
/// The border's width, as a share of the label's height.
constexpr float kBorderShare = 0.05f;

/// A `width` × `height` quad in the object's XY plane, facing -Z, the picture upright with its left edge
/// at -X: seen from a camera looking along +Z with up +Y, it reads left to right.
std::shared_ptr<const engine::Mesh> Quad(float width, float height) {
  const float x = width / 2, y = height / 2;
  const engine::Vector3 toward{0, 0, -1};
  std::vector<engine::Vertex> corners{{{-x, -y, 0}, toward, {0, 0}},
                                      {{-x, y, 0}, toward, {0, 1}},
                                      {{x, y, 0}, toward, {1, 1}},
                                      {{x, -y, 0}, toward, {1, 0}}};
  return std::make_shared<engine::Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

/// A surface that shows `color` as its own light: black under the sun, lit by nothing else.
std::shared_ptr<engine::Material> Glowing(engine::Color color) {
  auto material = std::make_shared<engine::Material>(engine::Color(0, 0, 0, color.a));
  material->SetColor(engine::Material::kEmissionColor, color);
  return material;
}

engine::MeshRenderer& Part(engine::Transform& label, const char* name) {
  return *label.Find(name)->gameObject().GetComponent<engine::MeshRenderer>();
}

}  // namespace

void WorldLabel::SetText(std::string_view text) {
  if (built_ && text == text_) return;
  text_ = text;
  engine::Transform& self = transform();
  if (!built_) {
    const char* const layers[] = {kBorder, kPlate, kWriting};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& part = engine::CreateGameObject(layers[i], &self);
      part.transform().SetLocalPosition({0, 0, -kLayerGap * static_cast<float>(i)});
      part.AddComponent<engine::MeshRenderer>();
    }
    Part(self, kBorder).SetSharedMaterial(Glowing(border));
    Part(self, kPlate).SetSharedMaterial(Glowing(plate));
    built_ = true;
  }
  for (const char* layer : {kBorder, kPlate, kWriting})
    self.Find(layer)->gameObject().SetActive(!text_.empty());
  if (text_.empty()) return;

  engine::Image writing = PaintLabel(text_, pixelSize);
  const float width = height * static_cast<float>(writing.width()) / static_cast<float>(writing.height());
  const float edge = height * kBorderShare;
  Part(self, kBorder).mesh = Quad(width, height);
  Part(self, kPlate).mesh = Quad(width - 2 * edge, height - 2 * edge);
  engine::MeshRenderer& letters = Part(self, kWriting);
  letters.mesh = Quad(width, height);
  // Blended by the picture's alpha: a base alpha just under 1 puts it among the blended surfaces.
  auto material = Glowing({ink.r, ink.g, ink.b, 0.999f});
  material->mainTexture = std::make_shared<engine::Texture>(std::move(writing));
  letters.SetSharedMaterial(std::move(material));
}

}  // namespace Base::Brimwood
