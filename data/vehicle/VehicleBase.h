// A vehicle of the vehicle collection: its four upgradable stats, its attachments and the wheel and paint
// elements they name.
#pragma once

#include <cstdint>
#include <string>

#include "data/items/NamedTemplate.h"
#include "data/vehicle/PaintDatas.h"
#include "data/vehicle/VehicleData.h"
#include "data/vehicle/WheelDatas.h"
#include "engine/event/Event.h"

namespace Base {

struct VehicleBase : VehicleData {
  static constexpr const char* kTopSpeed = "top_speed";
  static constexpr const char* kAcceleration = "acceleration";
  static constexpr const char* kHandling = "handling";
  static constexpr const char* kNitro = "nitro";
  static constexpr const char* kWheel = "wheel";
  static constexpr const char* kPaint = "paint";
  static constexpr const char* kGlass = "glass";

  std::string thumbnail;
  /// Raised by SetUpgradeChanged with the upgrade that changed.
  static inline engine::Event<UpgradeItem&> OnUpgradeChanged;

  // The stat upgrades; nullptr, with the error "<id> NULL or EMPTY", when the vehicle lacks one.
  UpgradeItem* topSpeed() { return Stat(kTopSpeed); }
  UpgradeItem* acceleration() { return Stat(kAcceleration); }
  UpgradeItem* handling() { return Stat(kHandling); }
  UpgradeItem* nitro() { return Stat(kNitro); }
  // Their current values; 0 for a missing stat.
  float topSpeedValue() { return ValueOf(topSpeed()); }
  float accelerationValue() { return ValueOf(acceleration()); }
  float handlingValue() { return ValueOf(handling()); }
  float nitroValue() { return ValueOf(nitro()); }
  /// Sums of the upgrades' levels and maximum levels; 1 for a vehicle without upgrades.
  std::int32_t totalUpgradeLevel() const;
  std::int32_t totalMaxUpgradeLevel() const;
  /// Every upgrade at its maximum (levels never pass it, so "above" would never hold); true with none.
  bool isUpgradeMax() const { return totalUpgradeLevel() >= totalMaxUpgradeLevel(); }

  SpecialItem* wheel() { return GetSpecialItem(kWheel); }
  SpecialItem* paint() { return GetSpecialItem(kPaint); }
  SpecialItem* glass() { return GetSpecialItem(kGlass); }
  /// The element of `wheels` named by the wheel attachment, else the first; owned too when this vehicle is.
  WheelBase* wheelTemplate(WheelDatas& wheels) { return Attached(wheels, wheel()); }
  /// The element of `paints` named by the paint attachment, else the first; owned too when this vehicle is.
  PaintBase* paintTemplate(PaintDatas& paints) { return Attached(paints, paint()); }

  void SetUpgradeChanged(UpgradeItem& item) { OnUpgradeChanged(item); }
  /// The model: the named template of `id`; nullptr (logged) when absent.
  const engine::Prefab* Template() const { return NamedTemplate(id); }

 private:
  UpgradeItem* Stat(const char* id);
  static float ValueOf(const UpgradeItem* item) { return item ? item->currentValue() : 0.0f; }
  template <class T>
  T* Attached(ItemDatas<T>& parts, const SpecialItem* attachment) {
    auto it = std::find_if(parts.list.begin(), parts.list.end(),
                           [&](const T& e) { return attachment && e.name == attachment->templateName; });
    T* element = it != parts.list.end() ? &*it : parts.list.empty() ? nullptr : &parts.list.front();
    if (element && isOwner) element->isOwner = true;
    return element;
  }
};
STUNTLINE_RECORD_DERIVED(VehicleBase, VehicleData, "VehicleBase", thumbnail)

}  // namespace Base
