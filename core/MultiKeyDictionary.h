// A dictionary keyed by two keys: K1 to an inner dictionary from K2 to V.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace Base {

template <class K1, class K2, class V>
class MultiKeyDictionary {
 public:
  using Inner = std::unordered_map<K2, V>;

  /// The inner dictionary for `k1`, created empty and stored first when absent.
  Inner& operator[](const K1& k1) { return map_[k1]; }
  /// True when the inner dictionary for `k1` exists and holds `k2`; creates nothing.
  bool ContainsKey(const K1& k1, const K2& k2) const {
    auto it = map_.find(k1);
    return it != map_.end() && it->second.contains(k2);
  }
  /// Number of K1 keys.
  std::size_t size() const { return map_.size(); }

 private:
  std::unordered_map<K1, Inner> map_;
};

}  // namespace Base
