/*
 * Builds a child object with its own material and mesh renderer. The mesh is shared, while a
 * material is made for each part, so recolouring one part leaves the others alone.
 */
#include "scenes/templates/MeshPart.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

engine::GameObject& MeshPart(std::string name, engine::Transform& parent, engine::Vector3 position,
                             std::shared_ptr<const engine::Mesh> mesh, engine::Color color, bool glow) {
  engine::GameObject& part = engine::CreateGameObject(std::move(name), &parent);
  part.transform().SetLocalPosition(position);
  auto material = std::make_shared<engine::Material>(color);
  // Emission is the part's colour taken four fifths of the way up from black: a channel of 0.5
  // emits 0.4.
  if (glow)
    material->SetColor(engine::Material::kEmissionColor,
                       engine::Color::Lerp(engine::Color::black(), color, 0.8f));
  part.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return part;
}

}  // namespace scenes
