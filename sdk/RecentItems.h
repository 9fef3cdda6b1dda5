// The newest items of an append-only record, at most a fixed number, with a count of the older ones let
// go: what the stand-ins keep of the calls and events they received, so a long run's memory stays flat.
// Not synchronised: the owner locks around it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace sdk {

template <class T>
class RecentItems {
 public:
  explicit RecentItems(std::size_t capacity) : capacity_(capacity) {}

  void Append(T item) {
    if (capacity_ == 0) {
      ++dropped_;
      return;
    }
    if (items_.size() == capacity_) {
      items_.pop_front();
      ++dropped_;
    }
    items_.push_back(std::move(item));
  }
  void Clear() {
    items_.clear();
    dropped_ = 0;
  }

  std::vector<T> Copy() const { return {items_.begin(), items_.end()}; }
  const std::deque<T>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  /// Items let go to make room since the start or the last Clear.
  std::uint64_t dropped() const { return dropped_; }

 private:
  std::size_t capacity_;
  std::deque<T> items_;
  std::uint64_t dropped_ = 0;
};

}  // namespace sdk
