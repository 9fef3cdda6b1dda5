/*
 * Moves vehicle state between the live list and the save entries, changes ownership, picks two
 * unlock suggestions and generates classes, prices and tuning from list positions. Saving and
 * loading meet on the vehicle id. SetOwner and LockCar finish by choosing the current vehicle,
 * from which SetSuggestionUnlock starts its search. ForceData sets each vehicle's star before
 * calling ForceStats, which derives levels and prices from it.
 */
#include "data/vehicle/VehicleDatas.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

namespace Base {
namespace {

// The result points into the vector's own storage, so it holds only until the list reallocates.
// The first of several equal names wins.
template <class T>
T* FindByName(std::vector<T>& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
  return it == list.end() ? nullptr : &*it;
}

// May append to the vehicle's upgrade list, which can invalidate references from earlier calls.
// Finish with one stat before asking for another.
UpgradeItem& StatOf(VehicleBase& vehicle, const char* id) {
  auto& upgrades = vehicle._upgradeList;
  auto found =
      std::find_if(upgrades.begin(), upgrades.end(), [&](const UpgradeItem& u) { return u.id == id; });
  if (found != upgrades.end()) return *found;
  // A vehicle without the stat gets one, so the generated tuning is never lost.
  UpgradeItem added;
  added.id = added.name = id;
  return vehicle._upgradeList.emplace_back(std::move(added));
}

float Truncate(double value) {
  return static_cast<float>(std::trunc(value));
}

}  // namespace

std::vector<VehicleData> VehicleDatas::saveDataList() const {
  std::vector<VehicleData> out;
  for (const VehicleBase& v : list) {
    // A vehicle without ownership, unlock or payment yields no entry, so a later load leaves it as
    // the list has it.
    if (!v.isOwner && !v.isUnlocked && v.isOwnerPay <= 0) continue;
    VehicleData entry;
    entry.id = v.id;
    entry.TakeSavedState(v);
    entry._upgradeList = v._upgradeList;
    entry._specialList = v._specialList;
    out.push_back(std::move(entry));
  }
  return out;
}

void VehicleDatas::UpdateFromSaveData(const std::vector<VehicleData>& saved) {
  for (const VehicleData& entry : saved) {
    VehicleBase* v = TryGetById(entry.id);
    if (v == nullptr) continue;
    v->count = entry.count;
    v->isOwnerPay = entry.isOwnerPay;
    v->isSelected = entry.isSelected;
    // Both lists are replaced whole, not merged: an entry with an empty list empties the vehicle's
    // too.
    v->_upgradeList = entry._upgradeList;
    v->_specialList = entry._specialList;
    if (entry.isUnlocked) v->isUnlocked = true;
    if (entry.isOwner) v->isOwner = true;
  }
}

void VehicleDatas::SetOwner(VehicleBase& vehicleBase, WheelDatas& wheels, PaintDatas& paints) {
  vehicleBase.isOwnerBy = vehicleBase.currencyType;
  vehicleBase.isOwner = true;
  vehicleBase.isUnlocked = true;
  auto own = [](auto* part) {
    if (part == nullptr) return;
    part->isOwner = true;
    part->isUnlocked = true;
  };
  // Attachments refer to a part by templateName, which is matched against the part's name. A
  // missing attachment or an unmatched name is skipped.
  if (const SpecialItem* w = vehicleBase.wheel()) own(FindByName(wheels.list, w->templateName));
  if (const SpecialItem* p = vehicleBase.paint()) own(FindByName(paints.list, p->templateName));
  // Comes last, so code reacting to the new current vehicle already finds it owned.
  current(&vehicleBase);
}

void VehicleDatas::LockCar(const std::string& id) {
  // With at least two owned, one remains after the lock, so the search below cannot reach end().
  // An id that is not owned still loses its unlock, and the first owned vehicle still becomes
  // current.
  if (std::count_if(list.begin(), list.end(), [](const VehicleBase& v) { return v.isOwner; }) <= 1) return;
  VehicleBase* locked = TryGetById(id);
  if (locked == nullptr) return;
  locked->isOwner = false;
  locked->isUnlocked = false;
  auto owned = std::find_if(list.begin(), list.end(), [](const VehicleBase& v) { return v.isOwner; });
  current(&*owned);
}

std::string VehicleDatas::newVehicleUnlocked_00() {
  if (_newVehicleUnlocked_00.empty()) _newVehicleUnlocked_00 = engine::Prefs::GetString(kSuggestionKey00, "");
  return _newVehicleUnlocked_00;
}

std::string VehicleDatas::newVehicleUnlocked_01() {
  if (_newVehicleUnlocked_01.empty()) _newVehicleUnlocked_01 = engine::Prefs::GetString(kSuggestionKey01, "");
  return _newVehicleUnlocked_01;
}

void VehicleDatas::StoreSuggestions(const std::string& first, const std::string& second) {
  // Members and preferences change together: a getter rereads the preference while its member is
  // empty, so clearing the member alone would bring the old id back.
  _newVehicleUnlocked_00 = first;
  _newVehicleUnlocked_01 = second;
  engine::Prefs::SetString(kSuggestionKey00, first);
  engine::Prefs::SetString(kSuggestionKey01, second);
  (void)engine::Prefs::Save();  // a failure is logged, and the change goes out with the next save
}

// Two passes, so the second pick can exclude the first. With the current vehicle at index 2, star
// 2, and unowned ones at index 3 (star 2), 4 (star 2) and 6 (star 3), the picks are 3 and 6.
void VehicleDatas::SetSuggestionUnlock() {
  const VehicleBase* now = current();
  if (now == nullptr) return;
  const std::int32_t index = now->index;
  const std::int32_t star = now->star;
  const VehicleBase* next = nullptr;
  const VehicleBase* lastUnowned = nullptr;
  for (const VehicleBase& v : list) {
    if (v.isOwner) continue;
    // The first match in list order wins, not the smallest index. If nothing lies beyond the
    // current index, the last unowned vehicle stands in.
    if (next == nullptr && v.index > index) next = &v;
    lastUnowned = &v;
  }
  const VehicleBase* first = next ? next : lastUnowned;
  const VehicleBase* stronger = nullptr;
  const VehicleBase* lastOther = nullptr;
  for (const VehicleBase& v : list) {
    // Skipping the first pick keeps the ids of two different vehicles. With a single unowned
    // vehicle the second stays null, and IsShowSuggestion is false.
    if (v.isOwner || &v == first) continue;
    if (stronger == nullptr && v.star > star) stronger = &v;
    lastOther = &v;
  }
  const VehicleBase* second = stronger ? stronger : lastOther;
  if (first && second && second->index < first->index) std::swap(first, second);
  StoreSuggestions(first ? first->id : "", second ? second->id : "");
}

void VehicleDatas::ResetSuggestionUnlock() {
  StoreSuggestions("", "");
}

bool VehicleDatas::IsShowSuggestion() {
  return !newVehicleUnlocked_00().empty() && !newVehicleUnlocked_01().empty();
}

void VehicleDatas::ForceData() {
  int ads = 1;
  int coins = 1;
  // For 20 vehicles this is 17, so positions 17 to 19 are unlocked by level.
  const double levelFrom = 0.85 * static_cast<double>(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    VehicleBase& v = list[i];
    v.star = i < 5 ? 2 : i < 10 ? 3 : i < 15 ? 4 : 5;
    if (static_cast<double>(i) >= levelFrom) {
      // The coin counter is read but not advanced here, so level vehicles of equal star share one
      // price.
      v.currencyType = CurrencyType::Level;
      v.price = priceBase * std::max(1, v.star * coins);
    } else if (i != 0 && i % 3 != 0) {
      // With priceBase 500, positions 1, 2 and 4 (star 2, counter 1, 2, 3) cost 1000, 2000 and
      // 3000.
      v.currencyType = CurrencyType::Soft;
      v.price = priceBase * std::max(1, v.star * coins);
      ++coins;
    } else {
      // Position 0 and the multiples of 3 land here, costing 2, 4, 6 and so on.
      v.currencyType = CurrencyType::Ad;
      v.price = std::max(1, 2 * ads);
      ++ads;
    }
    ForceStats(v, static_cast<int>(i));
    engine::Debug::Log(v.name + " Price: " + std::to_string(v.price) + " - " +
                       std::string(ToString(v.currencyType)) + " --- Star: " + std::to_string(v.star) +
                       " Price Upgrade: " + std::to_string(StatOf(v, VehicleBase::kTopSpeed).priceBase));
  }
}

void VehicleDatas::ForceStats(VehicleBase& v, int position) {
  const double k = position + 1;
  const struct {
    const char* id;
    float base, max;
    int priceFactor;
  } stats[] = {{VehicleBase::kTopSpeed, speedBase, speedMax, 3},
               {VehicleBase::kAcceleration, accelerationBase, accelerationMax, 4},
               {VehicleBase::kHandling, handlingBase, handlingMax, 2},
               {VehicleBase::kNitro, nitroBase, nitroMax, 1}};
  for (const auto& s : stats) {
    UpgradeItem& u = StatOf(v, s.id);
    // At position 3 (k = 4, star 2) with the default fields, top speed gets 190 + 76 = 266 as base
    // and 210 + 84 + 4.2, cut to 298, as maximum.
    u.valueBase = Truncate(s.base + s.base * k * scaleUpgradeValue);
    u.valueMax = Truncate(s.max + s.max * k * scaleUpgradeValue + s.max * v.star * 0.01);
    u.maxLevel = v.star;
    // Star 2 gives 100 * 1 * 3 = 300 for top speed; a star of 1 would make upgrades free.
    u.priceBase = u.priceStep = upgradePriceBase * (v.star - 1) * s.priceFactor;
  }
  if (position > 2) return;
  // The first three vehicles are tuned apart: odd ones faster but slower to accelerate, even ones the
  // reverse.
  const double sign = position % 2 == 1 ? 1 : -1;
  // Overwrites the values set above, without the star's share. At position 0 the sign is -1, so
  // top speed gets a base of 186.2, left untruncated, and a maximum of 231 - 4.2, cut to 226.
  auto spread = [&](UpgradeItem& u, float base, float max, double s) {
    u.valueBase = static_cast<float>(base * (1 + s * k * 0.02));
    u.valueMax = Truncate(max * s * k * 0.02 + max * (1 + k * scaleUpgradeValue));
  };
  spread(StatOf(v, VehicleBase::kTopSpeed), speedBase, speedMax, sign);
  spread(StatOf(v, VehicleBase::kAcceleration), accelerationBase, accelerationMax, -sign);
  for (const auto& s : stats) {
    UpgradeItem& u = StatOf(v, s.id);
    u.maxLevel = v.star;
    // Replaces the step alone, 5 at star 2; priceBase keeps its value from the first loop.
    u.priceStep = 5 * v.star - 5;
  }
}

}  // namespace Base
