// A collection asset of framework items with one current element and random-pick queries. T is ItemData or
// a record derived from it. The current element is kept as a position in `list`, so copies of the collection
// stay consistent.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/StringExtend.h"
#include "data/items/ItemData.h"
#include "engine/app/Random.h"
#include "engine/event/Event.h"
#include "engine/log/Debug.h"

namespace Base {

template <class T>
class ItemDatas {
 public:
  std::vector<T> list;
  /// Raised with the new current element, and by SetChanged; shared by every collection of T.
  static inline engine::Event<T&> OnChanged;

  /// The current element, settled on first use (see Settle); nullptr only for an empty list.
  T* current();
  /// Makes `data` (an element of `list`) current; nullptr clears the current element without a callback.
  void current(T* data);
  /// The element with the highest count, the first of equals; nullptr for an empty list.
  T* favorite();
  void SetChanged(T& data) { OnChanged(data); }
  T* GetById(const std::string& id);
  /// The first element with that id, with no fallback; nullptr when absent.
  T* TryGetById(const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
  }
  T* GetByname(const std::string& name);
  /// With `itemData`: a random element of another id whose unlock flag equals `isUnlocked`; without: the
  /// first such element; else the current element.
  T* GetDiffirentBy(const ItemData* itemData, bool isUnlocked);
  std::vector<T*> GetAllDiffirentBy(const ItemData& itemData);
  T* GetNotUnlocked(bool random);
  /// Soft drops the `unlock` test.
  T* GetNotUnlockedBy(CurrencyType unlockType, bool random);
  T* GetUnlockedBy(CurrencyType unlockType, bool random);
  T* GetOwnerBy(CurrencyType unlockType, bool random);
  /// Entries of every element that is unlocked, owned or paid for, carrying only the ownership fields.
  std::vector<ItemData> saveList() const;
  void UpdateFromSaveData(const std::vector<ItemData>* saved);
  void UpdateIdByName();
  void UpdateIndex();
  void ResetData();
  /// Owned and unlocked, every element.
  void UnlockAll();

 private:
  std::vector<T*> InOrder(bool random);
  template <class Pred>
  T* FirstWhere(bool random, Pred pred);

  std::optional<std::size_t> current_;
};

template <class T>
T* ItemDatas<T>::current() {
  if (current_ && *current_ < list.size() && !list[*current_].name.empty()) return &list[*current_];
  auto pick = [&]() -> T* {
    auto selectedOwned =
        std::find_if(list.begin(), list.end(), [](const T& e) { return e.isSelected && e.isOwner; });
    if (selectedOwned != list.end() && !selectedOwned->name.empty()) return &*selectedOwned;
    auto owned = std::find_if(list.begin(), list.end(), [](const T& e) { return e.isOwner; });
    if (owned != list.end() && !owned->name.empty()) return &*owned;
    return list.empty() ? nullptr : &list.front();
  };
  T* chosen = pick();
  if (chosen == nullptr) return nullptr;
  chosen->isOwner = true;
  chosen->isSelected = true;
  current_ = static_cast<std::size_t>(chosen - list.data());
  return chosen;
}

template <class T>
void ItemDatas<T>::current(T* data) {
  if (data == nullptr) {
    current_.reset();
    return;
  }
  const std::size_t at = static_cast<std::size_t>(data - list.data());
  if (current_ == at) return;
  if (current_ && *current_ < list.size()) list[*current_].isSelected = false;
  current_ = at;
  data->isSelected = true;
  engine::Debug::Log(std::string(StuntlineRecordTypeName(std::type_identity<T>{})) + " Current OnChanged " +
                     data->id);
  OnChanged(*data);
}

template <class T>
T* ItemDatas<T>::favorite() {
  auto it =
      std::max_element(list.begin(), list.end(), [](const T& a, const T& b) { return a.count < b.count; });
  return it == list.end() ? nullptr : &*it;
}

template <class T>
T* ItemDatas<T>::GetById(const std::string& id) {
  T* fallback = current();
  auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.id == id; });
  return it == list.end() ? fallback : &*it;
}

template <class T>
T* ItemDatas<T>::GetByname(const std::string& name) {
  T* fallback = current();
  auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.name == name; });
  return it == list.end() ? fallback : &*it;
}

template <class T>
T* ItemDatas<T>::GetDiffirentBy(const ItemData* itemData, bool isUnlocked) {
  T* fallback = current();
  T* found =
      itemData
          ? FirstWhere(true, [&](const T& e) { return e.id != itemData->id && e.isUnlocked == isUnlocked; })
          : FirstWhere(false, [&](const T& e) { return e.isUnlocked == isUnlocked; });
  return found ? found : fallback;
}

template <class T>
std::vector<T*> ItemDatas<T>::GetAllDiffirentBy(const ItemData& itemData) {
  std::vector<T*> out;
  for (T* e : InOrder(true)) {
    if (e->id != itemData.id) out.push_back(e);
  }
  return out;
}

template <class T>
T* ItemDatas<T>::GetNotUnlocked(bool random) {
  return FirstWhere(random, [](const T& e) { return !e.isUnlocked; });
}

template <class T>
T* ItemDatas<T>::GetNotUnlockedBy(CurrencyType unlockType, bool random) {
  return FirstWhere(random, [&](const T& e) {
    return !e.isUnlocked && (unlockType == CurrencyType::Soft || e.unlock == unlockType);
  });
}

template <class T>
T* ItemDatas<T>::GetUnlockedBy(CurrencyType unlockType, bool random) {
  return FirstWhere(random, [&](const T& e) {
    return e.isUnlocked && (unlockType == CurrencyType::Soft || e.unlock == unlockType);
  });
}

template <class T>
T* ItemDatas<T>::GetOwnerBy(CurrencyType unlockType, bool random) {
  return FirstWhere(random, [&](const T& e) {
    return e.isOwner && (unlockType == CurrencyType::Soft || e.unlock == unlockType);
  });
}

template <class T>
std::vector<ItemData> ItemDatas<T>::saveList() const {
  std::vector<ItemData> out;
  for (const T& e : list) {
    if (!e.isUnlocked && !e.isOwner && e.isOwnerPay <= 0) continue;
    ItemData entry;
    entry.id = e.id;
    entry.TakeSavedState(e);
    out.push_back(std::move(entry));
  }
  return out;
}

template <class T>
void ItemDatas<T>::UpdateFromSaveData(const std::vector<ItemData>* saved) {
  if (saved == nullptr) return;
  for (const ItemData& entry : *saved) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.id == entry.id; });
    if (it == list.end()) continue;
    it->TakeSavedState(entry);
  }
  if (T* c = current()) c->isSelected = true;
}

template <class T>
void ItemDatas<T>::UpdateIdByName() {
  for (T& e : list) {
    std::string id = e.name;
    for (char& c : id) {
      c = (c == ' ' || c == '-') ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto first = id.find_first_not_of(" \t\r\n");
    const auto last = id.find_last_not_of(" \t\r\n");
    e.id = first == std::string::npos ? std::string() : id.substr(first, last - first + 1);
  }
}

template <class T>
void ItemDatas<T>::UpdateIndex() {
  for (std::size_t i = 0; i < list.size(); ++i) list[i].index = static_cast<std::int32_t>(i);
}

template <class T>
void ItemDatas<T>::ResetData() {
  for (T& e : list) {
    e.count = 0;
    e.isUnlocked = false;
    e.isOwner = false;
    e.isSelected = false;
    e.isOwnerPay = 0;
  }
}

template <class T>
void ItemDatas<T>::UnlockAll() {
  for (T& e : list) {
    e.isOwner = true;
    e.isUnlocked = true;
  }
}

template <class T>
std::vector<T*> ItemDatas<T>::InOrder(bool random) {
  std::vector<T*> order;
  for (T& e : list) order.push_back(&e);
  if (!random) return order;
  // A fresh 128-bit key per element, sorted: a uniform shuffle.
  using Key = std::array<std::uint32_t, 4>;
  std::vector<std::pair<Key, T*>> keyed;
  for (T* e : order) {
    keyed.push_back({{engine::Random::NextUInt(), engine::Random::NextUInt(), engine::Random::NextUInt(),
                      engine::Random::NextUInt()},
                     e});
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
  return order;
}

template <class T>
template <class Pred>
T* ItemDatas<T>::FirstWhere(bool random, Pred pred) {
  for (T* e : InOrder(random)) {
    if (pred(*e)) return e;
  }
  return nullptr;
}

}  // namespace Base
