/*
 * Assembles one pick-up as a small object tree. The root carries the trigger and the collect
 * component, a child holds the visible parts that the spinner turns, and another child holds the
 * burst. The kind picks the colour, meshes, trigger radius and collect component; after that, the
 * shared wiring hands the item, the burst and the trigger to that component. A special pick-up is
 * built as an enlarged coin whose collection also asks for a money icon.
 */
#include "scenes/levels/PickupBuilder.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "gameplay/level/AdsItemCollectableCoinController.h"
#include "gameplay/level/ItemCollectableCoinController.h"
#include "gameplay/level/ItemCollectableNitroController.h"
#include "gameplay/missions/NitroPickupMissionSender.h"
#include "gameplay/spcity/SpawnIconMoneyController.h"
#include "scenes/levels/LevelLayers.h"
#include "scenes/levels/Spinner.h"

namespace scenes {
namespace {

using engine::Color;
using engine::detail::Rgb;

constexpr Color kGold = Rgb(0xffd23f), kNitro = Rgb(0x2f8cff), kSpecial = Rgb(0xff4fd8);
/// The special coin is larger than a plain one, so it is seen from a street away.
constexpr float kSpecialScale = 2.2f;

/// A part of the spinning item, at `height` above the pick-up's origin.
void Part(engine::GameObject& item, std::shared_ptr<const engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material, float height, engine::Vector3 euler = {}) {
  // Each part gets an object of its own under the item, so it turns and scales with the item while
  // keeping its own offset and tilt.
  engine::GameObject& part = engine::CreateGameObject("Part", &item.transform());
  part.transform().SetLocalPosition({0, height, 0});
  part.transform().SetLocalEulerAngles(euler);
  part.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace

engine::GameObject& BuildPickup(const LevelPickup& pickup, LevelMaterials& materials,
                                engine::Transform& parent, Spinner& spinner) {
  const bool special = pickup.kind == PickupKind::Special;
  // Also true for a special, so wherever the two differ `special` has to be tested before `coin`.
  const bool coin = pickup.kind == PickupKind::Coin || special;
  engine::GameObject& object = engine::CreateGameObject(special ? "SpecialCoin"
                                                        : coin  ? "Coin"
                                                                : "Nitro",
                                                        &parent);
  OnTriggerLayer(object);
  object.transform().SetPosition(pickup.position);
  auto& trigger = object.AddComponent<engine::SphereCollider>();
  trigger.SetTrigger(true);
  // The scale below is set on the item, not on this object, so the radius has to be enlarged by
  // hand: 1.2 * 2.2 = 2.64 for a special coin.
  trigger.SetRadius(special ? 1.2f * kSpecialScale : coin ? 1.2f : 1.4f);

  // Separate from the root so that spinning and scaling touch the visible parts and leave the
  // trigger alone.
  engine::GameObject& item = engine::CreateGameObject("Item", &object.transform());
  spinner.items.push_back({item.transform(), coin ? 150.0f : 90.0f});
  const Color tint = special ? kSpecial : coin ? kGold : kNitro;
  if (coin) {
    // Static, so all coins share one mesh, made when the first is built; the special one differs
    // by its scale, not its mesh.
    static const auto disc = engine::ProceduralMesh::Cylinder(0.6f, 0.14f, 14);
    if (special) item.transform().SetLocalScale(engine::Vector3::one() * kSpecialScale);
    // Turned 90 degrees about x, so the flat disc stands on its rim.
    Part(item, disc, materials.Glowing(tint, 0.35f), 0, {90, 0, 0});
  } else {
    static const auto can = engine::ProceduralMesh::Cylinder(0.36f, 1.0f, 10);
    // Slightly wider than the can, 0.38 against 0.36, so the band shows outside its wall.
    static const auto band = engine::ProceduralMesh::Cylinder(0.38f, 0.16f, 10);
    static const auto cap = engine::ProceduralMesh::Cylinder(0.16f, 0.2f, 8);
    Part(item, can, materials.Glowing(kNitro, 0.3f), 0);
    Part(item, band, materials.Get(Color::white()), 0.2f);
    // 0.6 is half the can's height plus half the cap's, 0.5 + 0.1, which rests the cap on top of
    // the can.
    Part(item, cap, materials.Get(Rgb(0xd8dde6)), 0.6f);
  }

  // Under the root, not the item, so the burst neither spins nor takes the special coin's scale.
  engine::GameObject& effect = engine::CreateGameObject("Burst", &object.transform());
  auto& burst = effect.AddComponent<engine::ParticleBurst>();
  burst.count = 14;
  burst.spread = 180;
  burst.speed = 4;
  burst.lifetime = 0.6f;
  burst.gravity = 2;
  burst.startColor = tint;
  // The same colour at alpha 0, so particles fade out without changing hue.
  burst.endColor = {burst.startColor.r, burst.startColor.g, burst.startColor.b, 0};

  // Each branch below has to set this, since it is dereferenced after them without a test.
  Base::Brimwood::CollectableItemController* collect = nullptr;
  if (special) {
    collect = &object.AddComponent<Base::Brimwood::AdsItemCollectableCoinController>();
    // The spawner is looked up when the coin is taken, not when it is built, so the order of
    // building does not matter and a world without one simply shows no icon.
    collect->OnCollected.Add(
        [] {
          if (auto* spawner =
                  engine::World::Current().FindObjectOfType<Base::Brimwood::SpawnIconMoneyController>())
            spawner->SpawnIcon();
        },
        "SpawnIconMoneyController.SpawnIcon");
  } else if (coin) {
    collect = &object.AddComponent<Base::Brimwood::ItemCollectableCoinController>();
  } else {
    collect = &object.AddComponent<Base::Brimwood::ItemCollectableNitroController>();
    object.AddComponent<Base::Brimwood::NitroPickupMissionSender>();
  }
  collect->item = item;
  collect->particle = burst;
  collect->collider = trigger;
  return object;
}

}  // namespace scenes
